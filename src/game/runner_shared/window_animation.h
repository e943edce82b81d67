#pragma once

// How every runner window comes and goes: it swells from nothing to its resting size, and on closing it bulges a
// little before it shrinks away. The window's own routine awaits these, so that it can set its window state before
// and after and keep every button of the window still while it moves. Both wait in real seconds, so a window opens
// and closes while the game stands at time scale 0.

#include "game/shared/prelude.h"

namespace game {

/// Blends the scale of each of `objects` from `from` to `to` at t = 0, `step`, 2 `step`, ... while t is below 1, a
/// step every 0.02 real seconds, and ends on `to`. The step count follows from adding `step` up in single precision:
/// ten steps of 0.1, five of 0.2. An object that goes meanwhile is left out.
Routine blendScale(List<Ref<Object>> objects, Vec2 from, Vec2 to, float step);

/// How far a closing window bulges past its resting size.
inline constexpr float windowOvershoot = 1.2f;

/// Activates `window`, plays `appear` on `source` and grows it from (0, 0) to `resting` in ten steps: 0.2 s.
/// A window that has not got its resting size (a variant that snaps to another) sets it afterwards.
Routine openWindow(Ref<Object> window, Ref<SoundSource> source, Sound appear, Vec2 resting);
inline Routine openWindow(Ref<Object> window, Ref<SoundSource> source, Sound appear) {
    return openWindow(window, source, appear, Vec2{1, 1});
}

/// How long a window that comes up by itself keeps refusing fresh touches after it has grown: a finger that was
/// tapping to jump as the window came up must not answer it before the player has read it.
inline constexpr float unaskedWindowSettleSeconds = 0.5f;

/// Opens a window that comes up by itself during play (the revive offer, a tip, the results) as `openWindow` does.
/// Its buttons take no press while it grows, nor for `unaskedWindowSettleSeconds` after, and then only from a touch
/// that came down after that: not from the finger that was playing when it came up.
Routine openUnaskedWindow(Ref<Object> window, Ref<SoundSource> source, Sound appear);

/// Swells `window` from wherever it stands to `overshoot` in five steps, plays `close` and shrinks it to (0, 0) in
/// ten, then deactivates it: 0.3 s. An empty `close` is silent, as some windows want. A window that is hidden already
/// is closed at once and unheard.
Routine closeWindow(Ref<Object> window, Ref<SoundSource> source, Sound close, Vec2 overshoot);
inline Routine closeWindow(Ref<Object> window, Ref<SoundSource> source, Sound close) {
    return closeWindow(window, source, close, Vec2{windowOvershoot, windowOvershoot});
}

}  // namespace game
