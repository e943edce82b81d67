// The presentation of the outcome: its jingle, its banner and the order of its acts.

#include "game/match/director.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"
#include "game/versus_ui/results/results_screen.h"
#include "game/versus_ui/text_effects.h"

namespace game {
namespace {

// A banner's letters, in world units and seconds.
constexpr float rotLetDist = Camera::screenSize.x / 1000 * 0.5f;
constexpr float letterOrbit = 0.3f;
constexpr float letterDelay = 0.05f;

// A line glides by a share of the way left, which starts here and grows with each step.
constexpr float firstShare = 0.2f;
// A glide runs from 0.2 to about 1 in some 32 steps. Each step covers its share of the distance
// still left, so the line slows into place and almost nothing remains when the loop ends.
constexpr float shareStep = 0.025f;

std::string verdict() { return outcome().challengeWon ? "Challenge cleared!" : "Challenge failed..."; }

template <class Condition>
List<int> slotsWhere(Condition holds) {
    List<int> slots = GMscript::usedSlots();
    std::erase_if(slots, std::not_fn(holds));
    return slots;
}

}  // namespace

// The acts run one after another, and the next press is offered after the last of them, so it
// cannot cut the presentation short.
Routine winscreenScript::displaywinner(int pnum) {
    if (!isVersus()) co_await wait(3);
    playJingle(pnum);
    if (teamson) {
        co_await presentTeam(pnum);
    } else {
        co_await presentPlayer(pnum);
    }

    const bool isDarkFight = thegamemode == GameMode::Boss && settings().AIbossChallengeType != Creature::None;
    // Points are still to be counted after a challenge that is neither co-op nor a dark-creature
    // fight. In the other cases the next press ends the match.
    const bool hasPointsToCount = !isVersus() && thegamemode < GameMode::FirstCoop && !isDarkFight;
    announceTxt->get<TextSlideInScript>()->gotoOgPos();
    offer(hasPointsToCount ? Next::RoundPoints : Next::EndMatch);
}

Routine winscreenScript::presentPlayer(int pnum) {
    if (pnum == noSlot) {
        showBanner(verdict());
    } else {
        if (isVersus()) co_await moveToWinnerSpot(txtlist[pnum]);
        showBanner(fmt::format("P{} WINS!!!", pnum + 1), {pnum, pnum});
    }
    // Without a winner a cleared challenge ends in pictures, and the return keeps the players from
    // falling as losers below.
    if (pnum == noSlot && outcome().challengeWon) {
        co_await dropPictures();
        co_return;
    }

    // After a failed challenge `pnum` is `noSlot`, which matches no used slot, so all the players
    // drop as losers and no winner follows.
    const List<int> losers = slotsWhere([&](int slot) { return slot != pnum; });
    co_await dropLosers(losers);
    co_await wait(0.2f);
    if (pnum != noSlot) co_await dropWinner(pnum);
}

Routine winscreenScript::presentTeam(int pnum) {
    if (isVersus()) co_await rankTeamLines(pnum);
    // A boss fight shows the verdict even if a team is given. In the co-op modes a winning team
    // gets its own banner, and the announcement line carries the verdict instead.
    if (pnum == noTeam || thegamemode == GameMode::Boss) {
        showBanner(verdict());
    } else {
        showBanner(" TEAM WINS!!!", {}, teamspriteslist[pnum]);
        if (thegamemode >= GameMode::FirstCoop) {
            announceTxt->text = verdict();
            announceTxt->get<TextSlideInScript>()->restartText();
        }
    }

    const bool everybodyWon = pnum == noTeam && outcome().challengeWon;
    // A cleared challenge without a winning team makes winners of all the players, and the list of
    // losers is then empty.
    const auto hasWon = [&](int slot) { return everybodyWon || settings().Teams[slot] == pnum; };
    const List<int> losers = slotsWhere(std::not_fn(hasWon));
    const List<int> winners = slotsWhere(hasWon);
    // The losers must be down first, since the winners burst them by falling onto them.
    co_await dropLosers(losers);
    co_await wait(1);
    co_await dropWinners(winners);
    co_await wait(2);
}

/// The winning team's players close ranks at the top, and the other teams shrink into a list at the side.
Routine winscreenScript::rankTeamLines(int pnum) {
    // The rows are noted before a line moves, because the lines change places. If slots 1 and 3
    // win, slot 1 takes row 0 and slot 3 then needs the row that slot 1 has left.
    PerSlot<Vec2> rows{};
    for (int slot = 0; slot < slotCount; ++slot) rows[slot] = txtlist[slot]->position();
    int members = 0;
    for (const int slot : GMscript::usedSlots()) {
        const Ref<Object> line = txtlist[slot];
        if (settings().Teams[slot] != pnum) {
            line->setActive(false);
            continue;
        }
        const Vec2 row = rows[members++];
        // The steps run from 0.2 to 0.9, which leaves about 0.04 percent of the way. Each line is
        // awaited, so the members move up one by one.
        for (float share = firstShare; share < 1; share += 0.1f) {
            line->setPosition(lerp(line->position(), row, share));
            co_await wait(tick);
        }
    }

    // The losing teams are started and not awaited, so they shrink while the winning team's line
    // grows. `place` counts the losing teams alone and leaves no gap for the winner.
    int place = 0;
    for (const int team : activeteams())
        if (team != pnum) start(&winscreenScript::moveLoserTeam, team, place++);
    co_await moveToWinnerSpot(teamtxtlist[pnum]);
}

Routine winscreenScript::moveLoserTeam(int team, int place) {
    const Ref<Object> line = teamtxtlist[team];
    const Vec2 top = txtlist[0]->localPosition();
    // The absolute value mirrors a list on the left to the right. With the top line at x -200 the
    // target is x 175, and place 2 lies 40 units below place 0.
    const Vec2 target{std::abs(top.x) - 25, top.y - 20 * static_cast<float>(place)};
    // The scale is worked out from the first one at each step, so the shrinking does not compound.
    // A scale of 1 goes to 0.9 at once and ends near 0.5.
    const Vec2 firstScale = line->scale();
    for (float share = firstShare; share < 1; share += shareStep) {
        line->setLocalPosition(lerp(line->localPosition(), target, share));
        line->setScale(firstScale - share / 2);
        co_await wait(0.01f);
    }
}

Routine winscreenScript::moveToWinnerSpot(Ref<Object> line) {
    const Vec2 firstScale = line->scale();
    for (float share = firstShare; share < 1; share += shareStep) {
        line->setPosition(lerp(line->position(), winnerspot->position(), share));
        // The share is added to the first scale, so a line of scale 1 starts at 1.2 and ends at
        // about twice its size.
        line->setScale(firstScale + share);
        co_await wait(tick);
    }
}

void winscreenScript::playJingle(int pnum) {
    const bool hasWinner = pnum != noSlot;
    // A versus round gets the victory jingle even without a winner. A failed co-op fight with no
    // winner gets the failure jingle, while other failed challenges stay silent without one. With
    // a winner they play victory, except in a boss fight.
    if (isVersus() || outcome().challengeWon) {
        start(&winscreenScript::winmusic, true);
    } else if (thegamemode >= GameMode::FirstCoop) {
        start(&winscreenScript::winmusic, hasWinner);
    } else if (hasWinner) {
        start(&winscreenScript::winmusic, thegamemode != GameMode::Boss);
    }
}

// The music stops for the jingle and starts again after nine seconds. `playJingle` does not await
// this, so the acts go on meanwhile.
Routine winscreenScript::winmusic(bool winning) {
    asource->stop();
    asource->playOnce(winning ? victoryjingle : failurejingle);
    co_await wait(9);
    asource->play();
}

Ref<Object> winscreenScript::makeBanner() {
    winnerbanner = spawn(preUIrotatingletters, winbanPos->position(), 0, winbanPos);
    return winnerbanner;
}

void winscreenScript::showBanner(const std::string& words, const List<int>& letterColors, Image symbol) {
    const Ref<UIrotatingLettersScript> banner = makeBanner()->get<UIrotatingLettersScript>();
    banner->setvalues(words, rotLetDist, letterOrbit, letterDelay);
    banner->addSymbol(symbol, 0);
    banner->activate(words, letterColors);
}

Routine winscreenScript::gotoSD() {
    // So long a text is set at half the size.
    constexpr float size = 0.5f;
    const Ref<UIrotatingLettersScript> banner = makeBanner()->get<UIrotatingLettersScript>();
    banner->setScale(size);
    // Spacing and orbit shrink with the letters to keep the proportions, so an orbit of 0.3
    // becomes 0.15. The delay is a time and stays as it is.
    banner->setvalues("DRAW! TIME FOR SUDDEN DEATH!", rotLetDist * size, letterOrbit * size, letterDelay);
    co_await wait(1.5f);
    offer(Next::SuddenDeath);
}

}  // namespace game
