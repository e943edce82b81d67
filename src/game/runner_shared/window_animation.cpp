#include "game/runner_shared/window_animation.h"

namespace game {

namespace {

/// One step of a window's animation. A real-second wait lasts at least one frame, so each step is seen.
constexpr float stepSeconds = 0.02f;

}  // namespace

Routine blendScale(List<Ref<Object>> objects, Vec2 from, Vec2 to, float step) {
    for (float t = 0; t < 1; t += step) {
        for (const Ref<Object>& object : objects)
            if (object) object->setScale(lerp(from, to, t));
        co_await waitReal(stepSeconds);
    }
    for (const Ref<Object>& object : objects)
        if (object) object->setScale(to);
}

Routine openWindow(Ref<Object> window, Ref<SoundSource> source, Sound appear, Vec2 resting) {
    if (!window) co_return;
    window->setActive(true);
    playOn(source, appear);
    const Vec2 none{0, 0};
    window->setScale(none);
    const List<Ref<Object>> moving{window};
    co_await blendScale(moving, none, resting, 0.1f);
}

Routine closeWindow(Ref<Object> window, Ref<SoundSource> source, Sound close, Vec2 overshoot) {
    if (!window) co_return;
    const Vec2 from = window->scale();
    const Vec2 none{0, 0};
    const List<Ref<Object>> moving{window};
    co_await blendScale(moving, from, overshoot, 0.2f);
    playOn(source, close);
    co_await blendScale(moving, overshoot, none, 0.1f);
    if (window) window->setActive(false);
}

}  // namespace game
