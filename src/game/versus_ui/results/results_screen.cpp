/*
 * Runs the results of a round as a chain of steps that the first player moves on. onFirstFrame
 * counts the round, fills in the lines and starts the first display. A finished step calls offer,
 * which keeps what comes next in oktocontinue, and onFrame carries it out at a press.
 * determineWinner chooses between another round, a winner and sudden death. Scene changes go
 * through fadeout, which calls leave once the screen is covered. The totals and settings are kept
 * outside the screen, so they last from round to round.
 */
#include "game/versus_ui/results/results_screen.h"

#include "game/match/director.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"
#include "game/shared/pointer.h"
#include "game/versus_ui/menus/menu_manager.h"
#include "game/versus_ui/text_effects.h"

namespace game {

REGISTER_COMPONENT(winscreenScript);

namespace {

/// For the scene opened by itself, with no match behind it.
void fillSampleResults() {
    settings().playerslist = {35, 15, 3, 56, 47, 12, 25, 31};
    settings().nbwins = 1;
    MatchOutcome& result = outcome();
    result.thewinner = 0;
    result.pointstoaward = {5, 1, 0, 0, 0, 2, 0, 0};
    result.theVictim = result.theDestroyer = 3;
    result.theStrategist = 4;
    result.theCheeky = 7;
}

}  // namespace

void winscreenScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, thetitle, announceTxt, fadeoutimg, asource, sfx_menuok);

    REQUIRED_FIELDS(fields, txtlist, txtpointslist, curscoretxtlist, pointsiconlist, TeamIconlist, portraits,
                    playerTitleList, teamspriteslist, teamtxtlist, teamtxtpointslist, teampointsiconlist, precrown,
                    mycanvas, sfx_menuwincount);

    REQUIRED_FIELDS(fields, winnerspot, winbanPos, preUIrotatingletters, victoryjingle, failurejingle);

    REQUIRED_FIELDS(fields, creatureArray, playerwinner, playersprites, poopSprites, boxcoll1, boxcoll2, prefirework,
                    fireworksSpawn, predmgstars, prepiece, prebit, poopexplodefx, sfxPlayerPow, sfx_poop);
}

void winscreenScript::onFirstFrame() {
    // Has to come first, since the lines and the display below read what it fills in.
    if (!settings().nottesting && GMscript::usedSlots().empty()) fillSampleResults();
    asource->volume = static_cast<float>(settings().musiclevel) / 100;
    thegamemode = settings().gamemode;
    teamson = settings().teamson;
    // Counted before determineWinner compares it: with nbwins at 3, rounds 1 and 2 lead to another
    // and round 3 decides. Reloading for sudden death doesn't reset the count, so the results
    // after it decide again.
    ++totals().roundnumber;
    // Rests on the order of GameMode: the modes before FirstCoop show the title.
    thetitle->setActive(thegamemode < GameMode::FirstCoop);
    setUpLines();

    if (isVersus()) {
        start(&winscreenScript::displayRoundScore);
    } else {
        start(&winscreenScript::displaywinner, outcome().thewinner);
    }
    start(&winscreenScript::fadeout, Fade::In);
    start(cursorRemovalCheck());
}

void winscreenScript::setUpLines() {
    // These are the totals without this round, whose points are added later by
    // determineHiLoPointsPlayers and displayTeamRoundScore.
    for (int team = 0; team < slotCount; ++team)
        teamtxtpointslist[team]->text = std::to_string(totals().teampoints[team]);

    for (int slot = 0; slot < slotCount; ++slot) {
        const bool isShown = GMscript::isUsed(slot) && !settings().coopmode;
        txtlist[slot]->setActive(isShown);
        if (!isShown) continue;
        const Ref<Text> name = txtlist[slot]->getInChildren<Text>();
        name->color = GMscript::getSkinColor(slot);
        name->outlineColor = outlineFor(name->color);
        portraits[slot]->image = playersprites[settings().playerslist[slot]];
        txtpointslist[slot]->text = std::to_string(totals().playerpoints[slot]);
        TeamIconlist[slot]->object()->setActive(teamson);
        if (teamson) TeamIconlist[slot]->image = teamspriteslist[settings().Teams[slot]];
    }
}

void winscreenScript::offer(Next next) {
    oktocontinue = next;
    announceTxt->text = "Press button to continue";
}

void winscreenScript::onFrame() {
    const InputPlayer& first = inputPlayer(0);
    const bool goesOn = first.pressed(Action::Jump) || first.pressed(Action::Ability) || first.pressed(Action::Start);
    if (!goesOn || oktocontinue == Next::Nothing) return;

    asource->playOnce(sfx_menuok);
    announceTxt->text.clear();
    // The offer is cleared before it is carried out, so a second press can't repeat it and an
    // offer made by the step itself isn't wiped.
    switch (std::exchange(oktocontinue, Next::Nothing)) {
        case Next::DecideMatch: determineWinner(); break;
        case Next::EndMatch: start(&winscreenScript::fadeout, Fade::EndOfMatch); break;
        case Next::SuddenDeath: start(&winscreenScript::fadeout, Fade::SuddenDeath); break;
        case Next::TeamPoints: start(&winscreenScript::displayTeamRoundScore); break;
        case Next::RoundPoints:
            destroy(winnerbanner);
            start(&winscreenScript::displayRoundScore);
            break;
        case Next::Nothing: break;
    }
}

/// A match is a fixed number of rounds, decided on the sum of their points.
void winscreenScript::determineWinner() {
    hideTitles();
    if (totals().roundnumber < settings().nbwins) {
        start(&winscreenScript::fadeout, Fade::NextRound);
        return;
    }

    const List<int> slots = GMscript::usedSlots();
    if (slots.empty()) return;
    // A side is a team when teams are on, otherwise a player. Teammates thus share one total.
    const auto sideOf = [&](int slot) { return teamson ? settings().Teams[slot] : slot; };
    const auto totalOf = [&](int slot) {
        return (teamson ? totals().teampoints : totals().playerpoints)[sideOf(slot)];
    };
    const int leader = std::ranges::max(slots, {}, totalOf);

    PerSlot<bool> level{};
    bool isDraw = false;
    for (const int slot : slots) {
        // Everyone on the top total is level, but a draw takes two sides. Slots 0 and 1 of one
        // team at 7 points against a team at 6 are both level and have won; if the other team has
        // 7 too, its members become level and it is a draw.
        level[slot] = totalOf(slot) == totalOf(leader);
        isDraw |= level[slot] && sideOf(slot) != sideOf(leader);
    }
    if (isDraw) {
        outcome().setSDplayers(level);
        start(&winscreenScript::gotoSD);
    } else {
        // With teams on this passes a team's number, not a slot.
        start(&winscreenScript::displaywinner, sideOf(leader));
    }
}

Routine winscreenScript::fadeout(Fade fadetype) {
    constexpr int fadeInSteps = 25;
    constexpr int fadeOutSteps = 50;
    if (fadetype == Fade::In) {
        // Like a stage's, it stops one step short of clear.
        for (int left = fadeInSteps; left > 0; --left) {
            fadeoutimg->setAlpha(static_cast<float>(left) / fadeInSteps);
            co_await waitReal(tick);
        }
        co_return;
    }
    // The bound is included, so the last step sets 50 / 50 and leave runs behind full cover.
    for (int step = 0; step <= fadeOutSteps; ++step) {
        fadeoutimg->setAlpha(static_cast<float>(step) / fadeOutSteps);
        co_await waitReal(tick);
    }
    leave(fadetype);
}

void winscreenScript::leave(Fade fadetype) const {
    MatchSettings& match = settings();
    // A stage that was opened without the menus cannot be loaded again, so its draw ends the match.
    if (fadetype == Fade::SuddenDeath && match.currentLevel != 0) return menuManagerScript::reloadLevel();

    match.midmatch = fadetype == Fade::NextRound;
    if (match.midmatch) {
        // The two players were drawn by determineHiLoPointsPlayers; with another way of choosing,
        // lvlselectingplayer keeps its value.
        if (match.levelselect == LevelChooser::Loser) match.lvlselectingplayer = lowestpointsplayer;
        if (match.levelselect == LevelChooser::Winner) match.lvlselectingplayer = highestpointsplayer;
    } else {
        totals().roundnumber = 0;
        outcome().suddenDeath = false;
        // The challenges' points add up for as long as people keep playing them.
        if (isVersus()) totals().resetPoints();
    }
    loadScene("MainMenu");
}

}  // namespace game
