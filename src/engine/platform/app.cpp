#include "engine/platform/app.h"

#include <chrono>
#include <thread>

#include "engine/audio/speaker.h"
#include "engine/platform/device.h"
#include "engine/platform/devices.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// After a stall the game makes up this many frames and lets the rest go.
constexpr float mostFramesBehind = 4;
/// Keeps a driver that never waits for the display from spinning.
constexpr std::chrono::milliseconds shortestPicture{4};

}  // namespace

void runApp(const AppOptions& options) {
    Window window(options.title, options.size, options.fullscreen ? Window::Kind::Fullscreen : Window::Kind::Windowed);
    World world(options.world);
    Renderer renderer;
    Speaker speaker;
    Devices devices(&window);
    world.openScene(options.scene);

    float framesDue = 1;
    for (Clock::time_point last = Clock::now(); !appState<DeviceRequests>().quit;) {
        const Clock::time_point now = Clock::now();
        framesDue =
            std::min(framesDue + Seconds(now - std::exchange(last, now)).count() / frameSeconds, mostFramesBehind);
        devices.poll();
        while (framesDue >= 1) {
            world.step();
            renderer.capture();
            speaker.update();
            framesDue -= 1;
        }
        const WindowSize size = window.pixels();
        renderer.draw(size.width, size.height, framesDue);
        window.present();
        std::this_thread::sleep_until(now + shortestPicture);
    }
}

}  // namespace engine
