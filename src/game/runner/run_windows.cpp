// The run's opening and the advertisement break before it; the tips, the pause menu and the revive offer have files of
// their own. The windows after the results are the ones that the runner menu shows too (shared_windows.cpp); the
// run's copy counts the run's coins in.

#include "engine/services/services.h"
#include "game/effects/effect.h"
#include "game/effects/rainbow.h"
#include "game/match/director.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/runner_config.h"
#include "game/runner_shared/shared_window_handlers.h"
#include "game/runner_shared/shared_windows.h"
#include "game/save/save_record.h"
#include "game/versus_ui/text_effects.h"

namespace game {
namespace {

/// The canvas shows before the start word, and the level's name a second after it.
constexpr float canvasDelay = 2.5f;
constexpr float announcementDelay = 1;
constexpr float announcementSeconds = 2.5f;
constexpr float scoreDelay = 0.25f;
constexpr float pollSeconds = 0.02f;
/// The jump tip comes a moment after the rush has begun.
constexpr float jumpTipDelay = 1.5f;
constexpr float afterJumpTip = 1;
/// Which tutorials each of the first two levels shows.
constexpr std::array firstLevelTutorials{0, 1, 2, 3};
constexpr std::array secondLevelTutorials{4, 5};

/// The advertisement break waits for one to be ready at most fifty tenths of a second, and never shows it sooner than
/// a second after the loading box.
constexpr int adChecks = 50;
constexpr int adChecksInASecond = 10;
constexpr float adCheckSeconds = 0.1f;
constexpr float afterAdSeconds = 1.5f;

}  // namespace

void SGmanagerScript::describeWindows(Fields& fields) {
    OPTIONAL_FIELDS(fields, levelAnnounceTitleRotBox, levelAnnounceTextRotBox, dontShowAgainCross, htpTipsWindow,
                    htpTipsTitle, htpTipsDesc, htpPowerIconBG, ogTouchIconPos, tutorialRBgaugeParentObj,
                    tutorialRBgaugeSlider, tutorialRBgaugeDeathImage);
    fields.optional("htpPowerIconList", htpPowerIconList, forEachTipOrNone);
    PRESS_HANDLERS(fields, SGmanagerScript, buttonpress_tipsOK, buttonpress_dontShowAgain);

    OPTIONAL_FIELDS(fields, pauseMenuWindow, pauseMenuObjects);
    PRESS_HANDLERS(fields, SGmanagerScript, buttonpress_pauseMenu, buttonpress_pauseMenu_resume,
                   buttonpress_pauseMenu_mainMenu, buttonpress_pauseMenu_mainMenu_confirm,
                   buttonpress_pauseMenu_mainMenu_cancel);

    OPTIONAL_FIELDS(fields, reviveWindow, reviveAdBG, reviveAdFX, reviveAdImgFX, reviveGemsBG, reviveGemsFX,
                    reviveGemsText, reviveGemsCounter, reviveKeepExpExplanatorObj, loadingAdParentObj,
                    loadingAdSecondsCount);
    PRESS_HANDLERS(fields, SGmanagerScript, buttonpress_revive_no, buttonpress_revive_ad, buttonpress_revive_gems);
    LIST_SHARED_WINDOW_HANDLERS(SGmanagerScript)
}

void SGmanagerScript::rainbowFade(int fadeType) {
    myRainbowFadeFX->setActive(true);
    myRainbowFadeFX->get<rainbowFadeFXscript>()->activateFX(static_cast<rainbowFadeFXscript::Motion>(fadeType));
}

/// Every second or third run of an app run begins with an advertisement, unless the player has ever bought gems.
/// The screen stays covered until it is over.
Routine SGmanagerScript::showAd() {
    logDebug("AD: {}", isAdvertisementReady() ? "True" : "False");
    SGmanagerScriptStatics& run = runState();
    if (!savedParametersScript2::current().boughtSomething && --run.showAdCounter <= 0) {
        int counter = adChecks;
        if (loadingAdParentObj) loadingAdParentObj->setActive(true);
        while (!isAdvertisementReady() && counter > 0) {
            --counter;
            if (loadingAdSecondsCount) loadingAdSecondsCount->text = std::to_string(counter / adChecksInASecond);
            co_await wait(adCheckSeconds);
        }
        if (loadingAdParentObj) loadingAdParentObj->setActive(false);
        if (counter > adChecks - adChecksInASecond) {
            const float rest = static_cast<float>(counter - (adChecks - adChecksInASecond)) * adCheckSeconds;
            co_await wait(rest);
        }
        if (isAdvertisementReady()) {
            showAdvertisement();
            co_await wait(afterAdSeconds);
        }
        run.showAdCounter = randomInt(run.showAdMaxCounter - 1, run.showAdMaxCounter + 1);
    }
    co_await nextFrame();
    rainbowFade(code(Cover::Open));
    start(&SGmanagerScript::initialGameTip);
}

Routine SGmanagerScript::initialGameTip() {
    co_await wait(canvasDelay);
    thecanvas->setActive(true);
    runState().fadeinDone = true;
    co_await wait(announcementDelay);

    const float width = getCanvasRealWidth();
    const int world = runState().theLevel;
    if (levelAnnounceTitleRotBox) {
        levelAnnounceTitleRotBox->setvalues("Level " + RunnerConfig::getLevelName(runState().selectedSubLevel),
                                            width / 15, 0.5f, 0.05f);
        levelAnnounceTitleRotBox->activate();
    }
    if (levelAnnounceTextRotBox) {
        levelAnnounceTextRotBox->setvalues(std::string(worldNames[world]), width / 35, 0.5f, 0.05f);
        levelAnnounceTextRotBox->activate();
    }
    co_await wait(announcementSeconds);

    if (levelAnnounceTitleRotBox) levelAnnounceTitleRotBox->destroyObject();
    if (levelAnnounceTextRotBox) levelAnnounceTextRotBox->destroyObject();
    if (SCOREparentOBJ) SCOREparentOBJ->setActive(true);
    co_await wait(scoreDelay);

    while (!matchon) co_await wait(pollSeconds);

    // Once an app run, unless the player has had enough of it; a window that is open just then skips it this time.
    const std::vector<bool>& suppressed = dsaList();
    const bool jumpSuppressed = jumpTip < static_cast<int>(suppressed.size()) && suppressed[jumpTip];
    if (runState().showedInitialJumpTip || jumpSuppressed || mainMenuState != RunWindow::Playing) {
        co_await wait(afterJumpTip);
    } else {
        co_await wait(jumpTipDelay);
        runState().showedInitialJumpTip = true;
        tipsDisplayedPower = jumpTip;
        start(&SGmanagerScript::displayGameTip);
        co_await wait(afterJumpTip);
    }

    const int level = runState().selectedSubLevel;
    if (level == firstLevel)
        for (const int tutorial : firstLevelTutorials) start(&SGmanagerScript::tutorialsCo, tutorial);
    if (level == secondLevel)
        for (const int tutorial : secondLevelTutorials) start(&SGmanagerScript::tutorialsCo, tutorial);
}

// Shared windows ------------------------------------------------------------------------------------------------

Ref<runnerWindowsScript> SGmanagerScript::sharedWindows() const { return object()->get<runnerWindowsScript>(); }

// A scene without the windows (a test's bare run) pays the run's coins in as the window would and goes on to the
// power-unlock check, which ends in the idle replay state that tools take for the end of a run.
Routine SGmanagerScript::openReplayWindow() {
    mainMenuState = RunWindow::ReplayOpening;
    const Ref<runnerWindowsScript> windows = sharedWindows();
    if (!windows) {
        if (currentCoins > 0) savedParametersScript2::modifyCoins(currentCoins);
        currentCoins = 0;
        paidRunCoins = 0;
        co_await afterReplayOpened();
        co_return;
    }
    windows->runCoins = &currentCoins;
    windows->paidRunCoins = &paidRunCoins;
    windows->restart(&runnerWindowsScript::openReplayWindow);
}

// The powers that this run unlocked are announced one by one; the check ends in the replay window's idle state.
Routine SGmanagerScript::afterReplayOpened() {
    RunnerConfig::initializePowerUnlockScoreList();
    restart(&SGmanagerScript::checkForPowerUnlocking);
    co_return;
}

void SGmanagerScript::leaveReplay() { restart(&SGmanagerScript::quitLevel, 1); }

void SGmanagerScript::playSelectedLevel() { restart(&SGmanagerScript::quitLevel, 0); }

Routine SGmanagerScript::openLSwindow() {
    if (const Ref<runnerWindowsScript> windows = sharedWindows()) windows->restart(&runnerWindowsScript::openLSwindow);
    co_return;
}

DEFINE_SHARED_WINDOW_HANDLERS(SGmanagerScript)

}  // namespace game
