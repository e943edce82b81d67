/*
 * Checks a unicorn's jumps, rush, beam and hair in duels played through simulated input. Tests
 * hold or tap an action, let frames pass and then measure positions, speeds, health or the beam
 * object itself. The order of input matters: fighters are turned before they fire, and a stick
 * direction needs a frame to register before a button is released. The tests that take a level
 * repeat the rush and the beam at each level the fixture supplies.
 */
#include "game/creatures/unicorn/unicorn.h"

#include "duel_test.h"
#include "game/creatures/dragon/fireball.h"
#include "game/creatures/hair_segment.h"
#include "game/creatures/unicorn/beam.h"
#include "game/creatures/unicorn/horn.h"

using namespace game;
using UnicornTest = DuelTest;
using UnicornLevelTest = LevelledDuelTest;
INSTANTIATE_TEST_SUITE_P(Levels, UnicornLevelTest, LevelledDuelTest::levels());

TEST_F(UnicornTest, TheHairIsDyedAtFourFifthsOfFullBrightness) {
    begin("unicorn", 20);
    const auto brightest = [&] {
        float most = 0;
        // Takes the highest colour channel over all hair segments, so a single segment that is too
        // bright fails the test.
        for (const Ref<visualAddonsScript>& segment : hero->object()->getAllInChildren<visualAddonsScript>()) {
            const Color color = segment->get<Sprite>()->color;
            most = std::max({most, color.r, color.g, color.b});
        }
        return most;
    };
    EXPECT_FLOAT_EQ(brightest(), 0.8f);
    hold(Action::Ability);
    run(1);
    EXPECT_LE(brightest(), 0.8f);
}

TEST_F(UnicornTest, AChargedJumpGoesMuchHigherThanATap) {
    begin("unicorn", 20);
    const auto heightAfterHolding = [&](float seconds) {
        // Read anew on each call, so the 150 frames that follow a jump must also be enough for the
        // hero to land again.
        const float floor = hero->position().y;
        hold(Action::Jump);
        run(seconds);
        hold(Action::Jump, false);
        float top = floor;
        for (int frame = 0; frame < 150; ++frame, step()) top = std::max(top, hero->position().y);
        return top - floor;
    };
    EXPECT_NEAR(heightAfterHolding(0.02f), 3.2f, 0.5f);
    EXPECT_NEAR(heightAfterHolding(2), 8.2f, 0.5f);
}

TEST_P(UnicornLevelTest, TheRushGoresBehindAShieldAndEndsWhenPulledBack) {
    beginAtLevel("unicorn", 7);
    tap(Action::Attack);
    run(0.3f);
    EXPECT_TRUE(hero->invincible);
    EXPECT_TRUE(rivalGetsHurt());
    run(1);
    // Rush speed grows by 3 per level: 9 at level 0, 15 at level 2.
    EXPECT_NEAR(hero->rb->velocity().x, 9 + 3 * level(), 2);

    steer(-1, 0);
    EXPECT_TRUE(runUntil([&] { return hero->Getcanmove(); }, 1));
    EXPECT_FALSE(hero->invincible);
}

TEST_P(UnicornLevelTest, TheBeamHurtsAndCostsMagicWhileItIsHeld) {
    beginAtLevel("unicorn", 7);
    steer(1, 0);
    hold(Action::Ability);
    EXPECT_TRUE(rivalGetsHurt());
    EXPECT_LT(hero->getMana(), 100);
    hold(Action::Ability, false);
    step(3);
    EXPECT_FALSE(find<unirayScript>());
}

TEST_F(UnicornTest, TwoBeamsHoldEachOtherOff) {
    begin("unicorn", 12, "unicorn");
    for (const int slot : {0, 1}) steer(slot == 0 ? 1 : -1, 0, slot);
    // Lets both fighters turn towards each other before their beams start.
    step(3);
    for (const int slot : {0, 1}) hold(Action::Ability, true, slot);
    run(2);
    ASSERT_EQ(findAll<unirayScript>().count(), 2);
    // Equal beams meet about halfway: x = 6 for the 12 passed to `begin`.
    for (const Ref<unirayScript>& beam : findAll<unirayScript>()) EXPECT_NEAR(beam->getTopPosition().x, 6, 1.5f);
    EXPECT_EQ(hero->getHP() + rival->getHP(), 2 * fullHealth);
}

TEST_F(UnicornTest, ARushingRivalsShieldWearsTheBeamDown) {
    begin("unicorn", 14, "unicorn");
    for (int level = 0; level < 3; ++level) rival->controller->powerup();
    steer(1, 0);
    hold(Action::Ability);
    run(1);
    // The beam's full reach has to be noted before the rival sets off, as the shield then pushes
    // the tip back by more than 3.
    const float reach = find<unirayScript>()->getTopPosition().x;
    steer(-1, 0, 1);
    tap(Action::Attack, 1);
    ASSERT_TRUE(runUntil([&] { return rival->position().x < 8; }, 2));
    EXPECT_LT(find<unirayScript>()->getTopPosition().x, reach - 3);
}

TEST_F(UnicornTest, LandingRefillsOnlyAnEmptyCountOfMidairJumps) {
    begin("unicorn", 20);
    const auto jumpsOf = [&](int presses) {
        int jumps = 0;
        for (int i = 0; i < presses; ++i) {
            tap(Action::Jump);
            step();
            // A press counts only if the hero is rising faster than 10 one frame later. The pause
            // after it lets that speed fade, so a refused press is not counted on the strength of
            // the jump before.
            jumps += hero->rb->velocity().y > 10;
            run(0.4f);
        }
        run(3);
        return jumps;
    };
    // The results fit a store of two midair jumps. The first series uses one and leaves one, which
    // landing does not top up. The second uses that one and has its third press refused. Landing
    // then refills the empty store, so the last series gets one jump from the ground and two in
    // the air.
    EXPECT_EQ(jumpsOf(2), 2);
    EXPECT_EQ(jumpsOf(3), 2);
    EXPECT_EQ(jumpsOf(4), 3);
}

TEST_F(UnicornTest, TheManeSinksWithTheCrouchAndDownCancelsTheJump) {
    begin("unicorn", 20);
    const Ref<Object> mane = hero->mysprite->object()->findChild("mane");
    hold(Action::Jump);
    run(1);
    EXPECT_EQ(mane->localPosition(), Vec2(0.055f, 0.14f));
    // The stick must be down before Jump is released, because the release is what would launch the
    // charged jump.
    steer(0, 1);
    step();
    hold(Action::Jump, false);
    run(0.1f);
    EXPECT_TRUE(hero->getGrounded() && hero->Getcanmove());
    EXPECT_EQ(hero->anim->state(), code(Pose::Idle));
    EXPECT_EQ(mane->localPosition(), Vec2(0.135f, 0.18f));
}

TEST_F(UnicornTest, TheBeamStopsAtAWallGrowsBackAndSwallowsFireballs) {
    begin("unicorn", 16);
    // The wall is 2 wide and centred on x = 7, so its near face is at 6, where the beam has to
    // stop.
    const Ref<Object> wall = make("{layer: Ground, position: [7, 5], components: {BoxCollider: {size: [2, 10]}}}");
    steer(1, 0);
    // Two frames of stick to the left turn the rival towards the hero, so that its fireball later
    // flies into the beam.
    steer(-1, 0, 1);
    hold(Action::Ability);
    step(2);
    steer(0, 0, 1);
    run(1);
    EXPECT_NEAR(find<unirayScript>()->getTopPosition().x, 5.8f, 0.6f);
    wall->destroy();
    run(1);
    EXPECT_NEAR(find<unirayScript>()->scale().y, 3.65f, 0.1f);
    tap(Action::Attack, 1);
    // Waits for a fireball to exist first; without this the check that none is left would pass at
    // once.
    ASSERT_TRUE(awaitA<s_fireball>());
    EXPECT_TRUE(runUntil([] { return !find<s_fireball>(); }, 0.5f));
    EXPECT_EQ(hero->getHP(), fullHealth);
}

TEST_F(UnicornTest, InARunItJumpsWithoutLimitAndRushesUntilItIsStopped) {
    begin("unicorn", -20);
    const Ref<UnicornCTRL> unicorn = hero->get<UnicornCTRL>();
    unicorn->setSGmode();
    unicorn->setChargeSpeed(20);
    unicorn->startCharge();
    // A stop straight after the start does not end the rush: the speed is still about 20 after ten
    // jumps in 3 s. The later stop does end it.
    unicorn->stopTheCharge();
    for (int i = 0; i < 10; ++i) {
        run(0.3f);
        unicorn->jump();
    }
    EXPECT_GT(hero->position().y, 20);
    EXPECT_NEAR(hero->rb->velocity().x, 20, 2);
    unicorn->stopTheCharge();
    EXPECT_TRUE(runUntil([&] { return hero->Getcanmove(); }, 0.5f));
}

TEST_F(UnicornTest, DeathLeavesNoBeamOrHornBehind) {
    begin("unicorn", 30);
    hero->controller->tempRay(5);
    hold(Action::Ability);
    run(0.5f);
    // Makes sure that the temporary beam and the held one both exist, so that death has two to
    // remove.
    ASSERT_EQ(findAll<unirayScript>().count(), 2);
    hero->die();
    run(0.1f);
    EXPECT_FALSE(find<unirayScript>());
    EXPECT_FALSE(find<unihornScript>());
}

TEST_F(UnicornTest, WithWingsItFlapsWithoutLimit) {
    begin("unicorn", 20);
    hero->controller->setWinged(true);
    EXPECT_EQ(countFlaps(6), 6);
}
