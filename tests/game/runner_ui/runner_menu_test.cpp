#include "game/runner_ui/runner_menu.h"

#include "game/effects/effect.h"
#include "game/player/fighter.h"
#include "game/runner/run_scene_test.h"
#include "game/runner_shared/run_state.h"
#include "game/runner_shared/runner_config.h"
#include "game/runner_shared/shared_windows.h"
#include "game/runner_ui/hints.h"
#include "game/save/save_file.h"
#include "game/save/save_record.h"
#include "support/world_test.h"

namespace game {
namespace {

class RunnerMenuTest : public WorldTest {
protected:
    Ref<SGmenuManagerScript> openMenu() {
        world->openScene("SGmainMenuScene");
        step(2);
        return SGmenuManagerScript::mainInstance();
    }
    /// The menu of a player who has answered the question before, from a saved record.
    Ref<SGmenuManagerScript> openAnsweredMenu() {
        savedParametersScript2::current().lgbtqiQuestionAsked = 2;
        SaveLoad::Save();
        return openMenu();
    }
    bool opensHowToPlay(const Ref<SGmenuManagerScript>& menu) {
        menu->buttonpress_1();
        return runUntil([&] { return menu->mainMenuState == MenuWindow::HowToPlayIdle; }, 2);
    }
    void answer(bool yes) {
        const Ref<SGmenuManagerScript> menu = SGmenuManagerScript::mainInstance();
        yes ? menu->buttonpress_lgbtQ_yes() : menu->buttonpress_lgbtQ_no();
        ASSERT_TRUE(runUntil([&] { return menu->mainMenuState == MenuWindow::AnswerShown; }, 2));
        menu->buttonpress_lgbtQ_OK();
    }
};

TEST_F(RunnerMenuTest, TheQuestionComesBackAfterOneNoButNeverAfterTwoOrAYes) {
    ASSERT_EQ(openMenu()->mainMenuState, MenuWindow::QuestionIdle);
    EXPECT_TRUE(runState().notTesting);
    answer(false);
    EXPECT_TRUE(runUntil([] { return SGmenuManagerScript::mainInstance()->mainMenuState == MenuWindow::Idle; }, 2));

    ASSERT_EQ(openMenu()->mainMenuState, MenuWindow::QuestionIdle);
    answer(false);
    EXPECT_EQ(openMenu()->mainMenuState, MenuWindow::Idle);
    savedParametersScript2::current().lgbtqiQuestionAsked = 0;
    SaveLoad::Save();

    ASSERT_EQ(openMenu()->mainMenuState, MenuWindow::QuestionIdle);
    answer(true);
    const Ref<SGmenuManagerScript> menu = SGmenuManagerScript::mainInstance();
    ASSERT_TRUE(runUntil([&] { return menu->mainMenuState == MenuWindow::BonusPowerIdle; }, 2));
    EXPECT_TRUE(savedParametersScript2::current().unlockedPowers[5]);
    menu->buttonpress_powerUnlockOK();
    EXPECT_TRUE(runUntil([&] { return menu->mainMenuState == MenuWindow::Idle; }, 2));
    // What the answers wrote is in the file.
    RunnerConfig::initializeSavedParameters();
    EXPECT_EQ(savedParametersScript2::current().lgbtqiQuestionAsked, 5);
}

TEST_F(RunnerMenuTest, ButtonsOutsideTheirStateDoNothing) {
    const Ref<SGmenuManagerScript> menu = openMenu();
    menu->buttonpress_1();  // the question is still up
    menu->buttonpress_lgbtQ_OK();
    run(0.5f);
    EXPECT_EQ(menu->mainMenuState, MenuWindow::QuestionIdle);
    EXPECT_EQ(savedParametersScript2::current().lgbtqiQuestionAsked, 0);
}

TEST_F(RunnerMenuTest, TheIdleMenusFiguresAndIconsRunInSightAndGoWhenAWindowOpens) {
    const Ref<SGmenuManagerScript> menu = openAnsweredMenu();
    run(1.5f);
    ASSERT_EQ(menu->mainMenuState, MenuWindow::Idle);
    const Ref<Camera> view = find<Camera>();
    const Bounds sight = view->view();
    int figures = 0;
    int icons = 0;
    for (const Ref<Object>& decoration : menu->animationObjects) {
        if (!decoration) continue;
        if (decoration->get<playerscript>()) {
            ++figures;
            continue;
        }
        ++icons;
        EXPECT_TRUE(sight.contains(decoration->position()));
    }
    EXPECT_EQ(figures, 2);
    EXPECT_GE(icons, 8) << "two icons every 0.3 s";

    menu->buttonpress_1();
    run(1.2f);
    const auto left =
        std::ranges::count_if(menu->animationObjects, [](const Ref<Object>& decoration) { return !!decoration; });
    EXPECT_EQ(left, 0);
}

TEST_F(RunnerMenuTest, HowToPlayKeepsItsTabAndShowsHowToUnlockTheLockedPowers) {
    const Ref<SGmenuManagerScript> menu = openAnsweredMenu();
    run(0.3f);
    ASSERT_TRUE(opensHowToPlay(menu));
    savedParametersScript2::current().unlockedPowers[1] = true;
    menu->buttonpress_htptab_2();
    EXPECT_EQ(menu->selectedHTPwindow, 2);
    EXPECT_EQ(menu->htpPowersDescText[0]->text, "TO UNLOCK: Get a 3-hit Combo!");
    EXPECT_EQ(menu->htpPowersDescText[1]->text, "Become invincible and smash through everything in a line!");
    EXPECT_EQ(menu->htpPowersTitleText[1]->text, "Zoom Dash");
    menu->buttonpress_htpClose();
    ASSERT_TRUE(runUntil([&] { return menu->mainMenuState == MenuWindow::Idle; }, 2));
    ASSERT_TRUE(opensHowToPlay(menu));
    EXPECT_EQ(menu->selectedHTPwindow, 2);
    EXPECT_TRUE(menu->htpTabs[2]->isActive());
}

// Once every power is unlocked the page shows each one's description, and the longest must still end inside the
// window rather than run off its right edge.
TEST_F(RunnerMenuTest, EveryPowerDescriptionEndsInsideTheHowToPlayWindow) {
    savedParametersScript2& record = savedParametersScript2::current();
    for (int power = 0; power < runnerPowerCount; ++power) record.unlockedPowers[power] = true;
    const Ref<SGmenuManagerScript> menu = openAnsweredMenu();
    run(0.3f);
    ASSERT_TRUE(opensHowToPlay(menu));
    menu->buttonpress_htptab_2();
    const Ref<Object> plate = menu->htpWindow->findChild("plate");
    ASSERT_TRUE(plate);
    const float windowRight = plate->get<Picture>()->size->x / 2;
    for (int power = 0; power < runnerPowerCount; ++power) {
        const Ref<Text>& description = menu->htpPowersDescText[power];
        ASSERT_TRUE(description);
        EXPECT_EQ(description->text, SGmenuManagerScriptStatics::powerDescriptionString[power]);
        // Every row starts its lines at the left: at the origin, or at the left side of a box about it.
        const float left = description->object()->position().x - menu->htpWindow->position().x - description->box.x / 2;
        EXPECT_LE(left + description->measure().x, windowRight) << description->text;
    }
}

// A press may make a button bounce, but it settles to its own size: a tab once another is chosen, or when it is
// chosen again, or when the window closes at once and opens again; the carousel's arrows after many presses, and
// after BACK at the end of a scroll; and the main buttons' captions.
TEST_F(RunnerMenuTest, PressedButtonsComeBackToTheirOwnSize) {
    const Ref<SGmenuManagerScript> menu = openAnsweredMenu();
    run(0.3f);
    ASSERT_EQ(menu->mainMenuState, MenuWindow::Idle);
    const Ref<runnerWindowsScript> windows = menu->sharedWindows();
    const Ref<Object> leftArrow = windows->replayWindow->findChild("left");
    const Ref<Object> rightArrow = windows->replayWindow->findChild("right");
    ASSERT_TRUE(leftArrow && rightArrow);
    List<Ref<Object>> pressed;
    for (const Ref<Picture>& tab : menu->htpButtonsImage) pressed.push_back(tab->object());
    for (const Ref<effectsScript>& caption : menu->buttonsTextFXscripts) pressed.push_back(caption->object());
    pressed.push_back(leftArrow);
    pressed.push_back(rightArrow);
    List<Vec2> own;
    for (const Ref<Object>& button : pressed) own.push_back(button->scale());
    const auto expectOwnSizes = [&](std::string_view when) {
        for (int button = 0; button < pressed.count(); ++button) {
            const Vec2 now = pressed[button]->scale();
            EXPECT_TRUE(now == own[button])
                << pressed[button]->name() << " is " << now.x << " x " << now.y << " rather than " << own[button].x
                << " x " << own[button].y << " " << when;
        }
    };
    // The finger comes down on the middle of what shows, and lifts a frame later.
    const auto tapOn = [&](const Ref<Object>& button) {
        press(find<Camera>()->worldToScreen(button->position()));
        lift();
    };
    const auto tapWords = [&](std::string_view words) {
        for (const Ref<Button>& button : findAll<Button>())
            if (button->isLive() && button->words() == words) return tapOn(button->object());
        ADD_FAILURE() << "no button shows " << words;
    };
    const auto reaches = [&](int state) { return runUntil([&] { return menu->mainMenuState == state; }, 3); };

    tapWords("HOW TO PLAY");
    ASSERT_TRUE(reaches(MenuWindow::HowToPlayIdle));
    for (int round = 0; round < 2; ++round)
        for (const std::string_view tab : {"RAINBOWS", "POWERS", "RUN"}) {
            tapWords(tab);
            run(0.5f);
        }
    EXPECT_EQ(menu->selectedHTPwindow, 0);
    expectOwnSizes("after every tab was chosen twice");
    tapWords("POWERS");
    tapWords("CLOSE");
    ASSERT_TRUE(reaches(MenuWindow::Idle));
    tapWords("HOW TO PLAY");
    ASSERT_TRUE(reaches(MenuWindow::HowToPlayIdle));
    run(0.5f);
    expectOwnSizes("after a tab and at once close, and how to play again");
    tapWords("CLOSE");
    ASSERT_TRUE(reaches(MenuWindow::Idle));
    run(0.5f);

    tapOn(menu->menuButtons[0]->object());
    ASSERT_TRUE(runUntil([&] { return windows->replayWindow->isActive(); }, 3));
    run(0.5f);
    // Each press scrolls the carousel by one, and the next is taken once it has come to rest.
    const auto scrollBy = [&](const Ref<Object>& arrow, int expected) {
        tapOn(arrow);
        ASSERT_EQ(menu->mainMenuState, MenuWindow::ReplayBusy);
        ASSERT_TRUE(reaches(MenuWindow::ReplayIdle));
        ASSERT_EQ(runnerConfig().selectedUnicorn, expected);
    };
    for (int press = 0; press < 10; ++press) {
        scrollBy(rightArrow, 1);
        scrollBy(leftArrow, 0);
    }
    run(0.5f);
    expectOwnSizes("after ten presses of each arrow");
    scrollBy(rightArrow, 1);
    scrollBy(leftArrow, 0);
    tapWords("BACK");
    ASSERT_TRUE(reaches(MenuWindow::Idle));
    run(0.5f);
    expectOwnSizes("after BACK at the end of a scroll");
}

// A GO pressed while the replay window still grows closes it for good: the end of the growing must not make the
// closing window answer again, or its store button would open the store over the level select.
TEST_F(RunnerMenuTest, AReplayWindowClosedWhileItOpensStaysClosed) {
    const Ref<SGmenuManagerScript> menu = openAnsweredMenu();
    run(0.3f);
    menu->buttonpress_0();
    const Ref<runnerWindowsScript> windows = menu->sharedWindows();
    ASSERT_TRUE(runUntil([&] { return windows->replayWindow->isActive(); }, 2));
    step(2);
    menu->buttonpress_replayGO();
    run(0.2f);  // the opening has ended, the closing runs on
    EXPECT_NE(menu->mainMenuState, MenuWindow::ReplayIdle);
    menu->buttonpress_openPurchasesWindow();
    ASSERT_TRUE(runUntil([&] { return menu->mainMenuState == MenuWindow::LevelSelectIdle; }, 2));
    run(0.5f);
    EXPECT_EQ(menu->mainMenuState, MenuWindow::LevelSelectIdle);
    EXPECT_FALSE(windows->purchasesWindow->isActive());
    EXPECT_FALSE(windows->replayWindow->isActive());
}

// A unicorn a second, each for five seconds, and two icons every 0.3 s: after a while the idle menu shows five
// unicorns and a crowd of hearts. Runs played in between must add nothing to that, however often the player comes back.
TEST_F(RunnerMenuTest, ComingBackFromRunsLeavesNothingBehindInTheMenu) {
    struct Count {
        int figures = 0;
        int icons = 0;
        std::size_t objects = 0;
    };
    const auto idleFor = [&](float seconds) {
        const Ref<SGmenuManagerScript> menu = SGmenuManagerScript::mainInstance();
        run(seconds);
        Count count{.objects = world->objects().size()};
        for (const Ref<Object>& decoration : menu->animationObjects)
            if (decoration) ++(decoration->get<playerscript>() ? count.figures : count.icons);
        EXPECT_EQ(static_cast<int>(findAll<playerscript>().count()), count.figures) << "a unicorn that the menu lost";
        return count;
    };
    openAnsweredMenu();
    const Count fresh = idleFor(8);
    EXPECT_EQ(fresh.figures, 5);
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        runState().showedInitialJumpTip = true;
        SGmenuManagerScript::mainInstance()->playSelectedLevel();
        ASSERT_TRUE(runUntil([] { return sceneName() == "RunArea1"; }, 3));
        run(3);
        SGmanagerScript::mainInstance()->leaveReplay();
        ASSERT_TRUE(runUntil([] { return sceneName() == "SGmainMenuScene"; }, 5));
        step(2);
        const Count back = idleFor(8);
        EXPECT_EQ(back.figures, fresh.figures);
        EXPECT_EQ(back.icons, fresh.icons);
        EXPECT_NEAR(static_cast<double>(back.objects), static_cast<double>(fresh.objects), 10);
    }
}

// The level select is the tallest window: its title ribbon, which straddles the window's top edge, must still end
// below the top of the screen, and its buttons above the foot.
TEST_F(RunnerMenuTest, TheLevelSelectShowsWholeOnTheScreen) {
    const Ref<SGmenuManagerScript> menu = openAnsweredMenu();
    run(0.3f);
    menu->buttonpress_0();
    const Ref<runnerWindowsScript> windows = menu->sharedWindows();
    ASSERT_TRUE(runUntil(
        [&] { return menu->mainMenuState == MenuWindow::ReplayIdle && windows->replayWindow->scale().x == 1; }, 3));
    menu->buttonpress_replayGO();
    ASSERT_TRUE(runUntil([&] { return menu->mainMenuState == MenuWindow::LevelSelectIdle; }, 3));
    const Bounds screen = find<Camera>()->view();
    const List<Ref<Picture>> parts = windows->LSlevelSelectWindow->getAllInChildren<Picture>();
    ASSERT_GT(parts.count(), 30);
    for (const Ref<Picture>& part : parts) {
        const Bounds drawn = part->bounds();
        EXPECT_LE(drawn.max.y, screen.max.y) << part->object()->name();
        EXPECT_GE(drawn.min.y, screen.min.y) << part->object()->name();
        EXPECT_GE(drawn.min.x, screen.min.x) << part->object()->name();
        EXPECT_LE(drawn.max.x, screen.max.x) << part->object()->name();
    }
}

// The backdrop passes at about the hero's pace, 0.4 a step; a tile moves on past the other only once it has left the
// view, so the view is always covered, and the pair keeps the spacing that the scene gave it.
TEST_F(RunnerMenuTest, TheBackdropScrollsAtARunnersPaceWithoutEverShowingAGap) {
    const Ref<SGmenuManagerScript> menu = openAnsweredMenu();
    ASSERT_EQ(menu->bgSprites.count(), 2);
    const Ref<Object> first = menu->bgSprites[0];
    const Ref<Object> second = menu->bgSprites[1];
    const float gap = second->position().x - first->position().x;
    const Bounds view = find<Camera>()->view();
    const auto bounds = [](const Ref<Object>& tile) { return tile->getInChildren<Sprite>()->bounds(); };
    int leaps = 0;
    for (int frame = 0; frame < 50 * 20; ++frame) {
        const float before = first->position().x;
        const float edgeBefore = bounds(first).max.x;
        step();
        const float moved = first->position().x - before;
        if (moved > 0) {
            ++leaps;
            EXPECT_LT(edgeBefore - 0.4f, view.min.x) << "a tile moved on while it still showed";
            EXPECT_NEAR(first->position().x, second->position().x + gap, 0.01f);
        } else {
            ASSERT_NEAR(moved, -0.4f, 0.001f) << "at frame " << frame;
        }
        EXPECT_NEAR(std::abs(second->position().x - first->position().x), gap, 0.01f);
        const Bounds a = bounds(first);
        const Bounds b = bounds(second);
        const Bounds& left = a.min.x < b.min.x ? a : b;
        const Bounds& right = a.min.x < b.min.x ? b : a;
        ASSERT_LE(left.min.x, view.min.x);
        ASSERT_GE(left.max.x, right.min.x - 0.01f) << "a gap between the tiles";
        ASSERT_GE(right.max.x, view.max.x);
    }
    EXPECT_GE(leaps, 1);
}

TEST_F(RunnerMenuTest, ExitQuitsASecondAfterItsPress) {
    const Ref<SGmenuManagerScript> menu = openAnsweredMenu();
    run(0.3f);
    menu->buttonpress_2();
    run(0.9f);
    EXPECT_FALSE(appState<DeviceRequests>().quit);
    run(0.2f);
    EXPECT_TRUE(appState<DeviceRequests>().quit);
}

// A run scene started straight away, without the menu, has built none of the runner's lists.
TEST_F(RunnerMenuTest, APowerHintShowsTheAmountEvenWithoutTheMenu) {
    ASSERT_TRUE(runnerConfig().powersUnlockConditionsIntList.empty());
    openRunScene(*world);
    step(2);
    for (int attempt = 0; attempt < 40; ++attempt) {
        const Ref<Object> panel = place("runner/hints/panel");
        step();
        const Ref<hintsScript> hint = panel->get<hintsScript>();
        if (hint->pupParentObj->isActive()) {
            const int power = hint->powerDisplayed;
            EXPECT_EQ(hint->unlockInfoMax->text,
                      fmt::format("{}", SGmenuManagerScriptStatics::powerUnlockConditionInt[power]));
            EXPECT_EQ(hint->txtLevel->text, SGmenuManagerScriptStatics::powerUnlockLevelString[power]);
            return;
        }
        panel->destroy();
    }
    FAIL() << "no power hint in 40 panels";
}

// The run scene loads in a moment, so a hint that waited for the cover to close would be gone before it was read.
TEST_F(RunnerMenuTest, TheLoadingHintShowsFromTheStartOfTheCoverUntilTheRunLoads) {
    const Ref<SGmenuManagerScript> menu = openAnsweredMenu();
    run(0.5f);
    menu->playSelectedLevel();
    run(0.1f);
    EXPECT_TRUE(find<hintsScript>());
    run(1.4f);
    EXPECT_EQ(sceneName(), "SGmainMenuScene");
    EXPECT_TRUE(find<hintsScript>());
    EXPECT_TRUE(runUntil([] { return sceneName() == "RunArea1"; }, 1));
}

TEST_F(RunnerMenuTest, HintsSeldomRepeatTheLastOne) {
    // With one choice, every draw gives it.
    EXPECT_EQ(hintsScript::drawAvoiding(1, 0), 0);
    int repeats = 0;
    for (int i = 0; i < 200; ++i) repeats += hintsScript::drawAvoiding(6, 2) == 2 ? 1 : 0;
    // Five draws in a row would have to hit 2: about one in 7776.
    EXPECT_LE(repeats, 1);
}

}  // namespace
}  // namespace game
