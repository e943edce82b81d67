#pragma once

#include "engine/core/component.h"
#include "engine/physics/material.h"

class b2Body;

namespace engine {

/// A rigid body that moves its object. Its public members are its fields in content too; write them at any time.
/// Writing the object's position teleports the body and keeps its velocity.
class Body final : public Component {
public:
    void describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;
    void onPoseChanged(PoseChange change) override;

    /// A component below 0.001 reads as exactly 0.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Degrees a second.
    float spin() const { return spin_; }
    void setSpin(float spin);
    /// Impulses show in the velocity at once; forces and torques last one step. A kinematic body ignores them all.
    void addImpulse(Vec2 impulse);
    void addSpinImpulse(float impulse);
    void addForce(Vec2 force);
    void addTorque(float torque);
    /// Stops it moving and spinning.
    void halt();
    void unfreeze() { freezeX = freezeY = freezeRotation = false; }

    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool kinematic = false;
    bool continuous = false;  ///< never passes through other moving bodies either
    bool freezeX = false;
    bool freezeY = false;
    bool freezeRotation = false;
    Material material;  ///< for those of its colliders that have none

private:
    friend class Physics;
    friend class Joint;

    void placeSolverBody();
    void beforeStep();
    void afterStep();
    void applyMass();

    b2Body* solverBody_ = nullptr;
    Vec2 velocity_{0, 0};
    Vec2 force_{0, 0};
    float spin_ = 0;
    float torque_ = 0;
    float inertiaPerMass_ = 1;
    bool wasMoved_ = false;
};

}  // namespace engine
