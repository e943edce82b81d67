// The level select: a ring per level of the shown world, the world buttons, and GO into the chosen level.

#include <fmt/format.h>

#include "game/runner_shared/run_state.h"
#include "game/runner_shared/shared_window_parts.h"
#include "game/runner_shared/shared_windows.h"
#include "game/runner_shared/window_animation.h"

namespace game {

using namespace shared_window_parts;

namespace {

/// A level button's ring is its first child; its label the first text below it.
Ref<Picture> ringOf(const Ref<Picture>& button) {
    // A missing button, or one without children, gives an empty reference, which callers test
    // before colouring or turning the ring.
    if (!button || button->object()->childCount() == 0) return {};
    return button->object()->child(0)->get<Picture>();
}
Ref<Text> labelOf(const Ref<Picture>& button) {
    // Inactive objects are searched too, since buttons in the hidden world windows also get their
    // labels written and recoloured.
    return button ? button->object()->getInChildren<Text>(Search::IncludeInactive) : Ref<Text>();
}

}  // namespace

void runnerWindowsScript::buttonpress_lsGO() {
    if (state() != RunWindow::LevelSelectIdle) return;
    play(host().windowSounds().ok);
    // The argument tells closeLSwindow what follows: 0 plays the selected level, 1 goes back to
    // the replay window.
    restart(&runnerWindowsScript::closeLSwindow, 0);
}

void runnerWindowsScript::buttonpress_LSBACK() {
    if (state() != RunWindow::LevelSelectIdle) return;
    play(host().windowSounds().cancel);
    restart(&runnerWindowsScript::closeLSwindow, 1);
}

void runnerWindowsScript::buttonpress_LSprev() {
    if (state() != RunWindow::LevelSelectIdle) return;
    // A reference into the run state, so the decrement below is itself the new selection. From
    // level 5 it becomes 4, and changeDisplayedLevel(5, 4) moves the highlight.
    int& selected = runState().selectedSubLevel;
    if (selected <= 0) return playError();
    play(host().windowSounds().move);
    --selected;
    changeDisplayedLevel(selected + 1, selected);
}

void runnerWindowsScript::buttonpress_LSnext() {
    if (state() != RunWindow::LevelSelectIdle) return;
    int& selected = runState().selectedSubLevel;
    // unlockedSubLevel is the highest playable level, itself included: with 7 unlocked, a step
    // from 6 to 7 passes and a press at 7 plays the error.
    if (selected >= saved().unlockedSubLevel) return playError();
    play(host().windowSounds().move);
    ++selected;
    changeDisplayedLevel(selected - 1, selected);
}

void runnerWindowsScript::buttonpress_LSdirect(int pressedLevel) {
    int& selected = runState().selectedSubLevel;
    // A second press on the selected level acts as GO, including GO's check that the window is
    // idle. This has to come before the assignment below, after which the two would always be
    // equal.
    if (pressedLevel == selected) return buttonpress_lsGO();
    if (pressedLevel > saved().unlockedSubLevel || pressedLevel < 0) return playError();
    play(host().windowSounds().move);
    const int old = selected;
    selected = pressedLevel;
    changeDisplayedLevel(old, pressedLevel);
}

void runnerWindowsScript::buttonpress_LSdirectWorld(int pressedWorld) {
    // Pressing the world already on show keeps the level selected in it instead of jumping back to
    // its first.
    if (pressedWorld == host().shownWorld()) return;
    const int unlocked = saved().unlockedSubLevel;
    // A world opens once its first level, pressedWorld * levelsPerWorld, is unlocked; that same
    // level then becomes the selection.
    if (pressedWorld < 0 || pressedWorld >= runnerWorldCount || unlocked < pressedWorld * levelsPerWorld)
        return playError();
    play(host().windowSounds().move);
    int& selected = runState().selectedSubLevel;
    const int old = selected;
    selected = pressedWorld * levelsPerWorld;
    changeDisplayedLevel(old, selected);
}

// Styles level buttons and world buttons alike. Highlighting makes the button's own picture
// transparent and its ring and label white. restartIt false leaves an effect that is already
// running undisturbed.
void runnerWindowsScript::restyle(const Ref<Picture>& button, bool highlighted, bool restartIt) const {
    if (!button) return;
    button->color = button->color.withAlpha(highlighted ? 0 : dimmedAlpha);
    const Color ink = highlighted ? Color::white : dimmedInk;
    if (const Ref<Picture> ring = ringOf(button)) ring->color = ink;
    if (const Ref<Text> label = labelOf(button)) label->color = ink;
    const Ref<effectsScript> effect = button->object()->get<effectsScript>();
    if (highlighted) {
        if (restartIt) restartEffect(effect);
        return;
    }
    if (effect) effect->StopEffects();
    // Puts the button back to normal size, whatever size it had when its effect was stopped.
    button->object()->setScale(Vec2{1, 1});
}

// Moves the highlight from one level to another and brings the world window, title and world
// buttons into line. A -1 on either side means there is nothing to dim or nothing to highlight,
// which setDisplayedLevelsColors uses to style buttons singly.
void runnerWindowsScript::changeDisplayedLevel(int prevSelect, int newSelect) {
    constexpr int none = -1;
    const int lastLevel = runnerLevelCount - 1;
    if (newSelect != none && newSelect <= lastLevel) {
        const int world = worldOf(newSelect);
        if (world < LSworldWindows.count() && LSworldWindows[world] && !LSworldWindows[world]->isActiveSelf())
            LSworldWindows[world]->setActive(true);
        if (LSworldText) LSworldText->text = fmt::format("World {} - {}", world + 1, worldNames[world]);
    }
    // valueOr covers an index without a button, and restyle ignores the empty reference.
    if (prevSelect != none) restyle(LSlevelsSelectionCircle.valueOr(prevSelect), false, false);
    if (newSelect == none) return;
    restyle(LSlevelsSelectionCircle.valueOr(newSelect), true, true);
    // An index past the last level belongs to no world here, so its button is styled but the world
    // on show stays.
    if (newSelect > lastLevel) return;

    const int world = worldOf(newSelect);
    for (int other = 0; other < LSworldWindows.count(); ++other)
        if (other != world) show(LSworldWindows[other], false);
    host().shownWorld() = world;
    // The world button's effect restarts only on a real change of world or when no previous level
    // is known; steps within one world let it run on.
    const bool worldChanged =
        prevSelect == none ||
        (prevSelect < runnerLevelCount ? worldOf(prevSelect) : code(RunnerWorld::SkyTerrace)) != world;
    for (int button = 0; button < LSWorldSelectionCircle.count(); ++button)
        restyle(LSWorldSelectionCircle[button], button == world, worldChanged);
}

// Styles the whole level list from the save. With 3 unlocked and 2 selected, levels 0, 1 and 3 are
// dimmed, 2 is highlighted and brings up its world, and 4 onwards get the locked colour and a
// black ring.
void runnerWindowsScript::setDisplayedLevelsColors() {
    const int unlocked = saved().unlockedSubLevel;
    const int selected = runState().selectedSubLevel;
    for (int level = 0; level < LSlevelsSelectionCircle.count(); ++level) {
        if (level <= unlocked) {
            if (level == selected)
                changeDisplayedLevel(-1, level);
            else
                changeDisplayedLevel(level, -1);
            continue;
        }
        const Ref<Picture>& button = LSlevelsSelectionCircle[level];
        if (!button) continue;
        button->color = lockedColor;
        if (const Ref<Picture> ring = ringOf(button)) ring->color = Color::black;
    }
}

Routine runnerWindowsScript::openLSwindow() {
    state() = RunWindow::LevelSelectOpening;
    // Can start this early because the routine turns no ring until the state is LevelSelectIdle;
    // it also fills in the level names.
    restart(&runnerWindowsScript::selectedLevelCircleFX);
    show(LSlevelSelectWindow, true);
    setDisplayedLevelsColors();
    const WindowSounds sounds = host().windowSounds();
    co_await openWindow(LSlevelSelectWindow, host().windowSource(), sounds.appear);
    const int newest = saved().unlockedSubLevel;
    // The newest unlocked level may lie beyond the buttons, so its index is checked before the
    // effect is placed on it.
    if (host().marksNewUnlock() && newest >= 0 && newest < LSlevelsSelectionCircle.count()) {
        play(sounds.unlock2);
        const Template effect = host().unlockEffect();
        if (effect && LSlevelsSelectionCircle[newest])
            spawn(effect, LSlevelsSelectionCircle[newest]->object()->position(), 0.f, LSlevelSelectWindow);
    }
    state() = RunWindow::LevelSelectIdle;
}

// Writes the level names once, then turns the selected level's ring for ever. It has no end of its
// own: closeLSwindow has to stop it.
Routine runnerWindowsScript::selectedLevelCircleFX() {
    for (int level = 0; level < LSlevelsSelectionCircle.count(); ++level)
        if (const Ref<Text> label = labelOf(LSlevelsSelectionCircle[level]))
            label->text = RunnerConfig::getLevelName(level);
    while (true) {
        // The wait stands first so that the continue branches below also pass through it;
        // otherwise the loop would spin without giving up control.
        co_await wait(stepSeconds);
        if (state() != RunWindow::LevelSelectIdle) continue;
        const int selected = runState().selectedSubLevel;
        if (selected < 0 || selected >= LSlevelsSelectionCircle.count()) continue;
        if (const Ref<Picture> ring = ringOf(LSlevelsSelectionCircle[selected])) ring->object()->rotate(levelRingTurn);
    }
}

Routine runnerWindowsScript::closeLSwindow(int typeOfChoice) {
    // Leaving the idle state blocks GO, BACK and the arrows and halts the ring while the window
    // closes.
    state() = RunWindow::LevelSelectClosing;
    co_await closeWindow(LSlevelSelectWindow, host().windowSource(), host().windowSounds().close);
    stop(&runnerWindowsScript::selectedLevelCircleFX);
    if (typeOfChoice == 1)
        restart(&runnerWindowsScript::openReplayWindow);
    else if (typeOfChoice == 0)
        host().playSelectedLevel();
}

}  // namespace game
