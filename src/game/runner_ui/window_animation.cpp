#include "game/runner_ui/window_animation.h"

namespace game {

namespace {

/// One step of a window's animation. A real-second wait lasts at least one frame, so each step is seen.
constexpr float stepSeconds = 0.02f;

void playOn(const Ref<SoundSource>& source, Sound sound) {
    if (source && sound) source->playOnce(sound);
}

/// Blends the window's scale from `from` to `to` at t = 0, `step`, 2 `step`, ... while t is below 1, and ends on
/// `to`. The step count follows from adding `step` up in single precision: ten steps of 0.1, five of 0.2.
Routine blendScale(Ref<Object> window, Vec2 from, Vec2 to, float step) {
    for (float t = 0; t < 1; t += step) {
        if (!window) co_return;
        window->setScale(lerp(from, to, t));
        co_await waitReal(stepSeconds);
    }
    if (window) window->setScale(to);
}

}  // namespace

Routine openWindow(Ref<Object> window, Ref<SoundSource> source, Sound appear, Vec2 resting) {
    if (!window) co_return;
    window->setActive(true);
    playOn(source, appear);
    const Vec2 none{0, 0};
    window->setScale(none);
    co_await blendScale(window, none, resting, 0.1f);
}

Routine closeWindow(Ref<Object> window, Ref<SoundSource> source, Sound close, Vec2 overshoot) {
    if (!window) co_return;
    const Vec2 from = window->scale();
    const Vec2 none{0, 0};
    co_await blendScale(window, from, overshoot, 0.2f);
    playOn(source, close);
    co_await blendScale(window, overshoot, none, 0.1f);
    if (window) window->setActive(false);
}

}  // namespace game
