/*
 * Runs the whole program: it sets up the window, world, renderer, sound and input, then loops. A
 * pass polls the devices, steps the world for the frames that real time has made due, and draws
 * one blended picture. The loop ends once something sets `quit` in `DeviceRequests`.
 */
#include "engine/platform/app.h"

#include <chrono>
#include <thread>

#include "engine/audio/speaker.h"
#include "engine/input/controls.h"
#include "engine/platform/device.h"
#include "engine/platform/devices.h"
#include "engine/platform/pacer.h"
#include "engine/render/renderer.h"
#include "engine/services/services.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// Keeps a driver that never waits for the display from spinning.
constexpr std::chrono::milliseconds shortestPicture{4};

}  // namespace

void readLaunchSettings() {
    service<Controls>();
    serviceSettings();
    appState<Font>();
}

void runApp(const AppOptions& options) {
    // Locals die in reverse order, so the window outlives `devices`, which keeps a pointer to it.
    Window window(options.title, options.size, options.fullscreen ? Window::Kind::Fullscreen : Window::Kind::Windowed);
    World world(options.world);
    Renderer renderer;
    Speaker speaker;
    Devices devices(&window);
    readLaunchSettings();
    world.openScene(options.scene);

    Pacer pacer;
    for (Clock::time_point last = Clock::now(); !appState<DeviceRequests>().quit;) {
        const Clock::time_point now = Clock::now();
        const int frames = pacer.advance(Seconds(now - std::exchange(last, now)).count());
        devices.poll();
        for (int frame = 0; frame < frames; ++frame) {
            world.step();
            renderer.capture();
            speaker.update();
        }
        const WindowSize size = window.pixels();
        renderer.draw(size.width, size.height, pacer.blend());
        window.present();
        // Counted from the start of the pass: after 3 ms of work this waits 1 ms more, after 5 ms
        // not at all.
        std::this_thread::sleep_until(now + shortestPicture);
    }
}

}  // namespace engine
