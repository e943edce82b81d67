// The run's pause: the pause button (or the back key) stops the clock and opens a window with resume and main menu;
// main menu asks once more before the level is left. Music and sounds play on. Every press sounds, makes its button
// bounce, hides the page's other button and waits half a second before the page changes.

#include "game/effects/effect.h"
#include "game/runner/runner_director.h"
#include "game/runner_ui/window_animation.h"

namespace game {
namespace {

constexpr float pressPause = 0.5f;

enum PauseElement { resumeButton, mainMenuButton, question, cancelButton, confirmButton };

void playOn(const Ref<SoundSource>& source, Sound sound) {
    if (source && sound) source->playOnce(sound);
}

void restartEffect(const Ref<Object>& object) {
    if (!object) return;
    if (const Ref<effectsScript> effect = object->get<effectsScript>()) effect->ResetEffect();
}

}  // namespace

void SGmanagerScript::backKeyPressed() {
    switch (mainMenuState) {
        case RunWindow::PauseConfirm: buttonpress_pauseMenu_mainMenu_confirm(); break;
        case RunWindow::PauseIdle: buttonpress_pauseMenu_mainMenu(); break;
        case RunWindow::Playing: buttonpress_pauseMenu(); break;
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
    if (pauseMenuObjects.count() > mainMenuButton && pauseMenuObjects[mainMenuButton])
        pauseMenuObjects[mainMenuButton]->setActive(false);
    if (pauseMenuObjects.count() > resumeButton) restartEffect(pauseMenuObjects[resumeButton]);
    co_await waitReal(pressPause);

    co_await closeWindow(pauseMenuWindow, asource, sfxWindowClose);
    if (btn_pauseMenu) btn_pauseMenu->setActive(true);
    mainMenuState = RunWindow::Playing;
    setTimeScale(ogTimeScale);
}

Routine SGmanagerScript::pauseMenu_quit() {
    mainMenuState = RunWindow::PauseConfirm;
    playOn(asource, sfxMenuOK);
    const auto element = [this](int index) {
        return index < pauseMenuObjects.count() ? pauseMenuObjects[index] : Ref<Object>();
    };
    if (element(resumeButton)) element(resumeButton)->setActive(false);
    restartEffect(element(mainMenuButton));
    co_await waitReal(pressPause);

    if (mainMenuState != RunWindow::PauseConfirm) co_return;
    if (element(mainMenuButton)) element(mainMenuButton)->setActive(false);
    for (const int shown : {question, cancelButton, confirmButton})
        if (element(shown)) element(shown)->setActive(true);
}

Routine SGmanagerScript::pauseMenu_quitConfirm_cancel() {
    mainMenuState = RunWindow::PauseIdle;
    playOn(asource, sfxMenuCancel);
    const auto element = [this](int index) {
        return index < pauseMenuObjects.count() ? pauseMenuObjects[index] : Ref<Object>();
    };
    if (element(confirmButton)) element(confirmButton)->setActive(false);
    restartEffect(element(cancelButton));
    co_await waitReal(pressPause);

    for (const int hidden : {cancelButton, question})
        if (element(hidden)) element(hidden)->setActive(false);
    for (const int shown : {resumeButton, mainMenuButton})
        if (element(shown)) element(shown)->setActive(true);
}

Routine SGmanagerScript::pauseMenu_quitConfirm_confirm() {
    mainMenuState = RunWindow::Leaving;
    start(&SGmanagerScript::unicornStop);
    playOn(asource, sfxMenuOK);
    const auto element = [this](int index) {
        return index < pauseMenuObjects.count() ? pauseMenuObjects[index] : Ref<Object>();
    };
    if (element(cancelButton)) element(cancelButton)->setActive(false);
    restartEffect(element(confirmButton));
    co_await waitReal(pressPause);

    if (element(confirmButton)) element(confirmButton)->setActive(false);
    co_await closeWindow(pauseMenuWindow, asource, sfxWindowClose);
    start(&SGmanagerScript::quitLevel, 1);
}

}  // namespace game
