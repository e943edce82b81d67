#include "game/creatures/unicorn/unicorn.h"

#include "duel_test.h"
#include "game/creatures/unicorn/beam.h"

using namespace game;
using UnicornTest = DuelTest;
using UnicornLevelTest = LevelledDuelTest;
INSTANTIATE_TEST_SUITE_P(Levels, UnicornLevelTest, testing::Values(0, 3));

TEST_F(UnicornTest, AChargedJumpGoesMuchHigherThanATap) {
    begin("unicorn", 20);
    const auto heightAfterHolding = [&](float seconds) {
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
    begin("unicorn", 7);
    raiseToLevel(GetParam());
    tap(Action::Attack);
    run(0.3f);
    EXPECT_TRUE(hero->invincible);
    EXPECT_TRUE(rivalGetsHurt());
    run(1);
    EXPECT_NEAR(hero->rb->velocity().x, 9 + 3 * level(), 2);

    steer(-1, 0);
    EXPECT_TRUE(runUntil([&] { return hero->Getcanmove(); }, 1));
    EXPECT_FALSE(hero->invincible);
}

TEST_P(UnicornLevelTest, TheBeamHurtsAndCostsMagicWhileItIsHeld) {
    begin("unicorn", 7);
    raiseToLevel(GetParam());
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
    step(3);
    for (const int slot : {0, 1}) hold(Action::Ability, true, slot);
    run(2);
    ASSERT_EQ(findAll<unirayScript>().count(), 2);
    for (const Ref<unirayScript>& beam : findAll<unirayScript>()) EXPECT_NEAR(beam->getTopPosition().x, 6, 1.5f);
    EXPECT_EQ(hero->getHP() + rival->getHP(), 2 * fullHealth);
}

TEST_F(UnicornTest, TheBeamPutsOutAFireball) {
    begin("unicorn", 16);
    steer(-1, 0, 1);
    step(3);
    steer(0, 0, 1);
    steer(1, 0);
    hold(Action::Ability);
    tap(Action::Attack, 1);
    run(2);
    EXPECT_EQ(hero->getHP(), fullHealth);
}

TEST_F(UnicornTest, ARushingRivalsShieldWearsTheBeamDown) {
    begin("unicorn", 14, "unicorn");
    for (int level = 0; level < 3; ++level) rival->controller->powerup();
    steer(1, 0);
    hold(Action::Ability);
    run(1);
    const float reach = find<unirayScript>()->getTopPosition().x;
    steer(-1, 0, 1);
    tap(Action::Attack, 1);
    ASSERT_TRUE(runUntil([&] { return rival->position().x < 8; }, 2));
    EXPECT_LT(find<unirayScript>()->getTopPosition().x, reach - 3);
}
