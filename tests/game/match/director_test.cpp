/*
 * Plays whole matches through `GMscript`, from the line-up to the results screen. `begin` applies
 * a line-up and opens the arena in one go; tests that change settings call `apply`, adjust them
 * and then `open`. From there they kill fighters, steer arrows or work the pause menu, and read
 * the result from the outcome, the totals or the scene name. A fighter can be missing between
 * lives, so helpers wait for one before using it.
 */
#include "match_test.h"

using namespace game;
using Points = PerSlot<int>;

TEST_F(MatchTest, TwoPeopleFightFromTheStartWordToTheResults) {
    world->openScene("Scene1s");
    ASSERT_TRUE(shows("SURGE!", 6));
    // The start word is already on screen while play has not begun.
    EXPECT_FALSE(director()->matchon);

    // The first Dragon hunts the second, which only ever drops from its arrow.
    while (sceneName() == "Scene1s" && gameTime() < 400) {
        if (fighter(0) && fighter(1)) {
            const Vec2 gap = fighter(1)->position() - fighter(0)->position();
            const bool facesIt = gap.x * static_cast<float>(fighter(0)->Getfacing()) > 0;
            // Stands still to attack once the target is in front, less than 5 away and nearly
            // level; otherwise walks towards it. Stick down is positive but world y grows upwards,
            // so a gap of -2 gives a stick of 1.
            steer(0, facesIt && std::abs(gap.x) < 5 && std::abs(gap.y) < 1.5f ? 0 : sign(gap.x), gap.y < -1.5f ? 1 : 0);
            tap(0, std::abs(gap.y) > 1.5f ? Action::Jump : Action::Attack);
        } else {
            tap(0, Action::Jump);
            tap(1, Action::Jump);
        }
        run(0.2f);
    }
    EXPECT_EQ(sceneName(), "WinScreen");
    EXPECT_EQ(outcome().pointstoaward, (Points{1, 0}));
}

TEST_F(MatchTest, PointsFollowTheOrderOfEliminationAndOneTeamLeftEndsIt) {
    LineUp lineUp = dragons(4);
    lineUp.teams = {0, 1, 0, 1};
    lineUp.apply();
    settings().lives = 1;
    open();
    kill(3);
    run(3);
    // Slot 1 still fights for the second team, so losing slot 3 does not end the match.
    EXPECT_TRUE(director()->matchon);
    kill(1);
    ASSERT_TRUE(reaches("WinScreen", 6));
    // Slot 3 fell first and gets 0, slot 1 gets 1, and both members of the surviving team get 2.
    EXPECT_EQ(outcome().pointstoaward, (Points{2, 1, 2, 0}));
}

TEST_F(MatchTest, AnArrowIsSteeredAndDropsByItselfInTheEnd) {
    begin(dragons(2));
    kill(0);
    steer(0, 1, 0);
    run(7);
    EXPECT_FALSE(fighter(0));
    // Nobody presses a button: the arrow lets go by itself between 7 and 8 s.
    ASSERT_TRUE(runUntil([] { return fighter(0); }, 1));
    EXPECT_GT(fighter(0)->position().x, 15);
    EXPECT_LT(fighter(0)->position().x, 20);
    EXPECT_EQ(director()->playerlives[0], 2);
}

TEST_F(MatchTest, OnlyWhoPausedSteersTheMenuAndQuittingForgetsTheMatch) {
    begin(dragons(2));
    totals().roundnumber = 2;
    tap(1, Action::Start);
    run(0.5f);
    // Slot 1 paused, so this press from slot 0 must leave time stopped.
    tap(0, Action::Jump);
    EXPECT_EQ(timeScale(), 0);

    for (const char* next : {"QUIT TO MAIN MENU?", ""}) {
        steer(1, 0, 1);
        step(2);
        // Centres the stick of slot 1, so that the push in the next pass is a fresh one.
        steer(1, 0, 0);
        step(2);
        tap(1, Action::Jump);
        EXPECT_TRUE(isTextOnScreen(next));
    }
    ASSERT_TRUE(reaches("MainMenu", 2));
    EXPECT_EQ(totals().roundnumber, 0);
    EXPECT_FALSE(isListenerPaused());
}

TEST_F(MatchTest, ALongDeathmatchGoesToSuddenDeathAmongTheSurvivors) {
    dragons(3).apply();
    settings().lives = 1;
    settings().suddendeathtimer = 1;
    open();
    kill(1);
    ASSERT_TRUE(shows("STOP FOOLING AROUND!", 61));
    ASSERT_TRUE(shows("SUDDEN DEATH!", 9));
    EXPECT_FALSE(fighter(1));
    EXPECT_FLOAT_EQ(fighter(2)->getHP(), 0.2f);
    // The fireballs decide it even if nobody moves.
    EXPECT_TRUE(reaches("WinScreen", 90));
    EXPECT_FALSE(outcome().suddenDeath);
}

TEST_F(MatchTest, AFixedCameraComesBackFromUltraCloseUps) {
    dragons(2).apply();
    settings().camMovement = true;
    open();
    const Bounds before = Camera::main()->view();
    fighter(0)->changeULT(3);
    run(0.3f);
    EXPECT_EQ(Camera::main()->size(), 5);
    // The second comes while the view is still widening.
    ASSERT_TRUE(runUntil([] { return Camera::main()->size() > 6; }, 2));
    // Starts a close-up from a half-widened view. If that view were kept as the one to return to,
    // the exact comparison with `before` would fail.
    fighter(1)->changeULT(3);
    run(2);
    EXPECT_EQ(Camera::main()->view().min, before.min);
    EXPECT_EQ(Camera::main()->view().max, before.max);
}

TEST_F(MatchTest, TitlesGoToTheSingleHighestCountAboveTheirThreshold) {
    begin(dragons(3));
    // The first lands six blows on each of the others: the most dealt, and a tie for the most taken. Only the third
    // is knocked back by them, and so is the one most often sent flying.
    for (int hit = 0; hit < 6; ++hit) {
        for (const int victim : {1, 2}) {
            const Ref<playerscript> target = fighter(victim);
            // Waits until the target can be hit again, since a blow that does not count would
            // spoil the tie at six.
            ASSERT_TRUE(
                runUntil([&] { return !target->invincible && target->Getstate() != FighterState::Stunned; }, 5));
            target->hurt(0.1f, victim == 2 ? 1 : 0, false, 0);
        }
    }
    director()->addStrategistCount(2);
    director()->addStrategistCount(2);
    director()->start(&GMscript::matchenddelay);
    run(3.1f);
    EXPECT_EQ(outcome().theDestroyer, 0);
    // Slots 1 and 2 both took six blows, and a tie gives the title to nobody. Two strategist
    // counts are too few for that title.
    EXPECT_EQ(outcome().theMeatbag, noSlot);
    EXPECT_EQ(outcome().theStrategist, noSlot);
    EXPECT_EQ(outcome().theVictim, 2);
}
