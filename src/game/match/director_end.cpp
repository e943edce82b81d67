/*
 * Closes a match: matchenddelay stops play, waits, lets one settle function chosen by mode write
 * points and winner into the outcome, awards the titles and fades to the results. The settle
 * functions mostly build on the points that knockOut gave the fallen. Deaths during the wait still
 * change lives and points, so settling must come after it.
 */
#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/match/music_player.h"
#include "game/player/fighter.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"

namespace game {

Routine GMscript::matchenddelay() {
    // Cleared before the wait, so that neither the clock nor another knock-out starts a second
    // ending.
    matchon = false;
    mymusicplayer->start(&musicplayerScript::fadeoutmusic);
    co_await wait(3);

    if (thegamemode == GameMode::Deathmatch || thegamemode == GameMode::Babysitting) {
        settleBySurvival();
    } else if (thegamemode == GameMode::MergedPair) {
        settleByLastStanding();
    } else if (thegamemode == GameMode::Vuzezozevavi) {
        settleByPoop();
    } else if (thegamemode == GameMode::Boss) {
        settleBossMode();
    } else if (modewithtimer) {
        settleByScore();
    }
    determineTitleWinners();
    if (!outcome().quittingScene) start(&GMscript::fadeout, Fade::ToResults);
}

void GMscript::settleBySurvival() const {
    for (const int slot : usedSlots()) {
        if (playerlives[slot] < 1) continue;
        // Survivors share the counter's present value, one above the last to fall: of three
        // fighters the fallen have 0 and 1, the survivor gets 2.
        outcome().pointstoaward[slot] = pointsforplayer;
        // A Deathmatch has no winner of its own: the results screen finds it by the points.
        if (thegamemode != GameMode::Babysitting) continue;
        outcome().thewinner = slot;
        outcome().challengeWon = true;
    }
}

void GMscript::settleByLastStanding() const {
    settleBySurvival();
    // The last one out wins, even if it fell while the match was ending. The pair's halves share their place, and
    // the first half takes the win.
    const PerSlot<int>& points = outcome().pointstoaward;
    // On equal points the first slot in the list is taken. At least one slot must be used.
    outcome().thewinner = std::ranges::max(usedSlots(), {}, [&](int slot) { return points[slot]; });
}

// A slot earns one point for each strictly lower score: 5, 3, 3 gives 2, 0, 0, and 5, 5, 1 gives
// 1, 1, 0.
void GMscript::settleByScore() const {
    const List<int> slots = usedSlots();
    for (const int slot : slots)
        outcome().pointstoaward[slot] = static_cast<int>(
            std::ranges::count_if(slots, [&](int other) { return playerscore[other] < playerscore[slot]; }));
    outcome().thewinner = findScoreWinner();
}

void GMscript::settleByPoop() const {
    MatchOutcome& result = outcome();
    const List<int> slots = usedSlots();
    const bool anyoneIsOut = std::ranges::any_of(slots, [&](int slot) { return playerlives[slot] < 1; });
    for (const int slot : slots)
        if (playerlives[slot] >= 1) result.pointstoaward[slot] = anyoneIsOut ? pointsforplayer + 1 : 0;
    // A sole survivor stands alone at the top and wins here. Several survivors tie, and if nobody
    // is out all have 0, which is not above the floor; both cases fall through to the comparison
    // below.
    result.thewinner = singleHighest(slots, 0, [&](int slot) { return result.pointstoaward[slot]; });
    if (result.thewinner != noSlot) return;

    // Among several survivors the cleanest wins, and must not get fewer points for it than the others.
    result.thewinner = singleHighest(slots, -maxPoopThreshold(), [&](int slot) {
        const Ref<playerscript> fighter = getFighter(slot);
        // Levels are negated so that the lowest one ranks highest. With four players the floor is
        // -13: levels 4 and 9 become -4 and -9, and the first wins. A missing fighter gets -14 and
        // cannot be chosen.
        return fighter ? -fighter->getpoopLevel() : -maxPoopThreshold() - 1;
    });
    if (result.thewinner != noSlot) ++result.pointstoaward[result.thewinner];
}

void GMscript::settleBossMode() const {
    theCam->temporaryFocus(false);
    outcome().thewinner = bossWins ? bossTeam : 0;
    outcome().challengeWon = !bossWins;

    const int difficulty = settings().difflvl;
    // Four players at difficulty 1 give 2 points, halved to 1 if the boss fell too; at difficulty
    // 3 the sum is 0 and the minimum of 1 applies.
    int bossPoints = std::max(numofplayers - difficulty - 1, 1);
    if (bossPoints >= 2 && playerlives[theboss] < 1) bossPoints /= 2;
    for (const int slot : usedSlots()) {
        // True for the boss if it won, and for each challenger if it did not.
        const bool hasWon = (slot == theboss) == bossWins;
        outcome().pointstoaward[slot] = !hasWon ? 0 : bossWins ? bossPoints : difficulty + 1;
    }
}

void GMscript::determineTitleWinners() const {
    constexpr int fewestForTitles = 3;
    List<int> candidates = numofplayers < fewestForTitles ? List<int>() : usedSlots();
    std::erase_if(candidates, [&](int slot) { return isBossSlot(slot); });
    // A title needs a count above the threshold and no equal: with 5, a count of 6 can win, but 7
    // and 7 leave it without a holder. Too few players leave no candidates, so no title is given.
    const auto holder = [&](const PerSlot<int>& counts, int threshold) {
        return singleHighest(candidates, threshold, [&](int slot) { return counts[slot]; });
    };
    outcome().theDestroyer = holder(titleDestroyerCount, 5);
    outcome().theStrategist = holder(titleStrategistCount, 2);
    outcome().theMeatbag = holder(titleMeatbagCount, 5);
    outcome().theVictim = holder(titleVictimCount, 5);
    outcome().theCheeky = holder(titleCheekyCount, 3);
}

}  // namespace game
