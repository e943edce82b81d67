/*
 * Checks how bodies move, collide, hang on joints and answer casts, in numbers that game content
 * relies on. Tests build small scenes from a floor, figures and things described as text, then
 * advance them by seconds with run or by frames of 0.02 seconds with step. Cases that share a test
 * call restart first where leftovers of the previous one would get in the way.
 */
#include "physics_test.h"

using namespace engine;

namespace {

using Bodies = PhysicsTest;

// The stages and the computer players are built round these heights.
TEST_F(Bodies, AFigureJumpsAsHighAsTheStagesAssume) {
    floor();
    const auto body = figure({0, 0});
    for (const auto& [impulse, height] : {std::pair(18.f, 3.02f), {20.f, 3.6f}, {33.f, 8.18f}}) {
        run(3);
        const float rest = body->position().y;
        body->addImpulse({0, impulse});
        EXPECT_FLOAT_EQ(body->velocity().y, impulse);
        // Waits until the rise has slowed to under 1 unit a second, so that after one more step
        // the height is read close to the top of the jump.
        ASSERT_TRUE(runUntil([&] { return body->velocity().y < 1; }, 2));
        step();
        EXPECT_NEAR(body->position().y - rest, height, 0.05f);
    }
}

TEST_F(Bodies, AFigureAtFullSpeedDoesNotFallThroughAThinFloor) {
    for (const bool oneWay : {false, true}) {
        restart();
        floor(oneWay);
        const auto body = figure({0, 6});
        // At this speed the figure covers 1.8 units in a frame, so a test of its end positions
        // alone could miss the floor.
        body->setVelocity({0, -90});
        run(1);
        EXPECT_NEAR(body->position().y, legLength, 0.03f) << oneWay;
    }
}

TEST_F(Bodies, AForceLastsOneStepAndATeleportKeepsTheVelocity) {
    const auto body = thing("Body: {mass: 2, gravityScale: 0}, BoxCollider: {size: [1, 1]}")->get<Body>();
    body->setScale(5);
    body->addForce({100, 0});
    // One step of the force gives 100 / 2 * 0.02 = 1. Had it lasted all three steps, the speed
    // would be 3.
    step(3);
    EXPECT_FLOAT_EQ(body->velocity().x, 1);
    body->setPosition({10, 10});
    step();
    EXPECT_LT(distance(body->position(), Vec2(10.02f, 10)), 1e-4f);
}

// One with nothing solid is moved without the solver.
TEST_F(Bodies, ABodyFliesAlikeWithAndWithoutASolidCollider) {
    const std::string parts =
        "Body: {mass: 2, gravityScale: 3, linearDrag: 0.5, angularDrag: 1, spin: 200}, "
        "CircleCollider: {radius: 1}";
    const auto steady = thing(parts)->get<Body>();
    const auto flickering = thing(parts)->get<Body>();
    // Both start in the same place and would push each other apart whenever the two colliders are
    // solid.
    ignoreContacts(steady->get<Collider>(), flickering->get<Collider>());
    for (int frame = 0; frame < 60; ++frame) {
        // Solid for 5 frames and then not for 15, so the body changes between the two ways of
        // moving several times during the flight.
        flickering->get<Collider>()->setEnabled(frame % 20 < 5);
        for (const auto& body : {steady, flickering}) {
            body->addForce({frame < 30 ? 600 : -50, 0});
            body->addTorque(3);
        }
        step();
    }
    EXPECT_LT(distance(steady->position(), flickering->position()), 0.01f);
    // The difference is taken as a signed angle, so that 359.95 and 0.02 count as close.
    EXPECT_NEAR(signedAngle(steady->angle() - flickering->angle()), 0, 0.1f);
}

TEST_F(Bodies, AKinematicChildRidesOnItsParentAndADynamicOneDoesNot) {
    const auto carrier = thing("Body: {gravityScale: 0, velocity: [5, 0]}");
    const auto rider = thing("Body: {kinematic: true}");
    const auto loose = thing("Body: {gravityScale: 0}");
    rider->setParent(carrier);
    loose->setParent(carrier);
    run(1);
    EXPECT_NEAR(rider->position().x, 5, 1e-3f);
    EXPECT_NEAR(loose->position().x, 0, 1e-3f);
}

TEST_F(Bodies, JointsHoldAsConnectedAndLapseWithTheOtherBody) {
    // Each joint has to keep the offset of two units that exists when it is connected. The hinge's
    // anchor, two units above the weight, lies right on the hook.
    for (const std::string joint : {"SpringJoint: {frequency: 0}", "FixedJoint: {}", "HingeJoint: {anchor: [0, 2]}"}) {
        SCOPED_TRACE(joint);
        restart();
        const auto hook = thing("Body: {kinematic: true}", {3, 5});
        const auto weight = thing("Body: {}, " + joint, {3, 3});
        weight->get<Joint>()->connect(hook->get<Body>());
        run(1);
        EXPECT_LT(distance(weight->position(), Vec2(3, 3)), 0.02f);
        hook->destroy();
        run(1);
        EXPECT_LT(weight->position().y, 0);
    }
}

TEST_F(Bodies, CastsSeeWhatWasJustMovedAndReportEachColliderOnceNearestFirst) {
    // The left side, hit at x = 7, exists only because the last point is joined to the first. The
    // line also crosses the right side at 9, yet the collider is reported once.
    const auto far = thing("EdgeCollider: {points: [[-1, -1], [1, -1], [1, 1], [-1, 1]]}", {8, 0});
    const auto near = thing("CircleCollider: {radius: 1, trigger: true}", {50, 50});
    const auto around = thing("BoxCollider: {size: [2, 2]}");
    // Covers the whole line, but casts without a layer pass over it, so the count stays at three.
    make("layer: Sensor\ncomponents: {CircleCollider: {radius: 20, trigger: true}}");
    step();
    // No step follows the move, so the cast itself must pick up the new pose. The scaled radius of
    // 2 around x = 4 puts the hit at 2.
    near->setPosition({4, 0});
    near->setScale(2);

    const List<CastHit> hits = lineCastAll({0, 0}, {20, 0});
    ASSERT_EQ(hits.count(), 3);
    int index = 0;
    for (const auto& [object, reach] : {std::pair(around, 0.f), {near, 2.f}, {far, 7.f}}) {
        EXPECT_EQ(hits[index].object, object);
        EXPECT_NEAR(hits[index++].distance, reach, 1e-4f);
    }
    // A line of no length acts as a point, here one unit from the centre of near and so inside it.
    EXPECT_EQ(lineCast({4, 1}, {4, 1}).object, near);
    near->setLayer(LayerId{8});
    EXPECT_EQ(lineCast({0, 0}, {20, 0}, LayerId{8}).object, near);
    EXPECT_FALSE(overlapPoint({8, 0})) << "a loop has nothing inside";
    EXPECT_NEAR(lineCast({8, 0}, {20, 0}).point.x, 9, 1e-4f);
}

}  // namespace
