#include "duel_test.h"
#include "game/creatures/ninetails/foxfire.h"

using namespace game;
using NineTailsTest = DuelTest;
using NineTailsLevelTest = LevelledDuelTest;
INSTANTIATE_TEST_SUITE_P(Levels, NineTailsLevelTest, testing::Values(0, 3));

TEST_F(NineTailsTest, ItJumpsOnceMoreInTheAir) {
    begin("ninetails", 20);
    EXPECT_EQ(countFlaps(4), 2);
}

TEST_P(NineTailsLevelTest, TheDashPassesARivalAndLightningFollows) {
    begin("ninetails", 6);
    raiseToLevel(GetParam());
    hold(Action::Attack);
    run(1.3f);
    hold(Action::Attack, false);
    EXPECT_TRUE(rivalGetsHurt(1));
    EXPECT_NEAR(hero->position().x, 10, 0.5f);
}

TEST_F(NineTailsTest, AWallShortensTheDash) {
    begin("ninetails", -20);
    make("{layer: Ground, position: [5, 5], components: {BoxCollider: {size: [2, 10]}}}");
    tap(Action::Attack);
    run(1);
    EXPECT_LT(hero->position().x, 4);
}

TEST_P(NineTailsLevelTest, TheCounterTrickAnswersAFireballAndEndsWithTheStance) {
    begin("ninetails", 9);
    raiseToLevel(GetParam());
    hold(Action::Ability);
    steer(-1, 0, 1);
    run(0.1f);
    steer(0, 0, 1);
    run(0.4f);
    tap(Action::Attack, 1);
    EXPECT_TRUE(rivalGetsHurt());
    EXPECT_EQ(hero->getHP(), fullHealth);
    EXPECT_FALSE(hero->ninetailed);
}

TEST_P(NineTailsLevelTest, ItsUltraFoxfiresBurnWhoeverComesNearAndOutlastTheHit) {
    begin("ninetails", 2.2f);
    raiseToLevel(GetParam());
    hero->controller->ultimate();
    EXPECT_TRUE(rivalGetsHurt());
    EXPECT_EQ(findAll<foxfireScript>().count(), 3);
    run(15.2f);
    EXPECT_FALSE(find<foxfireScript>());
}
