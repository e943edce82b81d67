#pragma once

// Questions about where colliders are. They see triggers, and everything made or moved earlier in the same call.

#include "engine/physics/collider.h"

namespace engine {

struct CastHit {
    Ref<Collider> collider;
    Ref<Object> object;  ///< the collider's
    Vec2 point{0, 0};
    Vec2 normal{0, 0};
    float distance = 0;  ///< 0 for a collider that contains the start

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Every layer but those that physics.yaml hides from casts.
LayerMask defaultCastMask();

/// One hit for each collider, nearest first. A line of zero length tests a point.
List<CastHit> lineCastAll(Vec2 from, Vec2 to, LayerMask mask = defaultCastMask());
/// The nearest hit, which reads as false if there is none.
CastHit lineCast(Vec2 from, Vec2 to, LayerMask mask = defaultCastMask());

inline CastHit rayCast(Vec2 from, Vec2 direction, float reach, LayerMask mask = defaultCastMask()) {
    return lineCast(from, from + normalized(direction) * reach, mask);
}
inline Ref<Collider> overlapPoint(Vec2 point, LayerMask mask = defaultCastMask()) {
    return lineCast(point, point, mask).collider;
}

}  // namespace engine
