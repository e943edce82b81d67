/*
 * Draws small worlds into an offscreen window and judges them by single pixels, by the number of
 * draw calls and by the world's hash. The fixture supplies camera, window and renderer; a test
 * adds its objects and draws before it reads. Places given to pixelAt count from the middle of the
 * picture, which is not the world's origin once the camera has moved.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include "engine/input/controls.h"
#include "engine/platform/window.h"
#include "support/world_test.h"

using namespace engine;

namespace {

/// A view of 32 x 18 units on black, ten pixels to the unit.
class RendererTest : public WorldTest {
public:
    static constexpr WindowSize size{320, 180};

    RendererTest() { make("components: {Camera: {size: 9, background: '#000000'}}"); }

    /// As 0xrrggbb.
    static unsigned pixelAt(Vec2 place) {
        std::array<unsigned char, 4> pixel{};
        // Rows count from the bottom, so y points up as in the world: {5, 4} reads column 210, row
        // 130.
        glReadPixels(static_cast<int>(160 + place.x * 10), static_cast<int>(90 + place.y * 10), 1, 1, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixel.data());
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    // Declared before the renderer, so it is built first and destroyed last.
    Window window{"test", size, Window::Kind::Offscreen};
    Renderer renderer;
};

TEST_F(RendererTest, AMaskActsOnlyOnItsOwnRangeOfOrders) {
    make("components: {SpriteMask: {size: [2, 30], backOrder: 1, frontOrder: 2}}");
    const auto band = [&](int order, const char* masking, float y) {
        make(fmt::format(
            "{{position: [0, {}], components: {{Sprite: {{image: test/yard/ground, size: [20, 2], order: {}, "
            "masking: {}, flashAmount: 1, flashColor: '#ff0000'}}}}}}",
            y, order, masking));
    };
    // Order 1, the mask's backOrder, is not in its range, but order 2 is. The first band has no
    // mask to be inside of and vanishes; the other two are cut at x = -1 and 1.
    band(1, "inside", -4);
    band(2, "inside", 0);
    band(2, "outside", 4);
    renderer.draw(size.width, size.height);

    EXPECT_EQ(pixelAt({0, -4}), 0u);
    EXPECT_EQ(pixelAt({0, 0}), 0xff0000u);
    EXPECT_EQ(pixelAt({5, 0}), 0u);
    EXPECT_EQ(pixelAt({0, 4}), 0u);
    EXPECT_EQ(pixelAt({5, 4}), 0xff0000u);
}

TEST_F(RendererTest, MotionIsBlendedAndTheCanvasStaysWithTheCamera) {
    const Ref<Object> runner = make("components: {Picture: {size: [0.6, 0.6]}}");
    make(
        "{components: {Canvas: {}}, children: {corner: {position: [480, 260], components: {Picture: {size: [20, "
        "20]}}}}}");
    renderer.capture();
    runner->setPosition({3, 0});
    Camera::main()->setPosition({1, 0});
    step();
    // Halfway, the runner is at 1.5 and the camera at 0.5, so it shows at 1; unblended it would
    // show at 2.
    renderer.draw(size.width, size.height, 0.5f);

    EXPECT_EQ(pixelAt({1, 0}), 0xffffffu);
    EXPECT_EQ(pixelAt({2, 0}), 0u);
    EXPECT_EQ(pixelAt({15.4f, 8.3f}), 0xffffffu);
}

TEST_F(RendererTest, SpritesOfOneSheetShareADrawCall) {
    make("components: {Sprite: {image: test/yard/star}}");
    for (int star = 0; star < 2000; ++star)
        place("inline2/made", {randomFloat(-16, 16), randomFloat(-9, 9)})->setScale(0.1f);
    renderer.draw(size.width, size.height);
    EXPECT_EQ(renderer.drawCalls(), 1);
}

TEST_F(RendererTest, ARunDependsOnItsSeedAndNotOnDrawing) {
    const auto play = [&](std::uint64_t seed, bool draws) {
        restart(seed);
        world->openScene("Playground");
        Renderer own;
        // The input is the same in each run, so only the seed and the drawing can make a
        // difference.
        for (int frame = 0; frame < 60; ++frame) {
            service<Controls>().setButton(0, Action::Jump, frame >= 40);
            step();
            if (draws) own.draw(size.width, size.height);
        }
        return world->hash();
    };
    EXPECT_EQ(play(7, false), play(7, true));
    EXPECT_NE(play(7, false), play(8, false));
}

}  // namespace
