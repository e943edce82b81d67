#include "game/runner_shared/window_animation.h"

#include <limits>

namespace game {

namespace {

/// One step of a window's animation. A real-second wait lasts at least one frame, so each step is seen.
constexpr float stepSeconds = 0.02f;

/// Sets how long the buttons of `window`, shown or not, refuse touches from now.
void refuseTouches(const Ref<Object>& window, float seconds) {
    if (!window) return;
    for (const Ref<Button>& button : window->getAllInChildren<Button>(Search::IncludeInactive))
        button->refuseTouchesFor(seconds);
}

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

namespace {

/// The growing itself, shared by both ways a window comes up.
Routine growWindow(Ref<Object> window, Ref<SoundSource> source, Sound appear, Vec2 resting) {
    window->setActive(true);
    playOn(source, appear);
    const Vec2 none{0, 0};
    window->setScale(none);
    const List<Ref<Object>> moving{window};
    co_await blendScale(moving, none, resting, 0.1f);
}

}  // namespace

Routine openWindow(Ref<Object> window, Ref<SoundSource> source, Sound appear, Vec2 resting) {
    if (!window) co_return;
    // A window that the player asked for answers at once, also when it came up by itself last time.
    refuseTouches(window, 0);
    co_await growWindow(window, source, appear, resting);
}

Routine openUnaskedWindow(Ref<Object> window, Ref<SoundSource> source, Sound appear) {
    if (!window) co_return;
    refuseTouches(window, std::numeric_limits<float>::infinity());
    co_await growWindow(window, source, appear, Vec2{1, 1});
    refuseTouches(window, unaskedWindowSettleSeconds);
}

Routine closeWindow(Ref<Object> window, Ref<SoundSource> source, Sound close, Vec2 overshoot) {
    if (!window) co_return;
    const Vec2 none{0, 0};
    // A window that was taken down already has nothing left to show: it is closed at once, unheard.
    if (!window->isActiveSelf()) {
        window->setScale(none);
        co_return;
    }
    const Vec2 from = window->scale();
    const List<Ref<Object>> moving{window};
    co_await blendScale(moving, from, overshoot, 0.2f);
    playOn(source, close);
    co_await blendScale(moving, overshoot, none, 0.1f);
    if (window) window->setActive(false);
}

}  // namespace game
