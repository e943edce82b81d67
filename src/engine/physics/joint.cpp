/*
 * Keeps one Box2D joint for each live joint component whose two bodies are both live. connect()
 * drops the old joint and tie() asks the subclass's make() for a new one; beforeStep() ties again
 * if there is none, then lets retune() pass on changed fields. Whoever destroys the solver joint,
 * solverJoint_ must end up null, or the next step would use a freed one.
 */
#include "engine/physics/joint.h"

#include "engine/content/fields.h"
#include "engine/physics/physics.h"

namespace engine {

REGISTER_COMPONENT(SpringJoint, .early = true);
REGISTER_COMPONENT(FixedJoint, .early = true);
REGISTER_COMPONENT(HingeJoint, .early = true);

void Joint::describe(Fields& fields) {
    fields.optional("connected", connected_);
    fields.optional("anchor", anchor);
}

void Joint::connect(Ref<Body> other) {
    release();
    connected_ = other;
    if (isLive()) tie();
}

void Joint::tie() {
    const Ref<Body> own = get<Body>();
    // Returning early leaves solverJoint_ null, so beforeStep() tries again on each step until
    // both bodies are live.
    if (!own || !connected_ || own == connected_ || !own->isLive() || !connected_->isLive()) return;
    // make() measures the joint from the poses of the solver bodies, so these calls come first.
    own->placeSolverBody();
    connected_->placeSolverBody();
    solverJoint_ =
        make(service<Physics>().solver(), *own->solverBody_, *connected_->solverBody_, owner().toWorld(anchor));
    solverJoint_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

void Joint::release() {
    if (solverJoint_) service<Physics>().solver().DestroyJoint(std::exchange(solverJoint_, nullptr));
}

void Joint::beforeStep() {
    if (!solverJoint_) tie();
    if (solverJoint_) retune(*solverJoint_);
}

void SpringJoint::describe(Fields& fields) {
    Joint::describe(fields);
    OPTIONAL_FIELDS(fields, distance, frequency, damping);
}

b2Joint* SpringJoint::make(b2World& solver, b2Body& own, b2Body& other, Vec2 worldAnchor) const {
    b2DistanceJointDef definition;
    definition.Initialize(&own, &other, toSolver(worldAnchor), other.GetPosition());
    return solver.CreateJoint(&definition);
}

void SpringJoint::retune(b2Joint& joint) const {
    auto& spring = static_cast<b2DistanceJoint&>(joint);
    const float rest = spring.SetLength(distance.value_or(spring.GetLength()));
    // Box2D keeps the minimum at or below the maximum, so the minimum drops first: a rod going
    // from 5 to 3 would otherwise keep a maximum of 5.
    spring.SetMinLength(0);
    spring.SetMaxLength(frequency > 0 ? b2_maxFloat : rest);
    if (frequency <= 0) spring.SetMinLength(rest);

    float stiffness = 0;
    float drag = 0;
    b2LinearStiffness(stiffness, drag, frequency, damping, joint.GetBodyA(), joint.GetBodyB());
    spring.SetStiffness(stiffness);
    spring.SetDamping(drag);
}

b2Joint* FixedJoint::make(b2World& solver, b2Body& own, b2Body& other, Vec2 worldAnchor) const {
    b2WeldJointDef definition;
    definition.Initialize(&own, &other, toSolver(worldAnchor));
    return solver.CreateJoint(&definition);
}

void HingeJoint::describe(Fields& fields) {
    Joint::describe(fields);
    fields.optional("limits", limits);
    fields.check(!limits || limits->x <= limits->y, "limits must be [least, most]");
}

b2Joint* HingeJoint::make(b2World& solver, b2Body& own, b2Body& other, Vec2 worldAnchor) const {
    b2RevoluteJointDef definition;
    // The other body comes first, so the joint angle is this body's turn relative to it, counted
    // from 0 at creation. Limits are read only here.
    definition.Initialize(&other, &own, toSolver(worldAnchor));
    if (limits) {
        definition.enableLimit = true;
        definition.lowerAngle = limits->x * degreesToRadians;
        definition.upperAngle = limits->y * degreesToRadians;
    }
    return solver.CreateJoint(&definition);
}

}  // namespace engine
