#include <algorithm>

#include "game/creatures/unicorn/unicorn.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/player/pickup.h"
#include "game/runner/run_scene_test.h"
#include "game/runner/runner_director.h"
#include "support/world_test.h"

using namespace game;

namespace {

constexpr std::string_view poolFull = "can't spawn object, list full";
/// A run of the first world, opened as the runner menus open it.
class LevelGenerationTest : public RunSceneTest {
public:
    LevelGenerationTest() {
        listenToLog([this](std::string_view line) {
            if (line == poolFull) ++poolFullLines;
        });
    }
    ~LevelGenerationTest() override { listenToLog({}); }

    void open(int level = 0) {
        openAsPlayed(level);
        // Nobody plays here to keep the rainbow gauge up, and these tests are about the level, not the gauge.
        keepGaugeUp();
    }
    void openAndStart(int level = 0) {
        open(level);
        untilRushing();
    }

    static float cameraX() { return director()->thecam->position().x; }

    static List<Ref<Object>> pooled() {
        List<Ref<Object>> live;
        for (const Ref<Object>& object : director()->listOfObjects)
            if (object && !object->isBeingRemoved()) live.push_back(object);
        return live;
    }
    static List<Bounds> groundSegments() {
        List<Bounds> segments;
        for (const Ref<Object>& object : pooled())
            if (object->layer() == Layer::Ground && !object->hasTag(Tag::secondaryPlatform))
                segments.push_back(object->getInChildren<Collider>()->bounds());
        std::ranges::sort(segments, {}, [](const Bounds& bounds) { return bounds.min.x; });
        return segments;
    }

    /// Runs the level for a while, sampled every half second: the pool keeps up, the ground runs on without a gap
    /// from behind the hero to far ahead, and nothing lingers far behind the camera.
    void runAndCheck(float seconds) {
        const float until = gameTime() + seconds;
        while (!director()->levelCleared && gameTime() < until) {
            run(0.5f);
            const float heroX = hero()->position().x;
            const List<Bounds> ground = groundSegments();
            ASSERT_FALSE(ground.empty());
            EXPECT_LT(ground.front().min.x, heroX - 5);
            EXPECT_GT(ground.back().max.x, heroX + 100);
            for (int i = 1; i < ground.count(); ++i) {
                EXPECT_LE(ground[i].min.x, ground[i - 1].max.x) << "a gap at x " << ground[i - 1].max.x;
                // Emerald Dunes' quicksand lies on a bed 1.5 lower than the ground's top.
                const float top = ground[i].max.y;
                EXPECT_TRUE(std::abs(top + 9.5f) < 0.02f || std::abs(top + 11) < 0.02f) << "a top at " << top;
            }
            EXPECT_TRUE(lineCast({heroX, -9}, {heroX, -11}, LayerMask(Layer::Ground)));
            for (const Ref<Object>& object : pooled()) {
                // Cleared every half second, so at most that much running later.
                EXPECT_GT(object->position().x, cameraX() - 80 - 15) << object->name();
                if (object->hasTag(Tag::secondaryPlatform)) {
                    sawHighPlatform = true;
                    const bool keptLow = runState().selectedSubLevel < 2;
                    EXPECT_TRUE(!keptLow || object->position().y <= -2) << "the first levels keep them low";
                    highestPlatform = std::max(highestPlatform, object->position().y);
                }
                if (object->hasTag(Tag::breakable)) sawBox = true;
            }
        }
        EXPECT_EQ(poolFullLines, 0);
        EXPECT_EQ(director()->listOfObjects.count(), SGmanagerScript::objectPoolSize);
    }

    int poolFullLines = 0;
    bool sawBox = false;
    bool sawHighPlatform = false;
    float highestPlatform = -100;
};

TEST_F(LevelGenerationTest, AWholeLevelIsBuiltAheadAndClearedBehindWithinThePool) {
    openAndStart();
    runAndCheck(120);
    EXPECT_TRUE(director()->levelCleared);
    EXPECT_TRUE(sawBox);
    EXPECT_TRUE(sawHighPlatform);

    // Once the results open, only the ground is kept.
    ASSERT_TRUE(runUntil([] { return director()->levelOver; }, 20));
    run(0.6f);
    for (const Ref<Object>& object : pooled()) EXPECT_EQ(object->layer(), Layer::Ground) << object->name();
}

TEST_F(LevelGenerationTest, TheOtherWorldsRunOnTheirListsToo) {
    // Only the game's first two levels keep their ledges low; a world's first level climbs as high as its others.
    for (const int level : {10, 25}) {
        SCOPED_TRACE(level);
        highestPlatform = -100;
        openAndStart(level);
        runAndCheck(30);
        EXPECT_GT(highestPlatform, -2);
    }
}

TEST_F(LevelGenerationTest, AFullPoolGivesUpWhatIsNotGroundAndLogsWhenAllIsGround) {
    open();
    run(0.1f);
    SGmanagerScript& level = *director();
    level.toggleObjectsSpawning(false);
    level.listOfObjects.assign(SGmanagerScript::objectPoolSize, Ref<Object>());
    for (Ref<Object>& slot : level.listOfObjects) {
        slot = createObject("ground", {0, -20});
        slot->setLayer(Layer::Ground);
    }
    const Ref<Object> decor = createObject("decor", {0, -20});
    level.listOfObjects[7] = decor;

    // The lowest slot that holds no ground is taken over, even from something in view.
    EXPECT_EQ(level.getFreeObjectIndex(true), 7);
    EXPECT_TRUE(decor->isBeingRemoved());
    level.listOfObjects[7] = createObject("ground", {0, -20});
    level.listOfObjects[7]->setLayer(Layer::Ground);
    EXPECT_EQ(level.getFreeObjectIndex(true), -1);

    const List<Ref<Object>> before = level.listOfObjects;
    const int lastLines = poolFullLines;
    level.createPlatform();
    level.spawnBox(level.listOfObjects[0], false, true);
    EXPECT_FALSE(level.spawnPooled(Template::named("runner/world0/level/crate"), {0, 0}));
    EXPECT_EQ(poolFullLines, lastLines + 3);
    EXPECT_EQ(level.listOfObjects, before);
    EXPECT_TRUE(findAllTagged(Tag::breakable).empty());
    run(0.5f);  // and the game runs on
}

// The backdrop's tiles hang from the camera and drift at half the hero's speed against it; one that falls far behind
// goes to the far side of the other.
TEST_F(LevelGenerationTest, TheBackdropLeapFrogsWhileTheHeroRunsAndStandsStillWithIt) {
    open(8);  // long enough for two leaps
    director()->testDontMove = true;
    const Ref<Object> tile = director()->thecam->findChild("sky_terrace")->findChild("tile");
    const Ref<Object> nextTile = director()->thecam->findChild("sky_terrace")->findChild("next_tile");
    ASSERT_TRUE(runUntil([] { return director()->matchon; }, 15));
    run(1);
    const Vec2 still = tile->localPosition();
    run(3);
    EXPECT_EQ(tile->localPosition(), still);
    EXPECT_EQ(nextTile->localPosition().x - tile->localPosition().x, 128);

    director()->theHeroScript->startCharge();
    int leaps = 0;
    float lastX = tile->position().x;
    float lastNextX = nextTile->position().x;
    for (int i = 0; i < 6000 && leaps < 2; ++i) {
        step();
        ASSERT_NEAR(std::abs(nextTile->position().x - tile->position().x), 128, 0.01f);
        // Together they always cover the view.
        const Bounds view = director()->thecam->get<Camera>()->view();
        EXPECT_LE(std::min(tile->position().x, nextTile->position().x) - 64, view.min.x);
        EXPECT_GE(std::max(tile->position().x, nextTile->position().x) + 64, view.max.x);
        if (tile->position().x > lastX + 100 || nextTile->position().x > lastNextX + 100) ++leaps;
        lastX = tile->position().x;
        lastNextX = nextTile->position().x;
    }
    EXPECT_EQ(leaps, 2);
}

TEST_F(LevelGenerationTest, ABoxBreaksIntoARainbowAndTheRainbowIsRidden) {
    // A second one comes where the level lets critters out: in 1-2, and not in 1-3.
    for (const auto& [level, rainbows] : {std::pair{2, 1}, std::pair{1, 2}}) {
        SCOPED_TRACE(level);
        openAndStart(level);
        const Vec2 ahead = hero()->position() + Vec2{6, 0.5f};
        const Ref<Object> box = place("runner/world0/level/crate", ahead);
        ASSERT_TRUE(runUntil([&] { return !box; }, 3));
        int left = 0;
        for (const Ref<collCryAppearScript>& pickup : findAll<collCryAppearScript>())
            if (pickup->getType() == PickupType::RunnerRainbow && distance(pickup->position(), ahead) < 3) ++left;
        EXPECT_EQ(left, rainbows);
    }

    run(0.5f);
    ASSERT_FALSE(hero()->speedBoosting);
    // Dropped onto the top of the band.
    const Vec2 under = hero()->position() + Vec2{6, 2};
    place("runner/world0/level/rainbow_ride", under);
    const int ridden = powersUnlockConditionsStats()[1];
    hero()->object()->setPosition(under + Vec2{0, 3});
    EXPECT_TRUE(runUntil([] { return hero()->speedBoosting; }, 3));
    // The ride counts toward the Zoom Dash, and fills the gauge faster than it drains.
    GMscript::mainInstance()->changeRainbowGauge(-100, false);
    const float gauge = GMscript::mainInstance()->getRainbowGauge();
    run(0.3f);
    EXPECT_TRUE(hero()->speedBoosting);
    EXPECT_EQ(powersUnlockConditionsStats()[1], ridden + 1);
    EXPECT_GT(GMscript::mainInstance()->getRainbowGauge(), gauge);
}

// The forest's swarms keep the hero jumping and flying well above the branches, so its boxes stand as tall as it flies:
// a hero passing anywhere along a spire strikes it and gets its three rainbows, and one passing over its tip does not.
TEST_F(LevelGenerationTest, ACrystalForestSpireBreaksAlongItsWholeHeightAndNotAboveIt) {
    constexpr float spireHeight = 8;
    const auto rainbows = [] {
        return std::ranges::count_if(findAll<collCryAppearScript>(), [](const Ref<collCryAppearScript>& pickup) {
            return pickup->getType() == PickupType::RunnerRainbow;
        });
    };
    openAndStart(firstLevelOf(RunnerWorld::CrystalForest) + 1);
    for (const std::string_view spire : {"runner/world1/level/spire", "runner/world1/level/twin_spire"}) {
        SCOPED_TRACE(spire);
        // Stood in the ground, so that the running hero meets its upper part, or passes over it.
        const Vec2 nearTop = hero()->position() + Vec2{6, 1 - spireHeight};
        const Vec2 belowHero = hero()->position() + Vec2{6, -spireHeight - 3};
        const auto before = rainbows();
        const Ref<Object> struck = place(spire, nearTop);
        const Ref<Object> passed = place(spire, belowHero);
        ASSERT_TRUE(runUntil([&] { return !struck; }, 3));
        EXPECT_EQ(rainbows() - before, 3);
        ASSERT_TRUE(runUntil([&] { return hero()->position().x > belowHero.x + 3; }, 3));
        EXPECT_TRUE(passed);
        passed->destroy();
    }
}

}  // namespace
