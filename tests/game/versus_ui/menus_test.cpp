/*
 * Plays the menus the way people do, with button presses and stick pushes, and judges them by the
 * words on screen, the scene that is open and the values left in the settings. Pushes move through
 * rows, stages or an option's values, and a press confirms. The settings and totals outlive a
 * change of scene, which several tests use: they prepare them, open the main menu again and look
 * at what it makes of them. Where a screen needs time to appear, a test runs on before the next
 * input.
 */
#include "engine/content/library.h"
#include "game/save/save_record.h"
#include "game/shared/line_up.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"
#include "game/versus_ui/menus/menu_manager.h"
#include "game/versus_ui/menus_fixture.h"

namespace game {
namespace {

TEST_F(MenusTest, TheTitleLeadsIntoAMatchWithTheChosenOptions) {
    world->openScene("MainMenu");
    ASSERT_TRUE(runUntil([] { return shows("Quit"); }, 4));
    press();
    run(1);
    press(Action::Start);
    push(down);
    push(left);
    EXPECT_TRUE(shows("Capture The Frog") && shows("TIME") && shows("1 : 30"));
    push(right, 2);
    push(down, 3);
    push(right, 2);
    press(Action::Ability, 5);
    run(1);
    lineUpAndStart();
    push(up, 3);
    press();
    ASSERT_TRUE(matchBegins());
    EXPECT_EQ(sceneName(), "Scene4s");
    EXPECT_EQ(settings().gamemode, GameMode::Score);
    EXPECT_EQ(settings().maxhealth, 7);

    // The health of 7 chosen above must be back at 5 once the main menu has been opened again.
    world->openScene("MainMenu");
    step(2);
    EXPECT_TRUE(shows("Quit"));
    EXPECT_EQ(settings().maxhealth, 5);
}

TEST_F(MenusTest, AStageThatCannotBeLoadedSaysSoAndTheMenuComesBack) {
    // The fault count is compared for equality when the world closes, so the failed load has to be
    // announced: no fault at all would fail the test as well.
    expectedFaults = 1;
    // The document holds nothing but a YAML comment, so there is no scene in it to build.
    world->library().addDocument("scenes/Scene1s.yaml", "# to be drawn\n");
    openCharacterSelect();
    lineUpAndStart();
    press();
    ASSERT_TRUE(runUntil([] { return shows("This stage could not be loaded."); }, 2));
    EXPECT_FALSE(shows("Loading..."));
    ASSERT_TRUE(runUntil([] { return shows("Quit"); }, 5));
    EXPECT_EQ(sceneName(), "MainMenu");
    // The failed start must not have left a save in the data folder.
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "savedParameters.gd"));
    press();
    run(1);
    lineUpAndStart();
    // One push to the right leaves the broken stage for another, which must start normally after
    // the failure.
    push(right);
    press();
    EXPECT_TRUE(matchBegins());
}

TEST_F(MenusTest, TheCreditsComeUpQuietlyAndAnybodyClosesThem) {
    skipTitle();
    push(down, 2);
    // The button goes down for one step only and no step follows its release, so the sound is
    // checked in the very frame that opens the credits.
    service<Controls>().setButton(0, Action::Jump, true);
    step();
    service<Controls>().setButton(0, Action::Jump, false);
    EXPECT_TRUE(shows("Thank you for playing!"));
    EXPECT_FALSE(find<menuManagerScript>()->get<SoundSource>()->isPlaying());

    push(up, 2);
    // Slot 6 closes what slot 0 has opened.
    press(Action::Ability, 6);
    EXPECT_FALSE(shows("Thank you for playing!"));
    // The stick did nothing while they were up.
    press();
    EXPECT_TRUE(shows("Thank you for playing!"));
}

TEST_F(MenusTest, BackFromTheChallengesItsBoxWaitsForTheParade) {
    constexpr std::string_view explanation = "Races, bosses and flying cows, as rivals or as a team!";
    skipTitle();
    push(down);
    press();
    press(Action::Ability);
    // The box is still missing after 0.5 seconds and must be there after 0.5 + 0.6 = 1.1 seconds.
    run(0.5f);
    EXPECT_FALSE(shows(explanation));
    run(0.6f);
    EXPECT_TRUE(shows(explanation));
}

TEST_F(MenusTest, AllVersusRowsAreInReachAfterAVisitToTheSecondPage) {
    openCharacterSelect();
    press(Action::Start);
    push(right);
    push(down);
    push(right);
    EXPECT_EQ(settings().musiclevel, 0);
    press();
    run(1);
    press(Action::Start);
    // The options are entered a second time here. One push up must reach the sudden death row and
    // three to the left bring its timer to 0, whatever page was visited before.
    push(up);
    push(left, 3);
    EXPECT_EQ(settings().suddendeathtimer, 0);
}

TEST_F(MenusTest, APersonChoosesTheStageWhenAComputerHasLost) {
    skipTitle();
    // Computers sit in slots 0 and 2, which leaves slot 1 as the only person.
    LineUp{.seats = {{.computerLevel = 2}, {}, {.computerLevel = 2}}}.apply();
    settings().midmatch = true;
    settings().creatureselect = false;
    // The choice would fall to slot 2, a computer, so it has to pass to the person in slot 1.
    settings().lvlselectingplayer = 2;
    totals().playerpoints[0] = 4;
    world->openScene("MainMenu");
    step(2);
    // A press from slot 0, a computer's seat, must choose nothing: the hints are still up
    // afterwards.
    press(Action::Jump, 0);
    // The hints name the keys of the second player, who chooses.
    EXPECT_TRUE(shows("or T F G H: move") && shows("or A: choose") && shows("or S: back"));
    push(right, 1, 1);
    press(Action::Jump, 1);
    EXPECT_EQ(sceneName(), "Scene1");
    // Between the rounds of a match the menu leaves the points alone.
    EXPECT_EQ(totals().playerpoints[0], 4);
}

TEST_F(MenusTest, WinsOnMediumOrHarderUnlockTheNextFightsOnce) {
    // Levels 3 and 2 count as medium or harder and level 1 does not, so three cleared fights
    // announce only two new ones.
    savedParametersScript2::setchallCOOPcleared(0, 3);
    savedParametersScript2::setchallCOOPcleared(1, 2);
    savedParametersScript2::setchallCOOPcleared(2, 1);
    // A new world keeps only the data folder, so the menu has to find the wins in what was saved.
    restart();
    skipTitle();
    for (const char* fight : {"The Baneful Unicorn", "The Wicked Ninetails"}) {
        EXPECT_TRUE(shows("UNLOCKED CHALLENGE!") && shows(fight)) << fight;
        press(Action::Start, 3);
    }
    EXPECT_TRUE(shows("Quit"));

    // After another restart the announcements must not come back; a box in the way would take the
    // inputs that follow.
    restart();
    skipTitle();
    push(down);
    press();
    push(right);
    push(down, 5);
    press();
    EXPECT_TRUE(shows("Defeat the dark Ninetails on Medium difficulty or higher to unlock!"));
    // One row above the locked fight stands the Ninetails, which the win at level 2 has unlocked.
    push(up);
    press();
    EXPECT_EQ(settings().AIbossChallengeType, Creature::NineTails);
    EXPECT_EQ(settings().gamemode, GameMode::Boss);
}

TEST_F(MenusTest, ARememberedRowThatThePageLacksBecomesItsFirstChallenge) {
    skipTitle();
    push(down);
    press();
    push(right);
    push(up, 4);
    press();
    ASSERT_EQ(settings().gamemode, GameMode::Hydra);
    // Without co-op the remembered Hydra has no row on the page that opens, so the press must
    // start the first challenge there, the boss fight.
    settings().coopmode = false;
    world->openScene("MainMenu");
    step(2);
    press();
    EXPECT_EQ(settings().gamemode, GameMode::Boss);
}

TEST_F(MenusTest, AmongTheCowsHealthIsWhatTheLastSuchMatchBuriedFightersWith) {
    const auto startVuzezozevavi = [this] {
        push(down, 6);
        ASSERT_TRUE(
            shows("Oh no! You're stuck in the middle of a flock of Flying Cows! Try to avoid being buried alive..."));
        press();
    };
    skipTitle();
    push(down);
    press();
    startVuzezozevavi();
    EXPECT_EQ(settings().maxhealth, 10);

    // A match with three fighters is opened in between, to give the menu a different health to
    // take over.
    LineUp{.mode = GameMode::Vuzezozevavi, .seats = {{}, {}, {}}}.apply();
    world->openScene("Challenge_Cows");
    step(5);
    world->openScene("MainMenu");
    step(2);
    ASSERT_TRUE(shows("Vuzezozevavi"));
    // The menu reopens on the remembered row, so six pushes up undo the six down with which the
    // lambda begins.
    push(up, 6);
    startVuzezozevavi();
    EXPECT_EQ(settings().maxhealth, 2 * 3 + 5);
}

TEST_F(MenusTest, TheBossIsOneOfThoseWhoAskedOrElseAnybody) {
    for (const List<int>& teams : {List<int>{0, bossTeam, bossTeam}, List<int>{0, 0, 0}}) {
        LineUp{.mode = GameMode::Boss, .seats = {{}, {}, {}}}.apply();
        std::set<int> bosses;
        for (int attempt = 0; attempt < 40; ++attempt) {
            // The teams are written anew for each attempt because loading the level overwrites
            // them: the boss gets bossTeam and the others 0.
            std::ranges::copy(teams, settings().Teams.begin());
            menuManagerScript::loadLevel(0);
            bosses.insert(settings().theboss);
            for (int slot = 0; slot < 3; ++slot)
                EXPECT_EQ(settings().Teams[slot], slot == settings().theboss ? bossTeam : 0);
        }
        // Every candidate has to turn up within the 40 attempts. In a fair draw among three, a
        // given slot is missed with a chance of (2/3)^40, about one in ten million.
        EXPECT_EQ(bosses, teams[1] == bossTeam ? std::set({1, 2}) : std::set({0, 1, 2}));
    }
}

}  // namespace
}  // namespace game
