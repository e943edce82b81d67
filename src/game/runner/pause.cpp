// The run's pause: the pause button (or the back key) stops the clock and opens a window with resume and main menu;
// main menu asks once more before the level is left. Music and sounds play on. Every press sounds, makes its button
// bounce, hides the page's other button and waits half a second before the page changes.

#include "game/effects/effect.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/window_animation.h"

namespace game {
namespace {

constexpr float pressPause = 0.5f;

enum PauseElement { resumeButton, mainMenuButton, question, cancelButton, confirmButton };

void restartEffect(const Ref<Object>& object) {
    if (!object) return;
    if (const Ref<effectsScript> effect = object->get<effectsScript>()) effect->ResetEffect();
}

/// A press on the pause window's page: the pressed button bounces and the page's other button hides.
void press(const List<Ref<Object>>& page, int pressed, int other) {
    if (const Ref<Object> hidden = page.valueOr(other)) hidden->setActive(false);
    restartEffect(page.valueOr(pressed));
}

void setShown(const List<Ref<Object>>& page, std::initializer_list<int> elements, bool shown) {
    for (const int element : elements)
        if (const Ref<Object> object = page.valueOr(element)) object->setActive(shown);
}

}  // namespace

void SGmanagerScript::backKeyPressed() {
    switch (mainMenuState) {
        case RunWindow::PauseConfirm: buttonpress_pauseMenu_mainMenu_confirm(); break;
        case RunWindow::PauseIdle: buttonpress_pauseMenu_mainMenu(); break;
        // The back key stands in for the pause button, so it pauses only while that shows. In the level's opening,
        // before the run begins, the pause window would stand on the hidden display: the game would stop behind a
        // window that nobody sees and whose RESUME nobody can reach.
        case RunWindow::Playing:
            if (btn_pauseMenu && btn_pauseMenu->isActive()) buttonpress_pauseMenu();
            break;
        default: break;
    }
}

void SGmanagerScript::buttonpress_pauseMenu() {
    if (mainMenuState == RunWindow::Playing) restart(&SGmanagerScript::pauseMenu_appear);
}

void SGmanagerScript::buttonpress_pauseMenu_resume() {
    if (mainMenuState == RunWindow::PauseIdle) start(&SGmanagerScript::pauseMenu_resumeGame);
}

void SGmanagerScript::buttonpress_pauseMenu_mainMenu() {
    if (mainMenuState == RunWindow::PauseIdle) start(&SGmanagerScript::pauseMenu_quit);
}

void SGmanagerScript::buttonpress_pauseMenu_mainMenu_confirm() {
    if (mainMenuState == RunWindow::PauseConfirm) start(&SGmanagerScript::pauseMenu_quitConfirm_confirm);
}

void SGmanagerScript::buttonpress_pauseMenu_mainMenu_cancel() {
    if (mainMenuState == RunWindow::PauseConfirm) start(&SGmanagerScript::pauseMenu_quitConfirm_cancel);
}

void SGmanagerScript::dismissPause() {
    if (mainMenuState < RunWindow::PauseOpening || mainMenuState > RunWindow::PauseConfirm) return;
    for (const auto step : {&SGmanagerScript::pauseMenu_appear, &SGmanagerScript::pauseMenu_resumeGame,
                            &SGmanagerScript::pauseMenu_quit, &SGmanagerScript::pauseMenu_quitConfirm_cancel})
        stop(step);
    if (pauseMenuWindow) pauseMenuWindow->setActive(false);
    setTimeScale(ogTimeScale);
}

Routine SGmanagerScript::pauseMenu_appear() {
    // A short freeze ends first; the window state stays "playing" meanwhile.
    while (timeScale() == 0) co_await nextFrame();
    if (mainMenuState != RunWindow::Playing) co_return;
    mainMenuState = RunWindow::PauseOpening;
    ogTimeScale = timeScale();
    setTimeScale(0);
    playOn(asource, sfxMenuOK);
    restartEffect(btn_pauseMenu);
    co_await waitReal(pressPause);

    if (btn_pauseMenu) btn_pauseMenu->setActive(false);
    for (int element = 0; element < pauseMenuObjects.count(); ++element)
        if (pauseMenuObjects[element]) pauseMenuObjects[element]->setActive(element <= mainMenuButton);
    co_await openWindow(pauseMenuWindow, asource, sfxWindowAppear);
    mainMenuState = RunWindow::PauseIdle;
}

Routine SGmanagerScript::pauseMenu_resumeGame() {
    mainMenuState = RunWindow::PauseResuming;
    playOn(asource, sfxMenuCancel);
    press(pauseMenuObjects, resumeButton, mainMenuButton);
    co_await waitReal(pressPause);

    co_await closeWindow(pauseMenuWindow, asource, sfxWindowClose);
    if (btn_pauseMenu) btn_pauseMenu->setActive(true);
    mainMenuState = RunWindow::Playing;
    setTimeScale(ogTimeScale);
}

Routine SGmanagerScript::pauseMenu_quit() {
    mainMenuState = RunWindow::PauseConfirm;
    playOn(asource, sfxMenuOK);
    press(pauseMenuObjects, mainMenuButton, resumeButton);
    co_await waitReal(pressPause);

    if (mainMenuState != RunWindow::PauseConfirm) co_return;
    setShown(pauseMenuObjects, {mainMenuButton}, false);
    setShown(pauseMenuObjects, {question, cancelButton, confirmButton}, true);
}

Routine SGmanagerScript::pauseMenu_quitConfirm_cancel() {
    mainMenuState = RunWindow::PauseIdle;
    playOn(asource, sfxMenuCancel);
    press(pauseMenuObjects, cancelButton, confirmButton);
    co_await waitReal(pressPause);

    setShown(pauseMenuObjects, {cancelButton, question}, false);
    setShown(pauseMenuObjects, {resumeButton, mainMenuButton}, true);
}

Routine SGmanagerScript::pauseMenu_quitConfirm_confirm() {
    mainMenuState = RunWindow::Leaving;
    start(&SGmanagerScript::unicornStop);
    playOn(asource, sfxMenuOK);
    press(pauseMenuObjects, confirmButton, cancelButton);
    co_await waitReal(pressPause);

    setShown(pauseMenuObjects, {confirmButton}, false);
    co_await closeWindow(pauseMenuWindow, asource, sfxWindowClose);
    start(&SGmanagerScript::quitLevel, 1);
}

}  // namespace game
