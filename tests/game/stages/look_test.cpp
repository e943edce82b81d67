#include <GLES3/gl3.h>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/match/camera.h"
#include "game/shared/line_up.h"
#include "stage_test.h"

namespace game {
namespace {

/// Draws a shipped stage for real, as the match camera frames two fighters who stand on its floor.
class StageLookTest : public StageTest, public testing::WithParamInterface<int> {
public:
    static constexpr WindowSize size{640, 360};
    static constexpr float floorTop = -10;
    /// What the match camera shows when the two are just close enough for it to zoom in all the way.
    static constexpr float closestSize = 8.5f;
    static constexpr float standingHeight = floorTop + 0.8f;

    void drawCloseToTheFloor() {
        camerascript::currentInstance()->setCameraMode(CameraMode::Off);
        const Ref<Camera> camera = Camera::main();
        camera->setPosition({0, standingHeight});
        camera->setSize(closestSize);
        step();
        renderer.capture();
        renderer.draw(size.width, size.height, 1);
    }

    /// The mean brightness of the ground at that depth under the surface, beside the pits that some stages have.
    float brightnessBelowTheFloor(float depth) const {
        const Ref<Camera> camera = Camera::main();
        float sum = 0;
        int count = 0;
        for (const float side : {-1.f, 1.f})
            for (float x = 10; x <= 14; x += 0.25f) {
                const Vec2 pixel = (Vec2{side * x, floorTop - depth} - camera->view().min) / camera->view().size() *
                                   Vec2{size.width, size.height};
                std::array<unsigned char, 4> bytes{};
                glReadPixels(static_cast<int>(pixel.x), static_cast<int>(pixel.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                             bytes.data());
                sum += (0.3f * bytes[0] + 0.59f * bytes[1] + 0.11f * bytes[2]) / 255;
                ++count;
            }
        return sum / static_cast<float>(count);
    }

    Window window{"test", size, Window::Kind::Offscreen};
    Renderer renderer;
};

// Close to the floor, nearly half the picture lies under it. The ground there must fall back into the dark, or
// the view reads as a wall of soil with the fight squeezed above it.
TEST_P(StageLookTest, TheGroundUnderTheFloorFadesSoThatTheFightStandsOut) {
    begin(sceneOfLevel(GetParam()));
    drawCloseToTheFloor();
    const float nearTheTop = brightnessBelowTheFloor(1.5f);
    const float deepDown = brightnessBelowTheFloor(5);
    EXPECT_LT(deepDown, 0.7f * nearTheTop) << "1.5 below: " << nearTheTop << ", 5 below: " << deepDown;
}

INSTANTIATE_TEST_SUITE_P(Stages, StageLookTest, testing::Range(1, 13));

}  // namespace
}  // namespace game
