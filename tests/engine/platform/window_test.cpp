#include "engine/platform/window.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowTest, FullScreenAndBackLeavesASmallWindowAsItWas) {
    Window window("test", {320, 180}, Window::Kind::Offscreen);
    window.toggleFullscreen();
    // The offscreen display, like any screen, is larger than the window: it did fill it.
    const WindowSize filled = window.pixels();
    EXPECT_GT(filled.width, 320);
    EXPECT_GT(filled.height, 180);
    window.toggleFullscreen();
    EXPECT_EQ(window.pixels().width, 320);
    EXPECT_EQ(window.pixels().height, 180);
    EXPECT_EQ(window.size(), Vec2(320, 180));
}

}  // namespace
}  // namespace engine
