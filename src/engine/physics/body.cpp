/*
 * Keeps a component's motion and settings in step with a Box2D body. `beforeStep` writes fields,
 * velocities and gathered forces into the solver, and `afterStep` brings velocity and pose back to
 * the object. `wasMoved_` links the two: while it is set, the object's pose overrides the solver's
 * at the next step. Angles are degrees on this side and radians in the solver.
 */
#include "engine/physics/body.h"

#include "engine/content/fields.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr float stillSpeed = 0.001f;
/// Stands for a body pinned in place, which joints and contacts cannot shift but can still turn.
constexpr float pinnedMass = 1e7f;
// Also keeps the division in `addSpinImpulse` away from zero.
constexpr float leastInertia = 1e-3f;

Vec2 finite(Vec2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) fault("a motion that is not a number");
    return value;
}

}  // namespace

REGISTER_COMPONENT(Body, .early = true);

void Body::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, mass, gravityScale, linearDrag, angularDrag, kinematic, continuous, freezeX, freezeY,
                    freezeRotation, material);
    fields.optional("velocity", velocity_);
    fields.optional("spin", spin_);
    fields.check(mass > 0, "mass must be above 0");
}

void Body::onEnable() { service<Physics>().add(*this); }
void Body::onDisable() { service<Physics>().remove(*this); }

void Body::onPoseChanged(PoseChange change) {
    // A kinematic body rides on its parent; a dynamic one goes its own way unless the game moves that parent.
    wasMoved_ = wasMoved_ || !change.simulated || (change.inherited && kinematic);
}

Vec2 Body::velocity() const {
    return {std::abs(velocity_.x) < stillSpeed ? 0 : velocity_.x, std::abs(velocity_.y) < stillSpeed ? 0 : velocity_.y};
}

void Body::setVelocity(Vec2 velocity) { velocity_ = finite(velocity); }
void Body::setSpin(float spin) { spin_ = finite({spin, 0}).x; }

void Body::addImpulse(Vec2 impulse) {
    if (!kinematic) setVelocity(velocity_ + impulse / mass);
}

void Body::addSpinImpulse(float impulse) {
    // The quotient is in radians a second: with mass 2 and an inertia per mass of 1, an impulse of
    // 1 adds 0.5, or about 28.6 degrees a second.
    if (!kinematic && !freezeRotation)
        setSpin(spin_ + impulse / std::max(mass * inertiaPerMass_, leastInertia) * radiansToDegrees);
}

void Body::addForce(Vec2 force) { force_ += finite(force); }
void Body::addTorque(float torque) { torque_ += finite({torque, 0}).x; }

void Body::halt() {
    velocity_ = {0, 0};
    spin_ = 0;
}

void Body::placeSolverBody() {
    if (!std::exchange(wasMoved_, false)) return;
    // The solver counts whole turns, and a joint would unwind one that went missing.
    const float before = solverBody_->GetAngle();
    // Only the shortest turn is added to the solver's own angle: at 725 degrees there and 10 here,
    // the difference of -715 counts as 5 and the solver goes to 730.
    solverBody_->SetTransform(toSolver(position()),
                              before + signedAngle(angle() - before * radiansToDegrees) * degreesToRadians);
}

void Body::applyMass() {
    const b2MassData wanted{
        freezeX && freezeY ? pinnedMass : mass, {0, 0}, std::max(mass * inertiaPerMass_, leastInertia)};
    // With fixed rotation Box2D reports an inertia of 0, so comparing it then would set the mass
    // again in every step.
    if (solverBody_->GetMass() != wanted.mass || (!freezeRotation && solverBody_->GetInertia() != wanted.I))
        solverBody_->SetMassData(&wanted);
}

void Body::beforeStep() {
    b2Body& solved = *solverBody_;
    if (const b2BodyType type = kinematic ? b2_kinematicBody : b2_dynamicBody; type != solved.GetType()) {
        solved.SetType(type);
        wasMoved_ = true;
    }
    placeSolverBody();
    solved.SetFixedRotation(freezeRotation);
    // Must follow `SetType` and `SetFixedRotation`: a change in either makes Box2D work the mass
    // out again from the fixtures, which would replace the one wanted here.
    if (!kinematic) applyMass();
    solved.SetBullet(continuous);
    // Gravity would otherwise build up speed on the frozen axis during the step.
    solved.SetGravityScale(freezeY ? 0 : gravityScale);
    solved.SetLinearDamping(linearDrag);
    solved.SetAngularDamping(angularDrag);
    solved.SetLinearVelocity({freezeX ? 0 : velocity_.x, freezeY ? 0 : velocity_.y});
    solved.SetAngularVelocity(freezeRotation ? 0 : spin_ * degreesToRadians);
    // The exchange empties the sum, so a force acts for one step unless it is added again. `true`
    // wakes a sleeping body.
    solved.ApplyForceToCenter(toSolver(std::exchange(force_, {0, 0})), true);
    solved.ApplyTorque(std::exchange(torque_, 0.f), true);
}

void Body::afterStep() {
    const b2Body& solved = *solverBody_;
    velocity_ = {freezeX ? 0 : solved.GetLinearVelocity().x, freezeY ? 0 : solved.GetLinearVelocity().y};
    spin_ = solved.GetAngularVelocity() * radiansToDegrees;
    if (kinematic) {
        // A kinematic body's pose is advanced from the object's own, not read from the solver; one
        // at rest is not written at all.
        if (velocity_ != Vec2{0, 0} || spin_ != 0)
            owner().setSimulatedPose(position() + velocity_ * frameSeconds, angle() + spin_ * frameSeconds);
        return;
    }
    const Vec2 place{freezeX ? position().x : solved.GetPosition().x, freezeY ? position().y : solved.GetPosition().y};
    owner().setSimulatedPose(place, freezeRotation ? angle() : solved.GetAngle() * radiansToDegrees);
    // Contacts can shift the solver's body along a frozen axis. The two places then differ, and
    // the next `beforeStep` puts it back.
    wasMoved_ = place != fromSolver(solved.GetPosition());
}

}  // namespace engine
