/*
 * Plays short scenes with the dangers of each stage and checks whom they hurt, throw, slow or
 * spare. A test opens a stage with begin() or places a single object, puts the fighters by hand,
 * lets game time pass with run, step, await or runUntil, and then reads health, position or flags.
 * Objects are held by Ref, which turns false once the object is gone, so a test can follow one
 * until it disappears. Tests that try several stages or settings call restart() before each.
 */
#include "game/player/hitbox.h"
#include "game/stages/forest/bust_plant.h"
#include "game/stages/thunder/lightning.h"
#include "game/stages/thunder/thunder_cloud.h"
#include "game/stages/volcano/ball.h"
#include "game/stages/volcano/lump.h"
#include "stage_test.h"

namespace game {
namespace {

using HazardTest = StageTest;

TEST_F(HazardTest, BrambleHurts) {
    begin("Scene1s");
    put(hero, named("bramble1")->position() + Vec2{1.2f, 0});
    EXPECT_TRUE(heroGetsHurt(0.2f));
}

TEST_F(HazardTest, ABurstPlantThrowsItsFighterAndGrowsBack) {
    begin("Scene1s");
    const Ref<Object> pod = named("burst_plant1")->findChild("pod");
    put(hero, pod->position() + Vec2{0, 3});
    ASSERT_TRUE(await("burst_spot", 2));
    EXPECT_TRUE(heroRisesAbove(pod->position().y + 6, 1));
    // Moved away so that the fighter is not on the pod while it grows back.
    put(hero, {0, -9});
    EXPECT_FALSE(pod->get<Collider>()->isEnabled());
    run(4);
    EXPECT_TRUE(pod->get<Collider>()->isEnabled());
    EXPECT_EQ(pod->scale(), Vec2(1, 1));
}

// Of the four blows two count, which uses up the 2 HP: the first comes before the plant is grown,
// and the third in the same moment as the second.
TEST_F(HazardTest, ABustPlantTakesHitsOnlyWhenGrownAndNotTwiceAtOnce) {
    const Ref<Object> plant = place("items/boxes/plant");
    plant->get<bustplantParentScript>()->setHP(2);
    const auto head = plant->getInChildren<bustplantScript>();
    const Hit blow{.damage = 1, .hitterSide = 1};
    run(3.8f);
    head->hurt(blow);
    run(0.4f);
    head->hurt(blow);
    head->hurt(blow);
    EXPECT_NEAR(head->angle(), 24, 1.1f);
    run(0.3f);
    // Still there after one counted blow; the next one finishes it.
    ASSERT_TRUE(plant);
    head->hurt(blow);
    step();
    EXPECT_FALSE(plant);
}

TEST_F(HazardTest, AStormStrikesFiveTimesWhereItWarned) {
    begin("Scene2");
    // Both must last through the whole storm, as a fighter's defeat could end the match first.
    rival->takeNoDamage = hero->takeNoDamage = true;
    for (int strike = 0; strike < 5; ++strike) {
        const Ref<Object> warning = await("warning", strike == 0 ? 23 : 3);
        ASSERT_TRUE(warning) << strike;
        const Vec2 target = warning->position();
        const Ref<Object> bolt = await("bolt", 0.6f);
        ASSERT_TRUE(bolt);
        // Holds the bounds from the last step in which the bolt existed, when it has its full
        // reach.
        Bounds reach;
        while (bolt) reach = bolt->get<Sprite>()->bounds(), step();
        EXPECT_NEAR(reach.center().x, target.x, 0.01f);
        EXPECT_NEAR(reach.min.y, target.y, 0.1f);
    }
    // The later warnings each came within 3 seconds, so 5 without one show that the storm is over.
    EXPECT_FALSE(await("warning", 5));
}

TEST_F(HazardTest, ABoltHurtsOnce) {
    begin("Scene2");
    put(hero, {0, -9.2f});
    place("stages/thunder/bolt", {0, -7})->get<lightningScript>()->setmaxsize(2.2f);
    run(1);
    // After a full second beside the bolt, just one hit of 1.5 is missing.
    EXPECT_FLOAT_EQ(hero->getHP(), hero->maxHP - 1.5f);
}

TEST_F(HazardTest, ABoltOverNothingIsThirtyLongAndFlashesUnlessFlashesAreOff) {
    for (const bool flashesOff : {false, true}) {
        restart();
        settings().epilepsyoff = flashesOff;
        // So high up the bolt meets nothing, and its length is its own limit.
        const Ref<Object> cloud = place("stages/thunder/storm_cloud", {0, 100});
        step();
        cloud->get<thundercloudScript>()->thunderize();
        const Ref<Object> bolt = await("bolt", 3);
        ASSERT_TRUE(bolt);
        float length = 0;
        // A set keeps each value once, so the comparison below shows exactly which strengths
        // occurred, however many steps each lasted.
        std::set<float> flashes;
        for (; bolt; step()) {
            length = bolt->get<Sprite>()->bounds().size().y;
            flashes.insert(bolt->get<Sprite>()->flashAmount);
        }
        EXPECT_NEAR(length, 30, 0.1f);
        const std::set<float> expected = flashesOff ? std::set<float>{0} : std::set<float>{0.5f, 0.8f};
        EXPECT_EQ(flashes, expected) << flashesOff;
    }
}

TEST_F(HazardTest, ThePitThrowsFightersOutAndEruptsClearOfTheCeiling) {
    for (const char* scene : {"Scene3", "Scene3s"}) {
        restart();
        begin(scene);
        put(hero, {0, -13});
        EXPECT_TRUE(heroRisesAbove(-9, 1)) << scene;
        put(hero, {-20 + 1.5f, -9});

        ASSERT_TRUE(runUntil([] { return find<iceBallScript>(); }, 11));
        const auto ball = find<iceBallScript>();
        run(1.3f);
        EXPECT_GE(findAll<iceBallScript>().count(), 3);
        // The upward speed is used up at the top of the flight, so the height checked next is the
        // greatest the ball reaches; a ceiling in its way would have stopped it lower.
        ASSERT_TRUE(runUntil([&] { return ball->get<Body>()->velocity().y <= 0; }, 2));
        EXPECT_GT(ball->position().y, 8);
        EXPECT_TRUE(runUntil([] { return find<snowAsheParticle>(); }, 4));
    }
}

TEST_F(HazardTest, LumpsMergeHurtWhenFastAndCrumble) {
    const auto lump = place("stages/volcano/snow")->get<snowAsheParticle>();
    const float size = lump->scale().x;
    place("stages/volcano/snow", {0.3f, 0});
    step(3);
    ASSERT_EQ(findAll<snowAsheParticle>().count(), 1);
    // Looked up again, as either of the two may be the one that is left.
    const auto merged = find<snowAsheParticle>();
    EXPECT_FLOAT_EQ(merged->scale().x, size * 1.25f);
    // At rest a lump does no damage; the speed given below is what makes it hurt.
    EXPECT_EQ(merged->get<PPROJscript>()->getdmg(), 0);

    merged->get<Body>()->setVelocity({20, 0});
    step();
    // Measured by the size of one lump before merging: a size of 1 would give 0.25.
    EXPECT_FLOAT_EQ(merged->get<PPROJscript>()->getdmg(), size / 4);

    merged->hurt({.damage = 1, .hitterSide = {}});
    step();
    ASSERT_TRUE(merged);
    merged->hurt({.damage = 1, .hitterSide = {}});
    step();
    EXPECT_FALSE(merged);
}

TEST_F(HazardTest, GoldRainsOnTheOpenFloorButNotUnderShelter) {
    begin("Scene4");
    put(hero, {-7, 14});
    put(rival, {12, -9});
    EXPECT_TRUE(heroGetsHurt(14));
    // The rival stood in the same rain until the hero was hit, so only the shelter explains the
    // full health.
    EXPECT_EQ(rival->getHP(), rival->maxHP);
}

TEST_F(HazardTest, TheCameraFramesTheGoldCloudOnlyOverTheStageAndOnlyIfAllowed) {
    for (const bool fightersOnly : {true, false}) {
        restart();
        cameraStaysOnFighters = fightersOnly;
        begin("Scene4s");
        put(hero, {-13, -9});
        put(rival, {13, -9});
        hero->takeNoDamage = rival->takeNoDamage = true;
        // Looks up camera and cloud at every call, since both move.
        const auto framesCloud = [&] { return Camera::main()->view().contains(named("gold_cloud")->position()); };
        run(6);
        EXPECT_EQ(framesCloud(), !fightersOnly);
        run(9);
        // The fighters stand at -13 and 13, so a camera that has let go of the cloud is back near
        // their middle, 0.
        EXPECT_LT(std::abs(Camera::main()->position().x), 2);
    }
}

TEST_F(HazardTest, QuicksandSlowsOnlyThoseInIt) {
    begin("Scene4s");
    put(hero, {0, -11});
    step(3);
    EXPECT_TRUE(hero->getquicksand() && hero->getIsWaterslow());
    put(hero, {12, -9});
    step(3);
    EXPECT_FALSE(hero->getquicksand() || hero->getIsWaterslow());
}

// A boss wades through hazards unhurt, so no hit throws it out of a pit as one throws the others: even in the
// shape of the weakest flyer it has to get out by itself.
TEST_F(HazardTest, ABossGetsOutOfThePitsThatHoldTheOthers) {
    for (const std::string_view scene : {"Scene1", "Scene4"}) {
        restart();
        // The first seat stays empty and the boss takes the second, hence fighter 1 and player 1
        // below.
        LineUp{.mode = GameMode::Boss, .seats = {{}, {Creature::Manticore}}}.apply();
        world->openScene(scene);
        ASSERT_TRUE(runUntil([] { return GMscript::mainInstance()->getmatchon(); }, 20)) << scene;
        const Ref<playerscript> boss = GMscript::mainInstance()->getFighter(1);
        put(boss, {0, -11});
        // Time to sink in, so that the boss has to climb out from within the pit.
        run(2);
        bool isOut = false;
        // At most 20 jumps with 0.2 seconds after each, about 4 seconds in all; the height is
        // watched between jumps so that a brief rise counts too.
        for (int flap = 0; flap < 20 && !isOut; ++flap) {
            tap(1, Action::Jump);
            isOut = runUntil([&] { return boss->position().y > -7; }, 0.2f);
        }
        EXPECT_TRUE(isOut) << scene;
    }
}

TEST_F(HazardTest, AnAsteroidHurtsByItsSpeed) {
    for (const float speed : {5.f, 20.f}) {
        restart();
        begin("Scene5");
        put(hero, {-12, -9.2f});
        place("stages/space/asteroid", {-15, -8.8f})->get<Body>()->setVelocity({speed, 0});
        // The asteroid starts 3 units away, which the slow one covers in 0.6 seconds at speed 5,
        // so it gets to the hero as well.
        run(0.6f);
        // Speed 20 costs 2 health, while 5 is below the threshold and costs nothing.
        EXPECT_NEAR(hero->maxHP - hero->getHP(), speed > 6 ? speed / 10 : 0, 0.1f) << speed;
    }
}

TEST_F(HazardTest, AFighterStandsUnderAPlanetAndFallsAgainBeyondItsField) {
    begin("Scene5");
    const Vec2 planet = named("planet1")->position();
    put(hero, planet - Vec2{0, 4.2f});
    run(2);
    EXPECT_NEAR(distance(hero->position(), planet), 3.25f, 0.2f);
    // Below the planet its pull points up, so the fighter stands upside down.
    EXPECT_NEAR(hero->angle(), 180, 10);
    put(hero, {-12, -7});
    run(1);
    EXPECT_EQ(hero->angle(), 0);
    EXPECT_LT(hero->position().y, -9);
}

TEST_F(HazardTest, TheWarpZoneLeadsToTheRoof) {
    begin("Scene5");
    put(hero, {0, -10});
    EXPECT_TRUE(heroRisesAbove(20, 2));
}

TEST_F(HazardTest, OnlyCrossingTheSurfaceIsADive) {
    begin("Scene6");
    const auto placeAndAsk = [&](Vec2 position) {
        put(hero, position);
        step(6);
        return hero->getIsWaterslow();
    };
    EXPECT_TRUE(placeAndAsk({0, -11}));
    // Straight from the water into the air: the slowing must end although the fighter was moved
    // and did not swim out.
    EXPECT_FALSE(placeAndAsk({0, 12}));

    hero->setCollidersEnabled(false);
    // Switching the colliders off and on breaks and renews contacts in mid-air, which must not
    // pass for a dive.
    EXPECT_FALSE(placeAndAsk({0, 12}));
    hero->setCollidersEnabled(true);
    EXPECT_FALSE(placeAndAsk({0, 12}));

    // Carried under with its colliders off.
    hero->setCollidersEnabled(false);
    // The answer is not checked while the colliders are off; what counts is that the water is
    // noticed once they are on again.
    placeAndAsk({0, -10});
    hero->setCollidersEnabled(true);
    EXPECT_TRUE(placeAndAsk({0, -10}));
}

TEST_F(HazardTest, TheWaveCrossesTheStageAndThrowsWhoeverItMeets) {
    begin("Scene6");
    put(hero, {0, 0});
    const Ref<Object> wave = await("wave", 8);
    ASSERT_TRUE(wave);
    // The wave may come from either side, so the checks use the sign of its starting point.
    const float from = wave->position().x;
    ASSERT_TRUE(runUntil([&] { return hero->mystate == FighterState::Stunned; }, 3));
    step(5);
    // A negative product means that the fighter flies away from the side the wave came from.
    EXPECT_LT(hero->rb->velocity().x * from, 0);
    float to = from;
    for (; wave; step()) to = wave->position().x;
    // A wave that starts on the right, at a positive x, must be last seen near -31.3.
    EXPECT_NEAR(to, -sign(from) * 31.3f, 0.1f);
}

}  // namespace
}  // namespace game
