// The runner's powers on "RunArea1" with the shipped Unicorn: gauges that charge and drain, slides that arm the power
// they point at, releases that fire it, and the powers' effects in the world.

#include "engine/input/controls.h"
#include "game/match/follow_target.h"
#include "game/player/fighter.h"
#include "game/player/pickup.h"
#include "game/runner/run_scene_test.h"
#include "game/runner/runner_director.h"
#include "game/save/save_record.h"
#include "game/stages/thunder/thunder_cloud.h"
#include "support/world_test.h"

using namespace game;

namespace {

constexpr Vec2 middle{640, 360};
constexpr int wings = code(RunnerPower::Wings), zoomDash = code(RunnerPower::ZoomDash),
              deathWave = code(RunnerPower::DeathWave), blob = code(RunnerPower::Blob),
              zapCloud = code(RunnerPower::ZapCloud), beam = code(RunnerPower::RainbowBeam);

class PowersTest : public RunSceneTest {
public:
    void SetUp() override {
        // As for a player who has seen every power's tip too, which would each stop the clock.
        savedParametersScript2::current().dsaList.assign(tipFlagCount, true);
        openRunningAsATool();
    }

    static float fill(int power) { return director()->powersFillValue[power]; }
    static float full() { return director()->maxSliderValue; }

    /// Slides from the middle of the screen by `pixels`, over a few frames, and keeps the finger down.
    void drag(Vec2 pixels) {
        press(middle);
        for (int frame = 1; frame <= 5; ++frame) press(middle + pixels * (static_cast<float>(frame) / 5));
    }
};

/// Each power's base charge: Wings 25 a second, Zoom Dash and Zap Cloud 50, the Death Wave 500, the blob 200; the
/// beam's gauge never rises.
TEST_F(PowersTest, AGaugeChargesAtItsOwnSpeedAndAFurtherPickupDoublesItUpToALimit) {
    for (const int power : {wings, zoomDash, zapCloud, beam}) director()->activatePower(power, true);
    for (const int power : {wings, zoomDash, zapCloud, beam}) {
        EXPECT_EQ(fill(power), full()) << "a pick-up fills its gauge";
        director()->modifyPowerSlider(power, -full());
    }
    run(1);
    EXPECT_NEAR(fill(wings), 25, 2);
    EXPECT_NEAR(fill(zoomDash), 50, 2);
    EXPECT_NEAR(fill(zapCloud), 50, 2);
    EXPECT_EQ(fill(beam), 0);
    EXPECT_EQ(director()->powersSlidersList[zoomDash]->value(), fill(zoomDash)) << "the HUD's gauge shows the fill";
    EXPECT_TRUE(director()->powersIconsList[zoomDash]->isActive());

    director()->getPowerItem(zoomDash);
    EXPECT_EQ(director()->powersChargeSpeed[zoomDash], 20);
    director()->getPowerItem(zoomDash);
    EXPECT_EQ(director()->powersChargeSpeed[zoomDash], 40);
    EXPECT_EQ(runState().gainedPowers[zoomDash], 2);
    for (int pickup = 0; pickup < 40; ++pickup) director()->activatePower(zoomDash, true);
    EXPECT_EQ(director()->powersChargeSpeed[zoomDash], director()->fastestChargeSpeed()) << "it saturates";

    director()->activatePower(zoomDash, false);
    EXPECT_EQ(director()->powersChargeSpeed[zoomDash], 10) << "taken away, it forgets its pick-ups";
    EXPECT_FALSE(director()->powersIconsList[zoomDash]->isActive());
    director()->modifyPowerSlider(zoomDash, -full());
    run(0.5f);
    EXPECT_EQ(fill(zoomDash), 0) << "an inactive gauge does not charge";
    director()->activatePower(zoomDash, true);
    director()->modifyPowerSlider(zoomDash, -full());
    run(1);
    EXPECT_NEAR(fill(zoomDash), 50, 2) << "given again, its gauge charges again";
}

TEST(PowerSectorsTest, EachPowerIsArmedBySlidesInItsOwnDirectionOnly) {
    struct Case {
        Vec2 slide;
        bool dash, death, thunder, blobDash;
    };
    for (const auto [slide, dash, death, thunder, blobDash] : {
             Case{{6, 0}, true, false, false, true},
             Case{{5, 0}, false, false, false, true},
             Case{{6, 6}, false, false, false, true},
             Case{{-6, 1}, false, true, false, true},
             Case{{-5, 0}, false, false, false, true},
             Case{{1, -6}, false, false, true, true},
             Case{{0, -5}, false, false, false, true},
             Case{{0, 0}, false, false, false, true},
             Case{{-30, 0}, false, true, false, false},
             Case{{30, -20}, true, false, false, true},
             Case{{0, 30}, false, false, false, false},
         }) {
        EXPECT_EQ(SGmanagerScript::slideArmsDash(slide), dash) << slide.x << ", " << slide.y;
        EXPECT_EQ(SGmanagerScript::slideArmsDeath(slide), death) << slide.x << ", " << slide.y;
        EXPECT_EQ(SGmanagerScript::slideArmsThunder(slide), thunder) << slide.x << ", " << slide.y;
        EXPECT_EQ(SGmanagerScript::slideArmsBlobDash(slide), blobDash) << slide.x << ", " << slide.y;
    }
}

TEST(DeathNoteTest, TheFingersHeightPicksTheNoteByBandsOfTheScreen) {
    EXPECT_EQ(SGmanagerScript::deathNoteIndex(0, 720, 5), 0);
    EXPECT_EQ(SGmanagerScript::deathNoteIndex(144, 720, 5), 0) << "on a border it is the lower band";
    EXPECT_EQ(SGmanagerScript::deathNoteIndex(145, 720, 5), 1);
    EXPECT_EQ(SGmanagerScript::deathNoteIndex(719, 720, 5), 4);
    EXPECT_EQ(SGmanagerScript::deathNoteIndex(400, 720, 0), 0);
}

/// A slide arms a power only while its gauge is full; the release fires it, empties the gauge and does not jump.
TEST_F(PowersTest, ASlideRightArmsTheZoomDashAndTheReleaseFiresIt) {
    director()->activatePower(zoomDash, true);
    director()->activatePower(zapCloud, true);
    drag({300, 0});
    EXPECT_EQ(director()->currentPowerCondition, 1);
    EXPECT_EQ(director()->theArrowImage->color, director()->DashColor);
    const float speed = director()->theHeroRB->velocity().x;
    lift();
    EXPECT_LT(fill(zoomDash), 5) << "emptied, and refilling";
    EXPECT_EQ(fill(zapCloud), full()) << "only the armed power fires";
    EXPECT_EQ(director()->currentJumps, SGmanagerScript::maxJumps);
    ASSERT_TRUE(runUntil([] { return director()->doingDashAttack; }, 1)) << "after its flash the dash begins";
    EXPECT_EQ(timeScale(), 1);
    EXPECT_GT(director()->theHeroRB->velocity().x, speed + 20);
    EXPECT_TRUE(director()->theHeroPscript->invincible);
    ASSERT_TRUE(runUntil([] { return !director()->doingDashAttack; }, 2));
    EXPECT_FALSE(director()->theHeroPscript->invincible);

    drag({300, 0});
    EXPECT_EQ(director()->currentPowerCondition, -1) << "an empty gauge arms nothing";
    lift();
}

TEST_F(PowersTest, ASlideDownCallsAThunderCloudWhereTheFingerCameDown) {
    director()->activatePower(zapCloud, true);
    drag({0, -300});
    const Vec2 start = director()->startPos;
    EXPECT_EQ(director()->currentPowerCondition, 4);
    lift();
    EXPECT_LT(fill(zapCloud), 5);
    bool found = false;
    for (const Ref<thundercloudScript>& cloud : findAll<thundercloudScript>())
        found = found || distance(cloud->position(), start) < 0.01f;
    EXPECT_TRUE(found);
}

/// The Death Wave goes off as the slide enters its sector, and again whenever its gauge is full while the finger
/// stays there, each wave slower than the last.
TEST_F(PowersTest, ASlideLeftFiresDeathWavesWhileHeldAndTheyDarkenTheSky) {
    director()->activatePower(deathWave, true);
    director()->activatePower(zoomDash, true);
    EXPECT_TRUE(director()->deathMusicOn);
    EXPECT_EQ(runState().volumeModifer, 0.5f);
    const Color sky = director()->levelBGdarkenableSky[code(RunnerWorld::SkyTerrace)]->color;
    drag({-300, 0});
    EXPECT_NE(director()->currentPowerCondition, 1) << "a slide left never arms the dash";
    EXPECT_LT(fill(deathWave), full()) << "the wave went off as the slide entered its sector";
    EXPECT_NEAR(director()->deathProjSpeedFactor, 0.55f, 0.05f) << "halved, and recovering";
    EXPECT_LT(director()->levelBGdarkenableSky[code(RunnerWorld::SkyTerrace)]->color.b, sky.b);
    int waves = 1;
    float lastFactor = director()->deathProjSpeedFactor;
    for (int frame = 0; frame < 50; ++frame) {
        press(middle + Vec2{-300, frame % 2 == 0 ? 1.f : 0.f});
        if (director()->deathProjSpeedFactor < lastFactor - 0.1f) ++waves;
        lastFactor = director()->deathProjSpeedFactor;
    }
    EXPECT_GE(waves, 3);
    lift();
    EXPECT_EQ(director()->currentJumps, SGmanagerScript::maxJumps);

    director()->stopDeathPower();
    EXPECT_FALSE(director()->deathMusicOn);
    EXPECT_EQ(runState().volumeModifer, 1);
    EXPECT_FALSE(director()->powersList[deathWave]);
}

/// A level that ends inside the Death Wave leaves no quieter sounds behind it in the next.
TEST_F(PowersTest, TheNextLevelAfterADeathWaveStartsAtFullVolume) {
    director()->activatePower(deathWave, true);
    ASSERT_EQ(runState().volumeModifer, 0.5f);
    openRunScene(*world);
    ASSERT_TRUE(runUntil([] { return director() && director()->matchon; }, 30));
    EXPECT_EQ(runState().volumeModifer, 1);
    EXPECT_FALSE(director()->deathMusicOn);
}

/// Doubling the charge speed at every pick-up and at every new hero of a revive stops at the speed that fills the
/// gauge in one step.
TEST_F(PowersTest, ChargeSpeedsSaturateOverManyPickupsAndHeroes) {
    for (int hero = 0; hero < 50; ++hero) {
        director()->activatePower(wings, true);
        director()->activatePower(deathWave, true);
    }
    EXPECT_EQ(director()->powersChargeSpeed[wings], director()->fastestChargeSpeed());
    EXPECT_EQ(director()->powersChargeSpeed[deathWave], director()->fastestChargeSpeed());
    director()->modifyPowerSlider(wings, -full());
    run(0.1f);
    EXPECT_EQ(fill(wings), full());
}

TEST_F(PowersTest, TheBlobShutsTheHeroInABallThatAReleaseHurlsAlongTheSlide) {
    director()->activatePower(blob, true);
    EXPECT_EQ(director()->mainMenuState, RunWindow::BlobTransforming);
    ASSERT_TRUE(runUntil([] { return director()->curseOfTheBlob; }, 3));
    EXPECT_EQ(director()->mainMenuState, RunWindow::Playing);
    EXPECT_EQ(timeScale(), 1);
    const Ref<Object> ball = director()->blobProj;
    ASSERT_TRUE(ball);
    EXPECT_NEAR(ball->scale().x, 4, 0.01f);
    run(0.5f);
    EXPECT_LT(distance(director()->theHeroTransform->position(), ball->position()), 0.1f) << "the hero rides inside";

    const int jumps = director()->currentJumps;
    press(middle);
    press(middle);
    lift();
    EXPECT_EQ(director()->currentJumps, jumps)
        << "a tap held for a frame fires the blob dash, and the ball does not jump";
    EXPECT_LT(fill(blob), 10);

    director()->modifyPowerSlider(blob, full());
    drag({300, 100});
    EXPECT_EQ(director()->currentPowerCondition, 3);
    lift();
    EXPECT_GT(director()->blobProjRB->velocity().x, 15);
    EXPECT_GT(director()->blobProjRB->velocity().y, 4);

    director()->start(&SGmanagerScript::curseOfTheBlobAnimation, false);
    ASSERT_TRUE(runUntil([] { return !director()->curseOfTheBlob; }, 3));
    EXPECT_FALSE(ball);
    EXPECT_FALSE(director()->powersList[blob]);
    EXPECT_NEAR(director()->theHeroTransform->scale().x, director()->ogHeroScale.x, 0.01f);
}

/// A loss or the revive offer, its advertisement too, that comes while the change into the ball waits calls it off.
TEST_F(PowersTest, TheBlobIsNotMadeWhileTheRunIsLostOrTheReviveOfferIsUp) {
    for (const int overtaken : {RunWindow::Lost, RunWindow::ReviveOpening, RunWindow::ReviveIdle,
                                RunWindow::ReviveClosing, RunWindow::ReviveAd}) {
        director()->activatePower(blob, true);
        ASSERT_EQ(director()->mainMenuState, RunWindow::BlobTransforming);
        director()->mainMenuState = overtaken;
        run(1);
        EXPECT_FALSE(director()->curseOfTheBlob) << overtaken;
        EXPECT_FALSE(director()->blobProj) << overtaken;
        director()->mainMenuState = RunWindow::Playing;
        setTimeScale(1);
    }
}

/// Two blob pick-ups before the change into the ball has begun make one ball, not a ball and at once its end.
TEST_F(PowersTest, ASecondBlobPickupBeforeTheChangeKeepsTheOneBall) {
    director()->activatePower(blob, true);
    director()->activatePower(blob, true);
    ASSERT_TRUE(runUntil([] { return director()->curseOfTheBlob; }, 3));
    const Ref<Object> ball = director()->blobProj;
    run(2);
    EXPECT_TRUE(director()->curseOfTheBlob);
    EXPECT_TRUE(ball);
    EXPECT_EQ(director()->mainMenuState, RunWindow::Playing);
}

TEST_F(PowersTest, TheRainbowBeamFollowsTheFingerGrowsWithKillsAndEnds) {
    director()->activatePower(beam, true);
    const Ref<Object> shaft = director()->myRainbowBeam;
    ASSERT_TRUE(shaft);
    press({1100, 620});  // clear of the pause button in the corner
    const Vec2 aim = director()->thecam->get<Camera>()->screenToWorld({1100, 620}) - shaft->position();
    EXPECT_GT(dot(normalized(shaft->up()), normalized(aim)), 0.99f);
    lift();

    director()->trySpawnPower(shaft->position());
    EXPECT_NEAR(shaft->scale().y, 1.2f, 0.01f);
    director()->getPowerItem(beam);
    EXPECT_EQ(director()->myRainbowBeam, shaft) << "a second pick-up keeps the one beam";
    EXPECT_NEAR(shaft->scale().y, 1.2f, 0.01f);
    run(20.5f);
    EXPECT_FALSE(shaft);
    EXPECT_FALSE(director()->powersList[beam]);
}

TEST_F(PowersTest, AFingerOnAPickupDrawsItToTheHeroWhoGainsThePower) {
    // A major power, and the Wings, whose pick-up is of a kind of its own.
    for (const int power : {zapCloud, wings}) {
        SCOPED_TRACE(power);
        const Vec2 ahead = director()->theHeroTransform->position() + Vec2{8, 3};
        director()->spawnPower(power, ahead);
        Ref<Object> pickup;
        for (const Ref<collCryAppearScript>& item : findAll<collCryAppearScript>())
            if (distance(item->position(), ahead) < 1) pickup = item->object();
        ASSERT_TRUE(pickup);
        run(0.7f);
        const Vec2 pixel = director()->thecam->get<Camera>()->worldToScreen(pickup->position());
        press(pixel);
        lift();
        ASSERT_TRUE(pickup->get<followTargetScript>());
        EXPECT_TRUE(runUntil([&] { return director()->powersList[power]; }, 3));
    }
}

/// A rainbow taken sends a particle for every 10 points: each flies free for a moment, is then drawn into the rainbow
/// gauge and pops there.
TEST_F(PowersTest, ATakenRainbowsParticlesFlyFreeAMomentThenIntoTheGauge) {
    const auto sparks = [] {
        std::vector<Ref<Object>> found;
        for (const Ref<Picture>& picture : findAll<Picture>())
            if (picture->object()->name().find("rainbow_spark") != std::string::npos)
                found.push_back(picture->object());
        return found;
    };
    place("runner/world0/level/rainbow", director()->theHeroTransform->position());
    ASSERT_TRUE(runUntil([&] { return !sparks().empty(); }, 0.5f)) << "the hero took no rainbow";
    const std::vector<Ref<Object>> thrown = sparks();
    ASSERT_EQ(thrown.size(), 7u);
    run(0.25f);
    for (const Ref<Object>& spark : thrown) {
        ASSERT_TRUE(spark);
        EXPECT_FALSE(spark->get<Body>()->kinematic) << "still flying free";
    }
    const Vec2 gauge = director()->RBgaugeSlider->position();
    ASSERT_TRUE(runUntil([&] { return thrown.front() && thrown.front()->get<Body>()->kinematic; }, 0.5f));
    float last = distance(thrown.front()->position(), gauge);
    for (int frame = 0; frame < 10 && thrown.front(); ++frame) {
        step();
        if (!thrown.front()) break;
        EXPECT_LE(distance(thrown.front()->position(), gauge), last + 0.01f) << "drawn toward the gauge";
        last = distance(thrown.front()->position(), gauge);
    }
    EXPECT_TRUE(runUntil([&] { return sparks().empty(); }, 2));
}

}  // namespace

namespace {

/// With no jump left, the Wings pay for one from their gauge when it is more than half full, and flap.
TEST_F(PowersTest, WithNoJumpLeftTheWingsPayHalfTheirGaugeForAJump) {
    director()->activatePower(wings, true);
    director()->changeJumps(-SGmanagerScript::maxJumps);
    press(middle);
    lift();
    EXPECT_NEAR(fill(wings), full() / 2, 1);
    EXPECT_TRUE(runUntil([] { return director()->theHeroRB->velocity().y > 5; }, 0.2f));

    director()->changeJumps(-SGmanagerScript::maxJumps);
    director()->modifyPowerSlider(wings, full() / 2 - 2 - fill(wings));
    const float before = fill(wings);
    press(middle);
    lift();
    EXPECT_NEAR(fill(wings), before, 1.5f) << "half or less is not enough";
    EXPECT_GT(director()->jumpSliderBGimg->color.r, 0.8f);
}

}  // namespace

namespace {

/// The wave belongs to the hero's side: it breaks the boxes and fells the enemies that it rolls into.
TEST_F(PowersTest, TheDeathWaveBreaksABoxAndFellsAnEnemyAhead) {
    const Vec2 hero = director()->theHeroTransform->position();
    const Ref<Object> crate = spawn(Template::named("runner/world0/level/crate"), hero + Vec2{9, 0.5f});
    ASSERT_FALSE(director()->preEnemies.empty());
    const Ref<Object> enemy = spawn(director()->preEnemies[0], hero + Vec2{16, 1});
    director()->activatePower(deathWave, true);
    drag({-300, 0});
    lift();
    // Far faster than the hero, the wave gets there long before it can.
    EXPECT_TRUE(runUntil([&] { return !crate; }, 0.4f)) << "the crate still stands";
    EXPECT_TRUE(runUntil([&] { return !enemy || enemy->isBeingRemoved(); }, 0.6f)) << "the enemy still stands";
}

/// A power's first pick-up in a run stops the game to show how it is used; one whose tip was turned off does not.
TEST_F(PowersTest, AFirstPickupShowsItsPowersTipUnlessItWasTurnedOff) {
    director()->activatePower(beam, true);
    step(10);
    EXPECT_EQ(director()->mainMenuState, RunWindow::Playing) << "the beam's tip was turned off";

    savedParametersScript2::current().dsaList[zapCloud] = false;
    director()->activatePower(zapCloud, true);
    EXPECT_TRUE(runUntil([] { return director()->mainMenuState == RunWindow::TipIdle; }, 3));
    EXPECT_EQ(director()->tipsDisplayedPower, zapCloud);
    EXPECT_EQ(timeScale(), 0);
}

}  // namespace
