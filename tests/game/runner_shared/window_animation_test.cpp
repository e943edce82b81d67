#include "game/runner_shared/window_animation.h"

#include "support/world_test.h"

namespace game {
namespace {

/// A window and the component whose routine animates it, as every runner window has them.
class WindowAnimationTest : public WorldTest {
public:
    WindowAnimationTest() {
        owner = make("{components: {SoundSource: {clip: match/match/confirm}}}");
        window = make("{active: false, children: {button: {}}}");
        source = owner->get<SoundSource>();
        setTimeScale(0);  // windows open over a stopped game
    }

    /// Real seconds until the routine has ended.
    float secondsFor(Routine routine) {
        const RoutineHandle running = source->start(std::move(routine));
        int frames = 0;
        while (running.isRunning() && frames < 100) {
            step();
            ++frames;
        }
        return static_cast<float>(frames) * frameSeconds;
    }

    Ref<Object> owner;
    Ref<Object> window;
    Ref<SoundSource> source;
};

TEST_F(WindowAnimationTest, OpensInAFifthOfASecondAndClosesInThreeTenthsWhileTheGameStands) {
    const RoutineHandle opening = source->start(openWindow(window, source, source->clip));
    EXPECT_TRUE(window->isActive());
    EXPECT_EQ(window->scale(), Vec2(0, 0));
    EXPECT_EQ(source->voices().size(), 1U);
    step(5);
    EXPECT_NEAR(window->scale().x, 0.5f, 1e-5f);  // half way, and growing evenly
    while (opening.isRunning()) step();
    EXPECT_EQ(window->scale(), Vec2(1, 1));

    EXPECT_NEAR(secondsFor(closeWindow(window, source, source->clip)), 0.3f, 1e-4f);
    EXPECT_FALSE(window->isActiveSelf());
    EXPECT_EQ(window->scale(), Vec2(0, 0));

    // The next opening starts again from nothing, and takes as long as the first.
    EXPECT_NEAR(secondsFor(openWindow(window, source, source->clip)), 0.2f, 1e-4f);
    EXPECT_EQ(window->scale(), Vec2(1, 1));
}

TEST_F(WindowAnimationTest, AClosingBulgesFromWhereverTheWindowStands) {
    window->setActive(true);
    window->setScale(Vec2{0.5f, 0.5f});  // still swelling
    source->start(closeWindow(window, source, Sound{}));
    step();
    // The second of five steps, a fifth of the way from 0.5 to 1.2.
    EXPECT_NEAR(window->scale().x, 0.64f, 1e-5f);
    step(4);
    EXPECT_EQ(window->scale(), Vec2(windowOvershoot, windowOvershoot));
    EXPECT_TRUE(source->voices().empty());  // this window closes silently
    step(10);
    EXPECT_FALSE(window->isActiveSelf());
}

TEST_F(WindowAnimationTest, AWindowWithAnotherRestingSizeGrowsToItAndBulgesInProportion) {
    const Vec2 resting{0.8f, 0.6f};
    secondsFor(openWindow(window, source, Sound{}, resting));
    EXPECT_EQ(window->scale(), resting);
    source->start(closeWindow(window, source, source->clip, resting * windowOvershoot));
    step(5);
    EXPECT_EQ(window->scale(), resting * windowOvershoot);
    EXPECT_EQ(source->voices().size(), 1U);  // the closing sound comes at the bulge's peak
}

// A window already taken down, as the revive offer under an advertisement, has nothing to show: no bulge, no sound.
TEST_F(WindowAnimationTest, AWindowThatIsHiddenAlreadyClosesAtOnceUnheard) {
    secondsFor(openWindow(window, source, Sound{}));
    window->setActive(false);
    EXPECT_LT(secondsFor(closeWindow(window, source, source->clip)), 0.03f);
    EXPECT_TRUE(source->voices().empty());
    EXPECT_FALSE(window->isActiveSelf());
    EXPECT_EQ(window->scale(), Vec2(0, 0));
}

TEST_F(WindowAnimationTest, AWindowThatGoesMidwayEndsTheAnimationQuietly) {
    const RoutineHandle opening = source->start(openWindow(window, source, source->clip));
    step(3);
    window->destroy();
    step(10);
    EXPECT_FALSE(opening.isRunning());
}

}  // namespace
}  // namespace game
