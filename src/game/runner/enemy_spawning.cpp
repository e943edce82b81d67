// The enemies of a run: each level's table says which of the world's five kinds come and how densely, and each kind
// is placed ahead of the hero whenever the hero has run its spacing since its last one.

#include "game/runner/runner_director.h"

namespace game {

namespace {

/// Rates of the five enemy kinds per runner level, and whether the level has critters and hazards.
struct LevelEnemies {
    Array<int, 5> rates;
    bool critters;
    bool hazards;
};

constexpr auto levelEnemies = arrayOf<LevelEnemies>({
    // rates of kinds 0 to 4, critters, hazards
    {{{0, 0, 0, 0, 0}}, false, false},  // 1-1: its first enemies come half a minute in
    {{{1, 0, 0, 0, 0}}, true, true},    // 1-2
    {{{1, 0, 0, 2, 0}}, false, true},   // 1-3
    {{{1, 0, 2, 1, 0}}, true, true},    // 1-4
    {{{2, 0, 1, 1, 0}}, true, true},    // 1-5
    {{{1, 1, 0, 1, 0}}, true, true},    // 1-6
    {{{1, 1, 1, 1, 0}}, true, true},    // 1-7
    {{{1, 0, 0, 1, 1}}, true, true},    // 1-8
    {{{1, 1, 1, 1, 1}}, true, true},    // 1-9
    {{{0, 0, 0, 0, 0}}, true, true},    // 1-B
    {{{1, 0, 0, 0, 0}}, true, true},    // 2-1
    {{{2, 0, 0, 0, 0}}, true, true},    // 2-2
    {{{1, 1, 0, 0, 0}}, true, true},    // 2-3
    {{{1, 1, 2, 1, 0}}, true, true},    // 2-4
    {{{2, 1, 3, 0, 0}}, true, true},    // 2-5
    {{{1, 1, 2, 1, 1}}, true, true},    // 2-6
    {{{1, 2, 2, 0, 2}}, true, true},    // 2-7
    {{{2, 1, 3, 1, 1}}, true, true},    // 2-8
    {{{3, 2, 8, 1, 2}}, true, true},    // 2-9
    {{{0, 0, 0, 0, 0}}, true, true},    // 2-B
    {{{1, 0, 0, 0, 0}}, true, true},    // 3-1
    {{{1, 0, 1, 0, 0}}, true, true},    // 3-2
    {{{2, 0, 2, 1, 0}}, true, true},    // 3-3
    {{{2, 2, 0, 1, 0}}, true, true},    // 3-4
    {{{1, 2, 3, 0, 0}}, true, true},    // 3-5
    {{{1, 2, 1, 1, 1}}, true, true},    // 3-6
    {{{1, 3, 1, 1, 2}}, true, true},    // 3-7
    {{{1, 3, 1, 0, 2}}, true, true},    // 3-8
    {{{1, 4, 2, 1, 3}}, true, true},    // 3-9
    {{{0, 0, 0, 0, 0}}, true, true},    // 3-B
});
static_assert(levelEnemies.count() == runnerLevelCount);

/// Where each kind comes: its spacing along the hero's way, how far ahead, the spread, and its height band.
struct KindPlacement {
    float spacing;
    float ahead;
    float spread;
    float spreadFactor;
    float miny;
    float maxy;
    bool capped;
};

constexpr float floorY = SGmanagerScript::floorY;
constexpr auto kindPlacements = arrayOf<KindPlacement>({
    {10, 55, 3, 0.5f, -8, 5, true},
    {50, 50, 3, 0.5f, floorY + 5, floorY + 10, true},
    {100, 80, 3, 0.5f, floorY + 5, floorY + 12, true},
    {150, 70, 3, 0.5f, floorY + 5, floorY + 14, true},
    {120, 80, 3, 0.5f, 6, 10, false},
});
static_assert(kindPlacements.count() == coinEntry, "a world's list holds its kinds, then its coin");

/// The opening group of three comes from level 1-3 on.
constexpr int openingGroupFrom = 2;
constexpr int openingGroupSize = 3;
constexpr float firstLevelEnemyDelay = 30;
constexpr float spawnStep = 0.1f;
constexpr float openingStep = 0.2f;
/// A standing enemy is looked for this far above and below the new one's point, at most this many times.
constexpr float overlapReach = 15;
constexpr float overlapShift = 3;
constexpr int maxSteps = 5;
/// Enemies never stand more than this above the newest high platform (the opening group: less).
constexpr float heightCapLift = 5;
constexpr float openingCapLift = 2;

}  // namespace

void SGmanagerScript::describeEnemySpawning(Fields& fields) {
    fields.required("preEnemies", preEnemies, enemiesOfAWorld);
    fields.required("preEnemies1", preEnemies1, enemiesOfAWorld);
    fields.required("preEnemies2", preEnemies2, enemiesOfAWorld);
    OPTIONAL_FIELDS(fields, enemiesLayerMask, tutorialAttackPreObj);
}

const List<Template>& SGmanagerScript::enemiesOfWorld() const {
    const int world = runState().theLevel;
    return world == code(RunnerWorld::SkyTerrace)      ? preEnemies
           : world == code(RunnerWorld::CrystalForest) ? preEnemies1
                                                       : preEnemies2;
}

void SGmanagerScript::initializeEnemyAppearRate() {
    enemyAppearRate.assign(enemyListLength, 0);
    dontSpawnCritters = dontSpawnHazards = false;
    const int level = runState().selectedSubLevel;
    if (level < 0 || level >= runnerLevelCount) return;
    const LevelEnemies& table = levelEnemies[level];
    for (int kind = 0; kind < table.rates.count(); ++kind) enemyAppearRate[kind] = table.rates[kind];
    dontSpawnCritters = !table.critters;
    dontSpawnHazards = !table.hazards;
    if (level == firstLevel) start(&SGmanagerScript::enemyAppearanceDelay);
}

Routine SGmanagerScript::enemyAppearanceDelay() {
    co_await wait(firstLevelEnemyDelay);
    if (!enemyAppearRate.empty()) enemyAppearRate[0] = 1;
}

Routine SGmanagerScript::enemySpawning() {
    const List<Template>& enemies = enemiesOfWorld();
    const int kinds = kindPlacements.count();
    const auto heroX = [this] { return theHeroTransform ? theHeroTransform->position().x : 0.f; };
    List<float> lastHeroXThresholds;
    lastHeroXThresholds.assign(kinds, heroX());
    const auto rateOf = [this](int kind) { return enemyAppearRate.valueOr(kind); };

    const int level = runState().selectedSubLevel;
    if (level >= openingGroupFrom && !bossLevel) {
        for (int i = 0; i < openingGroupSize; ++i) {
            const int slot = takeObjectSlot();
            if (slot < 0) continue;
            const auto fi = static_cast<float>(i);
            const float x = heroX() + 25 + 8 * fi;
            float y = randomFloat(floorY + 3 + 4 * fi, floorY + 5 + 2 * fi);
            const float cap = lastHighPlatform ? lastHighPlatform->position().y + openingCapLift
                              : lastBasicEnemy ? lastBasicEnemy->position().y + openingCapLift
                                               : kindPlacements[0].maxy;
            y = std::min(y, cap);
            listOfObjects[slot] = spawn(enemies[0], {x, y}, 0);
            ++rank_enemiesSpawned;
            co_await wait(openingStep);
        }
    }

    while (!levelOver) {
        if (theHeroTransform) {
            for (int i = 0; i < kinds; ++i) {
                const int rate = rateOf(i);
                const KindPlacement& kind = kindPlacements[i];
                if (rate <= 0) continue;
                const float spacing = kind.spacing / static_cast<float>(rate);
                if (heroX() <= lastHeroXThresholds[i] + spacing) continue;

                float x = heroX() + kind.ahead +
                          randomFloat(kind.spread * (1 - kind.spreadFactor), kind.spread * (1 + kind.spreadFactor));
                float y = randomFloat(kind.miny, kind.maxy);
                const int slot = takeObjectSlot();
                if (slot < 0) continue;
                for (int step = 0; step < maxSteps; ++step) {
                    const CastHit hit = lineCast({x, y + overlapReach}, {x, y - overlapReach}, enemiesLayerMask);
                    if (!hit) break;
                    x = hit.collider->bounds().max.x + overlapShift;
                }
                if (kind.capped) {
                    const float cap = lastHighPlatform ? lastHighPlatform->position().y + heightCapLift
                                      : lastBasicEnemy ? lastBasicEnemy->position().y + heightCapLift
                                                       : kind.maxy;
                    y = std::min(y, cap);
                }
                const Ref<Object> enemy = spawn(enemies[i], {x, y}, 0);
                listOfObjects[slot] = enemy;
                ++rank_enemiesSpawned;
                if (level == firstLevel) pointAttackTutorial(enemy);
                if (i == 0) lastBasicEnemy = enemy;
                pushToListOfEnemies(enemy);
                lastHeroXThresholds[i] = heroX();
            }
        }
        co_await wait(spawnStep);
    }
}

void SGmanagerScript::pushToListOfEnemies(Ref<Object> theObj) {
    for (Ref<Object>& slot : listOfEnemies) {
        if (!slot || slot->isBeingRemoved()) {
            slot = theObj;
            return;
        }
    }
}

/// In the first level a pointer shows the newest enemy ahead of the hero.
void SGmanagerScript::pointAttackTutorial(Ref<Object> enemy) {
    if (!tutorialAttackPreObj) return;
    markForPointer(enemy, tutorialAttackPreObj, tutorialAttackMyObj, tutorialAttackFollowObj, "attack pointer's enemy");
}

}  // namespace game
