// Whole evenings: from the title through matches and their results back to the main menu.

#include "engine/platform/devices.h"
#include "game/player/fighter.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"
#include "game/versus_ui/menus_fixture.h"
#include "support/virtual_pad.h"

namespace game {
namespace {

// Adds what a test needs to get through real matches: the fighter of a slot, which exists only
// while a match's scene is open, and a way through the results that remembers the last totals
// shown.
class RouteTest : public MenusTest {
public:
    static Ref<playerscript> fighter(int slot) {
        return GMscript::mainInstance()->getPlayer(slot)->get<playerscript>();
    }

    /// Sits through the results, pressing on at each prompt, and says whether they lead to that scene.
    bool resultsLeadTo(std::string_view scene) {
        if (!runUntil([] { return sceneName() == "WinScreen"; }, 50)) return false;
        // Stops pressing as soon as another scene is open, and gives up after five prompts, so a
        // results screen that never ends makes this return false.
        for (int prompt = 0; prompt < 5 && sceneName() == "WinScreen"; ++prompt) {
            run(15);
            // The totals are copied before each press because the press that finishes a match also
            // clears them.
            lastShown = totals();
            press();
            run(2);
        }
        return sceneName() == scene;
    }
    // Holds after a finished or abandoned match: nothing of it may remain in the settings or
    // totals that the next one would start from.
    void expectFreshMainMenu() {
        EXPECT_TRUE(shows("Challenges"));
        EXPECT_FALSE(settings().midmatch);
        EXPECT_EQ(totals().playerpoints, PerSlot<int>{});
        EXPECT_EQ(totals().teampoints, PerSlot<int>{});
        EXPECT_EQ(totals().roundnumber, 0);
    }

    ResultTotals lastShown;
};

TEST_F(RouteTest, ThreeRoundsAgainstAComputerAddUp) {
    openCharacterSelect();
    settings().nbwins = 3;
    settings().lives = 1;
    // Later rounds then skip the choice of creatures and open the main menu at the stages, where
    // each pass of the loop picks up.
    settings().creatureselect = false;
    lineUpAndStart();
    PerSlot<int> sum{};
    // The losers 1, 0 and 1 make both slots win a round, so the sums are tested with points on
    // either side.
    for (const int loser : {1, 0, 1}) {
        ASSERT_TRUE(shows("Beware the red bramble!"));
        press();
        ASSERT_TRUE(matchBegins());
        fighter(loser)->die();
        ASSERT_TRUE(resultsLeadTo("MainMenu"));
        EXPECT_GT(outcome().pointstoaward[1 - loser], outcome().pointstoaward[loser]);
        for (const int slot : {0, 1}) sum[slot] += outcome().pointstoaward[slot];
        // The last page of each round must show all rounds up to it, not just the latest.
        EXPECT_EQ(lastShown.playerpoints, sum);
    }
    expectFreshMainMenu();
}

TEST_F(RouteTest, ATeamWinsWithOneSurvivor) {
    skipTitle();
    settings().teamson = true;
    settings().lives = 1;
    press();
    run(1);
    for (int slot = 0; slot < 3; ++slot) press(Action::Jump, slot);
    // Slot 1 changes its team between joining and confirming, which puts it on the side of slot 0
    // and leaves slot 2 alone.
    press(Action::L, 1);
    for (int slot = 0; slot < 3; ++slot) press(Action::Jump, slot);
    push(up);
    press();
    for (int slot = 0; slot < 3; ++slot) press(Action::Jump, slot);
    ASSERT_TRUE(matchBegins());
    ASSERT_EQ(fighter(1)->getteam(), fighter(0)->getteam());

    fighter(0)->die();
    // One of two team mates is down, so three seconds later the match must still be on. The death
    // of slot 2 then decides it.
    run(3);
    EXPECT_TRUE(GMscript::mainInstance()->getmatchon());
    fighter(2)->die();
    ASSERT_TRUE(resultsLeadTo("MainMenu"));
    EXPECT_GT(lastShown.teampoints[0], lastShown.teampoints[2]);
    expectFreshMainMenu();
}

TEST_F(RouteTest, ADrawIsSettledBySuddenDeathOnTheSameStage) {
    openCharacterSelect();
    settings().gamemode = GameMode::Score;
    settings().lives = 1;
    // The first press of a slot joins and the second confirms its creature.
    for (const int slot : {0, 0, 1, 1}) press(Action::Jump, slot);
    push(up);
    press();
    for (const int slot : {0, 1}) press(Action::Jump, slot);

    // Nobody is steered, so the scores have to be level when the match ends, and the results lead
    // back to the stage instead of the menu.
    ASSERT_TRUE(resultsLeadTo("Scene1s"));
    ASSERT_TRUE(matchBegins());
    // In sudden death the fighters start with less than one point of health.
    EXPECT_LT(fighter(0)->getHP(), 1);
    fighter(0)->die();
    ASSERT_TRUE(resultsLeadTo("MainMenu"));
    EXPECT_GT(lastShown.playerpoints[1], lastShown.playerpoints[0]);
    expectFreshMainMenu();
    EXPECT_FALSE(outcome().suddenDeath);
}

TEST_F(RouteTest, QuittingALaterRoundFromThePauseMenuEndsTheMatch) {
    openCharacterSelect();
    lineUpAndStart();
    press();
    ASSERT_TRUE(matchBegins());
    // Makes the first match look like a later round with points on record, so that quitting has
    // something to clear.
    settings().midmatch = true;
    totals().playerpoints[0] = totals().roundnumber = 1;
    press(Action::Start);
    // The pause menu asks twice, and in both cases the wanted answer is one row down.
    for (int question = 0; question < 2; ++question) {
        push(down);
        press();
    }
    ASSERT_TRUE(runUntil([] { return shows("Challenges"); }, 5));
    expectFreshMainMenu();
    // Pausing also silences the listener, and leaving by way of the menu must undo that.
    EXPECT_FALSE(isListenerPaused());
}

TEST_F(RouteTest, EightControllersJoinChooseAndPlay) {
    openCharacterSelect();
    Devices devices{nullptr};
    // The pads are declared after the devices because they need them to exist first; they are also
    // unplugged before the devices go.
    std::array<VirtualPad, slotCount> pads;
    // Polls before each step, so that every frame sees the current state of the pads.
    const auto poll = [&](int frames) {
        for (; frames > 0; --frames, step()) devices.poll();
    };
    const auto tapA = [&](VirtualPad& pad) {
        for (const bool isDown : {true, false}) {
            pad.setButton(SDL_CONTROLLER_BUTTON_A, isDown);
            poll(8);
        }
    };
    // The stick rests in the middle for 15 frames, so that the next flick counts as a new push.
    const auto flick = [&](VirtualPad& pad, Vec2 direction) {
        pad.setStick(direction);
        poll(3);
        pad.setStick({0, 0});
        poll(15);
    };

    poll(2);
    for (int slot = 0; slot < slotCount; ++slot) {
        tapA(pads[slot]);
        // Slot 0 keeps the first creature, slot 1 moves one to the right, slot 2 two, and so on
        // until the remainder starts again at 0. The match below must show the same numbers.
        for (int turn = 0; turn < slot % creatureCount; ++turn) flick(pads[slot], right);
        tapA(pads[slot]);
    }
    flick(pads[0], up);
    tapA(pads[0]);
    for (VirtualPad& pad : pads) tapA(pad);
    ASSERT_TRUE(matchBegins());

    run(1);
    for (int slot = 0; slot < slotCount; ++slot) {
        EXPECT_EQ(code(fighter(slot)->getcreaturetype()), slot % creatureCount);
        const int facing = fighter(slot)->Getfacing();
        // Leans against the way that the fighter faces, so each pad has to turn its own fighter
        // and no other.
        flick(pads[slot], {-facing, 0});
        EXPECT_EQ(fighter(slot)->Getfacing(), -facing) << slot;
    }
}

}  // namespace
}  // namespace game
