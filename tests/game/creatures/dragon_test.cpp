/*
 * Checks the dragon's glide, its fireballs and its tornado by pressing buttons in a duel and
 * reading what appears in the world. A fireball is awaited with awaitA, since it need not be there
 * in the frame of the press. Its Ref reads as false once the object is gone, which the tests use
 * to see it end.
 */
#include "game/creatures/dragon/dragon.h"

#include "game/creatures/dragon/fireball.h"
#include "game/creatures/dragon/tornado.h"
#include "game/creatures/duel_test.h"
#include "game/effects/effect.h"

namespace game {
namespace {

using Dragon = DuelTest;
using DragonAtLevel = LevelledDuelTest;
INSTANTIATE_TEST_SUITE_P(, DragonAtLevel, LevelledDuelTest::levels());

TEST_F(Dragon, GlidesWhileJumpIsHeld) {
    begin("dragon", 50);
    hold(Action::Jump);
    run(1.5f);
    EXPECT_EQ(hero->anim->state(), code(Pose::Glide));
    EXPECT_GT(hero->rb->velocity().y, -2);
    hold(Action::Jump, false);
    run(0.2f);
    EXPECT_EQ(hero->anim->state(), code(Pose::Fall));
    EXPECT_LT(hero->rb->velocity().y, -4);
}

TEST_P(DragonAtLevel, AFullChargeIsBiggerSlowerAndHurtsMore) {
    beginAtLevel("dragon", 6);
    hold(Action::Attack);
    run(1);
    hold(Action::Attack, false);
    const Ref<s_fireball> fireball = awaitA<s_fireball>();
    ASSERT_TRUE(fireball);
    // Power is 2 at level 0 and 5 at level 3, which gives speeds of 10 and 4 and damage of about
    // 1.4 and 3.5, below the rival's full health of 5.
    const float power = 2 + level();
    EXPECT_FLOAT_EQ(fireball->scale().y, power);
    EXPECT_NEAR(length(fireball->get<Body>()->velocity()), 20 / power, 0.01f);
    ASSERT_TRUE(rivalGetsHurt());
    EXPECT_NEAR(fullHealth - rival->getHP(), 0.7f * power, 0.1f * power);
    EXPECT_EQ(hero->getHP(), fullHealth);
}

TEST_F(Dragon, AFireballBurstsAsWideAsItsHeightTimesItsPowerAndAsTallAsTheBurstIs) {
    begin("dragon", 6);
    const float burstHeight = Template::named("creatures/dragon/burst").scale().y;
    for (const float power : {1.f, 2.f}) {
        hold(Action::Attack);
        // At level 0 a touch of the button gives a power of 1, and a full second a power of 2.
        run(power == 1 ? 0.02f : 1);
        hold(Action::Attack, false);
        Ref<s_fireball> fireball = awaitA<s_fireball>();
        ASSERT_TRUE(fireball);
        float height = 0;
        while (fireball) {
            // Keeps the height from the last frame in which the fireball was there, since it
            // cannot be read once the burst has replaced it.
            height = fireball->scale().y;
            step();
        }
        step(2);
        const List<Ref<effectsScript>> bursts = findAll<effectsScript>();
        ASSERT_EQ(bursts.count(), 1);
        const Ref<Object> burst = bursts[0]->object();
        EXPECT_FLOAT_EQ(burst->scale().x, height * power);
        EXPECT_FLOAT_EQ(burst->scale().y, burstHeight);
        EXPECT_TRUE(runUntil([&] { return !burst; }, 1));
        run(1);
    }
}

TEST_F(Dragon, ATappedFireballFollowsTheStickWeakensAndCoolsDown) {
    // A negative gap puts the rival behind the dragon, out of the shot's way.
    begin("dragon", -50);
    steer(0, -1);
    tap(Action::Attack);
    const Ref<s_fireball> fireball = awaitA<s_fireball>();
    ASSERT_TRUE(fireball);
    EXPECT_NEAR(angleOf(fireball->get<Body>()->velocity()), 26.5f, 1);
    EXPECT_TRUE(fireball->get<PPROJscript>()->knockback);
    run(0.3f);
    // Comes during the cooldown, so there is still a single fireball half a second later.
    tap(Action::Attack);
    run(0.5f);
    EXPECT_EQ(findAll<s_fireball>().count(), 1);
    EXPECT_FALSE(fireball->get<PPROJscript>()->knockback);
    run(1.3f);
    EXPECT_FALSE(fireball);
}

TEST_F(Dragon, AHitOrDeathEndsTheChargeAndFreesThePicture) {
    begin("dragon", 50);
    // The hit of 1 leaves the dragon alive and the 30 kills it, so the deadly one has to come
    // last.
    for (const float damage : {1.f, 30.f}) {
        hold(Action::Attack);
        run(0.5f);
        // Charging switches the animator off, so whatever ends the charge has to switch it on
        // again.
        ASSERT_FALSE(hero->anim->isEnabled());
        hero->hurt(damage, 0, false, 1);
        step(2);
        EXPECT_TRUE(hero->anim->isEnabled());
        hold(Action::Attack, false);
        EXPECT_FALSE(awaitA<s_fireball>(1.5f));
    }
}

TEST_F(Dragon, AnUltraFireballBurstsIntoEightThatDoNotSplit) {
    begin("dragon", 10);
    hero->controller->ultimate();
    tap(Action::Attack);
    ASSERT_TRUE(rivalGetsHurt());
    const List<Ref<s_fireball>> fragments = findAll<s_fireball>();
    ASSERT_EQ(fragments.count(), 8);
    EXPECT_EQ(fragments[7]->get<PPROJscript>()->getPlayer(), 0);
    run(2.2f);
    EXPECT_FALSE(find<s_fireball>());
}

TEST_F(Dragon, FragmentsRiseFromWhereAnUltraFireballMeetsTheGround) {
    begin("dragon", 50);
    hero->controller->ultimate();
    steer(0, 1);
    tap(Action::Attack);
    run(0.9f);
    // The press launches one fireball, so three can only come from its burst.
    EXPECT_GE(findAll<s_fireball>().count(), 3);
}

TEST_P(DragonAtLevel, TheTornadoCostsEightyRecoilsAndHurts) {
    beginAtLevel("dragon", 10);
    tap(Action::Ability);
    const Ref<tornadoParentScript> tornado = find<tornadoParentScript>();
    ASSERT_TRUE(tornado);
    EXPECT_NEAR(hero->getMana(), 20, 1);
    EXPECT_TRUE(rivalGetsHurt());
    run(1);
    EXPECT_LT(hero->position().x, -3);
    EXPECT_EQ(hero->Getfacing(), 1);
    tap(Action::Ability);
    EXPECT_EQ(findAll<tornadoParentScript>().count(), 1);
    run(3);
    EXPECT_FALSE(tornado);
}

TEST_F(Dragon, TheTornadoSendsAFireballBack) {
    begin("dragon", 30);
    tap(Action::Ability);
    run(1.5f);
    // The rival shoots to the left, towards the tornado, and the only fireball in play is its own.
    steer(-1, 0, 1);
    tap(Action::Attack, 1);
    const Ref<s_fireball> fireball = awaitA<s_fireball>();
    steer(0, 0, 1);
    // The tornado hands the shot to slot 0, so it can then hurt the rival that fired it.
    ASSERT_TRUE(runUntil([&] { return fireball && fireball->get<PPROJscript>()->getPlayer() == 0; }, 1));
    EXPECT_GT(fireball->object()->up().x, 0.9f);
    EXPECT_TRUE(rivalGetsHurt());
}

}  // namespace
}  // namespace game
