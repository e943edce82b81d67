// The menu's copies of the windows that both runner scenes show (shared_windows.cpp): play opens the replay window,
// its BACK returns to the main menu, and the level select's GO loads the run scene on the chosen level.

#include "game/effects/rainbow.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/shared_window_handlers.h"
#include "game/runner_ui/runner_menu.h"

namespace game {

void SGmenuManagerScript::describeSharedWindows(Fields& fields) {
    OPTIONAL_FIELDS(fields, replayWindow, loadingTxtObj, prePupHints, pupHintsParent);
    LIST_SHARED_WINDOW_HANDLERS(SGmenuManagerScript)
}

Ref<runnerWindowsScript> SGmenuManagerScript::sharedWindows() const { return object()->get<runnerWindowsScript>(); }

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

// The window has answered since it began to grow, so its state stands: a GO or BACK pressed meanwhile is closing it.
Routine SGmenuManagerScript::afterReplayOpened() { co_return; }

void SGmenuManagerScript::leaveReplay() { activateMainMenu(); }

void SGmenuManagerScript::playSelectedLevel() { restart(&SGmenuManagerScript::loadSelectedLevelCo); }

Routine SGmenuManagerScript::loadSelectedLevelCo() {
    if (loadingTxtObj) loadingTxtObj->setActive(true);
    if (myRainbowFadeFX) {
        myRainbowFadeFX->setActive(true);
        myRainbowFadeFX->get<rainbowFadeFXscript>()->activateFX(
            static_cast<rainbowFadeFXscript::Motion>(code(Cover::Close)));
    }
    // The hint comes with the cover, so that it stays long enough to be read: the run scene loads in a moment.
    if (prePupHints && pupHintsParent) spawn(prePupHints, pupHintsParent->position(), 0.f, pupHintsParent);
    co_await wait(1.5f + 0.1f);
    SGmanagerScript::resetGame();
    loadScene("RunArea1");
}

DEFINE_SHARED_WINDOW_HANDLERS(SGmenuManagerScript)

}  // namespace game
