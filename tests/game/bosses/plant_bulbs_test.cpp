/*
 * Tries the plant's bulbs, their shots and the healing drops one at a time on a plain stage,
 * without the plant. Bulbs aim at what the camera follows, so tests steer them by moving the
 * fighters or by changing the camera's list. Shots are also placed by hand and aimed through a
 * temporary mark. Timings are checked to the step, at 50 steps a second.
 */
#include "../stages/stage_test.h"
#include "game/bosses/plant/bulbs.h"
#include "game/match/camera.h"
#include "game/player/pickup.h"

namespace game {
namespace {

/// The plant's bulbs and shots on the small forest stage, whose two fighters the camera follows.
class PlantBulbsTest : public StageTest {
public:
    void SetUp() override { begin("Scene1s"); }

    // The cast gives a signed number, which compares with plain literals without a sign mismatch.
    int count(auto found) const { return static_cast<int>(found.size()); }
    int sapBalls() const { return count(findAll<proj_sapscript>()); }
    int puddles() const { return count(findAll<sappuddleScript>()); }

    /// A sap ball at `from`, lobbed at whatever stands at `target` now.
    Ref<proj_sapscript> lob(Vec2 from, Vec2 target) {
        const Ref<Object> mark = createObject("mark", target);
        const Ref<Object> ball = place("bosses/plant_bulbs/sap_ball", from);
        ball->send(&LobbedShot::determinedist, mark);
        // The ball has taken the mark's position by now and flies to that remembered point, so the
        // mark can go at once.
        destroy(mark);
        return ball->get<proj_sapscript>();
    }

    void followNobody() {
        const Ref<camerascript> camera = camerascript::currentInstance();
        camera->RemovePlayer(hero->object());
        camera->RemovePlayer(rival->object());
        // The bulbs take their targets from the camera, so an empty list leaves them nothing to
        // shoot at.
        ASSERT_EQ(camera->Getnbplayers(), 0);
    }
};

TEST_F(PlantBulbsTest, ABulbSwellsWithoutFiringAndFiresItsFirstShot200StepsAfterItIsGrown) {
    hero->takeNoDamage = rival->takeNoDamage = true;
    const Ref<bulbenemyscript> bulb = place("bosses/plant_bulbs/sapBulb", {0, 2})->get<bulbenemyscript>();
    const float start = bulb->scale().x;
    int grown = 0;
    while (bulb->getState() == bulbenemyscript::State::Growing) {
        step();
        ++grown;
        ASSERT_EQ(sapBalls(), 0) << "a shot while growing, at step " << grown;
        // Ends the loop if the bulb never stops growing.
        ASSERT_LT(grown, 1000);
    }
    // The scale rises by 0.02 a step until it is 4; from a start of 1, for example, that would
    // take 150 steps.
    EXPECT_NEAR(grown, (4 - start) / 0.02f, 1);
    EXPECT_GE(bulb->scale().x, 4);
    EXPECT_GE(bulb->scale().y, 4);

    // 199 steps without a shot and one more with it pin the delay to exactly 200, counted from the
    // step in which the bulb was grown.
    step(199);
    EXPECT_EQ(sapBalls(), 0);
    step();
    EXPECT_EQ(sapBalls(), 1);
    const Ref<Object> first = bulb->getLastShot();
    ASSERT_TRUE(first);
    step(199);
    EXPECT_EQ(bulb->getLastShot(), first);
    step();
    EXPECT_NE(bulb->getLastShot(), first) << "and every 200 steps after";
    // Being different from the first is not enough, the new shot has to exist as well.
    EXPECT_TRUE(bulb->getLastShot());
}

TEST_F(PlantBulbsTest, ASporeBulbShootsSporesAndSpinningAcidAtAFighter) {
    hero->takeNoDamage = rival->takeNoDamage = true;
    put(rival, {-14, -8.8});
    // Both stand at the same place, so the shot flies left whichever of them is picked.
    put(hero, {-14, -8.8});
    place("bosses/plant_bulbs/sporeBulb", {6, 2});
    ASSERT_TRUE(runUntil([&] { return !findAll<proj_sporescript>().empty(); }, 9));
    const Ref<proj_sporescript> spore = findAll<proj_sporescript>()[0];
    step();
    EXPECT_LT(spore->get<Body>()->velocity().x, 0) << "it flies toward the fighters on the left";
    EXPECT_NEAR(length(spore->get<Body>()->velocity()), 7, 0.01f);

    ASSERT_TRUE(runUntil([&] { return !findAll<acidballScript>().empty(); }, 6));
    const Ref<acidballScript> acid = findAll<acidballScript>()[0];
    const Ref<Object> picture = acid->object()->findChild("picture");
    const float before = picture->angle();
    step(2);
    // That is 20 degrees a step. signedAngle brings the difference back into the half circle
    // either way, so a turn from 350 to 30 counts as 40 and not as -320.
    EXPECT_NEAR(signedAngle(picture->angle() - before), 40, 0.01f) << "moving left, it turns counter-clockwise";
}

TEST_F(PlantBulbsTest, ASporeLeavesTheLedgeItsBulbStandsOnAndStopsAtTheFloor) {
    // Shot from the top of the middle ledge straight down.
    const Ref<Object> spore = place("bosses/plant_bulbs/spore", {0, -6});
    const Ref<Object> mark = createObject("mark", {0, -20});
    spore->send(&AimedShot::StartSpeed, mark);
    // At the speed of 7 seen above, 0.3 seconds take the spore about 2.1 down, from -6 to roughly
    // -8.1, which is through the ledge but not yet at the floor.
    run(0.3f);
    ASSERT_TRUE(spore);
    EXPECT_LT(spore->position().y, -7);
    EXPECT_TRUE(runUntil([&] { return !spore; }, 0.5f));
}

TEST_F(PlantBulbsTest, TheSapArcEndsAtTheRememberedPointAndAMissGoesAfter3SecondsWithoutAPuddle) {
    // In the air over the middle of the stage, between its ledges.
    const Vec2 target{4, 1};
    const Ref<proj_sapscript> ball = lob({-2, -2}, target);
    float highest = ball->position().y;
    int steps = 0;
    // Counts the steps of the flight, which the check of the lifetime below needs. The loop also
    // ends if the ball is destroyed on its way.
    for (; ball && distance(ball->position(), target) > 0.05f; ++steps) {
        highest = std::max(highest, ball->position().y);
        step();
    }
    ASSERT_TRUE(ball) << "it never got there";
    EXPECT_GT(highest, target.y + 4) << "it flies an arc";
    EXPECT_EQ(ball->getDest(), target);
    step(10);
    EXPECT_LT(distance(ball->position(), target), 0.05f) << "it waits there";

    // With the 10 steps of waiting this makes 148 since the launch, however long the flight took:
    // a flight of 60 steps leaves 78 here. Three seconds are 150 steps, so the ball is still there
    // now and gone 3 steps later.
    step(138 - steps);
    EXPECT_TRUE(ball) << "still there just before 3 seconds";
    step(3);
    EXPECT_FALSE(ball);
    EXPECT_EQ(puddles(), 0);
}

TEST_F(PlantBulbsTest, SapThatLandsOnTheGroundLeavesAPuddleThatSticksTheFirstFighterAndIsUsedUp) {
    // Where a fighter stands on the floor.
    lob({0, -2}, {6, -9.2});
    ASSERT_TRUE(runUntil([&] { return puddles() == 1; }, 3));
    EXPECT_EQ(sapBalls(), 0);
    const Ref<sappuddleScript> puddle = findAll<sappuddleScript>()[0];
    EXPECT_NEAR(puddle->position().x, 6, 2.5f) << "it comes down at a slant, and touches down a little short";

    put(hero, puddle->position());
    ASSERT_TRUE(runUntil([&] { return !puddle; }, 1));
    EXPECT_EQ(hero->Getstate(), FighterState::Stunned);
    EXPECT_TRUE(hero->getMustWiggle());
    // Stuck means stunned until wiggled free; nothing holds the fighter as a dragger would.
    EXPECT_FALSE(hero->isdragged());
}

TEST_F(PlantBulbsTest, SapThatHitsAFighterSticksIt_OneAlreadyStunnedStaysAsItIs_ThePuddleIsUsedUpAllTheSame) {
    // Afloat where nothing is in the ball's way.
    hero->SetGravity(0);
    put(hero, {4, 1});
    lob({-2, -2}, hero->position());
    ASSERT_TRUE(runUntil([&] { return sapBalls() == 0; }, 3));
    EXPECT_EQ(hero->Getstate(), FighterState::Stunned);
    EXPECT_TRUE(hero->getMustWiggle());
    EXPECT_EQ(puddles(), 0) << "it hit the fighter, not the ground";

    // Stunned before it touches the puddle, which must neither change that stun nor survive the
    // contact.
    rival->getStunned();
    const Ref<Object> puddle = place("bosses/plant_bulbs/sap_puddle", {12, -9.2});
    put(rival, {12, -8.8});
    ASSERT_TRUE(runUntil([&] { return !puddle; }, 0.2f));
    EXPECT_FALSE(rival->getMustWiggle()) << "a plain stun is not made a sticky one";
}

TEST_F(PlantBulbsTest, WithNobodyFollowedABulbFiresNothing) {
    followNobody();
    const Ref<Object> bulb = place("bosses/plant_bulbs/sporeBulb", {0, 2});
    // 4 is the full size, so the bulb need not grow first and the 12 seconds are all time in which
    // it could shoot.
    bulb->setScale(4);
    run(12);
    EXPECT_TRUE(findAll<proj_sporescript>().empty());
    EXPECT_TRUE(findAll<acidballScript>().empty());
}

TEST_F(PlantBulbsTest, AShotWhoseEarlierTargetHasGoneIsSkipped) {
    const Ref<camerascript> camera = camerascript::currentInstance();
    const Ref<Object> stand = createObject("stand", {-5, 0});
    followNobody();
    // An object that is no fighter becomes the only thing followed, so the test can take the
    // target away completely.
    camera->AddPlayer(stand);
    const Ref<bulbenemyscript> bulb = place("bosses/plant_bulbs/sapBulb", {0, 2})->get<bulbenemyscript>();
    bulb->setScale(4);
    ASSERT_TRUE(runUntil([&] { return sapBalls() == 1; }, 5));

    camera->RemovePlayer(stand);
    destroy(stand);
    ASSERT_TRUE(runUntil([&] { return sapBalls() == 0; }, 4));
    // More than two intervals of 200 steps, which are 4 seconds each, so a bulb that still fired
    // at the lost target would show it.
    run(9);
    EXPECT_EQ(sapBalls(), 0);
}

TEST_F(PlantBulbsTest, TheDropperDropsHealingSapThatHealsAFighterWhoTouchesIt) {
    place("bosses/plant_bulbs/heal_sap_dropper", {-9, -2});
    const auto drops = [] { return findAll<collCryAppearScript>(); };
    step();
    ASSERT_EQ(drops().size(), 1);
    // The first drop comes at once and the second after 3 seconds, between the checks at about 2.9
    // and 3.1.
    run(2.9f);
    EXPECT_EQ(drops().size(), 1);
    run(0.2f);
    EXPECT_EQ(drops().size(), 2);

    // Hurt by 2 first, so that a drop that heals 1 has room to show its effect.
    hero->changeHP(-2);
    const float hurt = hero->getHP();
    const Ref<collCryAppearScript> drop = drops()[0];
    put(hero, drop->position());
    EXPECT_TRUE(runUntil([&] { return !drop; }, 0.2f));
    EXPECT_FLOAT_EQ(hero->getHP(), hurt + 1);
}

}  // namespace
}  // namespace game
