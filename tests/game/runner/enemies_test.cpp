/*
 * Builds shipped enemies from their resource names, hits them or lets time pass, and checks the
 * state, velocity, score and objects that follow. Tests on the plain fixture run an enemy in an
 * otherwise bare world, the swallower's fixture adds a started fighter, and the run fixture opens
 * the whole run scene for what depends on the director. Nothing moves between calls: a test
 * advances the world with step, run or runUntil, so a check straight after a hit sees only what
 * the hit did at once. Counts of objects span the whole world, which is why many tests take a
 * baseline first and compare differences.
 */
#include "engine/services/services.h"
#include "game/effects/pieces.h"
#include "game/match/director.h"
#include "game/match/modes/enemy_base.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"
#include "game/player/items/explosion.h"
#include "game/runner/enemies/suction_zone.h"
#include "game/runner/run_scene_test.h"
#include "game/runner/runner_director.h"
#include "game/stages/thunder/lightning.h"
#include "support/world_test.h"

using namespace game;

namespace {

/// The runner's enemies on a wide floor whose top is at y = 0, with no run around them.
class EnemyTest : public WorldTest {
public:
    // The box is 2 high and centred at -1, so it spans y from -2 to 0; 400 wide, it reaches 200 to
    // either side.
    void floor() { make("{layer: Ground, position: [0, -1], components: {BoxCollider: {size: [400, 2]}}}"); }

    /// A shipped enemy, or one that extends it with `overrides`, after its first frame.
    Ref<enemyscript> enemy(std::string_view kind, Vec2 position, std::string_view overrides = "") {
        // Without overrides the resource is placed as it is. With them, a small document that
        // extends it is written out, the doubled braces being fmt's escape for single ones. The
        // overrides go in as further top-level keys, so they must be complete "key: value" text
        // without outer braces.
        const Ref<Object> made = overrides.empty()
                                     ? place(fmt::format("runner/enemies/{}/enemy", kind), position)
                                     : make(fmt::format("{{extends: runner/enemies/{}/enemy, position: [{}, {}], {}}}",
                                                        kind, position.x, position.y, overrides));
        // The enemy has lived one frame before a test sees it, so every time measured afterwards
        // starts one frame into its life.
        step();
        return made->get<enemyscript>();
    }
    /// Something on the player layer that senses and is sensed, as a fighter's root is.
    Ref<Object> stranger(Vec2 position) {
        // Kinematic, so that it neither falls nor is pushed and stays at the distance a test gave
        // it; a trigger, so that it overlaps without blocking.
        return make(
            fmt::format("{{layer: Player, position: [{}, {}], components: {{Body: {{kinematic: true}}, "
                        "CircleCollider: {{radius: 0.3, trigger: true}}}}}}",
                        position.x, position.y));
    }
    static int vibrations() { return serviceRequests().vibrations; }
    template <class T>
    static int count() {
        // The cast makes the count signed, so that a difference of two counts can go below zero
        // instead of wrapping round.
        return static_cast<int>(findAll<T>().size());
    }
};

TEST_F(EnemyTest, AHitShakesTheDeviceAndLeavesAQuarterSecondOfInvincibility) {
    // Without gravity and with no floor, the hits are the only thing that moves it. Three hit
    // points let both counted hits land without a kill.
    const Ref<enemyscript> base =
        enemy("common", {0, 0}, "components: {Body: {gravityScale: 0}, enemyscript: {maxHP: 3}}");
    const int before = vibrations();

    // A hit of no damage must not open the invincibility either: the next one follows in the same
    // frame and has to count.
    base->hurt({.damage = 0});
    EXPECT_EQ(base->getHP(), 3);
    EXPECT_EQ(vibrations(), before);

    base->hurt({.damage = 1});
    EXPECT_EQ(base->GetState(), EnemyState::Hit);
    EXPECT_EQ(base->getHP(), 2);
    EXPECT_EQ(vibrations(), before + 1);
    EXPECT_GT(base->getBody()->velocity().x, 10);  // thrown forward, whichever side hit it

    // Still inside the quarter second, so the hit costs nothing and does not shake the device.
    run(0.1f);
    base->hurt({.damage = 1});
    EXPECT_EQ(base->getHP(), 2);
    EXPECT_EQ(vibrations(), before + 1);

    // The 0.1 s already run and up to 0.2 s more take in the quarter second. The hit after it
    // counts again, from 2 to 1.
    EXPECT_TRUE(runUntil([&] { return base->GetState() == EnemyState::Idle; }, 0.2f));
    EXPECT_EQ(base->object()->angle(), 0);
    base->hurt({.damage = 1});
    EXPECT_EQ(base->getHP(), 1);
}

TEST_F(EnemyTest, AnInactiveEnemyWakesUpAfterItsFirstHit) {
    const Ref<enemyscript> base =
        enemy("common", {0, 0}, "components: {Body: {gravityScale: 0}, enemyscript: {maxHP: 2, dontusestate: true}}");
    EXPECT_EQ(base->GetState(), EnemyState::Inactive);
    base->hurt({.damage = 1});
    EXPECT_EQ(base->GetState(), EnemyState::Hit);
    // Just past the quarter second of a hit. The enemy ends up Idle, not back in the Inactive
    // state that it started from.
    run(0.26f);
    EXPECT_EQ(base->GetState(), EnemyState::Idle);
}

TEST_F(EnemyTest, AKnockBackThrowsThenStunsThenFrees) {
    const Ref<enemyscript> base = enemy("common", {0, 0}, "components: {Body: {gravityScale: 0}}");
    base->getknockedback(1);
    step();
    EXPECT_EQ(base->GetState(), EnemyState::Hit);
    EXPECT_FLOAT_EQ(base->getBody()->velocity().x, 30);
    // Had this second call counted, it would have turned the throw round or begun its time anew,
    // and the stun would not be there at step 13.
    base->getknockedback(-1);  // ignored while it flies
    // The throw is over by step 13 (1 + 12). The velocity is checked one step after the state, and
    // the stun has ended by step 38 (13 + 1 + 24).
    step(12);
    EXPECT_EQ(base->GetState(), EnemyState::Stunned);
    step();
    EXPECT_EQ(base->getBody()->velocity(), Vec2(0, 0));
    step(24);
    EXPECT_EQ(base->GetState(), EnemyState::Idle);
}

TEST_F(EnemyTest, AKillThrowsTheBodyAndBreaksItIntoTwelveWedgesAndItsLoosePictures) {
    const Ref<enemyscript> base = enemy("flyer", {0, 0});
    // Kept apart from the component so that the test can ask later whether the object still
    // exists: a Ref to a removed object tests false.
    const Ref<Object> flyer = base->object();
    base->hurt({.damage = 1, .hitterSide = -1});
    EXPECT_EQ(base->GetState(), EnemyState::Dead);
    // The colliders go off within the call that kills, before any step, so the thrown body can
    // touch nothing more.
    for (const Ref<Collider>& collider : flyer->getAllInChildren<Collider>()) EXPECT_FALSE(collider->isEnabled());
    base->hurt({.damage = 1});  // nothing more
    // The body is whole at 0.25 s and broken by 0.35 s, so the break falls between the two checks.
    run(0.25f);
    EXPECT_TRUE(flyer);
    EXPECT_EQ(count<deadBossPieceScript>(), 0);

    run(0.1f);
    EXPECT_FALSE(flyer);
    // The wedges are bone pieces too, so the next check takes them off the total: 13 bone pieces
    // less 12 wedges leaves the one wing.
    EXPECT_EQ(count<deadBossPieceScript>(), 12);
    // The wing is a picture of its own, and flies off whole.
    EXPECT_EQ(count<scr_bonepiece>() - count<deadBossPieceScript>(), 1);
}

TEST_F(EnemyTest, AGoryKillLeavesNoPieces) {
    const Ref<enemyscript> base = enemy("walker", {0, 3});
    const Ref<Object> walker = base->object();
    // This has to come before the killing hit, which is where the kind of death is decided.
    base->activateGruesomeDeath();
    base->hurt({.damage = 5, .hitterSide = 1});
    step();
    EXPECT_FALSE(walker);
    // An ordinary kill has its wedges out by 0.35 s, so half a second is long enough to show that
    // none are coming.
    run(0.5f);
    EXPECT_EQ(count<deadBossPieceScript>(), 0);
}

TEST_F(EnemyTest, AnArmedBossIsThrownHarderAndItsWeaponRestsAfterAHit) {
    // The null child takes the shipped harm away, and a weapon with a trigger collider on the
    // hazard layer comes in its place. Five hit points keep the boss alive through the hit.
    const Ref<enemyscript> base =
        enemy("common", {0, 0},
              "components: {Body: {gravityScale: 0}, enemyscript: {maxHP: 5, isBoss: true, enemyScoreType: 1}}, "
              "children: {harm: ~, weapon: {layer: hazard, components: {BoxCollider: {size: [1, 1], trigger: true}, "
              "PPROJscript: {}}}}");
    const Ref<Collider> blade = base->object()->findChild("weapon")->get<Collider>();
    base->hurt({.damage = 1});
    EXPECT_NEAR(base->getBody()->velocity().x, 30, 0.01f);
    EXPECT_NEAR(base->getBody()->velocity().y, 15, 0.01f);
    EXPECT_FALSE(blade->isEnabled());
    // The weapon is still off at 1.9 s and on again at 2.1 s, which pins its rest to about two
    // seconds.
    run(1.9f);
    EXPECT_FALSE(blade->isEnabled());
    run(0.2f);
    EXPECT_TRUE(blade->isEnabled());
}

TEST_F(EnemyTest, ABombBirdBlowsUpAtOnceIntoAFireBlastOfTheHerosSide) {
    const Ref<enemyscript> base = enemy("bomb_bird", {0, 0});
    const Ref<Object> bird = base->object();
    base->hurt({.damage = 1, .hitterSide = 1});
    EXPECT_EQ(base->GetState(), EnemyState::Dead);
    // One step is enough here, whereas the flyer's body flies for more than a quarter of a second
    // before it breaks.
    step();
    EXPECT_FALSE(bird);
    const Ref<itemExplosionScript> blast = find<itemExplosionScript>();
    // An assertion that ends the test, since the lines below reach through the blast.
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->get<PPROJscript>()->getTeam(), 0);
    EXPECT_EQ(blast->get<PPROJscript>()->damage, 1);
    run(0.5f);
    EXPECT_EQ(count<deadBossPieceScript>(), 0);
}

TEST_F(EnemyTest, ABombBirdHoversAtItsHeight) {
    const Ref<enemyscript> base = enemy("bomb_bird", {0, 5});
    float lowest = 5;
    // The comma expression notes the lowest height and then yields false, so runUntil never stops
    // early and the whole four seconds are sampled. The upper bound below is checked on the final
    // height alone.
    runUntil([&] { return lowest = std::min(lowest, base->position().y), false; }, 4);
    EXPECT_GT(lowest, 3.5f);
    EXPECT_LT(base->position().y, 6.5f);
}

TEST_F(EnemyTest, AWalkerWithoutSensesWalksStandsAndTurnsBack) {
    floor();
    // With its senses removed the walker can find no target, which leaves its patrol undisturbed.
    const Ref<enemyscript> base = enemy("walker", {0, 1.5f}, "children: {senses: ~}");
    // The patrol is sampled at steps 30, 90 and 150: walking right at 5, standing, then walking
    // left at 5. The facing is read one step later still, as it follows the velocity.
    step(30);
    EXPECT_NEAR(base->getBody()->velocity().x, 5, 0.01f);
    EXPECT_EQ(base->getfacing(), 1);
    step(60);
    EXPECT_EQ(base->GetState(), EnemyState::Held);
    EXPECT_EQ(base->getBody()->velocity().x, 0);
    step(60);
    EXPECT_EQ(base->GetState(), EnemyState::Idle);
    EXPECT_NEAR(base->getBody()->velocity().x, -5, 0.01f);
    step();
    EXPECT_EQ(base->getfacing(), -1);
}

TEST_F(EnemyTest, AWalkerThatLostItsTargetWalksHomeOrPatrolsWhereItIs) {
    floor();
    const Ref<enemyscript> base = enemy("walker", {0, 1.5f}, "children: {senses: ~}");
    // Lets the walker settle on the floor first, so that the height taken as home is the one it
    // walks at.
    run(0.3f);
    const Vec2 home{0, base->position().y};
    // Moved six units along the same floor, it can walk back, and within two seconds it is Idle
    // less than 0.6 from where it began.
    base->setPosition({6, home.y});
    base->setstate(EnemyState::TargetLost);
    step(2);
    EXPECT_LT(base->getBody()->velocity().x, 0);
    EXPECT_TRUE(runUntil([&] { return base->GetState() == EnemyState::Idle; }, 2));
    EXPECT_NEAR(base->position().x, home.x, 0.6f);

    // Three units above home the way back is not level, so the walker gives up at once and is Idle
    // after a single step.
    base->setPosition({6, home.y + 3});
    base->setstate(EnemyState::TargetLost);
    step();
    EXPECT_EQ(base->GetState(), EnemyState::Idle);
}

TEST_F(EnemyTest, TheSensesChaseTheNearestAndLetGoOfWhatIsRemoved) {
    floor();
    // Held in x, so that chasing does not change the distances: 6 to the far stranger and 4 to the
    // near one.
    const Ref<enemyscript> base = enemy("walker", {0, 1.5f}, "components: {Body: {freezeX: true}}");
    const Ref<Object> far = stranger({-6, 1.5f});
    step(2);
    // The far one has been in the zone for two steps already, so the near one must take the target
    // over rather than wait its turn.
    const Ref<Object> near = stranger({4, 1.5f});
    step(2);
    EXPECT_EQ(base->GetState(), EnemyState::Alert);
    EXPECT_EQ(base->GetTarget(), near);

    // Removed inside the zone, it never leaves it.
    near->destroy();
    // The senses have to notice the removal by themselves and fall back to the one that remains.
    step(2);
    EXPECT_EQ(base->GetTarget(), far);
    far->destroy();
    step(2);
    EXPECT_NE(base->GetState(), EnemyState::Alert);
    const Ref<scoutscript> senses = base->object()->findChild("senses")->get<scoutscript>();
    EXPECT_EQ(senses->getChasingCount(), 0);

    // A count kept up from elsewhere chases an old target only while it is there.
    const Ref<Object> third = stranger({3, 1.5f});
    step(2);
    // The stranger at (50, 50) is nowhere near the zone, yet this call keeps the count at 1 after
    // the third is gone. The state therefore cannot rest on the count alone: with no target left,
    // the walker must not stay Alert.
    senses->Setunchaseable(stranger({50, 50}), true);
    third->destroy();
    step(2);
    EXPECT_EQ(senses->getChasingCount(), 1);
    EXPECT_FALSE(base->GetTarget());
    EXPECT_NE(base->GetState(), EnemyState::Alert);
}

TEST_F(EnemyTest, TheCirclingFlyerHoldsStillWhileReelingAndPausedThenCirclesAgain) {
    const Ref<enemyscript> base = enemy("flyer", {0, 0}, "components: {enemyscript: {maxHP: 3}}");
    run(1);
    EXPECT_NEAR(length(base->getBody()->velocity()), 3, 0.01f);
    EXPECT_LT(distance(base->position(), {0, 0}), 3.5f);

    base->hurt({.damage = 1});
    // Taken right after the hit. The exact comparison 0.9 s later shows that nothing has steered
    // or slowed the flyer meanwhile; by 1.1 s it circles at its speed of 3 again.
    const Vec2 thrown = base->getBody()->velocity();
    run(0.9f);
    EXPECT_EQ(base->getBody()->velocity(), thrown);
    run(0.2f);
    EXPECT_NEAR(length(base->getBody()->velocity()), 3, 0.01f);
}

TEST_F(EnemyTest, TheShooterLobsASeedEveryThreeSecondsAndLooksAfterIt) {
    const Ref<enemyscript> base = enemy("shooter", {0, 0});
    // The baseline takes in the hitboxes that are there before any seed.
    const int hitboxes = count<PPROJscript>();
    // The first seed is out after about 2 s and the shooter looks after it until about 3 s. The
    // second is out by about 5 s, three seconds after the first; the odd 0.02 s puts each check
    // just past its moment.
    run(2.02f);
    EXPECT_EQ(count<PPROJscript>(), hitboxes + 1);
    EXPECT_EQ(base->GetState(), EnemyState::Alert);
    run(1.02f);
    EXPECT_EQ(base->GetState(), EnemyState::Idle);
    run(2);
    EXPECT_EQ(count<PPROJscript>(), hitboxes + 2);

    base->hurt({.damage = 1, .hitterSide = -1});
    // Long enough for both seeds to disappear and for a third to have come from a living shooter.
    // The count falls to 0, below the baseline, because the shooter's own hitboxes went with it.
    run(5);
    EXPECT_EQ(count<PPROJscript>(), 0);  // both seeds gone, and no more
}

TEST_F(EnemyTest, TheJellyThundersAtTheTopOfABounceAndRestsASecondAfterTheNext) {
    floor();
    const Ref<enemyscript> base = enemy("jelly", {0, 4});
    std::vector<float> strikes;
    float seconds = 0;
    int bolts = 0;
    // A strike is a frame in which the number of bolts rises. Storing the count each frame lets it
    // fall again when a bolt fades: 0, 1, 0, 1 gives two strikes, while a bolt that stays for many
    // frames gives one.
    runUntil(
        [&] {
            seconds += frameSeconds;
            const int now = count<lightningScript>();
            if (now > bolts) strikes.push_back(seconds);
            bolts = now;
            return strikes.size() >= 2;
        },
        10);
    // Must end the test if it fails, since the next check indexes both strikes.
    ASSERT_EQ(strikes.size(), 2u);
    EXPECT_GT(strikes[1] - strikes[0], 0.8f + 1);

    // It hangs where the bolt fell from.
    EXPECT_EQ(base->getBody()->gravityScale, 0);
    // The wait ended in the very frame of the second strike, so this is the jelly's state as the
    // bolt appears.
    EXPECT_EQ(base->getBody()->velocity(), Vec2(0, 0));
}

TEST_F(EnemyTest, AJellyThatNeverLeavesTheGroundNeverThunders) {
    floor();
    // Both the body and the feet get the ground material; either one left with its own could still
    // bounce.
    enemy(
        "jelly", {0, 1},
        "components: {Body: {material: ground}}, children: {feet: {components: {CircleCollider: {material: ground}}}}");
    // Time enough for the thunder that a bouncing jelly would give.
    run(4);
    EXPECT_EQ(count<lightningScript>(), 0);
}

/// A Dragon for the swallower to take: it stands on the floor, able to be hurt. The swallower is held in place, so
/// that the push of a hit does not carry it away from what it holds,.
class SwallowerTest : public EnemyTest {
public:
    void SetUp() override {
        // The floor comes first so that the fighter has something to land on, and the fighter is
        // started and settled before there is a swallower to chase it.
        floor();
        fighter = place("creatures/dragon/fighter", {3, 1})->get<playerscript>();
        fighter->startup(0, 0, Color::white, GameMode::Deathmatch);
        run(1.5f);
        base = enemy("swallower", {0, 1.5f}, "components: {Body: {freezeX: true, freezeY: true}}");
        zone = base->object()->findChild("suction")->get<swallowzonescript>();
    }
    /// Once the swallower chases it and pulls, the fighter steps into its touch.
    bool stepIn() {
        // Reports failure as false, so the calling test has to assert the result. Stepping in
        // before the pull has begun would skip the part of the sequence that leads up to the
        // swallowing.
        if (!runUntil([&] { return zone->getactivated() && zone->pulledFrames(fighter->object()) > 0; }, 3))
            return false;
        // Puts the fighter 0.8 to the right of the swallower's middle, rather than waiting for the
        // pull to bring it there.
        fighter->setPosition(base->position() + Vec2{0.8f, 0});
        return runUntil([&] { return zone->isSwallowed(fighter->object()); }, 1);
    }
    /// Hits 0.3 s apart, each after the last one's invincibility.
    void hit(int times) {
        for (int hit = 0; hit < times; ++hit) {
            base->hurt({.damage = 1, .hitterSide = 1});
            run(0.3f);
        }
    }

    Ref<playerscript> fighter;
    Ref<enemyscript> base;
    Ref<swallowzonescript> zone;
};

TEST_F(SwallowerTest, ItPullsWhatItChasesSwallowsItAndSpitsItOutAfterFiveDamage) {
    ASSERT_TRUE(stepIn());
    // The count tells three cases apart: above 0 for one being pulled, 0 for one that is held, and
    // -1 for one that the zone no longer has.
    EXPECT_EQ(zone->pulledFrames(fighter->object()), 0);
    step(5);
    EXPECT_EQ(zone->pulledFrames(fighter->object()), 0);  // one that is held is not pulled

    // Four hits of 1 leave the total one short of five, so the fighter is still held; the fifth
    // lets it go within a step.
    hit(4);
    EXPECT_TRUE(zone->isSwallowed(fighter->object()));
    base->hurt({.damage = 1, .hitterSide = 1});
    step();
    EXPECT_FALSE(zone->isSwallowed(fighter->object()));
    EXPECT_EQ(zone->pulledFrames(fighter->object()), -1);  // it must come in again to be pulled
    EXPECT_EQ(base->GetState(), EnemyState::Hit);
    // The swallower is fixed at y = 1.5, so 1.5 below it is about y = 0, the top of the floor.
    EXPECT_NEAR(fighter->position().y, base->position().y - 1.5f, 0.2f);
}

TEST_F(EnemyTest, TheSuctionHoldsBackWhatItPullsFromBehindWithoutTurningIt) {
    floor();
    const Ref<playerscript> fighter = place("creatures/dragon/fighter", {0, 1})->get<playerscript>();
    fighter->startup(0, 0, Color::white, GameMode::Deathmatch);
    run(1.5f);
    // Read once the fighter has settled, and used both to find the side behind it and to check
    // that the pull leaves it facing the same way.
    const int direction = fighter->Getdirection();
    // Behind it, and out of reach of its touch.
    const Ref<enemyscript> base = enemy("swallower", {-4.5f * static_cast<float>(direction), 1.5f},
                                        "components: {Body: {freezeX: true, freezeY: true}}");
    const Ref<swallowzonescript> zone = base->object()->findChild("suction")->get<swallowzonescript>();
    ASSERT_TRUE(runUntil([&] { return zone->pulledFrames(fighter->object()) > 20; }, 3));
    EXPECT_EQ(fighter->Getdirection(), direction);
    // Multiplied by the direction, a velocity is negative when it goes backward, whichever way the
    // fighter faces.
    EXPECT_LT(fighter->get<Body>()->velocity().x * static_cast<float>(direction), 0);
}

TEST_F(SwallowerTest, OneRemovedWhileHeldIsNeitherPulledNorSpatOut) {
    ASSERT_TRUE(stepIn());
    // The object is removed below, and its component with it, so the test keeps the object's own
    // Ref to ask the zone about.
    const Ref<Object> held = fighter->object();
    held->destroy();
    step(2);
    EXPECT_EQ(zone->pulledFrames(held), -1);
    // Five damage is what makes the swallower spit, now with nobody left inside.
    hit(5);
    EXPECT_NE(base->GetState(), EnemyState::Alert);
}

/// The run scene, for what acts only once the run has begun.
class RunEnemyTest : public EnemyTest {
public:
    void openAndStart() {
        // The state and the setup are filled in before the scene opens, so that the scene starts
        // with them.
        runState().notTesting = false;
        runTestSetup() = {.active = true, .level = 0, .levelLength = 100, .gaugeDelay = 1};
        openRunScene(*world);
        step();
        // The director turns matchon on some seconds after the scene opens; until then the run has
        // not begun.
        ASSERT_TRUE(runUntil([] { return director()->matchon; }, 12));
    }
    static Ref<SGmanagerScript> director() { return SGmanagerScript::mainInstance(); }
    // Relative to where the camera is at the time of the call. The camera moves on with the run,
    // so a position worked out earlier may no longer be in view.
    Vec2 inView(Vec2 offset) const { return Camera::main()->position() + offset; }
};

TEST_F(RunEnemyTest, AKillScoresItsKindAndStopsTimeForAMoment) {
    openAndStart();
    const int score = GMscript::getSGscore();
    const Ref<enemyscript> base = enemy("shooter", inView({8, 6}));
    const auto blasts = [] {
        // Sprites are told apart by their image, so this loads the same one and counts those that
        // show it.
        const Image wave = Image::load(Value{.kind = Value::Kind::Scalar, .scalar = "runner/blast/wave"});
        return std::ranges::count_if(findAll<Sprite>(),
                                     [&](const Ref<Sprite>& sprite) { return sprite->image == wave; });
    };
    const int killed = director()->rank_enemiesKilled;
    base->hurt({.damage = 1, .hitterSide = -1});
    EXPECT_EQ(blasts(), 2) << "the blow throws off two streaks";
    // The stop is in force as soon as the hit returns. The run of 0.2 s below still gets through
    // it, and time goes at its usual rate again by its end.
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(GMscript::getSGscore(), score + 500);
    EXPECT_EQ(director()->rank_enemiesKilled, killed + 1) << "the kill counts toward the level's rank";
    run(0.2f);
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(RunEnemyTest, ABombBirdThrowsTheHeroForwardAndScoresOnceEvenWhenTheHeroIsGone) {
    openAndStart();
    const int score = GMscript::getSGscore();
    const Ref<Body> hero = director()->theHeroRB;
    // Read before the bird exists, since making one already takes a step.
    const float before = hero->velocity().x;
    enemy("bomb_bird", inView({8, 6}))->hurt({.damage = 1, .hitterSide = -1});
    EXPECT_GT(hero->velocity().x, before + 10);
    EXPECT_EQ(GMscript::getSGscore(), score + 300);

    // A blast that lingers can kill a bird after the dead hero has been removed.
    director()->theHeroTransform->destroy();
    // Lets the removal of the hero take effect before the second bird is killed.
    step();
    enemy("bomb_bird", inView({8, 6}))->hurt({.damage = 1, .hitterSide = -1});
    step();
    // 300 for each bird and 50 for the combo: 300 + 300 + 50 = 650.
    EXPECT_EQ(GMscript::getSGscore(), score + 650) << "each bird once, and the combo's step";
}

TEST_F(RunEnemyTest, AGoryKillLeavesBonesByItsKindAndSendsNoPieces) {
    openAndStart();
    struct Case {
        const char* kind;
        int bones;
    };
    for (const Case& gory : {Case{"flyer", 4}, Case{"shooter", 0}, Case{"walker", 8}}) {
        SCOPED_TRACE(gory.kind);
        // Taken anew for each kind, because bones of the kind before may still be about.
        const int before = count<scr_bonepiece>();
        const Ref<enemyscript> base = enemy(gory.kind, inView({8, 6}));
        base->activateGruesomeDeath();
        base->hurt({.damage = 1, .hitterSide = -1});
        EXPECT_EQ(count<scr_bonepiece>() - before, gory.bones);
        run(0.5f);
        EXPECT_EQ(count<deadBossPieceScript>(), 0);
    }
}

TEST_F(RunEnemyTest, TheSpiderDropsSpiderlingsOnlyOnceTheRunHasBegunWhileItIsSeenAndAlive) {
    // Opens the run without waiting for it to begin, since the first half of the test needs the
    // time before that.
    runState().notTesting = false;
    runTestSetup() = {.active = true, .level = 0, .levelLength = 100, .gaugeDelay = 1};
    openRunScene(*world);
    step();
    const Ref<enemyscript> base = enemy("spider", inView({6, 4}));
    // Kinematic, so that the spider does not fall out of view while the test waits.
    base->getBody()->kinematic = true;
    const Ref<Object> unseen = enemy("spider", inView({200, 4}))->object();
    const int hitboxes = count<PPROJscript>();
    run(2);
    // Makes sure that the two seconds did end before the start of the run; otherwise the unchanged
    // count would prove nothing.
    ASSERT_FALSE(director()->matchon);
    EXPECT_EQ(count<PPROJscript>(), hitboxes);

    ASSERT_TRUE(runUntil([] { return director()->matchon; }, 12));
    // The camera has moved during the wait, so both spiders are put back to their places relative
    // to it.
    base->setPosition(inView({6, 4}));
    unseen->setPosition(inView({200, 4}));
    const int before = count<PPROJscript>();
    run(2.2f);
    // Two in 2.2 s is the share of the seen spider alone; any from the one 200 units away would
    // raise the count further.
    EXPECT_EQ(count<PPROJscript>(), before + 2);
    base->hurt({.damage = 1, .hitterSide = -1});
    // Lets the dead spider break up and go before the new baseline. Spiderlings may still
    // disappear after it, hence "at most" below.
    run(0.4f);
    const int after = count<PPROJscript>();
    run(2);
    EXPECT_LE(count<PPROJscript>(), after);
}

TEST_F(RunEnemyTest, TheRattlesnakeHopsTowardTheHeroOnceTheRunHasBegun) {
    openAndStart();
    // Three hit points and no hits: only its own hops move it. It starts to the right of the hero,
    // so coming closer means a smaller x.
    const Ref<enemyscript> base = enemy("rattlesnake", inView({10, -5}), "components: {enemyscript: {maxHP: 3}}");
    const float start = base->position().x;
    run(1.5f);
    EXPECT_LT(base->position().x, start - 1);
}

}  // namespace
