#include <algorithm>
#include <array>

#include "game/creatures/unicorn/unicorn.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/player/pickup.h"
#include "game/runner/critter.h"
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

/// Crystal Forest's boxes and where they stand: the ground's top, and the lowest and highest branch that the level
/// builds, whose pivots lie half a unit below their tops as the boxes' do.
constexpr std::array crystalForestBoxes{"runner/world1/level/geode", "runner/world1/level/log_crate"};
constexpr float groundTop = SGmanagerScript::floorY + 0.5f;
constexpr float lowestBranch = -8;
constexpr float highestBranch = 5;
/// The most that the level tilts a box, in degrees.
constexpr float mostTilt = 5;

Bounds pictureOf(const Ref<Object>& object) { return object->getInChildren<Sprite>()->bounds(); }
bool overlap(const Bounds& one, const Bounds& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

// The forest's swarms keep the hero jumping and flying high above its boxes, so a box breaks when the hero passes
// anywhere in the column over it, up to its reach, and gives its three rainbows; one passed over above that reach
// stays whole.
TEST_F(LevelGenerationTest, ACrystalForestBoxBreaksUnderAHeroFlyingHighOverItAndNotAboveItsReach) {
    // As high over a box's foot as the hero flies in 2-9's swarms.
    constexpr float swarmHeight = 8;
    const auto rainbows = [] {
        return std::ranges::count_if(findAll<collCryAppearScript>(), [](const Ref<collCryAppearScript>& pickup) {
            return pickup->getType() == PickupType::RunnerRainbow;
        });
    };
    openAndStart(firstLevelOf(RunnerWorld::CrystalForest) + 1);
    for (const std::string_view box : crystalForestBoxes) {
        SCOPED_TRACE(box);
        // Sunk into the ground, so that the running hero passes as high over the one's foot as it flies in the swarms,
        // and just over the top of the other's reach.
        const float heroBottom = hero()->object()->get<Collider>()->bounds().min.y;
        const Ref<Object> struck = place(box, {hero()->position().x + 6, heroBottom - swarmHeight});
        const float reach = struck->get<Collider>()->bounds().max.y - struck->position().y;
        EXPECT_GT(reach, swarmHeight) << "reaches " << reach;
        EXPECT_LT(pictureOf(struck).max.y, heroBottom - swarmHeight + 2) << "drawn as tall as it reaches";
        const Ref<Object> passed = place(box, {hero()->position().x + 12, heroBottom - 0.3f - reach});
        const auto before = rainbows();
        ASSERT_TRUE(runUntil([&] { return !struck; }, 3));
        EXPECT_EQ(rainbows() - before, 3);
        ASSERT_TRUE(runUntil([&] { return hero()->position().x > passed->position().x + 3; }, 3));
        EXPECT_TRUE(passed);
        passed->destroy();
    }
}

// However the forest's level is laid, its boxes stand clear of each other, a box on a branch never on top of one on
// the ground below it, and a branch that passes over a box is drawn in front of it, so that nothing reads as stuck
// through anything.
TEST_F(LevelGenerationTest, CrystalForestBoxesStandClearOfOneAnotherAndBehindTheBranches) {
    // The closest that the level can lay two: one on the lowest branch right over one on the ground, tilted
    // towards each other as far as the level tilts them.
    openAndStart(firstLevelOf(RunnerWorld::CrystalForest));
    for (const std::string_view below : crystalForestBoxes) {
        for (const std::string_view above : crystalForestBoxes) {
            const Vec2 at = hero()->position() + Vec2{-20, 0};
            const Ref<Object> onTheGround = place(below, {at.x, groundTop});
            const Ref<Object> onTheBranch = place(above, {at.x, lowestBranch + 0.5f});
            for (const float tilt : {-mostTilt, mostTilt}) {
                onTheGround->setAngle(tilt);
                onTheBranch->setAngle(-tilt);
                EXPECT_FALSE(overlap(pictureOf(onTheGround), pictureOf(onTheBranch))) << below << " under " << above;
            }
            onTheGround->destroy();
            onTheBranch->destroy();
        }
    }

    int boxesSeen = 0;
    for (const auto& [level, seed] : {std::pair{11, 1}, std::pair{14, 2}, std::pair{17, 3}, std::pair{18, 4}}) {
        SCOPED_TRACE(level);
        restart(seed);
        openAndStart(level);
        List<Ref<Object>> counted;
        List<Ref<Object>> inABox;
        List<Ref<Object>> inFront;
        for (int sample = 0; sample < 240 && !director()->levelCleared; ++sample) {
            run(0.25f);
            List<Ref<Object>> boxes;
            List<Ref<Object>> branches;
            for (const Ref<Object>& object : pooled()) {
                if (object->hasTag(Tag::breakable)) boxes.push_back(object);
                if (object->hasTag(Tag::secondaryPlatform)) branches.push_back(object);
            }
            for (const Ref<Object>& box : boxes) {
                if (std::ranges::find(counted, box) == counted.end()) counted.push_back(box);
                const Bounds picture = pictureOf(box);
                const auto where = [](const Ref<Object>& object) {
                    return fmt::format("{} at {:.2f}, {:.2f}", object->name(), object->position().x,
                                       object->position().y);
                };
                const auto once = [](List<Ref<Object>>& told, const Ref<Object>& object) {
                    if (std::ranges::find(told, object) != told.end()) return false;
                    told.push_back(object);
                    return true;
                };
                for (const Ref<Object>& other : boxes)
                    if (other != box && overlap(picture, pictureOf(other)) && once(inABox, box))
                        ADD_FAILURE() << where(box) << " stands in " << where(other);
                for (const Ref<Object>& branch : branches)
                    if (overlap(picture, pictureOf(branch)) &&
                        box->getInChildren<Sprite>()->order >= branch->getInChildren<Sprite>()->order &&
                        once(inFront, box))
                        ADD_FAILURE() << where(box) << " is drawn in front of a branch at " << branch->position().y;
            }
        }
        boxesSeen += counted.count();
    }
    EXPECT_GT(boxesSeen, 40);
}

// From wherever the hero stands, the ground or a branch, the next branch up that the level builds (five above, or the
// highest) shows its box whole below the display, as the view frames that stand once it has settled.
TEST_F(LevelGenerationTest, ACrystalForestBoxOnTheNextBranchUpShowsWholeBelowTheDisplay) {
    open(firstLevelOf(RunnerWorld::CrystalForest) + 4);
    director()->testDontMove = true;
    ASSERT_TRUE(runUntil([] { return director()->matchon; }, 15));
    const Ref<Camera> camera = director()->thecam->get<Camera>();
    const auto displayBottom = [&] {
        float bottom = camera->view().max.y;
        for (const char* panel : {"SCOREparentOBJ", "RBgaugeSlider", "coins", "btn_pauseMenu", "levelProgress"})
            if (const Ref<Object> shown = director()->thecanvas->findChild(panel))
                for (const Ref<Picture>& picture : shown->getAllInChildren<Picture>())
                    bottom = std::min(bottom, picture->bounds().min.y);
        return bottom;
    };
    constexpr float onTheGround = SGmanagerScript::floorY;
    const auto cases = std::to_array<std::pair<float, float>>({{onTheGround, onTheGround + 10},
                                                               {lowestBranch, -3},
                                                               {-3, 2},
                                                               {0, highestBranch},
                                                               {highestBranch, highestBranch}});
    for (const auto& [standOn, boxOn] : cases) {
        SCOPED_TRACE(testing::Message() << "standing on " << standOn << ", the box on " << boxOn);
        const float x = hero()->position().x;
        List<Ref<Object>> placed;
        if (standOn > onTheGround) {
            placed.push_back(place("runner/world1/level/high_platform", {x, standOn}));
            hero()->object()->setPosition({x, standOn + 1.5f});
        }
        placed.push_back(place("runner/world1/level/high_platform", {x + 12, boxOn}));
        List<Ref<Object>> boxes;
        for (const std::string_view box : crystalForestBoxes) {
            boxes.push_back(place(box, {x + 9 + 6 * static_cast<float>(boxes.count()), boxOn + 0.5f}));
            boxes.back()->setAngle(mostTilt);
        }
        run(3);
        const Bounds view = camera->view();
        for (const Ref<Object>& box : boxes) {
            const Bounds picture = pictureOf(box);
            EXPECT_LT(picture.max.y, displayBottom()) << box->name();
            EXPECT_TRUE(view.contains(picture.min) && view.contains(picture.max)) << box->name();
            box->destroy();
        }
        for (const Ref<Object>& object : placed) object->destroy();
    }
}

// What a box lets out stands where the box stood, on the ground or on its branch, and runs off: it neither sinks into
// the soil nor drops through the branch. So in both worlds whose boxes hold a critter.
TEST_F(LevelGenerationTest, TheCritterOfABoxStandsWhereTheBoxStoodAndRunsOff) {
    struct World {
        int level;
        std::array<const char*, 2> boxes;
        const char* branch;
    };
    for (const World& world :
         {World{firstLevelOf(RunnerWorld::CrystalForest), crystalForestBoxes, "runner/world1/level/high_platform"},
          World{firstLevelOf(RunnerWorld::EmeraldDunes),
                {"runner/world2/level/jar", "runner/world2/level/sand_crate"},
                "runner/world2/level/high_platform"}}) {
        open(world.level);
        director()->testDontMove = true;
        ASSERT_TRUE(runUntil([] { return director()->matchon; }, 15));
        float x = hero()->position().x + 15;
        for (const char* boxName : world.boxes) {
            for (const float top : {groundTop, -3.5f}) {
                SCOPED_TRACE(testing::Message() << boxName << " on " << top);
                x += 30;
                if (top > groundTop) place(world.branch, {x + 12, top - 0.5f});
                const Ref<Object> box = place(boxName, {x, top});
                // A blow of the hero's at its upper left corner, clear of what comes out at its foot.
                const Ref<Object> blow = make(
                    "{layer: PProj, components: {CircleCollider: {radius: 0.3, trigger: true}, "
                    "PPROJscript: {damage: 1}}}");
                blow->setPosition({x - 1, top + 1.5f});
                ASSERT_TRUE(runUntil([&] { return !box; }, 1));
                blow->destroy();
                Ref<bgCreature> critter;
                for (const Ref<bgCreature>& one : findAll<bgCreature>())
                    if (distance(one->position(), {x, top}) < 1.5f) critter = one;
                ASSERT_TRUE(critter);
                float lowest = critter->position().y;
                for (int frame = 0; frame < 50; ++frame) {
                    step();
                    ASSERT_TRUE(critter);
                    lowest = std::min(lowest, critter->position().y);
                }
                EXPECT_GT(lowest, top - 0.15f);
                EXPECT_NEAR(critter->position().y, top, 0.15f);
                EXPECT_GT(critter->position().x, x + 1);
            }
        }
    }
}

}  // namespace
