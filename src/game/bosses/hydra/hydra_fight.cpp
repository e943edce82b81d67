/*
 * Raises the Hydra's heads in waves and settles a won fight. onFirstFrame takes the difficulty and
 * the number of players, then starts hydraManager, which walks through the waves from wavesAt and
 * calls spawnHydra for each slot. bossArray ties the steps together: spawnHydra fills a slot, and
 * untilHeadsAreGone polls until no entry holds a head, which comes about when a head destroys
 * itself at the end of its death. Only if the match is still on does win record the result.
 */
#include "game/bosses/hydra/hydra_fight.h"

#include "game/bosses/hydra/hydra.h"
#include "game/bosses/weak_spot.h"
#include "game/match/director.h"
#include "game/save/save_record.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"

namespace game {

// After the director, which settles the line-up and the difficulty.
REGISTER_COMPONENT(bossManagerScript, .firstFrame = 10);

namespace {

constexpr Array<Vec2, bossManagerScript::headSlots> bossPositionsArray{Vec2{-3, 1},    Vec2{3, -1},    Vec2{-4.5f, -3},
                                                                       Vec2{4.5f, -5}, Vec2{-1.5f, 5}, Vec2{1.5f, 3}};
constexpr float spawnDepth = 50;

/// The slots of each wave. "Very Hard" has fewer heads than "Hard", but much tougher ones.
List<List<int>> wavesAt(int difficulty) {
    // Difficulty 1 gives {0} then {1, 2}, 2 and 3 give {1, 2} then {3, 0, 5}, and 4 gives {3, 0,
    // 5} alone.
    List<List<int>> waves;
    if (difficulty <= 1) waves.push_back({0});
    if (difficulty >= 1 && difficulty <= 3) waves.push_back({1, 2});
    if (difficulty >= 2) waves.push_back({3, 0, 5});
    if (difficulty == 5) waves.push_back({4, 1, 5, 2});
    return waves;
}

}  // namespace

void bossManagerScript::describe(Fields& fields) { REQUIRED_FIELDS(fields, preBoss, savedCrittersEffect); }

void bossManagerScript::onFirstFrame() {
    theGMscript = find<GMscript>();
    difficulty = settings().difflvl;
    nbOfPlayers = theGMscript->getnumplayer();
    start(&bossManagerScript::hydraManager);
    logDebug("difficulty is {}", difficulty);
}

Ref<enemy_BOSS_Hydra> bossManagerScript::spawnHydra(HydraType hydraType, int indexToUse) {
    const auto head = spawn<enemy_BOSS_Hydra>(preBoss, position() - Vec2{0, spawnDepth});
    bossArray[indexToUse] = head;
    head->setupHydra(bossPositionsArray[indexToUse], this, indexToUse % 2 == 1 ? 1 : -1, hydraType, indexToUse,
                     nbOfPlayers, difficulty);

    const List<Ref<Collider>> colliders = head->getAllInChildren<Collider>();
    // Each new head is paired with those already there, so over a wave every two heads end up
    // ignoring each other's colliders.
    for (const Ref<enemy_BOSS_Hydra>& other : bossArray) {
        if (!other || other == head) continue;
        for (const Ref<Collider>& theirs : other->getAllInChildren<Collider>())
            for (const Ref<Collider>& own : colliders) ignoreContacts(own, theirs);
    }
    for (const auto& spot : head->getAllInChildren<enemyDamageSpotScript>()) spot->setGMscript(theGMscript);
    return head;
}

bool bossManagerScript::checkForExistingBossObjects() const {
    return std::ranges::any_of(bossArray, [](Ref<enemy_BOSS_Hydra> head) { return head != nullptr; });
}

void bossManagerScript::changeNextIteration() {
    // The type carries on from wave to wave and wraps to 0 after the last.
    nextIteration = static_cast<HydraType>((code(nextIteration) + 1) % hydraTypeCount);
}

Routine bossManagerScript::untilHeadsAreGone() const {
    while (checkForExistingBossObjects()) co_await wait(tick);
}

Routine bossManagerScript::hydraManager() {
    const List<List<int>> waves = wavesAt(difficulty);
    co_await wait(2);
    for (const List<int>& wave : waves) {
        for (const int slot : wave) {
            // Tells the first head by its slot number, so a wave must not list its first slot
            // twice.
            if (slot != wave.front()) co_await wait(1);
            spawnHydra(nextIteration, slot);
            changeNextIteration();
        }
        co_await untilHeadsAreGone();
    }
    co_await wait(1);
    // The last fighter may have fallen while the last head was dying; that match is lost and over.
    if (!theGMscript->getmatchon()) co_return;

    win();
    co_await wait(4);
    // The match may have ended during these four seconds, so it is checked again before the
    // director is set to end it.
    if (theGMscript->getmatchon()) theGMscript->start(&GMscript::matchenddelay);
}

void bossManagerScript::win() {
    spawn(savedCrittersEffect, position());
    outcome().challengeWon = true;
    outcome().thewinner = 0;
    savedParametersScript2::setchallCOOPcleared(hydraFightIndex, difficulty);
}

}  // namespace game
