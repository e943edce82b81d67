// The match director's share of a run (its rainbow gauge and run score) and the camera's runner view.

#include "engine/ui/font.h"
#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/runner/run_state.h"
#include "game/shared/runner_director.h"
#include "support/world_test.h"

using namespace game;

namespace {

/// Just enough of a runner director for the camera and the gauge to wait on: a run that starts when told.
class RunStandIn final : public RunnerDirector {
public:
    void onCreate() override { runner() = this; }

    bool getMatchOn() const override { return matchOn; }
    bool fadeinDone() const override { return true; }
    bool getDeathMusicOn() const override { return false; }
    void setHero(Ref<Object> /*hero*/) override {}
    bool checkIfOkSpawnCritters() const override { return true; }
    bool bossLevelCheckSpawnRBpup(Vec2 /*position*/) override { return true; }
    void changeBossHPslider(float /*amount*/) override {}
    void setGrounded() override {}
    void getHurt() override {}
    void playInvincibleSound() override {}
    void deathSound() override {}
    void rideRainbow(Ref<Object> /*rainbow*/) override {}
    void blobDeathAnimation() override {}
    void shakeBlobProj() override {}
    void destroyBlobProj() override {}
    void activateGruesomeDeath(Ref<Object> /*enemy*/) override {}
    void setEnemyObjectParent(Ref<Object> /*carrier*/, Ref<Object> /*objectParent*/) override {}
    void resetComboTimer() override {}
    void getPowerItem(int /*power*/) override {}
    void getCoin(int /*value*/, Ref<Object> /*coin*/) override {}
    void changeRainbowGauge(float amount, bool lossOverTime) override {
        GMscript::mainInstance()->changeRainbowGauge(amount, lossOverTime);
    }
    void playerDamageRB() override { GMscript::mainInstance()->playerDamageRB(); }
    void noteGainedRB(int /*amount*/) override {}
    void noteSpawnedRBpickup(Ref<Object> /*pickup*/) override {}

    bool matchOn = false;
};
REGISTER_COMPONENT(RunStandIn);

class RunGauge : public WorldTest {
public:
    static Ref<GMscript> director() { return GMscript::mainInstance(); }
    static float gauge() { return director()->getRainbowGauge(); }
    /// The floating numbers that show now.
    static List<std::string> numbers() {
        List<std::string> shown;
        for (const Ref<Text>& text : findAll<Text>())
            if (text->object()->parent() && text->object()->parent()->name() == "numbersFXparent")
                shown.push_back(text->text);
        return shown;
    }

    /// Opens the strip with a stand-in run that has not started; the match director's own start comes first.
    Ref<RunStandIn> open() {
        world->openScene("GaugeTrack");
        step();
        return createObject("run")->add<RunStandIn>();
    }
};

}  // namespace

TEST_F(RunGauge, DrainsTenASecondOnceTheRunIsOnAndTakesRainbowsUpToItsMaximum) {
    open();
    run(2);
    EXPECT_FALSE(director()->matchon);
    EXPECT_EQ(gauge(), 250);
    ASSERT_TRUE(runUntil([] { return director()->matchon; }, 5));

    run(1);
    EXPECT_NEAR(gauge(), 240, 1);
    // The steady drain shows no number.
    EXPECT_TRUE(numbers().empty());

    const float before = gauge();
    runner()->changeRainbowGauge(70, false);
    EXPECT_EQ(gauge(), 250);
    EXPECT_EQ(numbers(), List<std::string>{"+70"});
    run(1);
    EXPECT_TRUE(numbers().empty());
    EXPECT_GT(before + 70, 250);

    runner()->playerDamageRB();
    runner()->changeRainbowGauge(0, false);
    EXPECT_NEAR(gauge(), 215, 1);
    EXPECT_EQ(numbers(), (List<std::string>{"-25", "+0"}));
}

TEST_F(RunGauge, AToolsDelayPacesTheDrainAndAnEmptyGaugeStaysEmpty) {
    runTestSetup().active = true;
    runTestSetup().gaugeDelay = 0.5f;
    open();
    ASSERT_TRUE(runUntil([] { return director()->matchon; }, 5));
    run(2);
    EXPECT_NEAR(gauge(), 246, 1);

    director()->changeRainbowGauge(-1000, false);
    EXPECT_EQ(gauge(), 0);
    EXPECT_EQ(numbers(), List<std::string>{"-1000"});
    run(1);
    EXPECT_EQ(gauge(), 0);
}

TEST_F(RunGauge, TheScoreShowsLossesWithOneMinusAndNumbersInRed) {
    open();
    runState().SGscore = 0;
    director()->SGscoreMod(-50);
    director()->SGscoreMod(-25);
    EXPECT_EQ(GMscript::getSGscore(), -75);
    EXPECT_EQ(numbers(), (List<std::string>{"-50", "-25"}));
    for (const Ref<Text>& text : findAll<Text>())
        if (text->text == "-25") EXPECT_GT(text->color.r, 2 * text->color.g);
    run(1);
    EXPECT_TRUE(isTextOnScreen("-75"));
    EXPECT_FALSE(isTextOnScreen("--"));

    director()->SGaddScoreWithoutFX(100);
    EXPECT_EQ(GMscript::getSGscore(), 25);
    EXPECT_TRUE(numbers().empty());
}

TEST_F(RunGauge, TheCameraHoldsStillThenLeadsTheHeroAndOnlyGoesForwardOnceTheRunIsOn) {
    const Ref<RunStandIn> run = open();
    const Ref<Camera> camera = Camera::main();
    const Ref<playerscript> hero = director()->getFighter(0);
    ASSERT_TRUE(hero);
    camerascript::currentInstance()->setHeroVariables(hero->object(), hero->rb);
    const Vec2 start = camera->position();
    this->run(1.5f);
    EXPECT_EQ(camera->position(), start);

    this->run(1);
    const float lead = camera->position().x - hero->position().x;
    EXPECT_NEAR(lead, 10, 0.1f);
    EXPECT_NEAR(camera->position().y, -3, 0.1f);

    // A view that only has to go back starts no glide; one that has to rise too goes back with it, until the run.
    const auto leadAfterAHopBack = [&] {
        hero->setPosition(hero->position() + Vec2{-6, 8});
        this->run(2);
        return camera->position().x - hero->position().x;
    };
    EXPECT_NEAR(leadAfterAHopBack(), 10, 0.1f);
    run->matchOn = true;
    this->run(0.5f);
    EXPECT_NEAR(leadAfterAHopBack(), 16, 0.1f);
    EXPECT_NEAR(camera->position().y, -3, 0.1f);
    hero->setPosition(hero->position() + Vec2{20, 0});
    this->run(0.5f);
    EXPECT_NEAR(camera->position().x - hero->position().x, 10, 0.1f);
}

TEST_F(RunGauge, TheViewShakesUntilTheLevelHasEnded) {
    open();
    const Ref<playerscript> hero = director()->getFighter(0);
    camerascript::currentInstance()->setHeroVariables(hero->object(), hero->rb);
    run(3);
    const auto movesInAShake = [this] {
        const Vec2 still = Camera::main()->position();
        director()->shakeScreen(10);
        bool moved = false;
        for (int frame = 0; frame < 15; ++frame) {
            step();
            moved = moved || Camera::main()->position() != still;
        }
        run(1);
        return moved;
    };
    EXPECT_TRUE(movesInAShake());
    camerascript::currentInstance()->levelEnded = true;
    EXPECT_FALSE(movesInAShake());
}
