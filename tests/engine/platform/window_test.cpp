#include "engine/platform/window.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowTest, FullScreenAndBackLeavesASmallWindowAsItWas) {
    Window window("test", {320, 180}, Window::Kind::Offscreen);
    window.toggleFullscreen();
    const WindowSize filled = window.pixels();
    EXPECT_GE(filled.width, 320);
    window.toggleFullscreen();
    EXPECT_EQ(window.pixels().width, 320);
    EXPECT_EQ(window.pixels().height, 180);
    EXPECT_EQ(window.size(), Vec2(320, 180));
}

}  // namespace
}  // namespace engine
