/*
 * Steps small physics worlds and checks which begins, stays and ends reach the ContactLog of each
 * object. Objects are made from component text, then moved, scaled, switched off or destroyed
 * between steps, and the counters are read afterwards. The counts are exact in most tests, so how
 * many steps run before an assertion is part of what it checks. The last tests use the jointed
 * figure on a floor or a one-way platform and judge by where it ends up.
 */
#include "physics_test.h"

using namespace engine;

REGISTER_COMPONENT(ContactLog);

namespace {

const std::string zone = "CircleCollider: {radius: 1, trigger: true}";
const std::string solid = "CircleCollider: {radius: 1}";
// Ends in a comma so that a collider can be appended to it. A collider text used alone makes an
// object without a Body.
const std::string kinematic = "Body: {kinematic: true}, ";
const std::string floating = "Body: {gravityScale: 0}, ";

using Contacts = PhysicsTest;

TEST_F(Contacts, TriggersMeetWhateverKindOfBodyEitherSideHas) {
    const std::vector<std::pair<std::string, std::string>> pairs = {{kinematic + zone, kinematic + zone},
                                                                    {kinematic + zone, solid},
                                                                    {zone, kinematic + solid},
                                                                    {zone, floating + solid},
                                                                    {zone, zone},
                                                                    {zone, solid}};
    for (const auto& [first, second] : pairs) {
        SCOPED_TRACE(fmt::format("{} / {}", first, second));
        restart();
        const auto log = thing(first)->get<ContactLog>();
        const auto visitor = thing(second, {5, 0});
        step();
        // Both radii are 1, so the circles touch while their middles are less than 2 apart: 5 is
        // clear, 1.5 overlaps and 2.5 has parted.
        visitor->setPosition({1.5f, 0});
        step(3);
        visitor->setPosition({2.5f, 0});
        step();
        // Three steps overlap: the first gives the begin and the other two the stays. The step at
        // 2.5 gives the end.
        for (const auto& side : {log, visitor->get<ContactLog>()})
            EXPECT_EQ(std::tuple(side->begins, side->stays, side->ends), std::tuple(1, 2, 1));
        EXPECT_FALSE(log->lastEnd.wasCutOff);
    }
}

TEST_F(Contacts, AFigureThatTurnsRoundKeepsItsFootingAndStaysEveryStep) {
    floor();
    const auto body = figure({0, 0.1f});
    run(1);
    const auto feet = body->getInChildren<ContactLog>();
    const Vec2 rest = body->position();
    // Landing takes an unknown number of steps, so the stays of the turns are counted from here.
    const int stays = feet->stays;
    for (int turn = 0; turn < 20; ++turn) {
        body->object()->mirror();
        step();
        ASSERT_EQ(body->velocity(), Vec2(0, 0));
    }
    // The one begin is the landing itself. A turn that broke the contact for a step would raise
    // begins and ends, and lose a stay.
    EXPECT_EQ(std::tuple(feet->begins, feet->stays - stays, feet->ends), std::tuple(1, 20, 0));
    EXPECT_LT(distance(body->position(), rest), 1e-3f);
}

TEST_F(Contacts, ScalingThroughZeroAndChangingBodyTypeEndNothing) {
    for (const std::string shape : {"CircleCollider: {radius: 0.5}", "BoxCollider: {size: [1, 1]}",
                                    "PolygonCollider: {points: [[-0.5, -0.5], [0.5, -0.5], [0, 0.5]]}"}) {
        SCOPED_TRACE(shape);
        restart();
        const auto log = thing(zone)->get<ContactLog>();
        const auto changing = thing(floating + shape);
        for (const float scale : {1.f, 0.5f, 0.f, -0.5f, -1.f, 0.f, 1.f}) {
            // The width takes the sign and the height does not, so a negative scale mirrors the
            // shape, and at 0 it has no area at all.
            changing->setScale({scale, std::abs(scale)});
            // Kinematic at -0.5 and -1, so the body type changes on both passages through zero.
            changing->get<Body>()->kinematic = scale < 0;
            step();
        }
        EXPECT_EQ(std::tuple(log->begins, log->ends), std::tuple(1, 0));
    }
}

TEST_F(Contacts, RemovalDuringAContactEndsItWhileTheOtherCanStillBeRead) {
    const auto log = thing(kinematic + zone)->get<ContactLog>();
    const auto victim = thing(floating + solid);
    victim->setName("victim");
    log->atBegin = [](const Contact& contact) { contact.object->destroy(); };
    step();
    // A Ref tests false once its object is destroyed.
    EXPECT_FALSE(victim);
    EXPECT_EQ(log->ends, 1);
    // The log read this name inside its end handler, so the destroyed object still had to be
    // readable at that moment.
    EXPECT_EQ(log->lastEndName, "victim");
    EXPECT_TRUE(log->lastEnd.wasCutOff);
}

TEST_F(Contacts, AColliderSwitchedOffEarlierInTheDeliveryIsSkippedAndBeginsAgainWhenSwitchedOn) {
    const auto shot = thing(kinematic + zone);
    const auto log = shot->get<ContactLog>();
    thing(solid, {1.5f, 0});
    thing(solid, {-1.5f, 0});
    // Both solids overlap the shot, at 1.5 with radii adding up to 2. The first begin switches the
    // shot off, so the second one of the same step must not arrive.
    log->atBegin = [](const Contact& contact) { contact.own->setEnabled(false); };
    step(2);
    EXPECT_EQ(std::tuple(log->begins, log->ends), std::tuple(1, 1));

    // Left in place, the handler would switch the shot off again at the first new begin, and the
    // total would be 2, not 1 + 2 = 3.
    log->atBegin = nullptr;
    shot->get<Collider>()->setEnabled(true);
    step();
    EXPECT_EQ(log->begins, 3);
}

TEST_F(Contacts, AnIgnoredPairPartsAtOnceAndSurvivesSwitching) {
    const auto ground = floor()->get<Collider>();
    const auto ball = thing("Body: {}, " + solid, {0, 1})->get<Collider>();
    run(0.2f);
    ASSERT_TRUE(ball->isTouching(ground));
    // Neither this call nor the next names two colliders, and neither may disturb the real pair
    // ignored after them.
    ignoreContacts(ball, ball);
    ignoreContacts(ball, {});
    ignoreContacts(ball, ground);
    step();
    EXPECT_TRUE(ball->get<ContactLog>()->lastEnd.wasCutOff);
    ball->setEnabled(false);
    ball->setEnabled(true);
    run(1);
    // Resting on the floor the ball would stay near y = 1, so this depth shows that switching it
    // off and on did not bring the contact back.
    EXPECT_LT(ball->position().y, -2);
}

TEST_F(Contacts, AColliderReportsToItsBodyAndPassesToTheOneAboveWhenThatGoes) {
    const auto root = thing("Body: {kinematic: true}");
    const auto part = thing(kinematic + zone);
    part->setParent(root);
    thing(solid);
    step();
    EXPECT_EQ(root->get<ContactLog>()->begins, 0);
    part->get<Body>()->remove();
    // A begin and a stay need a step each.
    step(2);
    EXPECT_EQ(part->get<Collider>()->body(), root->get<Body>());
    EXPECT_GT(root->get<ContactLog>()->stays, 0);
}

TEST_F(Contacts, AOneWayPlatformReportsWhatRisesThroughItAndCarriesWhatLands) {
    floor(true);
    const auto body = figure({0, -2.5f});
    const auto feet = body->getInChildren<ContactLog>();
    body->addImpulse({0, 22});
    ASSERT_TRUE(runUntil([&] { return feet->begins > 0; }, 1));
    // Still rising at the first touch: the platform reports the figure but does not stop it.
    EXPECT_GT(body->velocity().y, 1);
    run(2);
    EXPECT_NEAR(body->position().y, legLength, 0.03f);
}

TEST_F(Contacts, AJumpThatFallsShortOfAOneWayPlatformDoesNotSnag) {
    floor(true);
    // The belly clears the top, the feet do not.
    const auto body = figure({0, -3.4f});
    body->addImpulse({0, 18});
    run(2);
    // The body starts at -3.4 + 0.8 = -2.6, so below -3 it has risen and dropped back past its
    // start.
    EXPECT_LT(body->position().y, -3);
}

}  // namespace
