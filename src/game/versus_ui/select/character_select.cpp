/*
 * Runs the course of character select, from opening the boxes to handing the line-up to a stage or
 * a menu. Opening applies the rules of the mode to the kept choices and then restores the boxes
 * from them. Joining, readying and changing a box update its display, and changes to joining or
 * readiness also judge the line-up again. Leaving writes the joined boxes into the match settings
 * before it empties them. The ready flags and player values outlive a visit, while `selectactive`
 * holds for one visit, so whatever depends on it must run before `stopSelecting`.
 */
#include "game/versus_ui/select/character_select.h"

#include "game/effects/sparks.h"
#include "game/player/hitbox.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"
#include "game/versus_ui/menus/menu_manager.h"
#include "game/versus_ui/text_effects.h"

namespace game {
namespace {

constexpr int maxcolors = 8;
constexpr int darkColorIndex = 2;  ///< black
constexpr int darkComputerLevel = 5;
constexpr Color readyColor{1, 0.7f, 0};
/// The large stage on which each dark creature is fought.
constexpr Array<int, creatureCount> darkLevels{5, 3, 1, 3, 1, 7};

// The remainder of a negative number is negative in C++, hence the second round. With a count of
// 8, -1 becomes 7 and 8 becomes 0.
int wrapped(int value, int count) { return (value % count + count) % count; }
// Colour numbers start at 1, while `playerValue` and the stepping through colours use an index
// from 0.
int colorIndexOf(int value) { return colorNumberOf(value) - 1; }

Creature forcedCreature(GameMode mode) {
    if (mode == GameMode::RainbowRace || mode == GameMode::BiggestOne) return Creature::Unicorn;
    return mode == GameMode::Vuzezozevavi ? Creature::Dragon : Creature::None;
}

/// Empty where the players choose a stage.
std::optional<int> fixedLevel(GameMode mode, Creature dark) {
    switch (mode) {
        case GameMode::RainbowRace: return Level::rainbowRace;
        case GameMode::BiggestOne: return Level::biggestOne;
        case GameMode::Vuzezozevavi: return Level::cows;
        case GameMode::Hydra: return Level::hydra;
        // The mode's own stage goes first. `None` has to be ruled out before the table is read, as
        // it stands for no creature.
        default: return dark == Creature::None ? std::nullopt : std::optional(darkLevels[code(dark)]);
    }
}

}  // namespace

// The menu manager updates earlier, so the press that leaves this screen does not confirm the next one too.
REGISTER_COMPONENT(pselectScript);

void pselectScript::describe(Fields& fields) {
    fields.optional("mymenuman", mymenuman);
    REQUIRED_FIELDS(fields, sfxmenumove, sfxmenuOK, sfxmenucancel, pselectHUD, CONTROLSchangeTeam, changecolorObj,
                    startOptionsObj, CANCELINGbarIN, CANCELINGbarTEXT, pselectboxes, preCursor, TIPSTitleText,
                    tipsTextScript);
    describeDisplay(fields);
}

void pselectScript::onCreate() {
    asource = get<SoundSource>();
    // The first box stands for all of them, and its colours are noted before `readyup` can change
    // a frame.
    ogcolor = pselectboxes[0]->color;
    ogPNAMEoutlineColor = playerNameTxt[0]->outlineColor;
}

Color pselectScript::getcolorbycolornum(int colorNumber) {
    return colorNumber < 0 ? Color::white : colorlist[colorNumber];
}

bool pselectScript::isDarkBox(int box) { return box == darkBox && settings().AIbossChallengeType != Creature::None; }

// Opening

void pselectScript::startSelecting() {
    const MatchSettings& rules = settings();
    // The screen counts as open half a second later, and a reopened screen waits afresh.
    restart(&pselectScript::startdelay);
    currentmode = rules.gamemode;

    pselectHUD->setActive(true);
    showMode();
    displayTitle();
    CONTROLSchangeTeam->setActive(rules.teamson);
    changecolorObj->setActive(!rules.midmatch);
    startOptionsObj->setActive(!rules.midmatch && rules.allowoptionsmenu);

    // The choices must be settled before the boxes are restored, since restoring shows the
    // creatures and reads the ready flags.
    applyModeToChoices();
    restoreBoxes();
    initializeTipsList();
    restart(&pselectScript::tipsCo);
}

Routine pselectScript::startdelay() {
    co_await wait(0.5f);
    menuactive = true;
}

void pselectScript::applyModeToChoices() {
    MatchSettings& rules = settings();
    if (isDarkBox(darkBox)) {
        rules.playerisAI[darkBox] = true;
        rules.pAIdiff[darkBox] = darkComputerLevel;
        choices().selectedplayers[darkBox] = playerValue(rules.AIbossChallengeType, darkColorIndex);
        choices().readylist[darkBox] = true;
    }
    for (const Move move : {Move::Jump, Move::Attack, Move::Ability})
        indicator(move, darkBox)->object()->setActive(!isDarkBox(darkBox));

    const Creature forced = forcedCreature(currentmode);
    cantSwitchCharacter = forced != Creature::None;
    // The kept choices themselves are overwritten, so the forced creature is still there on a
    // later visit. The colour of each box survives.
    if (cantSwitchCharacter)
        for (int& value : choices().selectedplayers) value = playerValue(forced, colorIndexOf(value));
    for (int box = 0; box < slotCount; ++box) creatureArrows[box]->setEnabled(!cantSwitchCharacter && !isDarkBox(box));
}

void pselectScript::restoreBoxes() {
    // While this is set `checkStartButton` does nothing. Otherwise two restored boxes of one team
    // could raise the team error before a rival has been restored.
    dontplaynameanim = true;
    pSelectingAI = {};
    choosingAIdiff = {};
    // The dark creature joins first, so that it is the others who give way over its colour.
    if (isDarkBox(darkBox)) activateSelection(darkBox);
    for (int box = 0; box < slotCount; ++box) {
        // A ready box joins even if it was not remembered. `readyup` then runs again for the
        // frame's colour and the cursor, which were lost when the screen closed.
        if (!selectactive[box] && (isReady(box) || wasselecting[box])) activateSelection(box);
        if (isReady(box)) readyup(box, true);
    }
    dontplaynameanim = false;
    checkStartButton();
    checkForCPUmsg();
}

// Boxes

void pselectScript::activateSelection(int box) {
    pselectboxes[box]->object()->setActive(true);
    selectactive[box] = true;
    changeDisplayedPlayer(box, 0);
    adjustTeamIcon(box);
    checkStartButton();
    checkForCPUmsg();
}

void pselectScript::deactivateSelection(int box) {
    // The ready flag is left alone, so that `restoreBoxes` can bring the box back on the next
    // visit.
    selectactive[box] = false;
    choosingAIdiff[box] = false;
    removeCursor(box);
    // A player who was setting up this box is released, or it would go on editing a box that has
    // closed.
    for (int player = 0; player < slotCount; ++player)
        if (pCursorsPosList[player] == box) pSelectingAI[player] = false;

    destroy(activeCharacter[box]);
    destroyNameAnimation(box);
    destroyAllDisplayProjectiles(box);
    pselectboxes[box]->object()->setActive(false);
}

void pselectScript::readyup(int box, bool ready) {
    choices().readylist[box] = ready;
    asource->stop();
    asource->playOnce(ready ? sfxmenuOK : sfxmenucancel);
    pselectboxes[box]->color = ready ? readyColor : ogcolor;
    // The old cursor goes first, so readying a box twice does not leave two cursors.
    removeCursor(box);
    if (ready) spawnCursor(box);
    checkStartButton();
    checkForCPUmsg();
}

void pselectScript::unReadyAll() {
    for (int box = 0; box < slotCount; ++box)
        if (isReady(box) && !settings().playerisAI[box]) readyup(box, false);
    clearTeamError();
}

void pselectScript::changeDisplayedPlayer(int box, int step) {
    int& value = choices().selectedplayers[box];
    const auto creature = static_cast<Creature>(wrapped(code(creatureOf(value)) + step, creatureCount));
    value = playerValue(creature, colorIndexOf(value));
    // A step of 0 redraws the box with its creature unchanged. The colour search needs a real
    // step, as with 0 it would stay on a taken colour for ever.
    checkUniqueColor(box, step == 0 ? 1 : step);
    adjustCreatureName(box);
}

void pselectScript::changeDisplayedColor(int box, int step) {
    int& value = choices().selectedplayers[box];
    // Only the value changes here. `checkUniqueColor` has to follow to skip taken colours and
    // redraw the figure.
    value = playerValue(creatureOf(value), wrapped(colorIndexOf(value) + step, maxcolors));
}

/// Steps on to a colour that no other joined box has, and shows the result. There are as many colours as boxes.
void pselectScript::checkUniqueColor(int box, int step) {
    // With colours 2 and 3 taken by others, a box on 2 ends on 4 with step 1, and on 1 with step
    // -1. Boxes that have not joined do not hold a colour.
    const auto isTaken = [&] {
        const PerSlot<int>& values = choices().selectedplayers;
        for (int other = 0; other < slotCount; ++other)
            if (other != box && selectactive[other] && colorIndexOf(values[other]) == colorIndexOf(values[box]))
                return true;
        return false;
    };
    while (isTaken()) changeDisplayedColor(box, step);
    adjustCharSprite(box);
    adjustPlayerName(box);
}

// Starting and leaving

bool pselectScript::checkOKToStart() {
    List<int> teams;
    for (int box = 0; box < slotCount; ++box) {
        // One joined box that is not ready holds up the start, whether a player or a computer is
        // to use it.
        if (isChoosing(box)) return false;
        if (selectactive[box]) teams.push_back(settings().Teams[box]);
    }
    // Co-op can start with a single box, the other modes need two. Teams in a boss fight need no
    // rivals.
    if (currentmode >= GameMode::FirstCoop) return !teams.empty();
    if (teams.count() < 2) return false;
    if (!settings().teamson || currentmode == GameMode::Boss) return true;

    // The line-up has rivals if the first box's team does not cover all the boxes. Teams 1, 1, 2
    // give 2 of 3 and pass, while 1, 1 gives 2 of 2 and shows the error.
    const bool hasRivals = std::ranges::count(teams, teams[0]) < teams.count();
    if (!hasRivals) showTeamError();
    return hasRivals;
}

void pselectScript::checkStartButton() {
    if (!dontplaynameanim) setStartButtonReady(checkOKToStart());
}

void pselectScript::startButton() {
    if (!checkOKToStart()) return asource->playOnce(sfxmenucancel);
    asource->playOnce(sfxmenuOK);
    // This reads the joined boxes, so it must come before `stopSelecting` clears them.
    rememberActivePlayers(true);
    stopSelecting();
    if (const std::optional<int> level = fixedLevel(currentmode, settings().AIbossChallengeType)) {
        mymenuman->mainMenuLoadLevel(*level);
    } else {
        backtomenumanager(Exit::LevelMenu);
    }
}

/// A computer that is only half set up is forgotten.
void pselectScript::rememberActivePlayers(bool remember) {
    for (int box = 0; box < slotCount; ++box)
        wasselecting[box] = remember && selectactive[box] && (isReady(box) || !settings().playerisAI[box]);
}

void pselectScript::updatePList() {
    for (int box = 0; box < slotCount; ++box)
        settings().playerslist[box] = selectactive[box] ? choices().selectedplayers[box] : emptySlotValue;
}

void pselectScript::stopSelecting() {
    menuactive = false;
    // The list is written while the boxes are still joined. After the loop below all the slots
    // would read as empty.
    updatePList();
    for (int box = 0; box < slotCount; ++box) deactivateSelection(box);

    clearTeamError();
    destroy(myuirotatingletters);
    setStartButtonReady(false);
    stop(&pselectScript::tipsCo);
    pselectHUD->setActive(false);
}

void pselectScript::backtomenumanager(Exit exit) {
    // The search is not limited to the boxes, so hitboxes and motes that have left their figures
    // go as well.
    for (const Ref<PPROJscript>& hitbox : findAll<PPROJscript>()) hitbox->destroyObject();
    for (const Ref<destroyOnArrivalScript>& mote : findAll<destroyOnArrivalScript>()) mote->destroyObject();
    switch (exit) {
        case Exit::MainMenu: return mymenuman->initialMenuLoad();
        case Exit::LevelMenu: return mymenuman->showmenu(Menu::Level);
        case Exit::Options: return mymenuman->showmenu(Menu::Options);
    }
}

Routine pselectScript::cancelingCo(int player) {
    constexpr float fillPerTick = 0.03f;
    canceling = true;
    CANCELINGbarTEXT->text = fmt::format("Player {} CANCELING...", player + 1);
    CANCELINGbarIN->parent()->setActive(true);
    float fill = 0;
    // The bar is full after 34 ticks, as 33 reach 0.99 and the next one 1.02, which is clamped for
    // display. Letting go earlier ends the attempt, and so does the screen closing in another way.
    while (menuactive && inputPlayer(player).held(Action::Ability) && fill < 1) {
        fill += fillPerTick;
        CANCELINGbarIN->setScale({clamp01(fill), 1});
        co_await wait(tick);
    }
    CANCELINGbarIN->parent()->setActive(false);
    canceling = false;
    if (!menuactive || fill < 1) co_return;

    settings().AIbossChallengeType = Creature::None;
    rememberActivePlayers(false);
    stopSelecting();
    // The ready flags outlive the screen and would bring the boxes back on the next visit, so
    // those of computers are cleared too. With no box joined any more, the check in `readyup` can
    // neither light the start button nor show a team error.
    for (int box = 0; box < slotCount; ++box) readyup(box, false);
    backtomenumanager(Exit::MainMenu);
}

}  // namespace game
