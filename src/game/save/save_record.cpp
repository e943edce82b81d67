/*
 * Makes a record fit for use: it lengthens short lists, unlocks what a first start has and limits
 * numbers to their ranges. It runs in the constructor and again on a decoded record, and a second
 * run changes nothing.
 */
#include "game/save/save_record.h"

#include <algorithm>

namespace game {

namespace {
constexpr int tipCount = 11;
constexpr int optionCount = 10;

template <class Entries>
void growTo(Entries& entries, int size) {
    // Never shortens; new entries are 0 or false.
    if (std::ssize(entries) < size) entries.resize(size);
}
}  // namespace

void savedParametersScript2::reloadValues() {
    for (Numbers& marks : challCOOPclearedList) growTo(marks, difficultyCount);
    growTo(challengesUnlocked, coopFightCount);
    growTo(dsaList, tipCount);
    growTo(optionsList, optionCount);
    growTo(unlockedUnicorns, maxUnlockableUnicorns);
    growTo(unlockedPowers, maxUnlockablePowers);
    growTo(powerUnlockConditions, maxUnlockablePowers);
    growTo(babiesFound, maxBabiesFound);

    // What everybody has from the start.
    challengesUnlocked[0] = challengesUnlocked[hydraFightIndex] = unlockedUnicorns[0] = true;

    // A stored 40, for example, becomes 29.
    unlockedSubLevel = std::clamp(unlockedSubLevel, 0, lastSubLevel);
    for (int* count : {&highScore, &coins, &playerLevel, &playerExperience, &lgbtqiQuestionAsked})
        *count = std::max(*count, 0);
    for (int& progress : powerUnlockConditions) progress = std::max(progress, 0);
}

}  // namespace game
