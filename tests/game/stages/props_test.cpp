/*
 * Tries out stage props on fighters or on a shot made for the purpose, and waits for the effect.
 * Where a fighter matters, begin starts the match, put places the fighter at the prop and the run
 * helpers let time pass. The cracked block is placed alone and needs no match.
 */
#include "stage_test.h"

namespace game {
namespace {

using PropTest = StageTest;

TEST_F(PropTest, ASpringThrowsAFighterHigh) {
    begin("Scene1");
    put(hero, named("spring1")->position() + Vec2{0, 3.5f});
    EXPECT_TRUE(heroRisesAbove(-4, 2));
}

TEST_F(PropTest, APlankTipsUnderAFighterRestsInAPauseAndRightsItself) {
    begin("Scene4");
    const Ref<Object> plank = named("tilting_plank1");
    put(hero, plank->position() + Vec2{0, 1.2f});
    ASSERT_TRUE(runUntil([&] { return signedAngle(plank->angle()) < -15; }, 1));
    setTimeScale(0);
    const float tilt = plank->angle();
    run(1);
    // Compared exactly: at a time scale of 0 the plank may not creep at all, even with the fighter
    // still on it.
    EXPECT_EQ(plank->angle(), tilt);
    setTimeScale(1);
    put(hero, {12, -9});
    run(6);
    EXPECT_NEAR(signedAngle(plank->angle()), 0, 0.3f);
}

TEST_F(PropTest, TheSwitchOpensTheTrapdoorAndIsPressedOnceByTwoFighters) {
    begin("Scene4");
    const Ref<Object> button = named("switch");
    put(hero, button->position() + Vec2{-1.2f, 0.8f});
    put(rival, button->position() + Vec2{1.2f, 0.8f});
    run(0.5f);
    EXPECT_FALSE(named("trapdoor"));
    // The fighters come from both sides; a second squash would leave the switch at another height
    // than a third.
    EXPECT_FLOAT_EQ(button->scale().y, 1.f / 3);
}

TEST_F(PropTest, NeighbouringFlameTrapsTakeTurns) {
    begin("Scene3");
    const auto burns = [&](std::string_view trap) { return named(trap)->findChild("flame")->isActive(); };
    int changes = 0;
    for (int frame = 0; frame < 400; ++frame) {
        const bool before = burns("flame_trap1");
        step();
        changes += burns("flame_trap1") != before;
        // Unequal on each frame means that exactly one of the two burns, with no gap and no
        // overlap.
        ASSERT_NE(burns("flame_trap1"), burns("flame_trap2"));
    }
    EXPECT_EQ(changes, 4);
}

TEST_F(PropTest, ACrackedBlockStopsShotsFromBothSidesAndBreaksFromOne) {
    const Ref<Object> block = place("stages/desert/cracked_block");
    // The right side goes first because the block must outlast that shot; the one from the left
    // then takes its collider away.
    for (const float side : {1.f, -1.f}) {
        const Ref<Object> shot =
            make(fmt::format("{{layer: PProj, position: [{}, 0], components: {{Body: {{kinematic: true}}, "
                             "CircleCollider: {{radius: 0.5, trigger: true}},"
                             " PPROJscript: {{destructible: true, destroyobstacle: true}}}}}}",
                             side));
        step(2);
        EXPECT_FALSE(shot);
        EXPECT_EQ(block->has<Collider>(), side > 0);
    }
}

TEST_F(PropTest, AWedgedFighterIsMovedUpAndOutwards) {
    begin("Scene2");
    make(
        "{layer: Passed, position: [0, -10], components: {BoxCollider: {size: [9, 4], trigger: true}, antiStuckScript: "
        "{}}}");
    // The two start on either side of the box's middle at x = 0, so outwards is right for hero and
    // left for rival.
    put(hero, {0.5f, -9.2f});
    put(rival, {-2.5f, -9.2f});
    step(4);
    EXPECT_GT(hero->position().y, -7.5f);
    EXPECT_GT(hero->position().x, 2);
    EXPECT_LT(rival->position().x, -4);
}

}  // namespace
}  // namespace game
