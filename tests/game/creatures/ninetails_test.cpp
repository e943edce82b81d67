#include "../match/match_test.h"
#include "duel_test.h"
#include "game/creatures/ninetails/foxfire.h"

using namespace game;
using CounterTrickTest = MatchTest;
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

TEST_F(CounterTrickTest, ItAnswersAFireballWithFoxfiresAtTheAttacker) {
    begin({.seats = {{Creature::Dragon}, {Creature::NineTails}}});
    fighter(0)->setPosition({-1, -9.2f});
    service<Controls>().setButton(1, Action::Ability, true);
    run(0.5f);
    tap(0, Action::Attack);
    EXPECT_TRUE(runUntil([] { return fighter(0)->getHP() < 5; }, 3));
    EXPECT_EQ(fighter(1)->getHP(), 5);
    EXPECT_FALSE(fighter(1)->ninetailed);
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
