/*
 * Plays matches in the special modes with scripted hits, falls and pickups, then checks how each
 * mode scores, ends and ranks its players. A test either calls begin() with a line-up, or applies
 * the line-up, changes settings() and then opens the scene, so that the changes are in place when
 * the match starts. Simulated time moves on through calls such as run(), step() and runUntil(),
 * and outcome() is read after reaches() has seen the WinScreen. Points and winners go by slot,
 * counted from 0, and tests that play several matches call restart() between them.
 */
#include "game/creatures/unicorn/unicorn.h"
#include "game/match/challenges/cow.h"
#include "game/match/challenges/poop.h"
#include "game/match/challenges/rainbow_race.h"
#include "game/match/follow_target.h"
#include "game/match/heads_up.h"
#include "game/match/modes/egg.h"
#include "game/match/modes/frog.h"
#include "game/match/modes/prison.h"
#include "game/player/hitbox.h"
#include "match_test.h"

using namespace game;
using Points = PerSlot<int>;
using ModesTest = MatchTest;

TEST_F(ModesTest, ScoreModeCountsHitsAndKillsAndRanksByScore) {
    dragons(3, GameMode::Score).apply();
    settings().lives = 1;
    open();
    // The last argument is the slot credited with the hit, which earns slot 1 its single point;
    // the kill below brings slot 0 four. The awards follow the ranking and not the score itself:
    // 4, 1 and 0 points become 2, 1 and 0.
    fighter(2)->hurt(1, 0, false, 1);
    kill(2, 0);
    EXPECT_EQ(director()->playerscore, (Points{4, 1, 0}));
    ASSERT_TRUE(reaches("WinScreen", 40));
    EXPECT_EQ(outcome().thewinner, 0);
    EXPECT_EQ(outcome().pointstoaward, (Points{2, 1, 0}));
}

TEST_F(ModesTest, AnEggOfOnesOwnColourCountsDouble) {
    begin(dragons(2, GameMode::EggHunt));
    // Each egg appears one unit above the fighter, who has 0.4 seconds to collect it. The one in
    // colour 0 matches slot 0 and gives 2, the one in colour 1 gives 1, hence the total of 3.
    for (const int color : {0, 1}) {
        director()->spawnegg(fighter(0)->position() + Vec2{0, 1}, color, noSlot);
        run(0.4f);
    }
    EXPECT_EQ(director()->getScore(0), 3);
}

TEST_F(ModesTest, AHitShakesUpToThreeOfItsEggsLoose) {
    begin(dragons(2, GameMode::EggHunt));
    for (const auto& [slot, held, shaken] : {std::tuple{0, 4, 3}, std::tuple{1, 2, 2}}) {
        SCOPED_TRACE(held);
        director()->modScore(slot, held);
        // No time passes between the two hits, so the three eggs shaken from slot 0 may still lie
        // there when slot 1 is hit. Comparing with the count before the hit keeps them out of the
        // second result: 2 held, 2 shaken, 0 left.
        const int lying = findAll<eggScript>().count();
        fighter(slot)->hurt(1, 0, false, 1 - slot);
        EXPECT_EQ(director()->getScore(slot), held - shaken);
        EXPECT_EQ(findAll<eggScript>().count(), lying + shaken);
    }
}

TEST_F(ModesTest, EggPlacementGivesUpWhereThereIsNoRoom) {
    begin(dragons(2, GameMode::EggHunt));
    // The box fills 90 by 90 units of the Ground layer, which leaves no free spot for an egg. As a
    // trigger it takes up that room without pushing the fighters about.
    make("{layer: Ground, components: {BoxCollider: {size: [90, 90], trigger: true}}}");
    run(10);
    EXPECT_FALSE(find<eggScript>());
}

TEST_F(ModesTest, TheFrogScoresForItsCarrierUntilAHitShakesItOff) {
    begin(dragons(2, GameMode::CaptureTheFrog));
    const Ref<frogScript> frog = find<frogScript>();
    const Vec2 start = frog->position();
    run(6);
    EXPECT_GT(std::abs(frog->position().x - start.x), 1);

    frog->setPosition(fighter(0)->position());
    // The frog is put onto the fighter instead of waiting for a chase. Carrying it for up to 2.5
    // seconds must bring at least 3 points, and after the hit the score has to stand still for 0.9
    // seconds, which shows that the points had come from holding it.
    run(2.5f);
    ASSERT_EQ(frog->getOwnerPplayer(), 0);
    const int score = director()->getScore(0);
    EXPECT_GE(score, 3);
    fighter(0)->hurt(1, 1, false, 1);
    EXPECT_FALSE(frog->getIsCaught());
    run(0.9f);
    EXPECT_EQ(director()->getScore(0), score);
}

TEST_F(ModesTest, BossModeIsWonByEitherSide) {
    // The last slot is the boss, with 25 health. If it falls, both challengers get 3 points; if
    // slots 0 and 1 fall, the boss gets 1 and the challenge counts as lost. With one life each, a
    // single kill per slot settles it.
    for (const bool bossFalls : {true, false}) {
        restart();
        dragons(3, GameMode::Boss).apply();
        settings().lives = 1;
        open();
        EXPECT_EQ(fighter(2)->getHP(), 25);
        for (const int slot : bossFalls ? List<int>{2} : List<int>{0, 1}) kill(slot);
        ASSERT_TRUE(reaches("WinScreen", 15));
        EXPECT_EQ(outcome().challengeWon, bossFalls);
        EXPECT_EQ(outcome().pointstoaward, bossFalls ? (Points{3, 3, 0}) : (Points{0, 0, 1}));
    }
}

TEST_F(ModesTest, ChallengersWhoFallWhileTheBossBlowsUpHaveStillBeatenIt) {
    dragons(3, GameMode::Boss).apply();
    settings().lives = 1;
    open();
    kill(2);
    // The result has to be settled when the boss dies, not when its cutscene ends. Both
    // challengers are struck down during the cutscene by exactly the health they have left, and
    // the win and their 3 points each must survive that.
    ASSERT_TRUE(director()->cutscenePlaying);
    for (const int slot : {0, 1}) fighter(slot)->hurt(fighter(slot)->getHP(), 0, false, noSlot);
    ASSERT_TRUE(reaches("WinScreen", 20));
    EXPECT_TRUE(outcome().challengeWon);
    EXPECT_EQ(outcome().thewinner, 0);
    EXPECT_EQ(outcome().pointstoaward, (Points{3, 3, 0}));
}

/// What follows the boss: its sparks, the rays of its death, and its repel waves.
List<Ref<Object>> followersOf(Ref<Object> boss, std::string_view name) {
    List<Ref<Object>> found;
    for (const Ref<followTargetScript>& follower : findAll<followTargetScript>())
        if (follower->object()->name() == name && follower->gettarget() == boss) found.push_back(follower->object());
    return found;
}

TEST_F(ModesTest, TheBossRisesOutOfItsPortalAndThrowsOffACrowdWithoutHurtingIt) {
    dragons(3, GameMode::Boss).apply();
    world->openScene("Arena");
    ASSERT_TRUE(runUntil([] { return fighter(2) && fighter(2)->object()->isActive(); }, 10));
    const Vec2 gate = director()->bossSpawnPosTransform->position();
    EXPECT_NEAR(fighter(2)->position().y, gate.y - 5, 0.1f);
    ASSERT_TRUE(runUntil([] { return fighter(2)->position().y > director()->bossSpawnPosTransform->position().y; }, 5));
    EXPECT_EQ(followersOf(fighter(2)->object(), "boss_sparks").count(), 2);
    ASSERT_TRUE(runUntil([] { return director()->matchon; }, 10));
    EXPECT_NEAR(distance(fighter(2)->position(), gate + Vec2{0, 4}), 0, 0.1f);

    // A rival that stays 2 units away sets off a wave every 76 ticks, once the boss has had 3 seconds.
    List<int> waveFrames;
    List<Ref<Object>> waves;
    // The rival is put back and halted before each step, because a wave would otherwise push it
    // out of range and upset the timing. At 0.02 seconds a step, the first wave is due near frame
    // 150 + 76 = 226 and the second at about 302, within the limit of 400. A wave outlives the
    // step it appears in, so those already seen are remembered and each is counted once.
    for (int frame = 0; frame < 400 && waveFrames.count() < 2; ++frame) {
        fighter(0)->setPosition(fighter(2)->position() + Vec2{2, 0});
        fighter(0)->rb->halt();
        step();
        for (const Ref<Object>& wave : followersOf(fighter(2)->object(), "repel_wave"))
            if (std::ranges::find(waves, wave) == waves.end()) {
                waves.push_back(wave);
                waveFrames.push_back(frame);
                EXPECT_EQ(wave->get<PPROJscript>()->getPlayer(), 2);
            }
    }
    ASSERT_EQ(waveFrames.count(), 2);
    EXPECT_NEAR(waveFrames[0], 3 / 0.02f + 76, 2);
    EXPECT_EQ(waveFrames[1] - waveFrames[0], 76);

    // The rival is no longer held in place from here on, so the last wave can carry it off: more
    // than 2 units further within half a second, at no cost in health.
    const float gap = distance(fighter(0)->position(), fighter(2)->position());
    run(0.5f);
    EXPECT_GT(distance(fighter(0)->position(), fighter(2)->position()), gap + 2);
    EXPECT_EQ(fighter(0)->getHP(), fighter(0)->maxHP);
}

TEST_F(ModesTest, TheBossBlowsUpInSlowMotionBeforeTheMatchEnds) {
    dragons(3, GameMode::Boss).apply();
    settings().lives = 1;
    open();
    const Ref<Object> boss = fighter(2)->object();
    kill(2);
    EXPECT_EQ(timeScale(), 0.5f);
    int frames = 0;
    int rays = 0;
    for (; director()->cutscenePlaying && frames < 1000; ++frames) {
        step();
        // The boss object is destroyed before the cutscene is over, so the reference has to be
        // tested before its followers are looked up. The largest number seen at once is kept,
        // since the rays need not all exist in a given step.
        if (boss) rays = std::max(rays, followersOf(boss, "boss_ray").count());
        // The step that ends the cutscene also restores normal speed, so half speed is demanded
        // only while the cutscene is still playing after the step.
        if (director()->cutscenePlaying) {
            EXPECT_EQ(timeScale(), 0.5f);
        }
    }
    EXPECT_EQ(rays, 4);
    EXPECT_FALSE(boss);
    // About 350 steps of 0.02 seconds make the 7 seconds.
    EXPECT_NEAR(frames * 0.02f, 7, 0.1f);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(reaches("WinScreen", 10));
}

TEST_F(ModesTest, AMergedPairFightsAsOneFigureToTheLastOneStanding) {
    struct Case {
        List<int> falls;
        Points points;
        int winner;
    };
    // Slots 0 and 1 share one figure, and so one fate and one award. If 2 and then 3 fall, the
    // pair wins with 2 points each, and slot 3 gets 1 for outlasting slot 2. If 2 and then 0 fall,
    // slot 1 goes down with slot 0; both get 1 and slot 3 wins with 2.
    for (const Case& match : {Case{{2, 3}, {2, 2, 0, 1}, 0}, Case{{2, 0}, {1, 1, 0, 2}, 3}}) {
        restart();
        begin(dragons(4, GameMode::MergedPair));
        ASSERT_EQ(director()->getPlayer(1), director()->getPlayer(0));
        kill(match.falls[0]);
        run(3);
        EXPECT_TRUE(director()->matchon);
        kill(match.falls[1]);
        ASSERT_TRUE(reaches("WinScreen", 8));
        EXPECT_EQ(outcome().pointstoaward, match.points);
        EXPECT_EQ(outcome().thewinner, match.winner);
    }
}

TEST_F(ModesTest, AMergedPairsUnicornHalfRushesItsHornIntoAsteroids) {
    using Seat = LineUp::Seat;
    begin({.mode = GameMode::MergedPair, .seats = {Seat{Creature::Phoenix}, Seat{Creature::Unicorn}, Seat{}}},
          "Scene5");
    const Ref<UnicornCTRL> half = find<UnicornCTRL>();
    ASSERT_TRUE(half);
    const Ref<Object> horn = half->getHornTransform();
    ASSERT_TRUE(horn);
    // Its own body and colliders left play in the frame of the merge, so nothing could hit it before they went.
    EXPECT_FALSE(half->get<Body>());
    EXPECT_FALSE(half->get<playerscript>()->isDead());

    // A rock on either side, since the halves face apart.
    for (const float side : {-1.f, 1.f}) place("stages/space/asteroid", horn->position() + Vec2{side * 0.8f, 0});
    // Slot 1 keeps its own controls inside the merged figure. Its attack is held for a second and
    // then let go, and the horn must still exist after meeting a rock.
    service<Controls>().setButton(1, Action::Attack, true);
    run(1);
    service<Controls>().setButton(1, Action::Attack, false);
    run(1);
    EXPECT_TRUE(half->getHornTransform());
}

TEST_F(ModesTest, AMergedPairsSecondHalfFallsWithItsPartner) {
    using Seat = LineUp::Seat;
    begin({.mode = GameMode::MergedPair, .seats = {Seat{Creature::NineTails}, Seat{Creature::Unicorn}, Seat{}}});
    const Ref<UnicornCTRL> half = find<UnicornCTRL>();
    ASSERT_TRUE(half);
    kill(0);
    // The horn has gone with the pair; a rush would reach for it.
    tap(1, Action::Attack);
    run(0.5f);
    EXPECT_TRUE(half->get<playerscript>()->isDead());
}

/// A panel is as wide as what it shows: the badge alone in The Biggest One, which has no bars, and the badge with the
/// bars on one backing elsewhere.
TEST_F(ModesTest, APanelFitsWhatItShows) {
    struct Case {
        GameMode mode;
        std::string_view scene;
        bool hasBars;
    };
    constexpr auto cases = std::to_array<Case>({
        {GameMode::BiggestOne, "Challenge_EndowmentContest", false},
        {GameMode::Deathmatch, "Arena", true},
    });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.scene);
        restart();
        begin({.mode = each.mode, .seats = {{Creature::Unicorn, 3}, {Creature::Unicorn, 3}}}, each.scene);
        const Ref<canvasRefManScript> hud = find<canvasRefManScript>();
        for (int slot = 0; slot < 2; ++slot) {
            const Ref<Object> badge = hud->playertxticons[slot]->object();
            const Ref<Slider> health = hud->barsOf(slot).myhpslider;
            float badgeEdge = badge->get<Picture>()->bounds().max.x;
            for (const Ref<Picture>& part : badge->getAllInChildren<Picture>())
                badgeEdge = std::max(badgeEdge, part->bounds().max.x);
            // The search starts at the badge's parent, so it takes in the badge and whatever lies
            // beside it. Without bars the panel may reach past the badge by less than a quarter of
            // the badge's width; with bars it must reach past the health bar.
            float panelEdge = badgeEdge;
            for (const Ref<Picture>& part : badge->parent()->getAllInChildren<Picture>())
                panelEdge = std::max(panelEdge, part->bounds().max.x);
            const float margin = badge->get<Picture>()->bounds().size().x / 4;
            EXPECT_EQ(health->object()->isActive(), each.hasBars);
            if (each.hasBars) {
                EXPECT_GT(panelEdge, health->object()->get<Picture>()->bounds().max.x);
            } else {
                EXPECT_LT(panelEdge, badgeEdge + margin);
            }
        }
    }
}

TEST_F(ModesTest, ALostChallengeDoesNotInheritAnEarlierWin) {
    // The earlier win is planted before the match begins, so starting a new match has to clear it.
    outcome().challengeWon = true;
    begin(dragons(2, GameMode::RainbowRace), "Challenge_RainbowRace");
    EXPECT_FALSE(outcome().challengeWon);
}

TEST_F(ModesTest, BabiesAreFreedFromTheirPrisonsAndAreTheirParentsLives) {
    begin(dragons(2, GameMode::Babysitting));
    ASSERT_EQ(findAll<babyPrisonScript>().count(), 4);
    // Four prisons for two parents make two babies each. A hit on the prison, the baby's parent
    // object, frees the baby within 1.2 seconds, and losing both babies knocks slot 1 out.
    for (const Ref<Object>& baby : director()->getBabiesList(1)) {
        baby->parent()->send(&Hurtable::hurt, Hit{.damage = 5});
        run(1.2f);
        EXPECT_FALSE(baby->get<playerscript>()->babyEmprisoned);
        baby->get<playerscript>()->die();
    }
    ASSERT_TRUE(reaches("WinScreen", 8));
    EXPECT_EQ(outcome().thewinner, 0);
}

TEST_F(ModesTest, AParentIsKnockedOutOnceWhenItsLivesRunOut) {
    const auto freeAndKill = [&](const Ref<Object>& baby) {
        baby->parent()->send(&Hurtable::hurt, Hit{.damage = 5});
        run(1.2f);
        baby->get<playerscript>()->die();
    };
    // A parent is only thrown by what would kill anyone else.
    const auto fall = [&](int slot) {
        // After its first fall a parent has to come back before it can fall again, so this waits
        // up to 15 seconds for a living fighter in the slot.
        ASSERT_TRUE(runUntil([&] { return fighter(slot) && !fighter(slot)->isDead(); }, 15));
        fighter(slot)->die();
    };
    // Its own last fall puts a parent out at once.
    begin(dragons(2, GameMode::Babysitting));
    fall(0);
    fall(0);
    ASSERT_TRUE(reaches("WinScreen", 8));
    EXPECT_EQ(outcome().thewinner, 1);
    EXPECT_EQ(outcome().pointstoaward, (Points{0, 1}));

    // A baby that falls after its parent is out does not put the parent out a second time, later.
    restart();
    begin(dragons(3, GameMode::Babysitting));
    fall(0);
    // Slot 0 has now spent both lives, one on its own fall and one on this baby, and is out first.
    // Slot 1 follows when its two babies fall. The last baby of slot 0 must then change nothing,
    // which leaves 0, 1 and 2 points.
    freeAndKill(director()->getBabiesList(0)[0]);
    for (const Ref<Object>& baby : director()->getBabiesList(1)) freeAndKill(baby);
    freeAndKill(director()->getBabiesList(0)[1]);
    ASSERT_TRUE(reaches("WinScreen", 8));
    EXPECT_EQ(outcome().thewinner, 2);
    EXPECT_EQ(outcome().pointstoaward, (Points{0, 1, 2}));
}

TEST_F(ModesTest, AnExhaustedCoopPlayerReturnsInAPrison) {
    dragons(2, GameMode::Hydra).apply();
    settings().lives = 1;
    open();
    kill(0);
    ASSERT_TRUE(runUntil([] { return find<babyPrisonScript>(); }, 6));
    run(1.5f);
    EXPECT_TRUE(fighter(0)->babyEmprisoned);
    EXPECT_TRUE(director()->stageBounds().contains(fighter(0)->position()));
    // Slot 0 is back but locked up, so the fall of slot 1 leaves nobody free to fight and the
    // challenge is lost.
    kill(1);
    ASSERT_TRUE(reaches("WinScreen", 6));
    EXPECT_FALSE(outcome().challengeWon);
}

TEST_F(ModesTest, RacersAreRankedOnceAndTheMiasmaTakesTheSlow) {
    begin(dragons(4, GameMode::RainbowRace), "Challenge_RainbowRace");
    // Slot 2 starts just short of the finish and slot 1 far behind it, where it is soon dragged.
    fighter(2)->setPosition({299.5f, 0});
    fighter(1)->setPosition({150, -17});
    run(0.5f);
    EXPECT_TRUE(fighter(1)->isdragged());
    // Slot 2 has already finished, so reporting it again as caught must not alter its rank. It
    // stays first with 6 points, slot 1 comes second with 5, and the other two get none.
    find<CHALLRainbowRaceMan>()->playerFinishRace(2, CHALLRainbowRaceMan::Finish::Caught);

    ASSERT_TRUE(reaches("WinScreen", 20));
    EXPECT_EQ(outcome().thewinner, 2);
    EXPECT_EQ(outcome().pointstoaward, (Points{0, 5, 6, 0}));
}

TEST_F(ModesTest, AStainIsSizedWithinWhatItSticksTo) {
    // The ledge is scaled unevenly and measures 12 by 2 units in all. The stain becomes its child,
    // and its scale must still come out as 1 by 1.
    const Ref<Object> ledge = make("{layer: Ground, scale: [3, 2], components: {BoxCollider: {size: [4, 1]}}}");
    place("challenges/cows/poop", {0, 3});
    ASSERT_TRUE(runUntil([&] { return ledge->childCount() > 0; }, 3));
    EXPECT_EQ(ledge->child(0)->scale(), Vec2(1, 1));
}

TEST_F(ModesTest, AFedCowFiresASalvoAndEnoughPoopPutsAFighterOut) {
    LineUp lineUp = dragons(2, GameMode::Vuzezozevavi);
    lineUp.difficulty = 0;
    begin(lineUp, "Challenge_Cows");
    ASSERT_EQ(findAll<cowScript>().count(), 1);
    place("items/thrown/apple", find<cowScript>()->position() + Vec2{0, 2.1f});
    EXPECT_TRUE(runUntil([] { return findAll<poopScript>().count() >= 3; }, 6));

    // The half second between hits lets the brief invincibility after each one run out, or the
    // next would not count. The loop stops early once the fighter is gone from its slot.
    for (int hit = 0; hit < 6 && fighter(1); ++hit) {
        place("challenges/cows/poop", fighter(1)->position());
        run(0.5f);
    }
    ASSERT_TRUE(reaches("WinScreen", 8));
    EXPECT_EQ(outcome().thewinner, 0);
}
