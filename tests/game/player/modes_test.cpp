/*
 * Puts one fighter at a time into a special condition, such as prison, a boss entrance or a blob,
 * and checks both the condition and the way out of it. Each test calls stand() first and then acts
 * on the hero directly.
 */
#include "game/player/fighter_fixture.h"

namespace game {

using FighterModes = FighterTest;

TEST_F(FighterModes, APrisonerIsHelplessAndSafeAndLaterIgnoresHazards) {
    stand();
    hero->setPosition({0, 10});
    hero->setInPrison();
    steer(1, 0);
    // This blow would kill if it counted: the same strike ends the hero in the last lines of the
    // test.
    strike("damage: 1");
    run(3);
    EXPECT_EQ(hero->position().x, 0);
    EXPECT_GT(hero->position().y, 4);

    steer(0, 0);
    hero->breakFreeFromPrison();
    run(1.5f);
    EXPECT_TRUE(hero->getGrounded());
    // The immunity covers hazards alone, so 30 damage does nothing here while a plain strike of 1
    // still kills.
    hitboxAt(hero->position(), "damage: 30", "hazard");
    step(5);
    EXPECT_FALSE(hero->isDead());
    strike("damage: 1");
    EXPECT_TRUE(hero->isDead());
}

TEST_F(FighterModes, AFreedBabyFleesUntilItSeesItsParentNearby) {
    stand(GameMode::Babysitting);
    const Ref<Object> wall = make("{layer: Ground, position: [2, 2], components: {BoxCollider: {size: [0.5, 4]}}}");
    const Ref<playerscript> baby = place("creatures/dragon/fighter", {4, 3})->get<playerscript>();
    baby->setIsBaby(true);
    baby->startup(101, 0, Color::white, GameMode::Deathmatch);
    baby->settypeofctrl(ControlType::Baby, 5);
    baby->setBabyParent(0, hero->object());
    run(0.3f);
    // The baby now goes by the number given to setBabyParent(), not by the 101 from startup().
    EXPECT_EQ(baby->Getpnumber(), 0);
    EXPECT_EQ(baby->scale().y, 2);

    baby->babyBreakFree();
    baby->restart(&playerscript::parentProximityCalming);
    EXPECT_NEAR(baby->babyFearSource.y, 1, 0.05f);
    run(1.2f);
    EXPECT_TRUE(baby->getBabyIsUnavailable());
    // Being near is not enough: 1.2 seconds behind the wall calmed nothing, yet 0.2 seconds
    // without it do.
    wall->destroy();
    run(0.2f);
    EXPECT_FALSE(baby->getBabyIsUnavailable());

    baby->hurt(1, 0, false, noSlot);
    EXPECT_EQ(baby->getHP(), 4);
    EXPECT_TRUE(baby->getBabyIsFleeing());
}

TEST_F(FighterModes, TheBossEntranceIsUndoneWhenPlayBegins) {
    stand();
    hero->setBossSpriteLayer(true);
    EXPECT_EQ(hero->mysprite->order, 35);
    EXPECT_FALSE(hero->coll1->isEnabled());
    hero->setBossSpriteLayer(false);
    EXPECT_EQ(hero->mysprite->order, 10);
    EXPECT_EQ(hero->mysprite->masking, Masking::None);
    run(0.2f);
    EXPECT_TRUE(hero->getGrounded());
}

TEST_F(FighterModes, ABlobCarriesTheHeroAndThenClingsToItsCorpse) {
    stand();
    const Ref<Object> blob =
        make("{position: [5, 9], components: {Body: {gravityScale: 0}, CircleCollider: {radius: 0.5}}}");
    hero->setBlob(true, blob);
    step(2);
    EXPECT_EQ(hero->position(), blob->position());
    hero->die();
    run(1);
    // The blob has no gravity, so its closeness to a body that sank from 9 to below 5 shows that
    // it now follows the hero.
    EXPECT_LT(hero->position().y, 5);
    EXPECT_LT(distance(hero->position(), blob->position()), 0.5f);
}

}  // namespace game
