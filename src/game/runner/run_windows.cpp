// The run's windows. For now the opening, the advertisement break and the revive offer are short stand-ins: the
// opening announces the level, no advertisement is shown and a lost run is not revived. The windows after the results
// are the ones that the runner menu shows too (shared_windows.cpp); the run's copy counts the run's coins in.

#include "game/effects/rainbow.h"
#include "game/match/director.h"
#include "game/runner/runner_director.h"
#include "game/runner_ui/runner_config.h"
#include "game/runner_ui/shared_windows.h"
#include "game/save/save_record.h"
#include "game/versus_ui/text_effects.h"

namespace game {
namespace {

/// The canvas shows before the start word, and the level's name a second after it.
constexpr float canvasDelay = 2.5f;
constexpr float announcementDelay = 1;
constexpr float announcementSeconds = 2.5f;

}  // namespace

void SGmanagerScript::describeWindows(Fields& fields) {
    fields.optional("levelAnnounceTitleRotBox", levelAnnounceTitleRotBox);
    fields.optional("levelAnnounceTextRotBox", levelAnnounceTextRotBox);
    fields.handler("buttonpress_lsGO", &SGmanagerScript::buttonpress_lsGO);
    fields.handler("buttonpress_LSBACK", &SGmanagerScript::buttonpress_LSBACK);
    fields.handler("buttonpress_LSprev", &SGmanagerScript::buttonpress_LSprev);
    fields.handler("buttonpress_LSnext", &SGmanagerScript::buttonpress_LSnext);
    fields.handler("buttonpress_LSdirect", &SGmanagerScript::buttonpress_LSdirect);
    fields.handler("buttonpress_LSdirectWorld", &SGmanagerScript::buttonpress_LSdirectWorld);
    fields.handler("buttonpress_replayGO", &SGmanagerScript::buttonpress_replayGO);
    fields.handler("buttonpress_replayBACK", &SGmanagerScript::buttonpress_replayBACK);
    fields.handler("buttonpress_unicornSelect_left", &SGmanagerScript::buttonpress_unicornSelect_left);
    fields.handler("buttonpress_unicornSelect_right", &SGmanagerScript::buttonpress_unicornSelect_right);
    fields.handler("buttonpress_unlock", &SGmanagerScript::buttonpress_unlock);
    fields.handler("buttonpress_openPurchasesWindow", &SGmanagerScript::buttonpress_openPurchasesWindow);
    fields.handler("buttonpress_purchases_BACK", &SGmanagerScript::buttonpress_purchases_BACK);
    fields.handler("buttonpress_purchase", &SGmanagerScript::buttonpress_purchase);
    fields.handler("purchaseGems_success", &SGmanagerScript::purchaseGems_success);
    fields.handler("purchaseGems_fail", &SGmanagerScript::purchaseGems_fail);
    fields.handler("buttonpress_replay_adForCoins", &SGmanagerScript::buttonpress_replay_adForCoins);
}

void SGmanagerScript::rainbowFade(int fadeType) {
    myRainbowFadeFX->setActive(true);
    myRainbowFadeFX->get<rainbowFadeFXscript>()->activateFX(static_cast<rainbowFadeFXscript::Motion>(fadeType));
}

Routine SGmanagerScript::showAd() {
    rainbowFade(code(Cover::Open));
    start(&SGmanagerScript::tipsCoroutine, 0);
    co_return;
}

Routine SGmanagerScript::tipsCoroutine(int /*tipNumber*/) {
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
}

// Declines: the run goes on to its results as if the offer had been turned down.
Routine SGmanagerScript::openReviveWindow() {
    theGMscript->stop(&GMscript::rainbowGaugeCo);
    start(&SGmanagerScript::resultsScreen);
    co_return;
}

// Shared windows ------------------------------------------------------------------------------------------------

Ref<runnerWindowsScript> SGmanagerScript::sharedWindows() const { return object()->get<runnerWindowsScript>(); }

WindowSounds SGmanagerScript::windowSounds() const {
    return {.ok = sfxMenuOK,
            .cancel = sfxMenuCancel,
            .move = sfxMenuMove,
            .error = sfx_menuError,
            .appear = sfxWindowAppear,
            .close = sfxWindowClose,
            .coin = sfx_coin,
            .unlock = sfxUnlock,
            .unlock2 = sfxUnlock2};
}

// A scene without the windows (a test's bare run) pays the run's coins in as the window would and goes on to the
// power-unlock check, which ends in the idle replay state that tools take for the end of a run.
Routine SGmanagerScript::openReplayWindow() {
    mainMenuState = RunWindow::ReplayOpening;
    const Ref<runnerWindowsScript> windows = sharedWindows();
    if (!windows) {
        savedParametersScript2::modifyCoins(currentCoins);
        currentCoins = 0;
        co_await afterReplayOpened();
        co_return;
    }
    windows->runCoins = &currentCoins;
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

#define FORWARD(name)                                                                  \
    void SGmanagerScript::name() {                                                     \
        if (const Ref<runnerWindowsScript> windows = sharedWindows()) windows->name(); \
    }
#define FORWARD_INT(name)                                                                   \
    void SGmanagerScript::name(int value) {                                                 \
        if (const Ref<runnerWindowsScript> windows = sharedWindows()) windows->name(value); \
    }
FORWARD(buttonpress_lsGO)
FORWARD(buttonpress_LSBACK)
FORWARD(buttonpress_LSprev)
FORWARD(buttonpress_LSnext)
FORWARD_INT(buttonpress_LSdirect)
FORWARD_INT(buttonpress_LSdirectWorld)
FORWARD(buttonpress_replayGO)
FORWARD(buttonpress_replayBACK)
FORWARD(buttonpress_unicornSelect_left)
FORWARD(buttonpress_unicornSelect_right)
FORWARD(buttonpress_unlock)
FORWARD(buttonpress_openPurchasesWindow)
FORWARD(buttonpress_purchases_BACK)
FORWARD(buttonpress_purchase)
FORWARD_INT(purchaseGems_success)
FORWARD(purchaseGems_fail)
FORWARD(buttonpress_replay_adForCoins)
#undef FORWARD
#undef FORWARD_INT

}  // namespace game
