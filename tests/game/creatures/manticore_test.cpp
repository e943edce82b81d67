/*
 * Checks the manticore's stinger, which shoots out and must come back to its place, and its
 * bubble, which can be ridden and bursts into a cloud. Positions and magic are sampled while an
 * attack runs, so the times between a press and a check are part of what is tested.
 */
#include "game/creatures/manticore/manticore.h"

#include "game/creatures/duel_test.h"
#include "game/creatures/manticore/miasma.h"

namespace game {
namespace {

using Manticore = DuelTest;
using ManticoreAtLevel = LevelledDuelTest;
INSTANTIATE_TEST_SUITE_P(, ManticoreAtLevel, LevelledDuelTest::levels());

TEST_P(ManticoreAtLevel, TheStingerReachesFartherWithPowerAndComesHome) {
    beginAtLevel("manticore", 50);
    hero->setPosition({150, 0.8f});  // far out, where positions are coarse
    run(0.5f);
    const Ref<manticoreCTRL> manticore = hero->get<manticoreCTRL>();
    const Vec2 home = manticore->getStingerPos();
    tap(Action::Attack);
    float reach = 0;
    // Takes the farthest point over 40 frames, measured from the body: 8 at level 0 and 12.8 at
    // level 3.
    for (int i = 0; i < 40; ++i, step()) reach = std::max(reach, manticore->getStingerPos().x - hero->position().x);
    EXPECT_NEAR(reach, 8 + 1.6f * level(), 0.1f);
    EXPECT_LT(distance(manticore->getStingerPos(), home), 0.05f);
    EXPECT_EQ(hero->Getstate(), FighterState::Idle);
    EXPECT_FALSE(hero->freezedirection);
}

TEST_P(ManticoreAtLevel, StingsARivalNearOrFarOnEitherSide) {
    beginAtLevel("manticore", 50);
    // The last gap stays half a unit inside the full reach, 7.5 of 8 at level 0.
    for (const float gap : {2.f, -4.f, 7.5f + 1.6f * level()}) {
        hero->setDirection(static_cast<int>(sign(gap)));
        // rivalGetsHurt compares with full health, so the damage of the sting before has to be
        // undone first.
        rival->setHP(fullHealth);
        rival->setPosition(hero->position() + Vec2{gap, 0});
        tap(Action::Attack);
        EXPECT_TRUE(rivalGetsHurt(0.5f)) << gap;
        run(4);
    }
}

TEST_F(Manticore, AHitDuringTheStingStillBringsTheTailHome) {
    begin("manticore", 50);
    tap(Action::Attack);
    run(0.1f);
    hero->hurt(1, 0, false, 1);
    run(1);
    EXPECT_LT(distance(hero->get<manticoreCTRL>()->getStingerPos(), hero->position()), 2);
    tap(Action::Attack);
    EXPECT_EQ(hero->Getstate(), FighterState::Attack);
}

TEST_P(ManticoreAtLevel, TheBubbleBurstsOnTheRivalIntoOneCloud) {
    beginAtLevel("manticore", 10);
    tap(Action::Ability);
    // Magic is not taken with the press: it is still full here and 80 lower 0.4 seconds later.
    EXPECT_EQ(hero->getMana(), playerscript::maxMANA);
    run(0.4f);
    EXPECT_NEAR(hero->getMana(), 20, 1);
    EXPECT_FALSE(hero->get<manticoreCTRL>()->ridingbubble);
    const Ref<miasmaCloudScript> cloud = awaitA<miasmaCloudScript>();
    ASSERT_TRUE(cloud);
    EXPECT_GT(cloud->position().x, 6);
    run(3);
    EXPECT_LT(rival->getHP(), fullHealth - 1);
    run(2);
    EXPECT_FALSE(find<miasmaCloudScript>());
}

TEST_F(Manticore, ABubbleBurstsOnceAndALostOneIsFree) {
    begin("manticore", 50);
    tap(Action::Ability);
    const Ref<miasmaBubbleScript> bubble = find<miasmaBubbleScript>();
    // Both hits come before the next frame and must make one cloud between them. The bubble is
    // lost before its price is taken.
    bubble->hurt({.damage = 5});
    bubble->hurt({.damage = 5});
    run(0.5f);
    EXPECT_EQ(findAll<miasmaCloudScript>().count(), 1);
    EXPECT_EQ(hero->getMana(), playerscript::maxMANA);
    EXPECT_EQ(hero->Getstate(), FighterState::Idle);
}

TEST_F(Manticore, RidesAndSteersItsBubbleUnharmedUntilItStings) {
    begin("manticore", -50);
    hold(Action::Ability);
    run(0.5f);
    steer(0, -1);
    run(1.5f);
    const Ref<miasmaBubbleScript> bubble = find<miasmaBubbleScript>();
    ASSERT_TRUE(bubble);
    EXPECT_LT(distance(hero->position(), bubble->position()), 0.3f);
    EXPECT_GT(hero->position().y, 5);
    EXPECT_TRUE(hero->GetInvincible());

    steer(0, 0);
    // The ability button is still held, so it is the sting that ends the ride.
    tap(Action::Attack);
    EXPECT_FALSE(bubble);
    EXPECT_TRUE(find<miasmaCloudScript>());
    run(3);
    EXPECT_FALSE(hero->GetInvincible());
    EXPECT_TRUE(hero->getGrounded());
}

}  // namespace
}  // namespace game
