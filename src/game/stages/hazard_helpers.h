#pragma once

// What several stages' hazards have in common.

#include "game/shared/prelude.h"

namespace game {

/// Asks twice a second. In a scene without a match it never ends.
Routine untilMatchIsOn();

/// Has the camera keep a hazard in view, unless the options hold it on the fighters.
void frameHazard(Ref<Object> hazard);
void unframeHazard(Ref<Object> hazard);

/// The fighter whose main collider a contact is with, or empty. Its feet and its attacks do not count.
Ref<playerscript> fighterOf(const Contact& contact);

/// A point up to `reach` away on each axis.
Vec2 randomPointNear(Vec2 center, float reach);
/// Sparks that last a moment.
void strewSparks(Template spark, int count, Vec2 center, float reach);

/// The speed by which a flying object is judged dangerous: the sum over both axes.
inline float summedSpeed(Vec2 velocity) { return std::abs(velocity.x) + std::abs(velocity.y); }

/// Lets two colliders pass through each other for a second, so that one blow counts once.
Routine ignoreCollCo(Ref<Collider> own, Ref<Collider> other);

}  // namespace game
