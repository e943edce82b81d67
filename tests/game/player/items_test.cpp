/*
 * Puts two players into a running match and checks what carried, thrown, placed and spawned things
 * do to them. Each test calls begin() first, since it restarts the world, waits for the match to
 * start and only then fetches the players that the tests use. Items reach the thrower through
 * give() and leave through the real controls, while strike() sends a blow straight to a box.
 */
#include "engine/input/controls.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/player/items/block.h"
#include "game/player/items/bomb.h"
#include "game/player/items/item_bubble.h"
#include "game/player/pickup.h"
#include "game/shared/line_up.h"
#include "game/stages/forest/bust_plant.h"
#include "support/world_test.h"

namespace game {
namespace {

/// Two Dragons on the floor, the thrower 16 units left of the victim and facing it.
class ItemsTest : public WorldTest {
public:
    void begin(const char* scene = "Arena") {
        restart();
        LineUp{.seats = {{}, {}}}.apply();
        world->openScene(scene);
        ASSERT_TRUE(runUntil([] { return GMscript::mainInstance()->getmatchon(); }, 8));
        thrower = GMscript::mainInstance()->getPlayer(0)->get<playerscript>();
        victim = GMscript::mainInstance()->getPlayer(1)->get<playerscript>();
        thrower->setPosition({-17, -9});
        victim->setPosition({-1, -9});
        thrower->setDirection(1);
        run(2);
    }
    // The pickup appears 1.4 above the thrower's position and gets three frames to be taken, as
    // callers read getItemCarried() straight after.
    void give(const std::string& item) {
        place("items/pickups/" + item, thrower->position() + Vec2{0, 1.4f});
        step(3);
    }
    void pressThrow() {
        service<Controls>().setButton(0, Action::Throw, true);
        step();
        service<Controls>().setButton(0, Action::Throw, false);
    }
    static void strike(Ref<Object> box, float damage = 1) {
        box->send(&Hurtable::hurt, Hit{.damage = damage, .hitterSide = 1});
    }

    Ref<playerscript> thrower;
    Ref<playerscript> victim;
};

TEST_F(ItemsTest, EachItemIsCarriedThrownAndDoesItsWork) {
    struct Case {
        const char* name;
        float damage;
        float reach = 16;
    };
    // The order matters: an entry's index is the number that getItemCarried() must return, from
    // chestnut at 0 to melon at 15.
    const List<Case> items{{"chestnut", 1},  {"fire_bomb", 1},    {"ice_bomb", 0},  {"thunder_jar", 1},
                           {"honey_pot", 0}, {"gust_pouch", 0.5}, {"time_bomb", 0}, {"dark_bomb", 2},
                           {"anvil", 2, 11}, {"mine", 1},         {"apple", 0},     {"pear", 0},
                           {"orange", 0},    {"banana", 0},       {"grapes", 0},    {"melon", 0}};
    for (int item = 0; item < items.count(); ++item) {
        SCOPED_TRACE(items[item].name);
        begin();
        find<OneWayPlatform>()->destroyObject();
        victim->setPosition(thrower->position() + Vec2{items[item].reach, 0});
        give(items[item].name);
        ASSERT_EQ(thrower->getItemCarried(), item);
        pressThrow();
        EXPECT_EQ(thrower->getItemCarried(), noItem);
        // The result goes unchecked because harmless items never end this wait early: gust_pouch
        // stops it at 4.5 HP, apple uses up both seconds.
        runUntil([&] { return victim->getHP() < 5; }, 2);
        EXPECT_EQ(victim->getHP(), 5 - items[item].damage);
        EXPECT_EQ(victim->getMustWiggle(), item == code(BombKind::Ice));
        EXPECT_EQ(thrower->getHP(), 5);
        run(7);
        EXPECT_FALSE(find<itemExplosionScript>());
        EXPECT_FALSE(findTagged("fruit"));
    }
}

TEST_F(ItemsTest, AMineWaitsForAnEnemyAndGoesOffOnce) {
    begin();
    const Ref<Object> mine = place("items/thrown/mine", {10, -8});
    mine->get<bombItemScript>()->setPlayer(0, thrower->getteam(), Color::white);
    run(1);
    // The owner stands 1 unit from the mine for five seconds without setting it off.
    thrower->setPosition({11, -9});
    run(5);
    ASSERT_TRUE(mine);
    victim->setPosition({8, -9});
    // Long enough for the mine to go off, short enough for its explosion to be there still and
    // counted.
    run(0.3f);
    EXPECT_FALSE(mine);
    EXPECT_EQ(findAll<itemExplosionScript>().count(), 1);
    EXPECT_EQ(victim->getHP(), 4);
    EXPECT_EQ(thrower->getHP(), 5);
}

TEST_F(ItemsTest, ASecondShieldRestartsTheTimeAndLeavesNoInvincibilityBehind) {
    begin();
    give("shield");
    run(5);
    give("shield");
    // This is 12.5 seconds after the first shield but 7.5 after the second. One shield is over
    // within 8.5 seconds, so only a restarted time still protects here.
    run(7.5f);
    EXPECT_TRUE(thrower->GetInvincible());
    run(1);
    EXPECT_FALSE(thrower->GetInvincible());
    EXPECT_FALSE(thrower->myshield);
}

TEST_F(ItemsTest, ABlockBreaksOnlyWhenRipeAndDropsOnce) {
    begin();
    const Ref<Object> block = place("items/boxes/block", {10, -9});
    run(3.4f);
    strike(block);
    run(0.4f);
    ASSERT_TRUE(block);
    strike(block);
    // Ripe by 3.8 seconds but not at 3.4, the block takes two blows in one frame and still drops
    // one pickup.
    strike(block);
    step();
    EXPECT_FALSE(block);
    EXPECT_EQ(findAll<collCryAppearScript>().count(), 1);
}

TEST_F(ItemsTest, StarsComeThroughTheCeilingAndBreakOnceLanded) {
    for (const char* name : {"items/boxes/small_star", "items/boxes/big_star"}) {
        SCOPED_TRACE(name);
        begin("Scene5");
        const Ref<Object> star = place(name, {0, 32});
        step(5);
        // High up, the star survives the same blow of 10 that breaks it after landing.
        strike(star, 10);
        run(8);
        ASSERT_TRUE(star);
        EXPECT_LT(star->position().y, 23);
        strike(star, 10);
        step();
        EXPECT_FALSE(star);
    }
}

TEST_F(ItemsTest, TheSpawnerFillsEachPointOfASmallStageOnce) {
    begin("Scene1s");
    // Keeps damage to the idle players from deciding anything during the 64 seconds that follow.
    thrower->takeNoDamage = victim->takeNoDamage = true;
    run(4);
    EXPECT_TRUE(findAll<dblockscript>().empty());
    run(60);
    EXPECT_EQ(findAll<dblockscript>().count(), 6);
    EXPECT_EQ(findAll<bustplantParentScript>().count(), 1);
}

}  // namespace
}  // namespace game
