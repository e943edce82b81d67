#pragma once

// What every game file starts from: the engine's vocabulary, the game's codes and the names of its main classes.

#include "engine/engine.h"
#include "game/shared/codes.h"

namespace game {

using namespace engine;

class camerascript;
class CreatureController;
class dmgPPROJscript;
class GMscript;
class playerscript;
class PPROJscript;

/// The step of most timed routines, in seconds: one frame.
inline constexpr float tick = frameSeconds;

/// Shows or hides `object` where it is there: most parts of a window may be left out of its scene.
inline void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

/// Plays `sound` once on `source` where there is one; an empty sound is silent.
inline void playOn(const Ref<SoundSource>& source, Sound sound) {
    if (source) source->playOnce(sound);
}

template <class T>
using PerSlot = Array<T, slotCount>;

}  // namespace game
