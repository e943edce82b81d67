/*
 * Makes the Kraken perform a chosen attack and checks what it does to the two fighters and that
 * the boss comes to rest again. provoke starts the scene, waits for the first idle moment, sets
 * testAttack and returns as the attack begins; the tests then move fighters into or out of reach.
 */
#include "game/bosses/kraken/kraken.h"

#include "../stages/stage_test.h"

namespace game {
namespace {

class KrakenTest : public StageTest {
public:
    using Attack = enemy_BOSS_Kraken::Attack;
    using State = enemy_BOSS_Kraken::State;

    /// Returns as that attack begins.
    void provoke(Attack attack) {
        begin("BossFightKraken");
        boss = find<enemy_BOSS_Kraken>();
        ASSERT_TRUE(becomes(State::Idle, 30));
        boss->testAttack = attack;
        // Relies on the order of State, in which the attacking states come after Idle.
        ASSERT_TRUE(runUntil([&] { return boss->mystate > State::Idle; }, 4));
    }
    bool becomes(State state, float seconds) {
        return runUntil([&] { return boss->mystate == state; }, seconds);
    }

    Ref<enemy_BOSS_Kraken> boss;
};

TEST_F(KrakenTest, AGrabLiftsAFighterAndSlamsItDown) {
    provoke(Attack::Grab);
    // Takes the rival high up and far aside, so that the hero is the one who gets caught.
    put(rival, {19, 20});
    ASSERT_TRUE(runUntil([&] { return hero->isdragged(); }, 10));
    const float health = hero->getHP();
    EXPECT_TRUE(heroRisesAbove(5, 3));
    ASSERT_TRUE(heroGetsHurt(7));
    EXPECT_FLOAT_EQ(health - hero->getHP(), 3);
    EXPECT_LT(hero->position().y, 0);
    EXPECT_FALSE(hero->isdragged());
}

TEST_F(KrakenTest, AFighterThatWigglesFreeIsNotSlammed) {
    provoke(Attack::Grab);
    ASSERT_TRUE(runUntil([&] { return hero->isdragged(); }, 10));
    const float health = hero->getHP();
    while (hero->getMustWiggle()) hero->wiggle(0), step(2);
    run(8);
    // The slam costs exactly 3, as the test above shows, so any smaller loss means that it did not
    // land.
    EXPECT_GT(hero->getHP(), health - 3);
}

TEST_F(KrakenTest, NoCatchZoneStaysOnAfterItsTargetHasDied) {
    provoke(Attack::Grab);
    step(5);
    hero->die();
    rival->die();
    ASSERT_TRUE(becomes(State::Idle, 2));
    for (const auto& zone : findAll<enemy_catch_handler>()) EXPECT_FALSE(zone->get<Collider>()->isEnabled());
}

TEST_F(KrakenTest, AStabLevelsWithAFighterAndHitsIt) {
    provoke(Attack::Stab);
    run(1.5f);
    EXPECT_NEAR(boss->position().y, hero->position().y, 1);
    EXPECT_TRUE(heroGetsHurt(6));
    EXPECT_TRUE(becomes(State::Idle, 6));
}

TEST_F(KrakenTest, AStabAtNobodyKeepsItsHeightAndEnds) {
    provoke(Attack::Stab);
    ASSERT_TRUE(becomes(State::Idle, 10));
    const float height = boss->position().y;
    hero->takeNoDamage = rival->takeNoDamage = true;
    ASSERT_TRUE(runUntil(
        [&] {
            // Both are put back each time the condition is asked, or they would fall into reach
            // before the stab begins. With nobody to level with, the boss has to end at the height
            // it started from.
            put(hero, {-31, 20});
            put(rival, {-31, 17});
            return boss->mystate == State::Stabbing;
        },
        2));
    EXPECT_TRUE(becomes(State::Idle, 10));
    EXPECT_NEAR(boss->position().y, height, 0.5f);
}

TEST_F(KrakenTest, TheVortexSucksInOnlyThoseInTheWater) {
    provoke(Attack::Vortex);
    put(hero, {-5, 4});
    // Height decides: the hero at y = 4 is dragged from x = -5 to beyond -15, while the rival at y
    // = 15 stays within 1 of its place.
    put(rival, {6, 15});
    EXPECT_TRUE(heroGetsHurt(4));
    EXPECT_LT(hero->position().x, -15);
    EXPECT_NEAR(rival->position().x, 6, 1);
}

TEST_F(KrakenTest, ItKeepsAttacking) {
    begin("BossFightKraken");
    boss = find<enemy_BOSS_Kraken>();
    hero->takeNoDamage = rival->takeNoDamage = true;
    for (int attack = 0; attack < 8; ++attack) {
        ASSERT_TRUE(runUntil([&] { return boss->mystate > State::Idle; }, 30));
        ASSERT_TRUE(becomes(State::Idle, 25));
    }
}

}  // namespace
}  // namespace game
