/*
 * Checks the gauges of a fighter: health, magic, the points that lead to the ultra state, and the
 * bar that poop fills. Most tests stand a lone hero on a floor, empty its magic or set its health,
 * and feed it pickups or points directly. Settings are changed before stand(), so that the hero
 * starts with them.
 */
#include "game/match/director.h"
#include "game/player/fighter_fixture.h"
#include "game/shared/line_up.h"

namespace game {

class FighterGauges : public FighterTest {
public:
    // Puts the pickup right on the hero and gives it two steps to be taken. The reference turns
    // empty when the object is destroyed, which proves that it was used up.
    void collect(std::string_view pickup) {
        const Ref<Object> placed = place(fmt::format("player/pickups/{}", pickup), hero->position());
        step(2);
        EXPECT_FALSE(placed) << pickup;
    }
};

TEST_F(FighterGauges, EachPickupFillsItsGauge) {
    struct Case {
        const char* pickup;
        float health;
        float magic;
        int points;
    };
    // Ten health leaves room for the largest gain, from 1 to 6. The crystals add up to 1 + 2 + 3 +
    // 5 = 11 points, so a threshold of 20 keeps the ultra state, which would refill the magic,
    // from starting midway.
    settings().maxhealth = 10;
    settings().ultlock = 20;
    stand();
    for (const Case& test : {Case{"crystal", 0, 0, 1},
                             {"crystal2", 0, 0, 2},
                             {"crystal3", 0, 0, 3},
                             {"crystal5", 0, 0, 5},
                             {"health", 1, 0, 0},
                             {"health3", 3, 0, 0},
                             {"health5", 5, 0, 0},
                             {"magic", 0, 40, 0},
                             {"magic80", 0, 80, 0},
                             {"magic100", 0, 100, 0}}) {
        hero->setHP(1);
        hero->changeMANA(-100);
        const int pointsBefore = hero->upgcryscount;
        collect(test.pickup);
        EXPECT_EQ(hero->getHP(), 1 + test.health) << test.pickup;
        // Magic also returns by itself at 5 a second, so the two steps may add about 0.2.
        EXPECT_NEAR(hero->getMana(), test.magic, 1) << test.pickup;
        EXPECT_EQ(hero->upgcryscount - pointsBefore, test.points) << test.pickup;
    }
}

TEST_F(FighterGauges, MagicReturnsAtFiveASecond) {
    stand();
    hero->changeMANA(-100);
    run(4);
    EXPECT_EQ(hero->getMana(), 20);
}

TEST_F(FighterGauges, OfTwoFightersOnlyOneGetsACrystal) {
    begin("dragon", 1.5f);
    // The crystal lies midway between the two, within reach of both, so their points together must
    // come to 1.
    place("player/pickups/crystal", {0.75f, 1});
    step(5);
    EXPECT_EQ(hero->upgcryscount + rival->upgcryscount, 1);
}

TEST_F(FighterGauges, AFullGaugeStartsTheUltraStateAndLaterPointsAreKept) {
    stand();
    hero->changeMANA(-100);
    // The state starts at 3 points: 2 are not enough, and one more starts it and fills the magic.
    // The crystal taken during the state is not lost; it is the single point left after the state
    // has ended.
    collect("crystal2");
    EXPECT_FALSE(hero->isulting);
    collect("crystal");
    EXPECT_TRUE(hero->controller->isUlting);
    EXPECT_EQ(hero->controller->poweruplvl, 3);
    EXPECT_EQ(hero->getMana(), 100);

    collect("crystal");
    run(15);
    EXPECT_FALSE(hero->isulting);
    EXPECT_EQ(hero->upgcryscount, 1);
}

TEST_F(FighterGauges, PointsUnlockTheAbilityUnlessItIsDisabled) {
    struct Case {
        int ultlock;
        int abilitylock;
        int points;
        bool isLocked;
        bool isUlting;
    };
    // An `ultlock` of 0 switches the ultra state off, as 9 points do not start it. An
    // `abilitylock` of 7 disables the ability, as 9 points do not unlock it even in the ultra
    // state; with 4, the ability is locked at 3 points and open at 9.
    for (const Case& test : {Case{3, 2, 1, true, false},
                             {3, 2, 3, false, true},
                             {0, 4, 3, true, false},
                             {0, 4, 9, false, false},
                             {0, 7, 9, true, false},
                             {3, 7, 9, true, true}}) {
        restart();
        settings().ultlock = test.ultlock;
        settings().abilitylock = test.abilitylock;
        stand();
        hero->changeULT(test.points);
        EXPECT_EQ(hero->isulting, test.isUlting) << test.ultlock << ' ' << test.abilitylock;
        tap(Action::Ability);
        run(0.5f);
        // Using the ability costs magic, so a full gauge half a second later means that it was
        // refused.
        EXPECT_EQ(hero->getMana() == 100, test.isLocked) << test.ultlock << ' ' << test.abilitylock;
    }
}

TEST_F(FighterGauges, PoopFillsTheHealthBarUntilTheFighterDies) {
    LineUp{.mode = GameMode::Vuzezozevavi, .seats = {{}, {}}, .teams = {}}.apply();
    loadScene("Arena");
    run(3);
    hero = GMscript::mainInstance()->getFighter(0);
    hero->hitByPoop(6, {}, Color::white);
    hero->hitByPoop(6, {}, Color::white);
    EXPECT_EQ(hero->bars.myhpslider->value(), 6) << "the second fell on an invincible fighter";
    EXPECT_FALSE(hero->isDead());
    run(0.3f);
    // The bar counts up in this mode. The first hit brought it to 6, and 4 more reach the 10 at
    // which the fighter dies.
    hero->hitByPoop(4, {}, Color::white);
    EXPECT_TRUE(hero->isDead());
}

}  // namespace game
