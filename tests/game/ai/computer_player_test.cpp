/*
 * Plays short matches between a computer player, the hero, and a rival that does nothing, and
 * judges the hero by what it targets, spends or reaches within a time limit. Most tests go through
 * beginMatch, which applies the line-up, loads the arena, fills hero and rival and returns once
 * the match is on. They then place walls, items or hazards and step the world until a condition
 * holds. Two tests start from other helpers of the fixture and question the path finder and the
 * scout zone directly.
 */
#include "game/ai/computer_player.h"

#include "game/ai/scout_zones.h"
#include "game/match/director.h"
#include "game/player/fighter_fixture.h"
#include "game/shared/line_up.h"

namespace game {

/// A computer player of level 5, the hero, against a Dragon that stands still, in a walled arena whose floor is at
/// y = -10 and which has a one-way platform at (0, -6).
class ComputerPlayerTest : public FighterTest {
public:
    /// Returns as play begins.
    void beginMatch(Creature creature, Vec2 heroPosition, Vec2 rivalPosition) {
        // The line-up has to be applied before the scene loads, since the fighters fetched three
        // steps later come from it. Seat order gives the indices: the hero is fighter 0 and the
        // rival fighter 1.
        LineUp{.seats = {{creature, 5}, {Creature::Dragon, {}}}, .teams = {}}.apply();
        loadScene("Arena");
        step(3);
        const Ref<GMscript> director = GMscript::mainInstance();
        hero = director->getFighter(0);
        rival = director->getFighter(1);
        hero->setPosition(heroPosition);
        rival->setPosition(rivalPosition);
        // ASSERT_TRUE returns from the function it stands in, so a helper that uses it has to
        // return void.
        ASSERT_TRUE(runUntil([&] { return director->getmatchon(); }, 5));
    }
    void buildWall(Vec2 center, Vec2 size) {
        // Doubled braces are fmt's escape for a literal brace, while the single pairs take the
        // four numbers.
        make(fmt::format("{{layer: Ground, position: [{}, {}], components: {{BoxCollider: {{size: [{}, {}]}}}}}}",
                         center.x, center.y, size.x, size.y));
    }
};

class EachCreature : public ComputerPlayerTest, public testing::WithParamInterface<int> {
public:
    Creature creature() const { return static_cast<Creature>(GetParam()); }
};
// Range leaves out its upper end, so the parameters run from 0 to creatureCount - 1 and are cast
// straight to Creature. A new creature is covered as soon as the count includes it.
INSTANTIATE_TEST_SUITE_P(ComputerPlayer, EachCreature, testing::Range(0, creatureCount));

TEST_P(EachCreature, HuntsDownAnEnemyBehindAWall) {
    beginMatch(creature(), {-16, -9}, {16, -9});
    // Spans x from 7 to 9 and y from -10 to -6, so it stands on the floor between the hero at -16
    // and the rival at 16.
    buildWall({8, -8}, {2, 4});
    EXPECT_TRUE(rivalGetsHurt(30));
}

TEST_P(EachCreature, ClimbsATierForACrystal) {
    beginMatch(creature(), {-12, -9}, {16, -9});
    rival->toggleinvincible(true);
    // With x frozen the crystal can only move up or down, so it stays over the platform and the
    // hero has to climb to it.
    place("player/pickups/crystal", {0, -5})->get<Body>()->freezeX = true;
    EXPECT_TRUE(runUntil([&] { return hero->upgcryscount > 0; }, 20));
}

TEST_F(ComputerPlayerTest, NeverPicksAWeakSpotOfNoWeightBesideARival) {
    // The spot at x = -10 is 6 away from the hero and the rival at x = 6 is 10 away, so a choice
    // by distance alone would take the spot.
    beginMatch(Creature::Dragon, {-4, -9}, {6, -9});
    rival->toggleinvincible(true);
    const Ref<Object> spot = make(
        "{layer: Enemy, position: [-10, -9], components: {CircleCollider: {radius: 0.5, trigger: true}, "
        "dmgPPROJscript: {}, enemyDamageSpotScript: {enemyType: 0}}}");
    int rivalChosen = 0;
    for (int frame = 0; frame < 1500; ++frame, step()) {
        EXPECT_NE(hero->ai->AI_attackTarget, spot);
        rivalChosen += hero->ai->AI_attackTarget == rival->object();
    }
    // Without this count the test would also pass for a hero that never targets anything.
    EXPECT_GT(rivalChosen, 0);
}

TEST_F(ComputerPlayerTest, DropsThroughADriftOfSandForWhatLiesBelow) {
    beginMatch(Creature::Dragon, {-18, -2}, {16, -9});
    rival->toggleinvincible(true);
    // The drift fills the gap between two ledges, as on the large ruins.
    buildWall({-17.5f, -3.25f}, {7, 0.5f});
    // The ledges reach from -21 to -14 and from -10 to -3 with their tops at y = -3, which leaves
    // a gap 4 wide around x = -12. The sand hangs in it and the box lies on the floor below.
    buildWall({-6.5f, -3.25f}, {7, 0.5f});
    place("stages/desert/hanging_sand", {-12, -3.6f});
    const Ref<Object> box = place("items/boxes/block", {-12, -9.2f});
    // It needs whatever the box holds.
    hero->myHP = 1;
    hero->myMANA = 0;
    ASSERT_TRUE(runUntil([&] { return hero->ai->AI_objectiveTarget == box; }, 3));
    EXPECT_TRUE(runUntil([&] { return hero->position().y < -7; }, 10));
}

TEST_F(ComputerPlayerTest, ArachneSpinsAFrostWebAtANearEnemy) {
    beginMatch(Creature::Arachne, {8, -9}, {16, -9});
    // The spent mana stands as proof of the web; the web itself is not looked for.
    EXPECT_TRUE(runUntil([&] { return hero->getMana() < playerscript::maxMANA; }, 5));
}

TEST_F(ComputerPlayerTest, ADragonGetsOffTheBoxThatItWantsToBreak) {
    // It often changes its mind by chance, so one seed would prove nothing.
    for (int seed = 1; seed <= 12; ++seed) {
        restart(seed);
        beginMatch(Creature::Dragon, {-16, -9}, {16, -9});
        rival->toggleinvincible(true);
        const Ref<Object> box = place("items/boxes/block", {-16, -9.2f});
        const Vec2 onTop{-16.3f, -7.65f};
        // It needs whatever the box holds.
        hero->myHP = 1;
        hero->myMANA = 0;
        // The condition also acts: each time it is asked it puts the hero back on the box, so the
        // hero cannot wander off before it has chosen the box and a target point within 2 of where
        // it stands. Once it holds, nothing pins the hero any more.
        const auto holdUntilItWantsTheBox = [&] {
            hero->setPosition(onTop);
            hero->stopvelocity();
            return hero->ai->AI_objectiveTarget == box && distance(hero->ai->AI_targetpos, onTop) < 2;
        };
        ASSERT_TRUE(runUntil(holdUntilItWantsTheBox, 5));
        EXPECT_TRUE(runUntil([&] { return distance(hero->position(), onTop) > 1; }, 8)) << seed;
    }
}

TEST_F(ComputerPlayerTest, WantsHealthOnlyWhenBelowHalf) {
    beginMatch(Creature::Dragon, {-12, -9}, {16, -9});
    const Ref<Object> heart = place("player/pickups/health", {-12, 5});
    // Kinematic, the heart stays in the air. Otherwise it would drop onto the hero, who stands at
    // the same x, and be picked up.
    heart->get<Body>()->kinematic = true;
    const auto wantsIt = [&] { return hero->ai->AI_objectiveTarget == heart; };
    EXPECT_FALSE(runUntil(wantsIt, 2));
    hero->setHP(2);
    EXPECT_TRUE(runUntil(wantsIt, 2));
}

TEST_F(ComputerPlayerTest, WigglesOutOfAFreeze) {
    beginMatch(Creature::Dragon, {-12, -9}, {16, -9});
    run(1);
    hero->FreezeStun(Color::clear, 10);
    // Makes sure that the freeze took hold, or the next check would pass at once.
    ASSERT_TRUE(isStunned());
    EXPECT_TRUE(runUntil([&] { return !isStunned(); }, 2));
}

TEST_F(ComputerPlayerTest, GivesUpADetourThatEndsBehindAWall) {
    beginMatch(Creature::Dragon, {-12, -9}, {16, -9});
    const Ref<Object> hazard = make(
        "{layer: hazard, position: [0, -5], components: {BoxCollider: {size: [100, 1], trigger: true}, "
        "PPROJscript: {}}}");
    hero->Setnewsy(30);
    ASSERT_TRUE(runUntil([&] { return hero->ai->gonnaHitHazard; }, 2));
    // With the hazard gone nothing is left to avoid, so the flag can only clear because the hero
    // drops its detour.
    hazard->destroy();
    EXPECT_TRUE(runUntil([&] { return !hero->ai->gonnaHitHazard; }, 3.1f));
}

TEST_F(ComputerPlayerTest, WalksOnAfterAPause) {
    beginMatch(Creature::Dragon, {-18, -9}, {18, -9});
    ASSERT_TRUE(runUntil([&] { return hero->controller->hspeed == 1; }, 3));
    hero->setPaused(true);
    hero->setPaused(false);
    EXPECT_TRUE(runUntil([&] { return hero->controller->hspeed != 0; }, 0.1f));
}

TEST_F(ComputerPlayerTest, FindsAWayRoundAWallAndSidestepsDangers) {
    stand();
    // The wall covers x from 3 to 5 and y from 0 to 6, so a way to (9, 1) has to pass above 6, and
    // the first leg of it must be free.
    buildWall({4, 3}, {2, 6});
    const Vec2 detour = hero->ai->AIfindPath({9, 1});
    EXPECT_GT(detour.y, 6);
    EXPECT_FALSE(hero->ai->firstObstacle(hero->position(), detour));

    const Vec2 here = hero->position();
    // The second case puts the danger exactly on the hero, where there is no direction away from
    // it. Both cases must end 3 straight up.
    for (const auto& [danger, escape] : {std::pair{Vec2{-2, 0}, Vec2{0, 3}}, {{0, 0}, {0, 3}}}) {
        hero->ai->AI_listofdangers = {here + danger};
        EXPECT_LT(distance(hero->ai->AImoveAwayFromDangers(), here + escape), 0.01f);
    }
}

TEST_F(ComputerPlayerTest, TheScoutZoneListsOnlyLivingFoes) {
    begin("dragon", 5);
    const Ref<AIscoutzone> zone = place("player/computer/scout_zone")->get<AIscoutzone>();
    zone->setplayerAndteam(0);
    // A hitbox that belongs to the hero is no danger to it, so only the one without an owner may
    // be listed.
    hitboxAt({0, 9}, "")->get<PPROJscript>()->setPlayer(hero);
    const Ref<Object> threat = hitboxAt({0, 12}, "");
    step();
    EXPECT_EQ(zone->getListOfObjects(AIscoutzone::Sighting::Danger), List<Ref<Object>>{threat});
    EXPECT_EQ(zone->getListOfObjects(AIscoutzone::Sighting::Enemy), List<Ref<Object>>{rival->object()});

    rival->die();
    threat->translate({0, 50});
    step();
    EXPECT_TRUE(zone->getListOfObjects(AIscoutzone::Sighting::Enemy).empty());
    EXPECT_TRUE(zone->getListOfObjects(AIscoutzone::Sighting::Danger).empty());
}

}  // namespace game
