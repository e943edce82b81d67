#pragma once

// What the sources of the shared windows have in common: the length of one step of their animations, the live save
// record, and restarting an effect that may be missing.

#include "game/effects/effect.h"
#include "game/save/save_record.h"

namespace game::shared_window_parts {

/// One step of the carousel, the flights, the counts and the ring's turn.
inline constexpr float stepSeconds = 0.02f;

inline savedParametersScript2& saved() { return savedParametersScript2::current(); }

inline void restartEffect(const Ref<effectsScript>& effect) {
    if (effect) effect->ResetEffect();
}

}  // namespace game::shared_window_parts
