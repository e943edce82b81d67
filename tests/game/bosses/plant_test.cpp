/*
 * Plays the plant fight in its real arena: the gate that wakes the plant, swallowing and spitting,
 * the root, the bulbs, and the nest and hidden area on the way there. The fixture finds gate,
 * plant and root before each test, and the tests that need the plant awake call wake, which puts
 * both fighters in the clearing. Blows are short-lived fireballs of the hero's. Many checks count
 * single frames, and strike itself uses three of them.
 */
#include <set>

#include "game/bosses/plant/bulbs.h"
#include "game/bosses/plant/hidden_area.h"
#include "game/bosses/plant/nest.h"
#include "game/match/camera.h"
#include "game/player/hitbox.h"
#include "plant_arena_test.h"

namespace game {
namespace {

TEST_F(PlantArenaTest, TheGateShutsOnlyOnceEveryFighterIsInside) {
    put(hero, {4, -8});
    step(3);
    EXPECT_EQ(gate->getplayersinzone(), 1);
    // Leaving takes the fighter off the count again, so one who walks in and out cannot shut the
    // gate alone.
    put(hero, {-15, -8});
    step(3);
    EXPECT_EQ(gate->getplayersinzone(), 0);
    EXPECT_FALSE(plant->object()->isActive());

    const Ref<Object> shut = named("gate");
    const float gateHeight = shut->position().y;
    put(hero, {4, -8});
    step(3);
    EXPECT_FALSE(plant->object()->isActive());
    put(rival, {28, -8});
    step(3);
    EXPECT_TRUE(plant->object()->isActive());
    EXPECT_FLOAT_EQ(shut->position().x, gate->position().x - 9);
    EXPECT_FLOAT_EQ(shut->position().y, gateHeight);
    // The trigger switches itself off once it has shut the gate, so later comings and goings no
    // longer matter.
    EXPECT_FALSE(gate->isEnabled());
}

TEST_F(PlantArenaTest, TheGateCountsContactsSoAFighterWithTwoCollidersCountsTwice) {
    const Ref<Object> second = make("{layer: Player, components: {CircleCollider: {radius: 0.2, trigger: true}}}");
    // As a child of the hero the second collider enters together with the first. The two contacts
    // reach the number needed, and the plant wakes without the rival being sent in.
    second->setParent(hero->object());
    second->setLocalPosition({0, 0});
    put(hero, {4, -8});
    step(3);
    EXPECT_EQ(gate->getplayersinzone(), 2);
    EXPECT_TRUE(plant->object()->isActive());
}

TEST_F(PlantArenaTest, ItSwallowsEachFighterOnceAndSpitsThemOutAfterFiveBlows) {
    wake();
    put(hero, {16, 1});
    step(3);
    ASSERT_TRUE(plant->checkswallowed(hero->object()));
    EXPECT_NEAR(hero->position().x, plantPlace.x, 0.1f);
    EXPECT_EQ(plant->getspitHP(), 5);

    // Touching it again while held moves nobody.
    put(hero, {16, 12});
    step(3);
    put(hero, {13, 1});
    step(2);
    // A fighter who is already swallowed is not pulled to the middle a second time: it stays at x
    // = 13 instead of going back to 16.
    EXPECT_NEAR(hero->position().x, 13, 0.1f);

    // An invincible fighter touches the plant without being swallowed.
    rival->beinvincible(2);
    put(rival, {19, 1});
    step(2);
    EXPECT_FALSE(plant->checkswallowed(rival->object()));

    // Each blow takes 1 from spitHP, so four leave 1 of the 5. The fifth frees the hero from the
    // plant and hands it over to the spit location, which from then on drags it.
    for (int blow = 0; blow < 4; ++blow) strike(plantPlace + Vec2{-3, 0});
    EXPECT_EQ(plant->getspitHP(), 1);
    EXPECT_FALSE(hero->isdragged());
    strike(plantPlace + Vec2{-3, 0});
    EXPECT_FALSE(plant->checkswallowed(hero->object()));
    EXPECT_TRUE(hero->isdragged());
    EXPECT_EQ(hero->getDragger(), named("spit_location"));
}

TEST_F(PlantArenaTest, ABlowSquashesThePlantAndItsShapeComesBack) {
    wake();
    const Vec2 resting = plant->object()->scale();
    strike(plantPlace + Vec2{-3, 0});
    // With the three frames of strike this is 8 frames after the blow, when the plant is narrower
    // and taller than at rest. After 20 more the scale must equal the old one exactly, so no
    // squash may leave a remainder.
    step(5);
    EXPECT_LT(plant->object()->scale().x, resting.x - 0.2f);
    EXPECT_GT(plant->object()->scale().y, resting.y + 0.2f);
    step(20);
    EXPECT_EQ(plant->object()->scale(), resting);
}

TEST_F(PlantArenaTest, TheRootComesOnceAndABlowSendsItBackForAWhile) {
    // It comes from the right, from below or from the left, by chance: each side is seen under some seed.
    std::set<rootScript::Side> sides;
    // Stops as soon as all three sides have been seen. 30 seeds are the limit, and the check after
    // the loop fails if a side is still missing.
    for (std::uint64_t seed = 1; seed <= 30 && sides.size() < 3; ++seed) {
        restart(seed);
        // The restart replaces the world, so gate, plant, root and fighters have to be found anew.
        SetUp();
        wake();
        // It has counted the frame in which it woke.
        step(plant->getrootspawnCD() - 1);
        EXPECT_FALSE(root->object()->isActive());
        step();
        ASSERT_TRUE(root->object()->isActive());
        EXPECT_EQ(root->getstate(), rootScript::State::RollingIn);
        // The root starts 25 to either side of the plant or 9 below it. It rolls about 0.02 a
        // frame, so the tolerance of 0.05 allows for the frame in which it appeared.
        const Vec2 offset = root->position() - plantPlace;
        sides.insert(root->getdirection());
        switch (root->getdirection()) {
            case rootScript::Side::Right: EXPECT_NEAR(offset.x, 25, 0.05f); break;
            case rootScript::Side::Below: EXPECT_NEAR(offset.y, -9, 0.05f); break;
            case rootScript::Side::Left: EXPECT_NEAR(offset.x, -25, 0.05f); break;
        }
    }
    EXPECT_EQ(sides.size(), 3u);
    const Vec2 from = root->position();

    step(100);
    EXPECT_EQ(root->getstate(), rootScript::State::InPlace);
    // About 2 units in a hundred frames.
    EXPECT_NEAR(distance(root->position(), from), 2, 0.05f);
    step(600);
    EXPECT_EQ(root->getstate(), rootScript::State::InPlace);
    // The countdown rests at 0 while a root is in place, so no second one follows during these 600
    // frames.
    EXPECT_EQ(plant->getrootspawnCD(), 0);

    strike(root->position());
    EXPECT_EQ(plant->health(), 14);
    EXPECT_EQ(root->getstate(), rootScript::State::RollingOut);
    // A root on its way out takes no more damage for the plant: health stays at 14 after the
    // second blow.
    strike(root->position());
    EXPECT_EQ(plant->health(), 14);
    ASSERT_TRUE(runUntil([&] { return !root->object()->isActive(); }, 3));
    EXPECT_TRUE(runUntil([&] { return root->object()->isActive(); }, 4.2f));
    EXPECT_EQ(root->getstate(), rootScript::State::RollingIn);
}

TEST_F(PlantArenaTest, SapBulbsGrowOnTheFirstTwoSpotsAndSporeBulbsOnTheRest) {
    wake();
    ASSERT_TRUE(runUntil(
        [&] {
            for (int spot = 0; spot < bossplantScript::spotCount; ++spot)
                if (!plant->bulbAt(spot)) return false;
            return true;
        },
        60));
    for (int spot = 0; spot < bossplantScript::spotCount; ++spot) {
        SCOPED_TRACE(spot);
        const Ref<Object> bulb = plant->bulbAt(spot);
        EXPECT_EQ(bulb->name(), spot < bossplantScript::sapSpots ? "sapBulb" : "sporeBulb");
        EXPECT_EQ(bulb->position(), named(fmt::format("spot{}", spot))->position());
    }

    // A popped bulb's spot is grown again, at the pace for two.
    plant->bulbAt(3)->destroy();
    step();
    EXPECT_TRUE(runUntil([&] { return plant->bulbAt(3); }, 6.1f));
}

TEST_F(PlantArenaTest, WithNobodyFollowedBulbsComeAtTheSlowestPaceAndNothingIsShot) {
    const Ref<camerascript> camera = find<camerascript>();
    wake();
    camera->RemovePlayer(hero->object());
    camera->RemovePlayer(rival->object());
    ASSERT_EQ(camera->Getnbplayers(), 0);
    // Runs out the countdown begun while both were followed. The new one is set with nobody
    // followed and reads the full 600 frames, or 12 seconds.
    step(plant->getbulbspawnCD());
    EXPECT_EQ(plant->getbulbspawnCD(), 600);

    // 40 seconds hold three countdowns of 12, which end after 12, 24 and 36 seconds, hence at
    // least 3 bulbs.
    run(40);
    int bulbs = 0;
    for (int spot = 0; spot < bossplantScript::spotCount; ++spot) {
        if (!plant->bulbAt(spot)) continue;
        ++bulbs;
        for (const Ref<bulbenemyscript>& turret : plant->bulbAt(spot)->getAllInChildren<bulbenemyscript>())
            EXPECT_FALSE(turret->getLastShot());
    }
    EXPECT_GE(bulbs, 3);
    EXPECT_FALSE(hero->isdragged() || rival->isdragged());
}

TEST_F(PlantArenaTest, ANestKeepsItsRoomFullAndRefillsAtTheNextMark) {
    const Ref<scr_enemynest> nest = named("nest")->get<scr_enemynest>();
    const auto alive = [&] {
        int count = 0;
        // The list can still hold references to enemies that are gone, so only the live ones are
        // counted.
        for (const Ref<Object>& enemy : nest->enemies()) count += enemy ? 1 : 0;
        return count;
    };
    put(hero, {-30, -8});
    ASSERT_TRUE(runUntil([&] { return nest->isactivated(); }, 1));
    EXPECT_TRUE(named("nest_gate_left")->isActive());
    EXPECT_TRUE(named("nest_gate_right")->isActive());
    EXPECT_FALSE(named("nest_scout"));
    // Takes the hero out of the nest once it is awake; the nest goes on hatching without it.
    put(hero, {-15, -8});
    step();
    ASSERT_EQ(alive(), 1);

    // The first hatched in the frame it woke, the next 150 frames later.
    step(148);
    EXPECT_EQ(alive(), 1);
    step();
    EXPECT_EQ(alive(), 2);
    step(160);
    EXPECT_EQ(alive(), 2);
    nest->enemies()[0]->destroy();
    step();
    ASSERT_EQ(alive(), 1);
    // The last mark came 10 frames after the second hatched, with no room.
    step(138);
    EXPECT_EQ(alive(), 1);
    step();
    EXPECT_EQ(alive(), 2);
}

TEST_F(PlantArenaTest, ANestBrokenByFourBlowsTakesItsGatesWithIt) {
    // Asleep, so that nothing it hatched takes the blows.
    const Ref<Object> nest = named("nest");
    ASSERT_TRUE(named("nest_gate_left"));
    // Three blows leave 1 HP, and the fourth destroys the nest together with both gates.
    for (int blow = 0; blow < 3; ++blow) strike(nest->position() + Vec2{0, 1});
    EXPECT_EQ(nest->get<scr_enemynest>()->getHP(), 1);
    strike(nest->position() + Vec2{0, 1});
    EXPECT_FALSE(nest);
    EXPECT_FALSE(named("nest_gate_left"));
    EXPECT_FALSE(named("nest_gate_right"));
}

TEST_F(PlantArenaTest, AHiddenAreaStaysOpenUntilTheLastFighterLeaves) {
    const Ref<scr_hiddenArea> cover = named("nook_cover")->get<scr_hiddenArea>();
    const Ref<Sprite> leaves = cover->get<Sprite>();
    put(hero, {-41, 11});
    put(rival, {-38, 11});
    // A step each frame, the first in the frame in which they came in.
    ASSERT_TRUE(runUntil([&] { return cover->getrevealed() == 2; }, 1));
    EXPECT_FLOAT_EQ(leaves->color.a, 0.9f);
    // The leaves lose 0.1 a frame: 0.9 in the first, 0.1 after these eight, and exactly 0 in the
    // next, with no rounding error left over.
    step(8);
    EXPECT_GT(leaves->color.a, 0);
    step();
    EXPECT_EQ(leaves->color.a, 0);

    put(hero, {-15, -8});
    ASSERT_TRUE(runUntil([&] { return cover->getrevealed() == 1; }, 1));
    // One fighter is still inside, so the leaves must not begin to come back.
    step(20);
    EXPECT_EQ(leaves->color.a, 0);

    put(rival, {-12, -8});
    ASSERT_TRUE(runUntil([&] { return cover->getrevealed() == 0; }, 1));
    // Fading in mirrors fading out: nine frames in all bring the leaves to about 0.9, and the
    // tenth to exactly 1.
    step(8);
    EXPECT_LT(leaves->color.a, 1);
    step();
    EXPECT_EQ(leaves->color.a, 1);
}

}  // namespace
}  // namespace game
