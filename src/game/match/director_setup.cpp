/*
 * Builds the match on the director's first frame. The settings are read, or filled from the test
 * fields, then the mode's rules are fixed, the slots get their fighters, and last the opening
 * routines are started. The shared settings and outcome bring the choices in, and the director
 * keeps copies such as thegamemode and playerlives for use during play. The order matters, since
 * the slots read what the mode has set and joining a pair needs both fighters spawned.
 */
#include "game/creatures/creature_controller.h"
#include "game/effects/effect.h"
#include "game/match/director.h"
#include "game/match/follow_target.h"
#include "game/match/heads_up.h"
#include "game/match/modes/objectives.h"
#include "game/match/modes/prison.h"
#include "game/match/respawn.h"
#include "game/player/fighter.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"
#include "game/shared/runner_director.h"
#include "game/stages/water/water_body.h"

namespace game {
namespace {

constexpr float suddenDeathHealth = 0.2f;
constexpr float bossScale = 2;
constexpr int bossHealthPerRival = 5;
/// The boss waits this far below its spawn point, and rises from there.
constexpr float bossDepth = 5;
constexpr int topComputerLevel = 5;

bool isOneOf(GameMode mode, std::initializer_list<GameMode> modes) { return std::ranges::count(modes, mode) > 0; }

}  // namespace

void GMscript::onFirstFrame() {
    MatchSettings& rules = settings();
    outcome().quittingScene = false;
    outcome().thewinner = noSlot;
    outcome().challengeWon = false;
    if (rules.nottesting) {
        playerIsAI = rules.playerisAI;
        playerAIdiff = rules.pAIdiff;
    } else {
        setUpDirectStart();
    }
    teamson = rules.teamson;
    teams = rules.Teams;
    theboss = rules.theboss;
    numofplayers = usedSlots().count();
    // Sudden death is played as Deathmatch through this copy, while rules.gamemode keeps the mode
    // that was chosen.
    thegamemode = outcome().suddenDeath ? GameMode::Deathmatch : rules.gamemode;
    if (thegamemode == GameMode::Vuzezozevavi) outcome().poopThreshold = maxPoopThreshold();
    // Modes up to Runner share the hero in slot 0. The settings are changed to Runner, but
    // thegamemode keeps its own value, so the code below can still tell these modes apart.
    if (thegamemode <= GameMode::Runner) {
        rules.gamemode = GameMode::Runner;
        rules.playerslist[0] = playerValue(Creature::Unicorn, 3);
        // The hero is steered by touch alone: a pulled stick would end its rush, and Escape is the back key here.
        closeInputSeat(0);
    }
    // Comes after slot 0 may have been rewritten above, so that the hero spawns in its own colour
    // and not in that of an earlier choice.
    for (int slot = 0; slot < slotCount; ++slot) outcome().pcolors[slot] = colorNumberOf(rules.playerslist[slot]);

    myspawnman->setInitialArrowPos();
    // Must come before the slots: setUpMode may replace settings().lives, as it does for
    // Babysitting, and setUpSlot copies that number into playerlives.
    setUpMode();
    for (int slot = 0; slot < slotCount; ++slot) setUpSlot(slot);
    if (thegamemode == GameMode::MergedPair) mergePair();
    // Works on the fighters that exist, hence after the slots. The block holds until startMatch,
    // or in the race until its countdown begins.
    if (thegamemode != GameMode::ScriptedScene) setcontrolsblock(true);
    myspawnman->disablePortals();
    if (thegamemode == GameMode::Babysitting) prisons->placeBabies();
    if (outcome().suddenDeath && boxSpawner) boxSpawner->setEnabled(false);

    // Kept for resetMusicPlayerVolume, and read before the routines below can start any music.
    ogMusicPlayerVolume = musicSource->volume;
    if (thegamemode == GameMode::Runner) {
        // The run has a cover of its own, and its own display in place of the players' panels.
        mycanref->fadeOutImage->setAlpha(0);
        // Fills the gauge now but waits for the match to be on before draining it, so it can start
        // ahead of the message.
        start(&GMscript::rainbowGaugeCo);
        start(&GMscript::startMessage);
    } else {
        start(&GMscript::fadeout, Fade::In);
    }
}

// Writes the test fields into the shared settings, so that the rest of onFirstFrame reads them as
// if they had been chosen beforehand. It has to run before the teams and the mode are copied from
// there.
void GMscript::setUpDirectStart() {
    MatchSettings& rules = settings();
    rules.playerslist.fill(emptySlotValue);
    for (int slot = 0; slot < testptype.count(); ++slot)
        rules.playerslist[slot] = playerValue(testptype[slot], slot < testpcolors.count() ? testpcolors[slot] : 0);
    for (int slot = 0; slot < testWhoIsAI.count(); ++slot) playerIsAI[slot] = testWhoIsAI[slot];
    playerAIdiff.fill(testAIdiff);
    rules.gamemode = testgamemode;
    rules.suddendeathtimer = 0;

    // The sides go into the settings, where the results screen looks for them.
    if (testgamemode >= GameMode::FirstCoop || testgamemode == GameMode::Boss) {
        rules.teamson = true;
        rules.Teams.fill(0);
    }
    if (testgamemode >= GameMode::FirstCoop) {
        rules.setLives();
    } else if (testgamemode == GameMode::Boss) {
        rules.setBossModeStats();
        rules.theboss = randomInt(0, testptype.count());
        // Follows the fill above, which would wipe the boss's side if it came later.
        rules.Teams[rules.theboss] = bossTeam;
        playerAIdiff[rules.theboss] = topComputerLevel;
    }
    // A weak and a strong computer player, to compare.
    playerAIdiff[0] = 2;
    playerAIdiff[1] = topComputerLevel;
    start(&GMscript::testskipbutton);
}

// Fixes which count and clock the mode has. Sudden death arrives here as Deathmatch, so it has
// lives and no timer.
void GMscript::setUpMode() {
    using enum GameMode;
    modewithlives = isOneOf(thegamemode, {Deathmatch, Boss, RainbowRace, Babysitting}) || thegamemode > FirstCoop;
    modewithtimer = isOneOf(thegamemode, {Score, EggHunt, CaptureTheFrog, BiggestOne, Vuzezozevavi});
    noRespawn = isOneOf(thegamemode, {RainbowRace, Vuzezozevavi});
    // The setting itself is replaced, so setUpSlot needs no special case for this mode.
    if (thegamemode == Babysitting) settings().lives = Prisons::getnumOfBabies();
    if (thegamemode == BiggestOne) mycanref->hideBars();
    if (thegamemode == RainbowRace) {
        settings().abilitylock = MatchSettings::abilitiesDisabled;
        // With 4 players and a difflvl of 2, pointsforplayer is 6.
        pointsforplayer = numofplayers + settings().difflvl;
    }

    mycanref->timertxt->object()->setActive(modewithtimer);
    if (modewithtimer) start(&GMscript::timerclock);
    objectives->begin();
    if (challenge) challenge->onMatchSetUp();
}

// A slot that is unused, or not taking part in the sudden death, gets no fighter. Loops over
// listofplayers therefore have to test each entry before using it.
void GMscript::setUpSlot(int slot) {
    if (!isUsed(slot) || (outcome().suddenDeath && !outcome().SDplayerslist[slot])) return mycanref->hidePanel(slot);
    spawnPlayer(slot, myspawnman->getspawn(slot));
    playerlives[slot] = isBossSlot(slot) || outcome().suddenDeath ? 1 : settings().lives;
    // The runner and the story show no versus panels: the run has its own display, the story none.
    if (thegamemode <= GameMode::Runner) return mycanref->hidePanel(slot);
    mycanref->showPanel(slot, teamson ? teamindicators[teams[slot]] : Image());
    // Modes without lives start the same count at 0, and modScore then shows the points there.
    mycanref->showCount(slot, modewithlives ? playerlives[slot] : 0);
}

Ref<playerscript> GMscript::spawnCreature(int slot, Vec2 position) const {
    return spawn<playerscript>(creaturesArray[code(settings().getTypeOfCharacter(slot))], position, 0.f);
}

// Puts a new fighter in the slot and then applies what the mode, the stage and the challenge add.
// startup comes before those steps, so they change a fighter that already has its slot, team,
// colour and bars.
void GMscript::spawnPlayer(int slot, Vec2 position) {
    const Ref<playerscript> fighter = spawnCreature(slot, position);
    listofplayers[slot] = fighter->object();
    fighter->startup(slot, teams[slot], getColor(slot), thegamemode, mycanref->barsOf(slot));
    if (outcome().suddenDeath) fighter->setHP(suddenDeathHealth);
    genericSpawnSetup(slot, fighter);

    if (prisons->isExhausted(slot)) prisons->imprison(slot, fighter);
    if (challenge) challenge->onFighterSpawned(fighter);
    if (thegamemode == GameMode::RainbowRace) addColorTrail(slot, fighter, -90);
    if (isBossSlot(slot)) setUpBoss(fighter);

    if (thegamemode == GameMode::ScriptedScene || (thegamemode == GameMode::Runner && slot != 0)) {
        // The level comes from slot 0, whichever slot the scripted fighter is in.
        fighter->settypeofctrl(ControlType::Scripted, playerAIdiff[0]);
    } else if (playerIsAI[slot]) {
        fighter->settypeofctrl(ControlType::Computer, playerAIdiff[slot]);
    }
    if (thegamemode > GameMode::Runner && thegamemode != GameMode::RainbowRace)
        start(&GMscript::bugPrevCheckOutOfBounds, fighter->object());
    if (thegamemode == GameMode::Runner && slot == 0 && runner()) runner()->setHero(fighter->object());
}

// A customGravity of 0 means that the fighter keeps its own, so 0 cannot be used to ask for
// weightlessness. A stage with waterLevel set must contain a waterBubbleScript, because the one
// found is used straight away.
void GMscript::genericSpawnSetup(int slot, Ref<playerscript> fighter) const {
    if (customGravity != 0) fighter->setCustomGravity(customGravity);
    if (waterLevel) {
        fighter->waterdive(true);
        find<waterBubbleScript>()->startbubbles(fighter->object());
    }
    fighter->controller->setACTRL(isBossSlot(slot) ? darkColorNumber : outcome().pcolors[slot]);
}

void GMscript::addColorTrail(int slot, Ref<playerscript> fighter, float angle) const {
    const Ref<Object> trail = spawn(preColorTrail, fighter->position(), angle);
    trail->get<followTargetScript>()->settarget(fighter->object());
    trail->get<effectsScript>()->particlesColor = getSkinColor(slot);
    fighter->setColorTrailObj(trail);
}

// Turns a freshly spawned fighter into the boss. Size and mass are multiplied from their present
// values, so a second call on the same fighter would double them again. With 4 used slots and a
// difflvl of 1, its health is (4 + 1) * 5 = 25.
void GMscript::setUpBoss(Ref<playerscript> boss) const {
    boss->setIsBoss(true, bossScale);
    boss->setMaxHP(static_cast<float>((numofplayers + settings().difflvl) * bossHealthPerRival));
    boss->setScale(boss->scale() * bossScale);
    boss->rb->mass *= bossScale;
    boss->setPosition(bossSpawnPosTransform->position() - Vec2{0, bossDepth});
    boss->setBossSpriteLayer(true);
    // Left inactive here; in Boss mode showplayers starts the boss show instead of the opening
    // message.
    boss->object()->setActive(false);
}

// Joins two fighters into one body: the second becomes a child of the first, gives up its own Body
// and colliders and uses the first's. If either is missing, nothing is changed.
void GMscript::mergePair() {
    const Ref<playerscript> first = getFighter(0);
    const Ref<playerscript> second = getFighter(1);
    if (!first || !second) return;
    second->setPosition(first->position() - Vec2{0.1f, 0});
    second->object()->setParent(first->object());
    second->rb->setEnabled(false);
    second->rb->remove();
    second->destroyGenericColliders();
    second->setColliders(first->coll1, first->coll3);
    second->object()->mirror();
    first->setChimeraSecondPlayer(second);

    if (first->creaturetype == Creature::Dragon) {
        // Only its front half shows, above its partner.
        const Ref<SpriteMask> mask = spawnChild(preChimeraMask, first->object())->get<SpriteMask>();
        first->mysprite->order = mask->frontOrder;
        first->mysprite->masking = Masking::Inside;
        first->setChimeraMask(mask->get<Animator>());
    }
    if (second->creaturetype == Creature::Unicorn) {
        second->controller->joinPair(1);
        first->setChimera(Creature::Unicorn);
    }
    second->setChimeraAsSecond();
    // Both slots now name the same object, so a loop over the slots meets it twice, and the second
    // fighter is reached through the first.
    listofplayers[1] = listofplayers[0];
}

}  // namespace game
