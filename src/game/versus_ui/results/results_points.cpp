// The round's points are shown, and fly into the totals as crowns.

#include "game/match/director.h"
#include "game/match/heads_up.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"
#include "game/versus_ui/results/decorations.h"
#include "game/versus_ui/results/results_screen.h"
#include "game/versus_ui/text_effects.h"

namespace game {
namespace {

constexpr float secondsPerLine = 0.25f;

constexpr auto headings = arrayOf<std::pair<GameMode, std::string_view>>({
    {GameMode::Deathmatch, "Players Outlived"},
    {GameMode::Score, "Round Score"},
    {GameMode::EggHunt, "Eggs Total"},
    {GameMode::CaptureTheFrog, "Frog Points"},
    {GameMode::Boss, "Points Earned"},
    {GameMode::RainbowRace, "Points earned"},
    {GameMode::BiggestOne, "Alpha unicorn points"},
    {GameMode::Babysitting, "Good parenting points"},
    {GameMode::Vuzezozevavi, "Whitest smile points"},
});

int roundPointsOf(int slot) { return outcome().pointstoaward[slot]; }

/// Any of the slots that got as many points as this one.
int drawAmongEquals(int slot) {
    // std::ranges::max and min return the first of equals, which would favour low slots, so a tie
    // is drawn here. With points 5, 1, 0, 0, 0, 2, 0, 0 the lowest is drawn from slots 2, 3, 4, 6
    // and 7. The slot passed in matches itself, so a used one leaves at least one to draw from.
    List<int> equals = GMscript::usedSlots();
    std::erase_if(equals, [&](int other) { return roundPointsOf(other) != roundPointsOf(slot); });
    return randomOf(equals);
}

}  // namespace

Routine winscreenScript::displayRoundScore() {
    changeAnnounceText();
    announceTxt->get<TextSlideInScript>()->restartText();
    co_await wait(1);
    for (const int slot : GMscript::usedSlots()) {
        curscoretxtlist[slot]->text = std::to_string(roundPointsOf(slot));
        popUp(curscoretxtlist[slot]->object());
        co_await wait(secondsPerLine);
    }
    co_await wait(0.5f);
    determineHiLoPointsPlayers();
}

void winscreenScript::changeAnnounceText() {
    // A mode without a heading leaves the text as it was.
    for (const auto& [mode, heading] : headings)
        if (mode == thegamemode) announceTxt->text = heading;
}

void winscreenScript::popUp(Ref<Object> shown) {
    asource->playOnce(sfx_menuwincount);
    shown->setActive(true);
    shown->get<sizinUIScript>()->startsizin();
}

void winscreenScript::determineHiLoPointsPlayers() {
    const List<int> slots = GMscript::usedSlots();
    // max and min need at least one element.
    if (slots.empty()) return;
    highestpointsplayer = drawAmongEquals(std::ranges::max(slots, {}, roundPointsOf));
    lowestpointsplayer = drawAmongEquals(std::ranges::min(slots, {}, roundPointsOf));
    for (const int slot : slots) {
        // The stored total rises at once, while the text that setUpLines wrote catches up crown by
        // crown.
        totals().playerpoints[slot] += roundPointsOf(slot);
        start(&winscreenScript::slidepoints, slot);
    }
}

Routine winscreenScript::slidepoints(int slot) {
    // Staggers the players: slot 3 starts after 0.6 seconds.
    co_await wait(static_cast<float>(slot) * 0.2f);
    co_await sendCrowns(roundPointsOf(slot), curscoretxtlist[slot], pointsiconlist[slot], txtpointslist[slot]);
    curscoretxtlist[slot]->object()->setActive(false);
    showTitles(slot);
    // Each used slot runs this routine, and one of them goes on, so the offer is made once.
    if (slot != highestpointsplayer) co_return;
    co_await wait(0.6f);
    offer(!isVersus() ? Next::EndMatch : teamson ? Next::TeamPoints : Next::DecideMatch);
}

List<int> winscreenScript::activeteams() {
    List<int> teams;
    const List<int> slots = GMscript::usedSlots();
    // Going by team number lists each team once, in rising order, however many members it has.
    for (int team = 0; team < slotCount; ++team)
        if (std::ranges::any_of(slots, [&](int slot) { return settings().Teams[slot] == team; })) teams.push_back(team);
    return teams;
}

Routine winscreenScript::displayTeamRoundScore() {
    int row = 0;
    for (const int team : activeteams()) {
        const Ref<Object> line = teamtxtlist[team];
        line->setPosition({line->position().x, txtlist[row++]->position().y});
        popUp(line);
        co_await wait(secondsPerLine);
    }
    co_await wait(0.5f);
    for (const int slot : GMscript::usedSlots()) {
        // Each member adds its own points, so 5 and 2 make the team's total rise by 7.
        totals().teampoints[settings().Teams[slot]] += roundPointsOf(slot);
        start(&winscreenScript::slidepointsTeam, slot);
    }
}

/// The points leave the player's line for show only; the player's total keeps them.
Routine winscreenScript::slidepointsTeam(int slot) {
    const int team = settings().Teams[slot];
    co_await sendCrowns(roundPointsOf(slot), txtpointslist[slot], teampointsiconlist[team], teamtxtpointslist[team]);
    if (slot != highestpointsplayer) co_return;
    co_await wait(0.6f);
    offer(Next::DecideMatch);
}

Routine winscreenScript::sendCrowns(int count, Ref<Text> from, Ref<Object> icon, Ref<Text> to) {
    // A point leaves one text as its crown starts and reaches the other when sliding ends, so the
    // two add up short while crowns are in flight. A count of 0 sends none and doesn't wait.
    for (; count > 0; --count) {
        const Ref<crownScript> crown = spawn<crownScript>(precrown, from->position(), 0.f, mycanvas);
        crown->settarget(icon, to);
        crown->setrot(true);
        addToNumber(*from, -1);
        co_await wait(0.1f);
    }
}

}  // namespace game
