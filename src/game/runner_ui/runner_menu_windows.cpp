// The menu's copies of the windows that both runner scenes show (shared_windows.cpp): play opens the replay window,
// its BACK returns to the main menu, and the level select's GO loads the run scene on the chosen level.

#include "game/effects/rainbow.h"
#include "game/runner/runner_director.h"
#include "game/runner_ui/runner_menu.h"

namespace game {

void SGmenuManagerScript::describeSharedWindows(Fields& fields) {
    fields.optional("replayWindow", replayWindow);
    fields.optional("loadingTxtObj", loadingTxtObj);
    fields.optional("prePupHints", prePupHints);
    fields.optional("pupHintsParent", pupHintsParent);
    fields.handler("buttonpress_lsGO", &SGmenuManagerScript::buttonpress_lsGO);
    fields.handler("buttonpress_LSBACK", &SGmenuManagerScript::buttonpress_LSBACK);
    fields.handler("buttonpress_LSprev", &SGmenuManagerScript::buttonpress_LSprev);
    fields.handler("buttonpress_LSnext", &SGmenuManagerScript::buttonpress_LSnext);
    fields.handler("buttonpress_LSdirect", &SGmenuManagerScript::buttonpress_LSdirect);
    fields.handler("buttonpress_LSdirectWorld", &SGmenuManagerScript::buttonpress_LSdirectWorld);
    fields.handler("buttonpress_replayGO", &SGmenuManagerScript::buttonpress_replayGO);
    fields.handler("buttonpress_replayBACK", &SGmenuManagerScript::buttonpress_replayBACK);
    fields.handler("buttonpress_unicornSelect_left", &SGmenuManagerScript::buttonpress_unicornSelect_left);
    fields.handler("buttonpress_unicornSelect_right", &SGmenuManagerScript::buttonpress_unicornSelect_right);
    fields.handler("buttonpress_unlock", &SGmenuManagerScript::buttonpress_unlock);
    fields.handler("buttonpress_openPurchasesWindow", &SGmenuManagerScript::buttonpress_openPurchasesWindow);
    fields.handler("buttonpress_purchases_BACK", &SGmenuManagerScript::buttonpress_purchases_BACK);
    fields.handler("buttonpress_purchase", &SGmenuManagerScript::buttonpress_purchase);
    fields.handler("purchaseGems_success", &SGmenuManagerScript::purchaseGems_success);
    fields.handler("purchaseGems_fail", &SGmenuManagerScript::purchaseGems_fail);
    fields.handler("buttonpress_replay_adForCoins", &SGmenuManagerScript::buttonpress_replay_adForCoins);
}

Ref<runnerWindowsScript> SGmenuManagerScript::sharedWindows() const { return object()->get<runnerWindowsScript>(); }

WindowSounds SGmenuManagerScript::windowSounds() const {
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

Routine SGmenuManagerScript::openReplayWindow() {
    if (const Ref<runnerWindowsScript> windows = sharedWindows())
        windows->restart(&runnerWindowsScript::openReplayWindow);
    co_return;
}

Routine SGmenuManagerScript::openLSwindow() {
    if (const Ref<runnerWindowsScript> windows = sharedWindows()) windows->restart(&runnerWindowsScript::openLSwindow);
    co_return;
}

// From the main menu the play button's effect plays out first.
Routine SGmenuManagerScript::beforeReplayOpens() {
    if (mainMenuState == MenuWindow::Idle) {
        mainMenuState = MenuWindow::ReplayIdle;
        co_await wait(1);
    }
    mainMenuState = MenuWindow::ReplayIdle;
    destroyAnimationObjects();
}

Routine SGmenuManagerScript::afterReplayOpened() {
    mainMenuState = MenuWindow::ReplayIdle;
    co_return;
}

void SGmenuManagerScript::leaveReplay() { activateMainMenu(); }

void SGmenuManagerScript::playSelectedLevel() { restart(&SGmenuManagerScript::loadSelectedLevelCo); }

Routine SGmenuManagerScript::loadSelectedLevelCo() {
    if (loadingTxtObj) loadingTxtObj->setActive(true);
    if (myRainbowFadeFX) {
        myRainbowFadeFX->setActive(true);
        myRainbowFadeFX->get<rainbowFadeFXscript>()->activateFX(
            static_cast<rainbowFadeFXscript::Motion>(code(Cover::Close)));
    }
    co_await wait(1.5f);
    if (prePupHints && pupHintsParent) spawn(prePupHints, pupHintsParent->position(), 0.f, pupHintsParent);
    co_await wait(0.1f);
    SGmanagerScript::resetGame();
    loadScene("RunArea1");
}

#define FORWARD(name)                                                                  \
    void SGmenuManagerScript::name() {                                                 \
        if (const Ref<runnerWindowsScript> windows = sharedWindows()) windows->name(); \
    }
#define FORWARD_INT(name)                                                                   \
    void SGmenuManagerScript::name(int value) {                                             \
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
