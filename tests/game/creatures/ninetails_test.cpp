/*
 * Checks the fox's dash, its stance that answers a shot, and the foxfires of its Ultra. The
 * counter test runs in a match between two seats; the others use the duel, with the rival put
 * behind the fox where the length of a dash is measured without it.
 */
#include "game/creatures/ninetails/ninetails.h"

#include "../match/match_test.h"
#include "duel_test.h"
#include "game/creatures/ninetails/foxfire.h"

using namespace game;
using CounterTrickTest = MatchTest;
using NineTailsTest = DuelTest;
using NineTailsLevelTest = LevelledDuelTest;
INSTANTIATE_TEST_SUITE_P(Levels, NineTailsLevelTest, LevelledDuelTest::levels());

TEST_P(NineTailsLevelTest, TheDashPassesARivalAndLightningFollows) {
    beginAtLevel("ninetails", 6);
    hold(Action::Attack);
    // Holding charges the dash: it ends near 10, past the rival at 6, where a tapped one ends at
    // 5.5.
    run(1.3f);
    hold(Action::Attack, false);
    EXPECT_TRUE(rivalGetsHurt(1));
    EXPECT_NEAR(hero->position().x, 10, 0.5f);
}

TEST_F(NineTailsTest, AWallShortensTheDash) {
    begin("ninetails", -20);
    // The wall's near side is at x = 4, short of the 5.5 that a free dash covers.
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
    beginAtLevel("ninetails", 2.2f);
    hero->controller->ultimate();
    EXPECT_TRUE(rivalGetsHurt());
    EXPECT_EQ(findAll<foxfireScript>().count(), 3);
    run(15.2f);
    EXPECT_FALSE(find<foxfireScript>());
}

TEST_P(NineTailsLevelTest, PowerLevelsShortenTheDashsCooldown) {
    beginAtLevel("ninetails", -20);
    tap(Action::Attack);
    run(0.7f);
    EXPECT_NEAR(hero->position().x, 5.5f, 0.01f);
    tap(Action::Attack);
    run(0.2f);
    // At level 0 the second press falls in the cooldown and the fox stays at 5.5; at the top level
    // it adds another 5.5.
    EXPECT_NEAR(hero->position().x, GetParam() == 0 ? 5.5f : 11, 0.01f);
}

TEST_F(NineTailsTest, AStanceEndedFromOutsideIsDisarmedAndOnlyAReleasedOneCoolsDown) {
    begin("ninetails", 20);
    const Ref<ninetailsCTRL> fox = hero->get<ninetailsCTRL>();
    hold(Action::Ability);
    run(0.5f);
    ASSERT_TRUE(hero->ninetailed);
    // Ends the stance while the button is still down, so it was not released and no cooldown may
    // start.
    hero->setstate(FighterState::Idle);
    run(0.2f);
    EXPECT_FALSE(hero->ninetailed);
    EXPECT_FALSE(fox->cantnine);

    hold(Action::Ability, false);
    // Gives the game a frame with the button up, so that the tap counts as a new press.
    step();
    tap(Action::Ability);
    run(0.4f);
    EXPECT_TRUE(fox->cantnine);
    run(2);
    EXPECT_FALSE(fox->cantnine);
}

TEST_F(NineTailsTest, ASecondUltraStateLeavesNoFoxfiresBehind) {
    begin("ninetails", 20);
    for (int i = 0; i < 2; ++i, run(1)) hero->controller->ultimate();
    // Three and not six: the second Ultra must not add its foxfires to those of the first.
    EXPECT_EQ(findAll<foxfireScript>().count(), 3);
    hero->die();
    step();
    EXPECT_FALSE(find<foxfireScript>());
}
