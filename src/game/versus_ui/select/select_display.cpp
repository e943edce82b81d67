// What character select shows: the mode, the title, the start button, and each box's figure and lettering.

#include "game/creatures/creature_controller.h"
#include "game/creatures/manticore/tail_segment.h"
#include "game/creatures/unicorn/horn.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"
#include "game/shared/match_settings.h"
#include "game/versus_ui/select/character_select.h"
#include "game/versus_ui/select/cursor.h"
#include "game/versus_ui/select/demonstration.h"
#include "game/versus_ui/select/name_animation.h"
#include "game/versus_ui/text_effects.h"

namespace game {
namespace {

// The moves are read with the code of a Move as index, so they stand in the order jump, attack,
// ability.
struct CreatureWords {
    std::string_view name;
    std::string_view darkName;
    Array<std::string_view, moveCount> moves;
};

// Read with a creature's code as index, so the rows must keep the order of those codes. The line
// breaks in the moves are part of the text that the labels show.
constexpr Array<CreatureWords, creatureCount> creaturenameslist{{{
    {"Dragon", "Dark Dragon", {"Fly / Glide", "Fireball", "Tornado"}},
    {"Unicorn", "Dark Unicorn", {"Charge Jump", "Horn \nRush", "Rainbow \nBeam"}},
    {"Nine-Tails", "Dark Ninetails", {"Jump", "Zap \nDash", "Counter \nTrick"}},
    {"Phoenix", "Dark Phoenix", {"Fly", "Flame \nBreath", "Egg \nHeal"}},
    {"Arachne", "Dark Arachne", {"Jump / Web", "Icicle \nFang", "Frost \nWeb"}},
    {"Manticore", "Dark Manticore", {"Fly / Glide", "Stinger", "Miasma"}},
}}};

constexpr Array<Color, 4> badgeColors{{{{1, 0, 0}, {1, 0.6f, 0}, {1, 1, 0}, {1, 0, 1}}}};
constexpr Array<Color, moveCount> indicatorColors{{{{0, 1, 0.3f}, {0, 0, 1}, {1, 0, 0}}}};
constexpr float darkFigureScale = 1.75f;
constexpr float topComputerLevel = 5;

/// Empty for a mode that has no title of its own, which then keeps the last one.
std::optional<std::string_view> titleOf(GameMode mode) {
    const MatchSettings& rules = settings();
    switch (mode) {
        case GameMode::Deathmatch: return "Deathmatch";
        case GameMode::Score: return "Score";
        case GameMode::EggHunt: return "Egg Hunt";
        case GameMode::CaptureTheFrog: return "Capture the Frog";
        case GameMode::Boss:
            if (!rules.coopmode) return "Boss Mode";
            // Has to come before the lookup below, because the table has rows for the six
            // creatures only.
            if (rules.AIbossChallengeType == Creature::None) return std::nullopt;
            return creaturenameslist[code(rules.AIbossChallengeType)].darkName;
        case GameMode::RainbowRace: return "Rainbow Race";
        case GameMode::BiggestOne: return "The Biggest One";
        case GameMode::Babysitting: return "Babysitting";
        case GameMode::Vuzezozevavi: return "Vuzezozevavi";
        case GameMode::Hydra: return "Did-Eveda: Zezaz";
        default:
            // Reached only by modes without a case above, so a co-op mode that has its own title
            // keeps it.
            if (mode >= GameMode::FirstCoop) return "Co-op";
            return std::nullopt;
    }
}

/// The scale of something that is squashed by up to `depth`, one way and then the other, in its `step`-th tick.
Vec2 pulseScale(float depth, int step) {
    constexpr int stepsPerSwing = 10;
    const float along = static_cast<float>(step % stepsPerSwing) / stepsPerSwing;
    // Runs from one extreme to the other in ten steps, then back with the sign turned. With a
    // depth of 0.2, step 0 gives {0.8, 1.2}, step 5 gives {1, 1} and step 10 gives {1.2, 0.8}, so
    // the swings join without a jump.
    const float squash = depth * (2 * along - 1) * (step / stepsPerSwing % 2 == 0 ? 1.f : -1.f);
    return {1 + squash, 1 - squash};
}

}  // namespace

void pselectScript::describeDisplay(Fields& fields) {
    fields.required("characterTemplates", characterTemplates);
    // The pieces are stored under their creature's code, which lets adjustCreatureName find the
    // right one without a switch.
    fields.required("prefireball", namePieces[code(Creature::Dragon)]);
    fields.required("preray", namePieces[code(Creature::Unicorn)]);
    fields.required("prelightning", namePieces[code(Creature::NineTails)]);
    fields.required("prephofire", namePieces[code(Creature::Phoenix)]);
    fields.required("preiceweb", namePieces[code(Creature::Arachne)]);
    fields.required("prepoisonbubble", namePieces[code(Creature::Manticore)]);
    REQUIRED_FIELDS(fields, demoProjectile, pufx, predarksparksFX, preUIrotatingletters, bannerPos, rdyStartButton,
                    teamErrorTxt, modetxt, modeImgBack, modeImgFront, modeIconsList, teamspriteslist,
                    characterSpawnSpots, creaturetxt, playerNameTxt, pnumTxtBoxes, teamtxt, teamicon, creatureArrows,
                    jumpImageList, atk1ImageList, atk2ImageList);
}

// Above the boxes

void pselectScript::showMode() {
    if (const std::optional<std::string_view> title = titleOf(currentmode)) modetxt->text = *title;
    const bool hasBadge = currentmode >= GameMode::Deathmatch && currentmode <= GameMode::CaptureTheFrog;
    modeImgBack->object()->setActive(hasBadge);
    // Below, the mode's code serves as an index into the badge colours and icons, so modes outside
    // the range must leave here.
    if (!hasBadge) return;
    modeImgBack->color = badgeColors[code(currentmode)];
    modeImgFront->image = modeIconsList[code(currentmode)];
}

void pselectScript::displayTitle() {
    // The last title goes first, so that repeated calls leave a single one on the screen.
    destroy(myuirotatingletters);
    myuirotatingletters = spawn(preUIrotatingletters, bannerPos->position(), 0, pselectHUD);
    // The letters spread with the ratio of screen width to canvas width, within limits: a screen
    // 1.2 times as wide gives 1.2, one twice as wide still gives 1.5, and a narrower one gives 1.
    const float letterDistance = std::clamp(Camera::screenSize.x / Canvas::size.x, 1.f, 1.5f);
    myuirotatingletters->get<UIrotatingLettersScript>()->setvalues("SELECT YOUR CHARACTER", letterDistance, 0.3f,
                                                                   0.05f);
}

// The error takes the place of the title, which clearTeamError brings back.
void pselectScript::showTeamError() {
    destroy(myuirotatingletters);
    teamErrorTxt->text = "!!!Everyone is on the same team!!!";
}

void pselectScript::clearTeamError() {
    // The text itself tells whether an error is showing. Without this test each call would spawn
    // the title anew and start its letters over.
    if (teamErrorTxt->text.empty()) return;
    teamErrorTxt->text.clear();
    displayTitle();
}

void pselectScript::setStartButtonReady(bool ready) {
    // Stores the new state and compares it with the old one in a single step. A call that changes
    // nothing ends here, so the pulse isn't restarted.
    if (std::exchange(startButtonReady, ready) == ready) return;
    rdyStartButton->color = ready ? Color{1, 0.92f, 0.02f} : Color::white;
    rdyStartButton->getInChildren<Text>()->setAlpha(ready ? 1 : 0.5f);
    // The routine may be stopped in the middle of a swing, which would leave the button squashed.
    rdyStartButton->setScale(1);
    stop(&pselectScript::animateStartButton);
    if (ready) start(&pselectScript::animateStartButton);
}

Routine pselectScript::animateStartButton() {
    for (int step = 0;; ++step) {
        rdyStartButton->setScale(pulseScale(0.2f, step));
        co_await wait(tick);
    }
}

// The figure

void pselectScript::adjustCharSprite(int box) {
    // The old figure and its shots go before the new one comes, and the indicators are put out
    // below, since the old demonstration may have left one lit.
    destroy(activeCharacter[box]);
    destroyAllDisplayProjectiles(box);
    // One stored number holds both the creature and its colour, which creatureOf and colorNumberOf
    // take out of it.
    const int value = choices().selectedplayers[box];
    const int creature = code(creatureOf(value));
    for (const Move move : {Move::Jump, Move::Attack, Move::Ability}) {
        setAbilityImageState(false, move, box);
        characterSpawnSpots[box]->changeText(code(move), creaturenameslist[creature].moves[code(move)]);
    }

    const auto figure = spawn<playerscript>(characterTemplates[creature], characterSpawnSpots[box]->position(), 0.f);
    activeCharacter[box] = figure->object();
    // A dark box has a fixed colour and ignores the one in the stored choice.
    figure->controller->setACTRL(isDarkBox(box) ? darkColorNumber : colorNumberOf(value));
    if (creature == code(Creature::Phoenix)) figure->setpufxObj(pufx);
    if (isDarkBox(box)) {
        figure->setPSELECTboss(true);
        // Multiplies the template's own scale, so that creatures keep their proportions to each
        // other.
        figure->setScale(figure->scale() * darkFigureScale);
        spawnChild(predarksparksFX, figure->object());
    }
    figure->setDisplayOnly(this);
    figure->setpvalues(box, 0, colorOf(box));
}

void pselectScript::destroyAllDisplayProjectiles(int box) {
    for (const Ref<PPROJscript>& hitbox : findAll<PPROJscript>()) {
        // Tail segments and horns carry a PPROJscript too but belong to the figure, which would
        // lose them in the sweep.
        const bool isBodyPart = hitbox->get<tailMidScript>() || hitbox->get<unihornScript>();
        // The remainder catches a box's own shots and those fired at its figure: 2 and 102 both
        // belong to box 2. This holds as long as slot numbers stay below the offset.
        if (hitbox->getPlayer() % Demonstration::attackerOffset == box && !isBodyPart) hitbox->destroyObject();
    }
}

Ref<Picture> pselectScript::indicator(Move which, int box) const {
    return (which == Move::Jump ? jumpImageList : which == Move::Attack ? atk1ImageList : atk2ImageList)[box];
}

void pselectScript::setAbilityImageState(bool on, Move which, int box) {
    indicator(which, box)->color = on ? indicatorColors[code(which)] : Color::white;
}

// Lettering

void pselectScript::adjustCreatureName(int box) {
    // Ends the effect of the last choice first; otherwise its routine could go on placing pieces
    // on the new name.
    destroyNameAnimation(box);
    const Creature creature = creatureOf(choices().selectedplayers[box]);
    creaturetxt[box]->text = isDarkBox(box) ? "" : creaturenameslist[code(creature)].name;
    if (!isDarkBox(box) && !dontplaynameanim)
        nameanimcolist[box] = start(nameAnim(creature, namePieces[code(creature)], creaturetxt[box]->object()));
}

void pselectScript::destroyNameAnimation(int box) {
    // The routine is stopped before the pieces are destroyed, so that it can't add another
    // afterwards. The pieces are the name's children, so anything else hung below the name would
    // go with them.
    stop(nameanimcolist[box]);
    for (const Ref<Object>& piece : creaturetxt[box]->object()->children()) piece->destroy();
}

void pselectScript::adjustPlayerName(int box) {
    const MatchSettings& rules = settings();
    Text& name = *playerNameTxt[box];
    // Undoes the outline that an earlier call may have set; the computer's branch sets none and
    // relies on this.
    name.outlineColor = ogPNAMEoutlineColor;
    if (isDarkBox(box)) {
        name.text = creaturenameslist[code(rules.AIbossChallengeType)].darkName;
        name.color = {0.2f, 0.2f, 0.2f};
        name.outlineColor = Color::white;
    } else if (rules.playerisAI[box]) {
        name.text = fmt::format("C.P.U. - LVL {}", rules.pAIdiff[box] + 1);
        // Green falls as the level rises: a stored level of 0 is yellow and 5 is red. The text
        // counts from one, so these read as LVL 1 and LVL 6.
        name.color = {1, 1 - static_cast<float>(rules.pAIdiff[box]) / topComputerLevel, 0};
    } else {
        name.text = rules.playernames[box];
        name.color = colorOf(box);
        name.outlineColor = outlineFor(name.color);
    }
}

Routine pselectScript::sizingRect(int box) {
    // Runs until the box's flag is cleared, and then sets the scale back to 1. Stopping the
    // routine from outside would skip that last step.
    for (int step = 0; choosingAIdiff[box]; ++step) {
        playerNameTxt[box]->setScale(pulseScale(0.1f, step));
        co_await wait(tick);
    }
    playerNameTxt[box]->setScale(1);
}

void pselectScript::adjustTeamIcon(int box) {
    teamtxt[box]->text = isDarkBox(box) ? "" : "TEAM";
    teamtxt[box]->object()->setActive(settings().teamson);
    teamicon[box]->object()->setActive(settings().teamson);
    // The team is used as an index only while teams are on.
    if (settings().teamson) teamicon[box]->image = teamspriteslist[settings().Teams[box]];
}

void pselectScript::checkForCPUmsg() {
    for (int box = 0; box < slotCount; ++box) {
        Text& label = *pnumTxtBoxes[box];
        label.text = selectactive[box] ? "" : fmt::format("P{}", box + 1);
        label.color = Color::white;
        // A taken box skips this loop and keeps its empty label. On a free one the last matching
        // player wins: if players 0 and 2 both point at box 3, the label takes the colour of
        // player 2.
        for (int player = 0; player < slotCount && !selectactive[box]; ++player) {
            if (player == box || pCursorsPosList[player] != box) continue;
            label.text = "SET CPU";
            label.color = colorOf(player);
        }
        label.outlineColor = outlineFor(label.color);
    }
}

}  // namespace game
