#pragma once

// Messages that go to every component of an object that implements them: `object->send(&Hurtable::hurt, hit)`.

#include <optional>

#include "engine/core/object.h"

namespace game {

/// A hit on something that is not a fighter.
struct Hit {
    float damage = 0;
    int pushDirection = 0;          ///< +1 when the hitter is on the left, -1 otherwise, 0 without a push
    bool stun = false;              ///< only without a push
    std::optional<int> hitterSide;  ///< -1 when the hitter is on the left; only for receivers that can bounce
};

struct Hurtable {
    virtual ~Hurtable() = default;
    virtual void hurt(const Hit& hit) = 0;
};

struct Healable {
    virtual ~Healable() = default;
    virtual void heal(float amount) = 0;
};

/// On a boss's catch zone: told when the zone's hitbox drags a fighter.
struct Catcher {
    virtual ~Catcher() = default;
    virtual void catchPlayer(engine::Ref<engine::Object> thePlayer) = 0;
};

/// A projectile that turns to its new heading when it is sent back.
struct Reflectable {
    virtual ~Reflectable() = default;
    virtual void changePProjRotation() = 0;
};

/// What a runner enemy tells the components that give it its own behaviour. None is required to listen.
struct EnemyBehavior {
    virtual ~EnemyBehavior() = default;
    /// A hit that did not kill: hold still for a second; each further hit starts the second again.
    virtual void pauseEnemyBehavior() {}
    /// The enemy is dying.
    virtual void stopEnemyBehavior() {}
};

/// Sent during a runner enemy's death; its hit receiver then ignores every later hit.
struct Dying {
    virtual ~Dying() = default;
    virtual void die() = 0;
};

}  // namespace game
