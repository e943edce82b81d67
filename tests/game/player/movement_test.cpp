/*
 * Checks how the hero's jumps, states, slows, planet pull and sprite bounces play out frame by
 * frame. The tests set a push or a condition, let frames pass, and read the body's velocity, the
 * position or the sprite's scale.
 */
#include "game/player/fighter_fixture.h"

namespace game {

using FighterMovement = FighterTest;

TEST_F(FighterMovement, JumpsAsHighAsComputerPlayersExpect) {
    stand();
    // The heights do not grow with the square of the impulse, which would turn 3 into about 10.1
    // at 33, so a new impulse needs its own measured height.
    for (const auto& [impulse, height] : {std::pair{18.f, 3.f}, {33.f, 8.25f}}) {
        hero->Setnewsy(impulse);
        EXPECT_NEAR(riseWithin(3), height, 0.15f) << impulse;
        EXPECT_TRUE(hero->getGrounded());
    }
}

TEST_F(FighterMovement, StatesAndFacingFollowTheMotion) {
    stand();
    EXPECT_EQ(hero->Getstate(), FighterState::Idle);
    steer(-1, 0);
    run(0.5f);
    EXPECT_EQ(hero->Getstate(), FighterState::Walk);
    EXPECT_LT(hero->scale().x, 0);
    EXPECT_TRUE(hero->getGrounded()) << "turning round does not lift the feet";

    steer(0, 0);
    tap(Action::Jump);
    EXPECT_EQ(hero->Getstate(), FighterState::Jump);
    EXPECT_TRUE(runUntil([&] { return hero->Getstate() == FighterState::Fall; }, 1));
    EXPECT_TRUE(runUntil([&] { return hero->getFallForce() > 10; }, 0.3f));
    EXPECT_TRUE(runUntil([&] { return hero->Getstate() == FighterState::Idle; }, 2));
    run(0.5f);
    EXPECT_EQ(hero->getFallForce(), 0);
    EXPECT_EQ(hero->mysprite->scale(), Vec2(1, 1));
}

TEST_F(FighterMovement, SlowsMultiplyAndAFastRiseTakesNoMorePush) {
    stand();
    setTimeScale(0);
    hero->setTimeSlow(true);
    hero->waterdive(true);
    hero->Setnewsx(100);
    hero->Setnewsy(40);
    step();
    // Together the two slows leave 0.35 of the motion: an upward 40 becomes 14 and a gravity scale
    // of 3.5 becomes 1.225. Sideways, 3.5 is 0.35 of 10, not of 100.
    EXPECT_NEAR(hero->rb->velocity().x, 3.5f, 0.001f);
    EXPECT_NEAR(hero->rb->velocity().y, 14, 0.001f);
    EXPECT_NEAR(hero->rb->gravityScale, 3.5f * 0.35f, 0.001f);

    // A second push on a rise already at 14 adds nothing; summed, it would read 28.
    hero->Setnewsy(40);
    step();
    EXPECT_NEAR(hero->rb->velocity().y, 14, 0.001f);
}

TEST_F(FighterMovement, StandsOnAPlanetWhosePullWaitsDuringAPause) {
    stand();
    const Ref<Object> planet = make("{layer: Ground, position: [0, 40], components: {CircleCollider: {radius: 4}}}");
    hero->setPosition({8, 40});
    hero->changePlanetAttracted(true, 30, planet);
    setTimeScale(0);
    run(1);
    EXPECT_EQ(hero->rb->velocity(), Vec2(0, 0));

    setTimeScale(1);
    run(2);
    // The planet's radius of 4 plus 0.8 from the hero's position to its feet. On the planet's
    // right side, feet to the centre, the hero is turned by -90 degrees.
    EXPECT_NEAR(distance(hero->position(), planet->position()), 4.8f, 0.1f);
    EXPECT_NEAR(signedAngle(hero->angle()), -90, 5);
    hero->Setnewsx(100);
    step();
    EXPECT_LT(hero->rb->velocity().y, -5) << "its right is clockwise";

    hero->changePlanetAttracted(false, 0, {});
    EXPECT_EQ(hero->angle(), 0);
}

TEST_F(FighterMovement, BouncesRunTheirStepsOrEndWithTheState) {
    stand();
    for (const auto& [bounce, frames] : {std::pair{Bounce::Wide, 9}, {Bounce::TallThenWide, 13}}) {
        hero->bounceSprite(bounce);
        step(4);
        EXPECT_NEAR(hero->mysprite->scale().x, bounce == Bounce::Wide ? 1.4f : 0.6f, 0.001f);
        step(frames - 4);
        EXPECT_EQ(hero->mysprite->scale(), Vec2(1, 1));
    }
    hero->bounceSprite(Bounce::Wide);
    step(2);
    // The stun cuts the bounce off after 2 of its 9 frames, and the sprite must not stay
    // stretched.
    hero->getStunned();
    step();
    EXPECT_EQ(hero->mysprite->scale(), Vec2(1, 1));
}

}  // namespace game
