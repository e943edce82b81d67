// How the run moves on screen at full speed and through a Zoom Dash: the view, the hero in it and the scenery behind
// it, frame by frame, and as pictures at 60 and 144 a second show them between frames.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/controls.h"
#include "engine/platform/pacer.h"
#include "engine/render/camera.h"
#include "game/runner/run_scene_test.h"
#include "game/runner/runner_director.h"
#include "game/save/save_record.h"
#include "support/world_test.h"

using namespace game;

namespace {

/// Where things stand across the screen in one frame, in world units from the view's middle.
struct Frame {
    float view = 0;     ///< the view's middle in the world
    float hero = 0;     ///< the hero on screen
    float scenery = 0;  ///< the scrolled backdrop's tile on screen
};

Frame lerp(const Frame& from, const Frame& to, float t) {
    return {from.view + (to.view - from.view) * t, from.hero + (to.hero - from.hero) * t,
            from.scenery + (to.scenery - from.scenery) * t};
}

class MotionTest : public RunSceneTest {
public:
    void SetUp() override {
        constexpr int level = 2;
        runTestSetup() = {.active = true, .level = level, .levelLength = 60, .gaugeDelay = 1};
        runState().selectedSubLevel = level;
        // As for a player who has seen every other tip too, which would each stop the clock.
        savedParametersScript2::current().dsaList.assign(tipFlagCount, true);
        openRunScene(*world);
        ASSERT_TRUE(runUntil([] { return director() && director()->matchon && director()->theHeroScript; }, 30));
        scenery = director()->thecam->findChild("sky_terrace")->findChild("tile");
        ASSERT_TRUE(scenery);
        run(4);
    }

    Frame sample() const {
        const float view = engine::Camera::main()->view().center().x;
        return {view, director()->theHeroTransform->position().x - view, scenery->position().x - view};
    }
    /// Records `count` frames after the present one. Enemies are taken away as they come: a blow shakes the view
    /// and halts the hero for a moment on purpose.
    std::vector<Frame> record(int count) {
        std::vector<Frame> frames{sample()};
        for (int frame = 0; frame < count; ++frame) {
            for (const Ref<Object>& enemy : engine::findAllTagged("Enemy")) enemy->destroy();
            step();
            frames.push_back(sample());
        }
        return frames;
    }
    void fireZoomDash() {
        constexpr int zoomDash = 1;
        director()->activatePower(zoomDash, true);
        for (int frame = 0; frame <= 5; ++frame) {
            service<engine::Controls>().setTouch(0, engine::Vec2{640 + 60.f * frame, 360}, true);
            step();
        }
        service<engine::Controls>().liftTouch(0);
    }

    Ref<Object> scenery;
};

/// A frame's move of each thing against the one before: even steps change little from frame to frame, the view never
/// steps back, and the backdrop only ever scrolls to the left.
void expectEvenSteps(const std::vector<Frame>& frames, float mostChange) {
    for (std::size_t at = 2; at < frames.size(); ++at) {
        SCOPED_TRACE(at);
        const Frame& a = frames[at - 2];
        const Frame& b = frames[at - 1];
        const Frame& c = frames[at];
        EXPECT_GE(c.view - b.view, 0) << "the view steps back";
        EXPECT_LE(c.scenery - b.scenery, 0) << "the backdrop steps back";
        EXPECT_LT(std::abs((c.view - b.view) - (b.view - a.view)), mostChange) << "the view judders";
        EXPECT_LT(std::abs((c.hero - b.hero) - (b.hero - a.hero)), mostChange) << "the hero judders on screen";
        EXPECT_LT(std::abs((c.scenery - b.scenery) - (b.scenery - a.scenery)), mostChange) << "the backdrop judders";
    }
}

/// The pictures that a display at `rate` shows of these frames: each blends the last two frames, as the renderer
/// does. Returns the view's middle in each.
std::vector<float> picturesAt(float rate, const std::vector<Frame>& frames) {
    engine::Pacer pacer;
    std::vector<float> views;
    std::size_t stepped = 1;
    while (true) {
        stepped += static_cast<std::size_t>(pacer.advance(1 / rate));
        if (stepped >= frames.size()) return views;
        views.push_back(lerp(frames[stepped - 1], frames[stepped], pacer.blend()).view);
    }
}

TEST_F(MotionTest, TheRunScrollsByEvenStepsAtFullSpeedAndThroughAZoomDash) {
    // In world units a frame; a unit is about 40 pixels, so a tenth is four pixels.
    constexpr float mostChange = 0.1f;
    const std::vector<Frame> running = record(100);
    EXPECT_GT(running.back().view - running.front().view, 10) << "the view follows the running hero";
    expectEvenSteps(running, mostChange / 4);

    fireZoomDash();
    const std::vector<Frame> dashing = record(150);
    // After its flash the dash throws the view forward at once, then eases back to the running pace.
    const auto lunge =
        std::ranges::adjacent_find(dashing, [](const Frame& a, const Frame& b) { return b.view - a.view > 1; });
    ASSERT_NE(lunge, dashing.end()) << "the dash is fast";
    expectEvenSteps({lunge + 1, dashing.end()}, mostChange * 2);

    // At 60 and 144 pictures a second the view moves on in every picture, by steps that change gently.
    for (const float rate : {60.f, 144.f}) {
        SCOPED_TRACE(rate);
        const std::vector<float> views = picturesAt(rate, {lunge + 1, dashing.end()});
        ASSERT_GT(views.size(), 100U);
        for (std::size_t at = 2; at < views.size(); ++at) {
            const float step = views[at] - views[at - 1];
            const float before = views[at - 1] - views[at - 2];
            EXPECT_GE(step, 0) << "picture " << at;
            EXPECT_LT(std::abs(step - before), mostChange * 2 * 50 / rate) << "picture " << at;
        }
    }
}

}  // namespace
