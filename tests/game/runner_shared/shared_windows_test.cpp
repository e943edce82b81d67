// The windows after a run, on the shipped run scene: the replay window and its carousel, the unlock, the gem store, the
// gems for an advertisement and the level select, pressed through the buttons that the scene binds.

#include "game/runner_shared/shared_windows.h"

#include "engine/services/services.h"
#include "engine/ui/font.h"
#include "game/effects/effect.h"
#include "game/runner/run_scene_test.h"
#include "game/runner/runner_director.h"
#include "game/runner_ui/runner_menu.h"
#include "game/save/save_file.h"
#include "game/save/save_record.h"
#include "support/world_test.h"

using namespace game;

namespace {

// Fixture that brings a run scene to its idle replay window and then works it through button
// presses. The accessors look up the director at each call, because a new run brings a new one.
// The window state is an int on that director, compared with the RunWindow values.
class SharedWindowsTest : public RunSceneTest {
public:
    /// The run scene with its run left aside, and its replay window open as after the results.
    void openReplay(int runCoins = 0) {
        // No power to announce: the window is idle as soon as it stands.
        for (std::size_t power = 0; power < save().unlockedPowers.size(); ++power) save().unlockedPowers[power] = true;
        SaveLoad::Save();  // the scene reads the file as it opens
        runState().notTesting = false;
        runTestSetup() = {.active = true, .level = runState().selectedSubLevel, .levelLength = 600, .gaugeDelay = 1};
        openRunScene(*world);
        step();
        director()->thecanvas->setActive(true);
        // Must be set before the window opens, because opening it is what moves the run's coins
        // into the save.
        director()->currentCoins = runCoins;
        director()->restart(&SGmanagerScript::openReplayWindow);
        // A fatal assertion returns from the function it stands in, which is why this helper is
        // void. A time-out here ends the helper and not the calling test.
        ASSERT_TRUE(runUntil([] { return state() == RunWindow::ReplayIdle; }, 3));
    }

    /// Presses the button `name` of a window, as a finger would.
    static void press(const Ref<Object>& window, std::string_view path) {
        const Ref<Object> at = descendant(window, path);
        // Checked before the dereference below, so a wrong path fails with its name instead of
        // crashing.
        ASSERT_TRUE(at) << path;
        at->get<Button>()->press();
    }
    /// Presses and lets the window settle into `state` again.
    bool pressAndWait(const Ref<Object>& window, std::string_view path, int settled, float seconds = 2) {
        press(window, path);
        // The press needs a frame to take effect. When the settled state equals the present one,
        // as with a carousel move from ReplayIdle to ReplayIdle, a wait begun at once could be met
        // by the state from before the press.
        step();
        return runUntil([settled] { return state() == settled; }, seconds);
    }

    /// Waits for the run that follows `leaving` to open and name its level.
    bool nextRunAnnounces(const Ref<SGmanagerScript>& leaving, std::string_view level) {
        // The director can be null while one scene gives way to the next, hence the first test.
        // The caller has to take its reference to the old director before that change, or there is
        // nothing to compare with.
        if (!runUntil([&] { return director() && director() != leaving; }, 8)) return false;
        // The second run of an app run begins with an advertisement break.
        return runUntil([level] { return announces(level); }, 10);
    }

    static Ref<runnerWindowsScript> windows() { return director()->sharedWindows(); }
    static int& state() { return director()->mainMenuState; }
    static savedParametersScript2& save() { return savedParametersScript2::current(); }
    // A missing label reads as an empty string, so a comparison fails with a readable message and
    // no null is dereferenced.
    static std::string text(const Ref<Text>& shown) { return shown ? shown->text : ""; }
    // Searches the voices that the director's source holds now. A sound from an earlier press
    // counts too while its voice is still listed.
    static bool played(Sound sound) {
        const Ref<SoundSource> source = director()->asource;
        if (!source) return false;
        for (const SoundSource::Voice& voice : source->voices())
            if (voice.sound == sound) return true;
        return false;
    }
    // Walks the subtree without Search::IncludeInactive, so a mask that is present but switched
    // off does not count as a lock.
    static bool lockShown(int unicorn) {
        for (const Ref<Object>& part : windows()->selectableUnicorns[unicorn]->subtree())
            if (part->hasTag("lockedMask")) return true;
        return false;
    }
};

// The saved 5 and the run's 12 make 17, and the run's own count drops to 0 so that the same coins
// cannot be added again. The carousel is then moved one step right and two steps left.
TEST_F(SharedWindowsTest, TheRunsCoinsCountInOnceAndTheCarouselWrapsBothWays) {
    save().coins = 5;
    openReplay(12);
    EXPECT_EQ(save().coins, 17);
    EXPECT_EQ(director()->currentCoins, 0);
    EXPECT_EQ(text(windows()->replayScreenCoinHUD), "17");
    EXPECT_TRUE(isTextOnScreen("Unicorn"));
    EXPECT_FALSE(windows()->unlockButton->isActive());

    const Ref<Object> replay = windows()->replayWindow;
    ASSERT_TRUE(pressAndWait(replay, "right", RunWindow::ReplayIdle));
    EXPECT_EQ(runnerConfig().selectedUnicorn, 1);
    EXPECT_TRUE(isTextOnScreen("Butt Unicorn"));
    EXPECT_EQ(text(windows()->txt_unlockAmount), "10");
    EXPECT_TRUE(windows()->unlockButton->isActive());
    EXPECT_TRUE(lockShown(1));
    EXPECT_FALSE(lockShown(0));

    ASSERT_TRUE(pressAndWait(replay, "left", RunWindow::ReplayIdle));
    // From 1 the first step left reaches 0 and this one wraps to 9. The neighbours of 9 are
    // therefore 8 and 0, the two figures whose scale is checked below.
    ASSERT_TRUE(pressAndWait(replay, "left", RunWindow::ReplayIdle));
    EXPECT_EQ(runnerConfig().selectedUnicorn, 9);
    EXPECT_TRUE(isTextOnScreen("Fat Unicorn"));
    // Only the chosen figure and its two neighbours stand in the carousel.
    int shown = 0;
    // Counts over the whole list, so a figure left standing by one of the three scrolls would
    // raise the sum above 3.
    for (const Ref<Object>& figure : windows()->selectableUnicorns) shown += figure->isActive() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    // A scroll ends with the chosen one full size and its neighbours at half.
    EXPECT_EQ(windows()->selectableUnicorns[9]->scale(), Vec2(1, 1));
    EXPECT_EQ(windows()->selectableUnicorns[0]->scale(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(windows()->selectableUnicorns[8]->scale(), Vec2(0.5f, 0.5f));
}

// Compares the edges of each shade with those of the picture it darkens, so a shade that is
// shifted, too small or too large fails. Figures that are already unlocked are included.
TEST_F(SharedWindowsTest, EveryLockedFigureIsDarkenedAllOver) {
    openReplay();
    for (int unicorn = 0; unicorn < windows()->selectableUnicorns.count(); ++unicorn) {
        const Ref<Object> figure = windows()->selectableUnicorns[unicorn];
        int shades = 0;
        // Inactive parts have to be searched as well, because the carousel keeps just three
        // figures active at a time and hides the masks of unlocked ones.
        for (const Ref<Object>& part : figure->subtree(Search::IncludeInactive)) {
            if (!part->hasTag("lockedMask") || part->name() != "shade") continue;
            ++shades;
            // A shade lies over its own part, or beside the portrait that it darkens.
            const Ref<Object> under =
                part->parent()->get<Picture>() ? part->parent() : part->parent()->findChild("look");
            ASSERT_TRUE(under) << figure->name();
            const Bounds shade = part->get<Picture>()->bounds();
            const Bounds shown = under->get<Picture>()->bounds();
            EXPECT_NEAR(shade.min.x, shown.min.x, 0.01f) << figure->name() << " " << under->name();
            EXPECT_NEAR(shade.max.x, shown.max.x, 0.01f) << figure->name() << " " << under->name();
            EXPECT_NEAR(shade.min.y, shown.min.y, 0.01f) << figure->name() << " " << under->name();
            EXPECT_NEAR(shade.max.y, shown.max.y, 0.01f) << figure->name() << " " << under->name();
        }
        // Without this, a figure that has no shade would pass, since the loop above would have
        // compared nothing.
        EXPECT_GE(shades, 1) << figure->name();
    }
}

// The second unicorn costs 10, so the test tries with 9 coins and later with exactly 10. Between
// the two it presses GO on the locked figure until the carousel gives up and returns to an
// unlocked one.
TEST_F(SharedWindowsTest, AUnicornIsBoughtWithExactlyItsPriceAndGoOnALockedOneWalksBackAfterFourTries) {
    save().coins = 9;
    openReplay();
    const Ref<Object> replay = windows()->replayWindow;
    ASSERT_TRUE(pressAndWait(replay, "right", RunWindow::ReplayIdle));

    press(replay, "unlock");
    EXPECT_TRUE(played(director()->sfx_menuError));
    EXPECT_EQ(save().coins, 9);
    EXPECT_TRUE(windows()->isRunning(&runnerWindowsScript::pulseSizeCoinHUD));

    // Four refusals, then the carousel goes left by itself to the plain Unicorn.
    for (int refusal = 0; refusal < 3; ++refusal) press(replay, "go");
    // Checked before the fourth press, to show that three refusals alone do not move the carousel.
    EXPECT_EQ(state(), RunWindow::ReplayIdle);
    press(replay, "go");
    step();
    EXPECT_EQ(state(), RunWindow::ReplayBusy);
    ASSERT_TRUE(runUntil([] { return state() == RunWindow::ReplayIdle; }, 2));
    EXPECT_EQ(runnerConfig().selectedUnicorn, 0);
    // The count starts again after the walk back, so the next locked figure gets its full number
    // of tries.
    EXPECT_EQ(windows()->errorSelectCounter, 0);

    ASSERT_TRUE(pressAndWait(replay, "right", RunWindow::ReplayIdle));
    // Exactly the price must be enough: 10 - 10 leaves 0, which a strict comparison in the
    // purchase would refuse.
    save().coins = 10;
    press(replay, "unlock");
    step();
    EXPECT_EQ(state(), RunWindow::UnicornUnlocking);
    ASSERT_TRUE(runUntil([] { return state() == RunWindow::ReplayIdle; }, 3));
    EXPECT_EQ(save().coins, 0);
    EXPECT_FALSE(windows()->unlockButton->isActive());
    EXPECT_FALSE(lockShown(1));

    // Both the coins and the unicorn were saved.
    restart();
    EXPECT_EQ(save().coins, 0);
    EXPECT_TRUE(save().unlockedUnicorns[1]);
}

// The purchase is run twice from 120 coins. The first time the game is restarted straight after
// the success call, to look at the file; the second time the count in the store is followed to its
// end.
TEST_F(SharedWindowsTest, APurchaseIsSavedAtOnceAndCountsUpInTheStore) {
    save().coins = 120;
    openReplay();
    ASSERT_TRUE(pressAndWait(windows()->replayWindow, "store", RunWindow::StoreIdle));
    EXPECT_FALSE(windows()->replayWindow->isActive());
    EXPECT_TRUE(isTextOnScreen("+ 50"));
    EXPECT_EQ(text(windows()->purchasesScreenCoinHUD), "120");

    // No frame passes between this call and the restart, so anything left to a later frame of the
    // animation would be missing from the file.
    director()->purchaseGems_success(500);
    restart();
    EXPECT_EQ(save().coins, 620) << "the file has the gems before any animation";
    EXPECT_TRUE(save().boughtSomething);

    // The restart brought back 620, so the starting amount is set again for the second purchase.
    save().coins = 120;
    openReplay();
    ASSERT_TRUE(pressAndWait(windows()->replayWindow, "store", RunWindow::StoreIdle));
    director()->purchaseGems_success(500);
    step();
    EXPECT_EQ(state(), RunWindow::StorePurchasing);
    List<std::string> counts;
    ASSERT_TRUE(runUntil(
        [&] {
            const std::string shown = text(windows()->purchasesScreenCoinHUD);
            // Keeps a reading only when it differs from the last one, so the list holds the steps
            // of the count and not one entry per frame.
            if (counts.empty() || counts.back() != shown) counts.push_back(shown);
            return state() == RunWindow::StoreIdle;
        },
        3));
    EXPECT_EQ(counts.back(), "620");
    // 170 is 120 + 50 and 570 is 620 - 50. Seeing both shows that the number climbs through values
    // near its start and its end instead of jumping to 620.
    EXPECT_NE(std::find(counts.begin(), counts.end(), "170"), counts.end());
    EXPECT_NE(std::find(counts.begin(), counts.end(), "570"), counts.end());

    director()->purchaseGems_fail();
    EXPECT_EQ(text(windows()->purchasesTextBanner), runnerWindowsScript::failedPurchaseText);
    EXPECT_EQ(save().coins, 620);

    // A pack's own press sounds, and asks the store.
    const int asked = engine::serviceRequests().purchases;
    // Silences what earlier presses started, so that the sound found below belongs to this pack's
    // press.
    director()->asource->stop();
    press(windows()->purchasesWindow, "packs/middle");
    EXPECT_TRUE(played(director()->sfxMenuOK));
    EXPECT_EQ(engine::serviceRequests().purchases, asked + 1);
}

// The success call arrives in StoreSwitching, while the store is already on its way out. The gems
// must still be added, but the purchase must not take the window state away from the closing.
TEST_F(SharedWindowsTest, APurchaseThatLandsWhileTheStoreClosesLeavesTheReplayWindowWorking) {
    save().coins = 0;
    openReplay();
    ASSERT_TRUE(pressAndWait(windows()->replayWindow, "store", RunWindow::StoreIdle));
    press(windows()->purchasesWindow, "back");
    step();
    ASSERT_EQ(state(), RunWindow::StoreSwitching);
    director()->purchaseGems_success(100);
    ASSERT_TRUE(runUntil([] { return state() == RunWindow::ReplayIdle; }, 2));
    // Gives a late count-up time to show itself; the state has to be idle still after these
    // seconds, not just on first reaching it.
    run(2);
    EXPECT_EQ(state(), RunWindow::ReplayIdle);
    EXPECT_EQ(save().coins, 100);
    EXPECT_EQ(text(windows()->replayScreenCoinHUD), "100");
    EXPECT_TRUE(pressAndWait(windows()->replayWindow, "right", RunWindow::ReplayIdle)) << "the buttons still work";
}

TEST_F(SharedWindowsTest, AnAdvertisementGrantsItsGemsOnceAndKeepsTheInterstitials) {
    save().coins = 10;
    save().boughtSomething = false;
    openReplay();
    ASSERT_TRUE(pressAndWait(windows()->replayWindow, "store", RunWindow::StoreIdle));
    const int adsBefore = serviceRequests().ads;
    press(windows()->purchasesWindow, "advertisement");
    // The second press comes before any frame has passed, so it must be ignored at once. Otherwise
    // the request count would rise by 2.
    press(windows()->purchasesWindow, "advertisement");
    step();
    EXPECT_EQ(state(), RunWindow::AdCoinsGranting);
    EXPECT_TRUE(runUntil([] { return isTextOnScreen("Advertisement break"); }, 2));
    ASSERT_TRUE(runUntil([] { return state() == RunWindow::StoreIdle; }, 6));
    EXPECT_EQ(serviceRequests().ads, adsBefore + 1);
    // One grant of 50 on top of 10 gives 60; a repeated grant would give 110.
    EXPECT_EQ(save().coins, 60);
    EXPECT_EQ(text(windows()->purchasesScreenCoinHUD), "60");
    // A successful purchase sets this flag, but gems earned by watching an advertisement must
    // leave it alone.
    EXPECT_FALSE(save().boughtSomething);
}

// Each row of the table unlocks levels up to an index, presses one button and checks the selection
// and the error sound. Indices run on across worlds: the second world begins at 10, so 9 unlocked
// levels past the first still refuse it and 10 opens it.
TEST_F(SharedWindowsTest, TheLevelSelectKeepsToUnlockedLevelsAndGoRestartsTheRunInTheChosenOne) {
    struct Case {
        int unlocked;
        const char* press;
        int selectedAfter;
        bool refused;
    };
    for (const Case& move :
         {Case{0, "prev", 0, true}, Case{0, "next", 0, true}, Case{0, "worlds/world1", 0, true},
          Case{9, "worlds/world1", 0, true}, Case{1, "next", 1, false}, Case{10, "worlds/world1", 10, false},
          Case{10, "pages/world0/level5", 5, false}, Case{4, "pages/world0/level5", 0, true}}) {
        SCOPED_TRACE(move.press);
        restart();
        // Set after the restart, which loads the record anew, and before openReplay, which writes
        // it to the file that the scene reads.
        save().unlockedSubLevel = move.unlocked;
        runState().selectedSubLevel = 0;
        openReplay();
        ASSERT_TRUE(pressAndWait(windows()->replayWindow, "go", RunWindow::LevelSelectIdle));
        EXPECT_TRUE(isTextOnScreen("World 1 - Sky Terrace"));
        press(windows()->LSlevelSelectWindow, move.press);
        EXPECT_EQ(runState().selectedSubLevel, move.selectedAfter);
        // Compared in both directions: a refused press must sound the error, and an allowed one
        // must not.
        EXPECT_EQ(played(director()->sfx_menuError), move.refused);
        if (move.selectedAfter == firstLevelOf(RunnerWorld::CrystalForest)) {
            EXPECT_EQ(text(windows()->LSworldText), "World 2 - Crystal Forest");
            EXPECT_TRUE(windows()->LSworldWindows[code(RunnerWorld::CrystalForest)]->isActive());
            EXPECT_FALSE(windows()->LSworldWindows[code(RunnerWorld::SkyTerrace)]->isActive());
            EXPECT_EQ(runState().theLevel, code(RunnerWorld::CrystalForest));
        }
    }

    // BACK keeps the choice; GO from the replay window opens on it, and GO starts it.
    restart();
    save().unlockedSubLevel = 3;
    runState().selectedSubLevel = 0;
    openReplay();
    ASSERT_TRUE(pressAndWait(windows()->replayWindow, "go", RunWindow::LevelSelectIdle));
    press(windows()->LSlevelSelectWindow, "next");
    ASSERT_TRUE(pressAndWait(windows()->LSlevelSelectWindow, "back", RunWindow::ReplayIdle));
    ASSERT_TRUE(pressAndWait(windows()->replayWindow, "go", RunWindow::LevelSelectIdle));
    EXPECT_EQ(runState().selectedSubLevel, 1);
    EXPECT_EQ(windows()->LSlevelsSelectionCircle[1]->color.a, 0) << "the chosen level is lit";
    // With unlocking up to index 3, index 4 is the first level that has to wear the locked colour.
    EXPECT_EQ(windows()->LSlevelsSelectionCircle[4]->color, runnerWindowsScript::lockedColor);
    // Level 1 is already the chosen one, and pressing it again starts the run just as GO would.
    press(windows()->LSlevelSelectWindow, "pages/world0/level1");
    step();
    EXPECT_EQ(state(), RunWindow::LevelSelectClosing);
    // Taken while the old run still stands, so that the wait can tell the new director from it.
    const Ref<SGmanagerScript> leaving = director();
    // The announced name counts from one, so index 1 is the second level of the first world.
    EXPECT_TRUE(nextRunAnnounces(leaving, "Level 1-2"));
}

// Plays the whole path in order, from a short run through results, unlock message, replay window
// and level select to the next run. Each wait names the state that the following button press
// needs.
TEST_F(SharedWindowsTest, AClearedFirstLevelGoesThroughTheReplayWindowToTheSecondWithItsUnlockMarked) {
    save().unlockedSubLevel = 0;
    save().coins = 3;
    SaveLoad::Save();
    runState().notTesting = false;
    runState().selectedSubLevel = 0;
    runTestSetup() = {.active = true, .level = 0, .levelLength = 3, .gaugeDelay = 1};
    openRunScene(*world);
    ASSERT_TRUE(runUntil([] { return director()->matchon; }, 12));
    ASSERT_TRUE(runUntil([] { return director()->levelCleared; }, 12));
    // Set once the level is cleared, so pick-ups during the run cannot change the total: 3 + 7
    // must give 10.
    director()->currentCoins = 7;
    ASSERT_TRUE(runUntil([] { return state() == RunWindow::ResultsCounting; }, 8));
    director()->buttonpress_scoreSkip();
    ASSERT_TRUE(runUntil([] { return state() == RunWindow::ResultsIdle; }, 30));
    director()->buttonpress_scoreOK();
    // The first clear earns the Wings, which are announced over the replay window once the coins are in.
    ASSERT_TRUE(runUntil([] { return state() == RunWindow::UnlockMessageIdle; }, 3));
    EXPECT_EQ(save().coins, 10);
    EXPECT_TRUE(isTextOnScreen("Wings"));
    EXPECT_FALSE(windows()->replayWindow->findChild("go")->isActive()) << "GO waits for the announcements";
    director()->buttonpress_unlockMessageOk();
    ASSERT_TRUE(runUntil([] { return state() == RunWindow::ReplayIdle; }, 3));
    EXPECT_TRUE(windows()->replayWindow->isActive());
    EXPECT_TRUE(windows()->replayWindow->findChild("go")->isActive());

    // Other effects may already be in the scene, so the spark is shown by a rise over this count.
    const int effectsBefore = static_cast<int>(findAll<effectsScript>().size());
    ASSERT_TRUE(pressAndWait(windows()->replayWindow, "go", RunWindow::LevelSelectIdle));
    EXPECT_EQ(runState().selectedSubLevel, 1);
    EXPECT_TRUE(played(director()->sfxUnlock2));
    EXPECT_GT(static_cast<int>(findAll<effectsScript>().size()), effectsBefore) << "the new level's spark";
    EXPECT_EQ(windows()->LSlevelsSelectionCircle[1]->color.a, 0);

    const Ref<SGmanagerScript> leaving = director();
    press(windows()->LSlevelSelectWindow, "go");
    EXPECT_TRUE(nextRunAnnounces(leaving, "Level 1-2"));
}

// Here the windows belong to the menu scene, so the state is read from the menu manager with
// MenuWindow values, and the fixture's director-based accessors are not used.
TEST_F(SharedWindowsTest, TheMenuShowsTheSameWindowsFromPlayToTheRun) {
    save().lgbtqiQuestionAsked = 2;
    save().coins = 0;
    SaveLoad::Save();
    world->openScene("SGmainMenuScene");
    step(2);
    const Ref<SGmenuManagerScript> menu = SGmenuManagerScript::mainInstance();
    const Ref<runnerWindowsScript> shown = menu->sharedWindows();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(runUntil([&] { return menu->mainMenuState == MenuWindow::Idle; }, 4));
    menu->buttonpress_0();
    // Waits for full scale as well as activity, because the window is active before it has
    // finished growing.
    ASSERT_TRUE(runUntil([&] { return shown->replayWindow->isActive() && shown->replayWindow->scale().x >= 1; }, 3));
    EXPECT_EQ(menu->mainMenuState, MenuWindow::ReplayIdle);
    EXPECT_TRUE(isTextOnScreen("Unicorn"));

    press(shown->replayWindow, "right");
    ASSERT_TRUE(runUntil([&] { return menu->mainMenuState == MenuWindow::ReplayIdle; }, 2));
    EXPECT_TRUE(isTextOnScreen("Butt Unicorn"));
    press(shown->replayWindow, "go");
    EXPECT_EQ(menu->mainMenuState, MenuWindow::ReplayIdle) << "a locked unicorn does not go";
    // Returns to the unlocked first unicorn, since GO would be refused again on the locked one
    // later.
    press(shown->replayWindow, "left");
    ASSERT_TRUE(runUntil([&] { return menu->mainMenuState == MenuWindow::ReplayIdle; }, 2));

    // BACK is the main menu again; play and GO open the level select, whose GO loads the run.
    press(shown->replayWindow, "back");
    ASSERT_TRUE(runUntil([&] { return menu->mainMenuState == MenuWindow::Idle; }, 2));
    menu->buttonpress_0();
    ASSERT_TRUE(
        runUntil([&] { return menu->mainMenuState == MenuWindow::ReplayIdle && shown->replayWindow->isActive(); }, 3));
    run(0.5f);
    press(shown->replayWindow, "go");
    ASSERT_TRUE(runUntil([&] { return menu->mainMenuState == MenuWindow::LevelSelectIdle; }, 2));
    EXPECT_TRUE(isTextOnScreen("World 1 - Sky Terrace"));
    press(shown->LSlevelSelectWindow, "go");
    // The run's manager coming into being shows that the run scene has opened; the scene name then
    // confirms which one.
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(SGmanagerScript::mainInstance()); }, 4));
    EXPECT_EQ(sceneName(), "RunArea1");
}

}  // namespace
