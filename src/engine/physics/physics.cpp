/*
 * Runs the physics step and keeps the Box2D world in line with the engine's bodies and colliders.
 * A changed collider waits in stale_ until refreshStale() rebuilds its world pieces, its box in
 * the index and, if it is solid, its fixtures. A step refreshes, solves, writes the poses back,
 * refreshes again, and only then looks for overlaps and delivers contact events. Fixtures, pairs
 * and stale_ hold raw pointers to collider states, so a removed collider's state is only emptied
 * at first and freed in endFrame().
 */
#include "engine/physics/physics.h"

#include "engine/content/fields.h"
#include "engine/content/library.h"
#include "engine/physics/joint.h"

namespace engine {
namespace {

constexpr Vec2 gravity{0, -9.81f};
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

}  // namespace

Physics::Physics() : solver_(toSolver(gravity)) {
    // A body at rest must go on reporting its contacts, and notice a platform that is moved from under it.
    solver_.SetAllowSleeping(false);
    solver_.SetContactFilter(this);
    solver_.SetContactListener(this);
    solver_.SetDestructionListener(this);
    const Value* settings = World::current().library().document("physics.yaml");
    if (!settings) throw ContentError("physics.yaml is missing");
    readSettings(*settings);
}

void Physics::readSettings(const Value& settings) {
    settings.allowOnly({"layers", "meets", "hiddenFromCasts", "materials"});
    for (const Value& row : settings.at("meets").entries()) {
        LayerId layer{};
        LayerMask others;
        readField(settings.at("layers").at(row.key), layer);
        readField(row, others);
        // The relation is made symmetric, so mayMeet() need look up only one side. If the row of
        // layer 1 lists layer 2, meets_[1] gains 2 and meets_[2] gains 1. Or-ing keeps what
        // earlier rows have set.
        meets_[static_cast<int>(layer)] = meets_[static_cast<int>(layer)] | others;
        for (int other = 0; other < layerCount; ++other)
            if (others.contains(LayerId{other})) meets_[other] = meets_[other] | layer;
    }
    readField(settings.at("hiddenFromCasts"), castMask_);
    // The setting lists the layers that casts skip, while the mask holds those that they can hit.
    castMask_ = ~castMask_;
    for (const Value& material : settings.at("materials").entries()) {
        material.allowOnly({"friction", "restitution"});
        // Materials point straight at these entries and are compared by that pointer. A std::map
        // does not move its entries as it grows, so the pointers stay valid.
        Material::Properties& properties = materials_[material.key];
        // The solver mixes two frictions by the root of their product, which a friction below 0 turns into NaN.
        readField(material.at("friction"), properties.friction);
        checkNotNegative(material.at("friction"));
        // Above 1 every bounce gains speed, and a large one overflows the speed that it asks for.
        const Value& restitution = material.at("restitution");
        readField(restitution, properties.restitution);
        if (properties.restitution < 0 || properties.restitution > 1)
            restitution.fail(fmt::format("is {}, and it must be from 0 to 1", restitution.scalar));
    }
}

const Material::Properties* Physics::findMaterial(std::string_view name) const {
    const auto found = materials_.find(name);
    return found == materials_.end() ? nullptr : &found->second;
}

Material Material::load(const Value& name) {
    Material material;
    material.data_ = service<Physics>().findMaterial(name.text());
    if (!material) name.fail(fmt::format("there is no material \"{}\"", name.text()));
    return material;
}

void Physics::stepPhysics() {
    // The first step is number 1, which leaves a seenInStep of 0 to mean a pair that was never
    // seen.
    ++step_;
    refreshStale();
    forEachLive<Body>([](Body& body) {
        // A free body is put to sleep so that the solver skips it. With no fixtures or joints
        // nothing in the solver can wake it, and writeBackPoses() relies on IsAwake() to tell
        // which bodies it must move itself.
        body.solverBody_->SetAwake(!isFree(body));
        if (!isFree(body)) body.beforeStep();
    });
    const auto prepare = [](Joint& joint) { joint.beforeStep(); };
    forEachLive<SpringJoint>(prepare);
    forEachLive<FixedJoint>(prepare);
    forEachLive<HingeJoint>(prepare);

    solver_.Step(frameSeconds, velocityIterations, positionIterations);

    writeBackPoses();
    // Trigger overlaps and parted pairs are judged by the world pieces, which must first follow
    // the poses just written.
    refreshStale();
    findTriggerOverlaps();
    endPartedPairs();
    deliverEnds();
    deliverBeginsAndStays();
    // Handlers of the begins and stays may have ended further pairs, whose ends go out in the same
    // step.
    deliverEnds();
}

void Physics::endFrame() {
    if (!std::exchange(hasRetiredStates_, false)) return;
    // Empties stale_, which may still point at the states that are about to be freed.
    refreshStale();
    std::erase_if(colliders_, [](const auto& state) { return !state->collider; });
}

void Physics::writeBackPoses() {
    const auto advance = [](Body& body) { body.solverBody_->IsAwake() ? body.afterStep() : flyFreely(body); };
    // Parents first, since a child's world pose is stored relative to them.
    std::vector<std::pair<int, Body*>> nested;
    forEachLive<Body>([&](Body& body) {
        int depth = 0;
        for (Ref<Object> above = body.parent(); above; above = above->parent()) ++depth;
        if (depth == 0) return advance(body);
        nested.emplace_back(depth, &body);
    });
    // Sorting by depth moves a body two levels down after those one level down. Bodies of equal
    // depth keep their order.
    std::ranges::stable_sort(nested, {}, &std::pair<int, Body*>::first);
    for (const auto& [depth, body] : nested) advance(*body);
}

/// Particles and hitboxes, which are most bodies, have nothing solid and no joint. The solver is spared them,
/// unless they are dynamic and have a parent: it remembers where they were before that parent carried them off.
bool Physics::isFree(const Body& body) {
    return (body.kinematic || !body.parent()) && !body.solverBody_->GetFixtureList() &&
           !body.solverBody_->GetJointList();
}

/// The step that the solver would have taken.
void Physics::flyFreely(Body& body) {
    // Box2D moves a body by at most b2_maxTranslation in a step. If that is 2 units and a step
    // takes 1/50 s, the top speed is 100 units per second.
    constexpr float topSpeed = b2_maxTranslation / frameSeconds;
    constexpr float topSpin = b2_maxRotation * radiansToDegrees / frameSeconds;
    if (!body.kinematic) {
        body.addImpulse(body.force_ * frameSeconds);
        body.addSpinImpulse(body.torque_ * frameSeconds);
        body.velocity_ += gravity * body.gravityScale * frameSeconds;
        // Dividing slows a body without ever turning it round, however large the drag: a drag of
        // 50 over 1/50 s halves the speed.
        body.velocity_ /= 1 + body.linearDrag * frameSeconds;
        body.spin_ /= 1 + body.angularDrag * frameSeconds;
    }
    body.force_ = {0, 0};
    body.torque_ = 0;
    // A frozen axis is multiplied by 0. Moving from zero towards the velocity by at most topSpeed
    // then shortens it without changing its direction.
    body.velocity_ = moveTowards({0, 0}, body.velocity_ * Vec2{!body.freezeX, !body.freezeY}, topSpeed);
    body.spin_ = body.freezeRotation ? 0 : std::clamp(body.spin_, -topSpin, topSpin);
    if (body.velocity_ != Vec2{0, 0} || body.spin_ != 0)
        body.owner().setSimulatedPose(body.position() + body.velocity_ * frameSeconds,
                                      body.angle() + body.spin_ * frameSeconds);
    body.wasMoved_ = true;
}

void Physics::add(Body& body) {
    b2BodyDef definition;
    definition.type = body.kinematic ? b2_kinematicBody : b2_dynamicBody;
    definition.position = toSolver(body.position());
    definition.angle = signedAngle(body.angle()) * degreesToRadians;
    body.solverBody_ = solver_.CreateBody(&definition);
    // Colliders at or below this object may now belong to this body, and look it up when they are
    // refreshed.
    markSubtreeStale(body.owner());
}

void Physics::remove(Body& body) {
    for (const Ref<Collider>& collider : body.getAllInChildren<Collider>(Search::IncludeInactive)) {
        ColliderState* state = collider->state_;
        // Colliders that are not live have no state, and those of another body further down keep
        // their fixtures.
        if (!state || state->body != &body) continue;
        // Box2D frees a body's fixtures along with it, which would leave dangling pointers in the
        // state, so they go first. With needsOutline set, the next refresh looks for another body
        // and builds new ones.
        dropFixtures(*state);
        state->body = nullptr;
        state->needsOutline = true;
        markStale(*state);
    }
    // A collider that has left for another parent is still attached until it is refreshed.
    refreshStale();
    // Joints still attached die with the body, and Box2D reports each of them to SayGoodbye().
    solver_.DestroyBody(std::exchange(body.solverBody_, nullptr));
}

void Physics::markSubtreeStale(Object& object) {
    for (const Ref<Collider>& collider : object.getAllInChildren<Collider>()) collider->reshape();
}

void Physics::add(Collider& collider) {
    // Held by pointer, so that a state keeps its address when colliders_ grows; fixtures, pairs
    // and stale_ refer to it by that address.
    ColliderState& state = *colliders_.emplace_back(std::make_unique<ColliderState>());
    state.collider = &collider;
    state.id = nextId_++;
    state.isOneWay = collider.owner().has<OneWayPlatform>();
    collider.state_ = &state;
    markStale(state);
}

void Physics::remove(Collider& collider) {
    ColliderState& state = *std::exchange(collider.state_, nullptr);
    // Ends the pairs while the state still exists, so that no pair is left pointing at it.
    cutOff(state, true);
    dropFixtures(state);
    boxes_.remove(state.place);
    state.collider = nullptr;
    hasRetiredStates_ = true;
}

void Physics::markStale(ColliderState& state) {
    // The flag keeps a state from being queued twice, however often it is marked before the next
    // refresh.
    if (!std::exchange(state.isStale, true)) stale_.push_back(&state);
}

void Physics::refilter(ColliderState& state) {
    cutOff(state, false);
    markStale(state);
    // Makes Box2D ask ShouldCollide() again for contacts that it already has.
    for (b2Fixture* fixture : state.fixtures) fixture->Refilter();
}

void Physics::refreshStale() {
    for (ColliderState* state : stale_)
        if (state->collider) refresh(*state);
    stale_.clear();
}

void Physics::refresh(ColliderState& state) {
    const Object& object = state.collider->owner();
    if (state.needsOutline) {
        Body* body = state.collider->body().get();
        // A fixture cannot move to another solver body, so a change of body drops them all and
        // refreshFixtures() creates new ones.
        if (body != state.body) dropFixtures(state);
        state.body = body;
    }
    // The outline has the scale worked in but not the pose, so moving or turning a collider reuses
    // it.
    const bool outlineChanged = state.needsOutline || object.worldScale() != state.scale;
    if (outlineChanged) {
        state.scale = object.worldScale();
        state.outline = state.collider->outline(state.scale);
    }

    placePieces(state.outline, object.position(), object.angle(), state.pieces);
    state.box = boxAround(state.pieces);
    boxes_.put(state, state.place, object.layer(), state.box);

    if (!state.collider->isTrigger() && (outlineChanged || state.needsFixtureCheck))
        refreshFixtures(state, outlineChanged);
    state.isStale = state.needsOutline = state.needsFixtureCheck = false;
}

void Physics::refreshFixtures(ColliderState& state, bool outlineChanged) {
    const Object& object = state.collider->owner();
    Vec2 position = object.position();
    float angle = object.angle();
    if (state.body) {
        // Fixtures are placed in the frame of their body. With the body at (2, 0) turned by 90
        // degrees, a collider at (2, 1) is offset by (0, 1), which turns back to (1, 0).
        position = rotated(position - state.body->position(), -state.body->angle());
        angle -= state.body->angle();
    } else if (!state.staticBody) {
        // This body sits at the origin without rotation, so world poses serve as local ones.
        const b2BodyDef atOrigin;
        state.staticBody = solver_.CreateBody(&atOrigin);
    }
    constexpr float tolerance = 1e-3f;
    // A collider carried along by its body keeps its local pose apart from rounding, and is left
    // alone. The comparison is with the pose last given to the solver, so slow drift still adds
    // up: with moves of 0.0004, the third one, at 0.0012, gets through.
    if (!outlineChanged && distance(position, state.fixturePosition) < tolerance &&
        std::abs(signedAngle(angle - state.fixtureAngle)) < tolerance)
        return;
    state.fixturePosition = position;
    state.fixtureAngle = angle;

    std::vector<Piece> pieces;
    placePieces(state.outline, position, angle, pieces);
    b2Body& holder = state.body ? *state.body->solverBody_ : *state.staticBody;
    if (state.fixtures.empty()) {
        for (const Piece& piece : pieces) {
            b2FixtureDef definition;
            definition.shape = &shapeOf(piece);
            definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&state);
            state.fixtures.push_back(holder.CreateFixture(&definition));
        }
    } else {
        // Reshaped in place, so that the solver keeps its contacts and a resting body feels no jolt.
        for (std::size_t i = 0; i < pieces.size(); ++i)
            std::visit(
                [&]<class Shape>(const Shape& shape) { *static_cast<Shape*>(state.fixtures[i]->GetShape()) = shape; },
                pieces[i]);
        // Box2D does not notice a shape that is written to directly. Setting the same transform
        // again makes it recompute the boxes by which it finds contacts.
        holder.SetTransform(holder.GetPosition(), holder.GetAngle());
    }
    if (state.body) {
        const b2AABB box = boxAround(pieces);
        // Treats the shape as its bounding box, turning about the body's origin. A box of 2 by 4
        // has half sizes 1 and 2, which gives 5 / 3; with its centre at (3, 0), another 9 is
        // added.
        state.body->inertiaPerMass_ = box.GetExtents().LengthSquared() / 3 + box.GetCenter().LengthSquared();
    }
}

void Physics::dropFixtures(ColliderState& state) {
    for (b2Fixture* fixture : std::exchange(state.fixtures, {})) fixture->GetBody()->DestroyFixture(fixture);
    if (state.staticBody) solver_.DestroyBody(std::exchange(state.staticBody, nullptr));
}

void Physics::SayGoodbye(b2Joint* joint) {
    // Box2D calls this only for joints that it destroys along with a body. Clearing the pointer
    // keeps release() from destroying the joint again, and lets beforeStep() tie a new one.
    reinterpret_cast<Joint*>(joint->GetUserData().pointer)->solverJoint_ = nullptr;
}

}  // namespace engine
