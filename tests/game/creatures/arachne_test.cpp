/*
 * Plays short duels with Arachne and checks her web, fang and frost web through button presses,
 * stick positions and the state they leave behind. A test lets both creatures land with begin,
 * presses a button and steps the world until a condition holds or time runs out. To hang she needs
 * a jump, a short flight and a second jump, so HangingArachneTest does that once in SetUp.
 */
#include "game/creatures/arachne/arachne.h"

#include "duel_test.h"
#include "game/creatures/arachne/icicle.h"
#include "game/creatures/arachne/web.h"
#include "game/creatures/dragon/fireball.h"

using namespace game;
using ArachneTest = DuelTest;
using ArachneLevelTest = LevelledDuelTest;
// Runs the ArachneLevelTest cases twice, at power level 0 and at the top level.
INSTANTIATE_TEST_SUITE_P(Levels, ArachneLevelTest, LevelledDuelTest::levels());

TEST_F(ArachneTest, SheSwingsClimbsAndLetsGo) {
    begin("arachne", 40);
    make("{layer: Ground, position: [0, 15], components: {BoxCollider: {size: [80, 2]}}}");
    const Ref<spiderCTRL> spider = hero->get<spiderCTRL>();
    tap(Action::Jump);
    run(0.25f);
    // The stick stays up through the second jump and the half second after the web holds, and that
    // makes her climb.
    steer(0, -1);
    tap(Action::Jump);
    ASSERT_TRUE(runUntil([&] { return spider->webbed; }, 1));
    const Vec2 anchor = spider->getWebPos();
    const float length = distance(anchor, hero->position());
    run(0.5f);
    const float climbed = distance(anchor, hero->position());
    EXPECT_LT(climbed, length - 3);

    // Pushing sideways ends the upward push, so the thread keeps its length while she swings.
    steer(1, 0);
    run(0.7f);
    EXPECT_TRUE(spider->webbed);
    EXPECT_GT(hero->position().x, anchor.x + 1);
    EXPECT_NEAR(distance(anchor, hero->position()), climbed, 0.5f);

    tap(Action::Jump);
    ASSERT_TRUE(runUntil([&] { return hero->getGrounded(); }, 3));
    EXPECT_FALSE(find<setIceWebScript>());
    EXPECT_EQ(hero->angle(), 0);
}

TEST_P(ArachneLevelTest, TheFangLungesAndRaisesSpikesByLevel) {
    beginAtLevel("arachne", 6);
    steer(1, 0);
    tap(Action::Attack);
    EXPECT_TRUE(rivalGetsHurt(1));

    steer(0, 0);
    run(2);
    steer(0, 1);
    tap(Action::Attack);
    // A spike is seen in many frames, so it is known by its x in tenths of a unit and the set
    // counts it once. The expected count is 2 at level 0 and 8 at level 3.
    std::set<long> spikes;
    for (int frame = 0; frame < 80; ++frame, step())
        for (const Ref<subIcicleScript>& spike : findAll<subIcicleScript>())
            spikes.insert(std::lround(spike->position().x * 10));
    EXPECT_EQ(spikes.size(), 2 * GetParam() + 2);
}

TEST_P(ArachneLevelTest, TheFrostWebFreezesOnceItHasSet) {
    beginAtLevel("arachne", 6);
    steer(1, 0);
    hold(Action::Ability);
    step(2);
    steer(0, 0);
    EXPECT_TRUE(runUntil([&] { return rival->getMustWiggle(); }, 3));
    EXPECT_EQ(rival->getHP(), fullHealth);
    EXPECT_LT(hero->getMana(), 100);
}

TEST_F(ArachneTest, AStrikeTurnsHerOnlyWhenAimedUpOrDown) {
    begin("arachne", 6);
    const Ref<Object> body = hero->mysprite->object();
    // A planet's pull keeps her tilted as it found her. Positive y is down; the wind-up turns her by 7 degrees at once.
    hero->planetAttracted = true;
    // With a level or centred stick the 20 degrees set below stay, and the wind-up makes them 27.
    // Aimed up or down, the stick's own angle replaces them: straight up is 90 + 7 = 97, down and
    // forward is -45 + 7 = -38.
    const auto cases = std::to_array<std::pair<Vec2, float>>({
        {{1, 0}, 27},
        {{0, 0}, 27},
        {{0, -1}, 97},
        {{1, -1}, 52},
        {{1, 1}, -38},
        {{0, 1}, -83},
    });
    for (const auto& [stick, angle] : cases) {
        run(1);
        steer(stick.x, stick.y);
        body->setLocalAngle(20);
        hold(Action::Attack);
        step();
        hold(Action::Attack, false);
        ASSERT_TRUE(runUntil([&] { return hero->Getstate() == FighterState::Attack; }, 1));
        EXPECT_NEAR(wrapAngle(body->angle() - angle), 0, 0.01f) << stick.x << ", " << stick.y;
        steer(0, 0);
    }
}

TEST_F(ArachneTest, InHerUltraStateTheFangHasNoCooldown) {
    begin("arachne", 20);
    hero->controller->ultimate();
    tap(Action::Attack);
    run(0.3f);
    EXPECT_EQ(hero->Getstate(), FighterState::Attack);
    EXPECT_FALSE(hero->get<spiderCTRL>()->cantdash);
}

TEST_F(ArachneTest, TheFangPutsOutAFireball) {
    begin("arachne", 20);
    tap(Action::Attack);
    run(0.35f);
    // The shot counts as the rival's and heads for her, so her full health at the end shows that
    // it did no harm.
    const Ref<s_fireball> shot = place("creatures/dragon/fireball", hero->position() + Vec2{4, 0})->get<s_fireball>();
    shot->get<PPROJscript>()->setPlayer(rival);
    shot->settarget(hero->position());
    EXPECT_TRUE(runUntil([&] { return !shot; }, 0.4f));
    EXPECT_EQ(hero->getHP(), fullHealth);
}

/// Arachne hangs from a roof that can be moved.
class HangingArachneTest : public DuelTest {
public:
    void SetUp() override {
        begin("arachne", 40);
        roof = make("{layer: Ground, position: [0, 12], components: {BoxCollider: {size: [40, 2]}}}");
        spider = hero->get<spiderCTRL>();
        tap(Action::Jump);
        run(0.3f);
        tap(Action::Jump);
        // A fatal failure here makes GoogleTest skip the test body, so the tests below can rely on
        // her hanging.
        ASSERT_TRUE(runUntil([&] { return spider->webbed; }, 1));
    }

    Ref<Object> roof;
    Ref<spiderCTRL> spider;
};

TEST_F(HangingArachneTest, SheRidesAMovingRoofAndHasAJumpAfterLettingGo) {
    // The roof moves 100 * 0.05 = 5 to the right and 2 up, and she must follow.
    for (int frame = 0; frame < 100; ++frame, step()) roof->translate({0.05f, 0.02f});
    EXPECT_TRUE(spider->webbed);
    EXPECT_NEAR(hero->position().x, 5, 1);
    tap(Action::Jump);
    // The first press only lets go; this one must still lift her.
    tap(Action::Jump);
    EXPECT_GT(hero->rb->velocity().y, 15);
}

TEST_F(HangingArachneTest, SheStrikesStraightFromTheWeb) {
    steer(1, 0);
    tap(Action::Attack);
    run(0.4f);
    EXPECT_FALSE(find<setIceWebScript>());
    EXPECT_GT(hero->position().x, 4);
    EXPECT_EQ(hero->angle(), 0);
}

TEST_F(HangingArachneTest, SheLandsOnHerFeetHoweverTheWebIsLost) {
    // Destroys the thread directly, without a press or a hit.
    find<setIceWebScript>()->destroyObject();
    run(2);
    EXPECT_FALSE(spider->webbed);
    EXPECT_TRUE(hero->getGrounded() && hero->Getcanmove() && hero->rb->freezeRotation);
    EXPECT_EQ(hero->anim->state(), code(Pose::Idle));
}

TEST_F(HangingArachneTest, AHitKnocksHerOff) {
    hero->hurt(1, 1, false, 1);
    run(0.3f);
    EXPECT_FALSE(find<setIceWebScript>());
    EXPECT_GT(hero->position().x, 2);
}

TEST_F(ArachneTest, AFullFrostWebIsASnowflakeThatFinishesWithoutItsMainThread) {
    begin("arachne", 40);
    steer(0, -1);
    hold(Action::Ability);
    // One thread, six more, and six for each of those make 43.
    ASSERT_TRUE(runUntil([] { return findAll<setIceWebScript>().count() == 1 + 6 + 36; }, 1));
    // With the main thread gone, the rest must still run out and growingicethread must be cleared.
    hero->get<spiderCTRL>()->currenticeweb->destroyObject();
    run(10.5f);
    EXPECT_FALSE(find<setIceWebScript>());
    EXPECT_FALSE(hero->get<spiderCTRL>()->growingicethread);
}

TEST_F(ArachneTest, AZoneCatchesAWebWhereThereIsNoGround) {
    begin("arachne", 40);
    // The box is a trigger on the Prop layer, so webSurfaceInScript has to make it hold the web.
    // Its underside is at y = 11.
    make(
        "{layer: Prop, position: [0, 12], components: {BoxCollider: {size: [9, 2], trigger: true}, "
        "webSurfaceInScript: {}}}");
    tap(Action::Jump);
    run(0.3f);
    tap(Action::Jump);
    const Ref<spiderCTRL> spider = hero->get<spiderCTRL>();
    ASSERT_TRUE(runUntil([&] { return spider->webbed; }, 1));
    EXPECT_NEAR(spider->getWebPos().y, 11, 1);
}

// Held, the Icicle Fang charges from 1 by a tenth each tenth of a second up to 1.5, and strikes when let go.
TEST_F(ArachneTest, HoldingTheFangChargesItsReachUpToAFullCharge) {
    begin("arachne", 30);
    const Ref<spiderCTRL> spider = hero->get<spiderCTRL>();
    hold(Action::Attack);
    run(0.25f);
    EXPECT_TRUE(spider->chargingDash);
    // The bounds fit a reach of 3 plus the charge: 4.2 at a charge of 1.2, and 4.5 at the full
    // 1.5.
    EXPECT_GT(spider->getEstimatedAtk1Dist(), 4.1f);
    EXPECT_LT(spider->getEstimatedAtk1Dist(), 4.45f);
    run(1);
    EXPECT_FLOAT_EQ(spider->getEstimatedAtk1Dist(), 4.5f) << "the charge stops at its full";
    EXPECT_TRUE(spider->chargingDash);
    hold(Action::Attack, false);
    EXPECT_TRUE(runUntil([&] { return hero->Getstate() == FighterState::Attack; }, 0.2f)) << "she strikes on release";
    EXPECT_FALSE(spider->chargingDash);
}
