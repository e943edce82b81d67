// The run's finger: taps and slides on "RunArea1", with the shipped Unicorn as the hero.

#include "engine/input/controls.h"
#include "game/runner/run_scene_test.h"
#include "game/runner/runner_director.h"
#include "support/world_test.h"

using namespace game;

namespace {

/// Screen pixels, y up: the middle of the screen, and a good way above it.
constexpr Vec2 middle{640, 300};
constexpr Vec2 higher{640, 600};

class TouchTest : public RunSceneTest {
public:
    /// Returns once the hero rushes along the ground.
    void SetUp() override {
        openRunningAsATool();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(landed(5));
    }

    static float climb() { return director()->theHeroRB->velocity().y; }
    bool landed(float seconds) {
        return runUntil([] { return director()->currentJumps == SGmanagerScript::maxJumps && climb() == 0; }, seconds);
    }

    void tap() {
        press(middle);
        lift();
    }
    /// Presses at `from` and drags to `to` over a few frames, without lifting.
    void drag(Vec2 from, Vec2 to) {
        press(from);
        for (int frame = 1; frame <= 5; ++frame) press(lerp(from, to, static_cast<float>(frame) / 5));
    }
    /// Where the arrow's picture ends, in the world: its foot is at the arrow, and it points along the slide.
    static Vec2 arrowTip() {
        const Ref<Object> arrow = director()->theTouchArrow;
        const Ref<Picture> picture = arrow->getInChildren<Picture>();
        const float reach = picture->image.data()->inked.max.y * picture->object()->worldScale().y;
        return arrow->position() + normalize(director()->direction) * reach;
    }
    bool falls() {
        return runUntil([] { return climb() < 0; }, 2);
    }
    /// Whether the hero shoots upward within a few frames.
    bool leaps() {
        return runUntil([] { return climb() > 5; }, 0.2f);
    }
};

TEST_F(TouchTest, ATapOrAnUpwardSlideJumpsAndOtherSlidesDoNot) {
    tap();
    EXPECT_TRUE(leaps());
    EXPECT_EQ(director()->currentJumps, 2);
    ASSERT_TRUE(landed(5));

    drag(middle, higher);
    lift();
    EXPECT_TRUE(leaps());
    ASSERT_TRUE(landed(5));

    for (const Vec2 end : {Vec2{640, 0}, Vec2{300, 300}, Vec2{980, 300}, Vec2{1000, 600}}) {
        drag(middle, end);
        lift();
        EXPECT_FALSE(leaps()) << "a slide to " << end.x << ", " << end.y;
        EXPECT_EQ(director()->currentJumps, SGmanagerScript::maxJumps);
    }
}

TEST(JumpGestureTest, ASlideMustBeMostlyUpwardAndLongerThanFive) {
    struct Case {
        Vec2 slide;
        bool jumps;
    };
    for (const auto [slide, jumps] :
         {Case{{0, 0}, true}, Case{{0.3f, -0.3f}, true}, Case{{0, 5.01f}, true}, Case{{-4, 6}, true},
          Case{{0, 5}, false}, Case{{6, 6}, false}, Case{{0, -6}, false}, Case{{-0.4f, 0.4f}, false}})
        EXPECT_EQ(SGmanagerScript::isJumpGesture(slide), jumps) << slide.x << ", " << slide.y;
}

TEST_F(TouchTest, ThreeJumpsAreAllowedBetweenLandingsAndTheFourthFlashesTheGauge) {
    const Color calm = director()->jumpSliderBGimg->color;
    EXPECT_EQ(calm, director()->jumpSliderBGogColor);
    for (int jump = 1; jump <= 3; ++jump) {
        tap();
        EXPECT_TRUE(leaps()) << "jump " << jump;
        ASSERT_TRUE(falls());
    }
    EXPECT_EQ(director()->currentJumps, 0);
    EXPECT_EQ(director()->jumpSlider->value(), 0);

    tap();
    const Color flash = director()->jumpSliderBGimg->color;
    EXPECT_GT(flash.r, 0.8f);
    EXPECT_LT(flash.g, 0.3f);
    EXPECT_FALSE(leaps());
    EXPECT_EQ(director()->currentJumps, 0);

    ASSERT_TRUE(landed(10));
    EXPECT_EQ(director()->jumpSlider->value(), SGmanagerScript::maxJumps);
    EXPECT_EQ(director()->jumpSliderBGimg->color, calm);
}

TEST_F(TouchTest, TheArrowAppearsUnderTheFingerPointsAlongTheSlideAndFadesOnRelease) {
    press(middle);
    const Ref<Object> arrow = director()->theTouchArrow;
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->isWithin(director()->thecanvas));
    EXPECT_LT(distance(arrow->position(), director()->startPos), 0.5f);  // the screen runs on with the hero

    for (int frame = 1; frame <= 5; ++frame) press(lerp(middle, Vec2{900, 300}, static_cast<float>(frame) / 5));
    EXPECT_NEAR(arrow->localAngle(), 270, 1);
    EXPECT_GT(arrow->scale().y, 1);
    // Held still, the tip stays under the finger, whatever the width of the view that the display follows.
    for (int frame = 0; frame < 25; ++frame) press(Vec2{900, 300});
    const Vec2 finger = director()->thecam->get<Camera>()->screenToWorld(Vec2{900, 300});
    EXPECT_LT(distance(arrowTip(), finger), 0.25f);
    EXPECT_LT(distance(director()->thecam->get<Camera>()->worldToScreen(arrow->position()), middle), 8.f);

    lift();
    EXPECT_FALSE(director()->theTouchArrow);
    run(0.5f);
    EXPECT_FALSE(arrow);
}

/// The tip window's demonstration moves a pretend finger, and the arrow follows it as it would a real one.
TEST_F(TouchTest, ASimulatedTouchDrawsTheArrowFromTheTouchIcon) {
    const Ref<Object> icon = make("{}");
    director()->touchIcon = icon;
    icon->setPosition(director()->theHeroTransform->position());
    director()->simulateTouch(0, false);
    const Ref<Object> arrow = director()->theTouchArrow;
    ASSERT_TRUE(arrow);
    EXPECT_LT(distance(arrow->position(), icon->position()), 0.01f);

    icon->translate({0, -6});
    director()->simulateTouch(1, false);
    EXPECT_NEAR(director()->direction.y, -6, 0.01f);
    EXPECT_NEAR(arrow->localAngle(), 180, 1);
    EXPECT_LT(distance(arrowTip(), icon->position()), 0.25f);
    EXPECT_EQ(director()->currentJumps, SGmanagerScript::maxJumps);
}

TEST_F(TouchTest, ASecondFingerNeitherSteersNorReleases) {
    press(middle);
    service<Controls>().setTouch(1, {300, 300}, true);
    step();
    service<Controls>().setTouch(1, {300, 0}, true);
    step();
    EXPECT_NEAR(director()->theTouchArrow->localAngle(), 0, 0.01f);

    lift();
    EXPECT_TRUE(leaps());
    ASSERT_TRUE(falls());
    service<Controls>().setTouch(1, {300, 500}, true);
    step();
    service<Controls>().liftTouch(1);
    step();
    EXPECT_FALSE(leaps());
    EXPECT_EQ(director()->currentJumps, SGmanagerScript::maxJumps - 1);
}

TEST_F(TouchTest, WhileAWindowIsOpenATouchDoesNothingButARunningOneIsStillLetGo) {
    director()->mainMenuState = RunWindow::TipIdle;
    tap();
    EXPECT_FALSE(director()->theTouchArrow);
    EXPECT_FALSE(leaps());
    EXPECT_EQ(director()->currentJumps, SGmanagerScript::maxJumps);

    director()->mainMenuState = RunWindow::Playing;
    press(middle);
    director()->mainMenuState = RunWindow::TipIdle;
    lift();
    EXPECT_FALSE(director()->theTouchArrow);
    EXPECT_FALSE(leaps());
}

}  // namespace
