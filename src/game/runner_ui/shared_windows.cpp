/*
 * Runs the level select, the replay window with its unicorn carousel and the gem store as one
 * state machine on a runner component that sits on the same object. Typically a button handler
 * checks the host's state, plays a sound and restarts a coroutine, which sets a busy state, awaits
 * the window's animation and ends in an idle state that lets buttons act again. The host supplies
 * what differs between scenes: its state values, sounds, resting scale and where leaving leads.
 * The chosen level lives in the run state, the chosen unicorn in the runner configuration, and
 * coins and unlocks in the save record, so the windows draw themselves from those.
 */
#include "game/runner_ui/shared_windows.h"

#include <fmt/format.h>

#include "engine/services/services.h"
#include "game/effects/effect.h"
#include "game/effects/rainbow.h"
#include "game/runner/run_state.h"
#include "game/runner_ui/window_animation.h"
#include "game/save/save_record.h"

namespace game {

REGISTER_COMPONENT(runnerWindowsScript);

namespace {

/// One step of the carousel, the flights, the counts and the ring's turn.
constexpr float stepSeconds = 0.02f;

savedParametersScript2& saved() { return savedParametersScript2::current(); }

// Unicorn 0 counts as owned whatever the save holds, which gives selectResetCo a figure to stop
// at. An index outside the saved list counts as locked instead of being read out of bounds.
bool owns(int unicorn) {
    const auto& owned = saved().unlockedUnicorns;
    return unicorn == 0 || (unicorn >= 0 && unicorn < static_cast<int>(owned.size()) && owned[unicorn]);
}

Ref<Object> objectOf(const Ref<Text>& text) { return text ? text->object() : Ref<Object>(); }

/// A level button's ring is its first child; its label the first text below it.
Ref<Picture> ringOf(const Ref<Picture>& button) {
    // A button without children has no ring, and child(0) must not be asked for then; callers get
    // an empty reference and skip the ring.
    if (!button || button->object()->childCount() == 0) return {};
    return button->object()->child(0)->get<Picture>();
}
Ref<Text> labelOf(const Ref<Picture>& button) {
    return button ? button->object()->getInChildren<Text>(Search::IncludeInactive) : Ref<Text>();
}

Ref<effectsScript> firstEffectOf(const Ref<Object>& object) {
    return object ? object->getInChildren<effectsScript>() : Ref<effectsScript>();
}

void restartEffect(const Ref<effectsScript>& effect) {
    if (effect) effect->ResetEffect();
}

}  // namespace

void RunnerWindowHost::describeWindowSounds(Fields& fields) {
    OPTIONAL_FIELDS(fields, sfxWindowAppear, sfxWindowClose, sfxMenuOK, sfxMenuMove, sfxMenuCancel, sfx_menuError,
                    sfx_coin, sfxUnlock, sfxUnlock2);
}

void runnerWindowsScript::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, LSlevelSelectWindow, LSlevelsSelectionCircle, LSworldWindows, LSWorldSelectionCircle,
                    LSworldText, replayWindow, selectableUnicorns, unicornRoulettePositions,
                    unicornSelectArrowsFXscripts, selectedUnicornText, unlockButton, txt_unlockAmount,
                    replayScreenCoinHUD, buyIndicator, purchasesWindow, purchasesScreenCoinHUD, purchasesTextBanner,
                    adForCoinsButton, preGetCoinsIndicator);
    // Listed apart from the others because its name in the content differs from the member's name.
    fields.optional("thecanvas", indicatorParent);
}

// Takes the first component beside this one that implements the host interface. The methods below
// use host() without testing it, so a missing host is reported here, at creation.
void runnerWindowsScript::onCreate() {
    for (const auto& component : owner().components())
        if (auto* found = dynamic_cast<RunnerWindowHost*>(component.get())) {
            host_ = found;
            break;
        }
    if (!host_) fault("runnerWindowsScript needs a runner component beside it");
}

void runnerWindowsScript::play(Sound sound) const { playOn(host().windowSource(), sound); }

// Unlike play, this cuts off whatever the source is playing, even when the host has no error sound
// to put in its place.
void runnerWindowsScript::playError() const {
    const Ref<SoundSource> source = host().windowSource();
    if (!source) return;
    source->stop();
    if (const Sound error = host().windowSounds().error) source->playOnce(error);
}

void runnerWindowsScript::setCoinText(const Ref<Text>& text, long long coins) const {
    if (text) text->text = fmt::format("{}", coins);
}

// Level select ----------------------------------------------------------------------------------------------------

void runnerWindowsScript::buttonpress_lsGO() {
    if (state() != RunWindow::LevelSelectIdle) return;
    play(host().windowSounds().ok);
    // The argument tells closeLSwindow where to go once the window has shrunk: 0 plays the
    // selected level, 1 returns to the replay window.
    restart(&runnerWindowsScript::closeLSwindow, 0);
}

void runnerWindowsScript::buttonpress_LSBACK() {
    if (state() != RunWindow::LevelSelectIdle) return;
    play(host().windowSounds().cancel);
    restart(&runnerWindowsScript::closeLSwindow, 1);
}

void runnerWindowsScript::buttonpress_LSprev() {
    if (state() != RunWindow::LevelSelectIdle) return;
    // A reference into the run state: the decrement below is the selection itself, not a copy, so
    // the display is given selected + 1 as the level just left.
    int& selected = runState().selectedSubLevel;
    if (selected <= 0) return playError();
    play(host().windowSounds().move);
    --selected;
    changeDisplayedLevel(selected + 1, selected);
}

void runnerWindowsScript::buttonpress_LSnext() {
    if (state() != RunWindow::LevelSelectIdle) return;
    int& selected = runState().selectedSubLevel;
    // The unlocked value is the highest level that may be chosen, itself included. With 4
    // unlocked, a press on level 3 moves to 4, and the next press gives the error sound.
    if (selected >= saved().unlockedSubLevel) return playError();
    play(host().windowSounds().move);
    ++selected;
    changeDisplayedLevel(selected - 1, selected);
}

// A press on the level already chosen acts as GO, and buttonpress_lsGO applies its own state
// check.
void runnerWindowsScript::buttonpress_LSdirect(int pressedLevel) {
    int& selected = runState().selectedSubLevel;
    if (pressedLevel == selected) return buttonpress_lsGO();
    if (pressedLevel > saved().unlockedSubLevel || pressedLevel < 0) return playError();
    play(host().windowSounds().move);
    // Copied before the assignment, because selected refers to the run state; otherwise the
    // display would be told that the new level was also the old one, and the old button would stay
    // highlighted.
    const int old = selected;
    selected = pressedLevel;
    changeDisplayedLevel(old, pressedLevel);
}

void runnerWindowsScript::buttonpress_LSdirectWorld(int pressedWorld) {
    if (pressedWorld == host().shownWorld()) return;
    const int unlocked = saved().unlockedSubLevel;
    // A world opens with its first level. If a world had 10 levels, world 2 would need level 20
    // unlocked. The choice then lands on that first level.
    if (pressedWorld < 0 || pressedWorld >= runnerWorldCount || unlocked < pressedWorld * levelsPerWorld)
        return playError();
    play(host().windowSounds().move);
    int& selected = runState().selectedSubLevel;
    const int old = selected;
    selected = pressedWorld * levelsPerWorld;
    changeDisplayedLevel(old, selected);
}

// Highlighting makes the button's own picture transparent and its ring and label white. Without
// restartIt a highlighted button's effect is left running undisturbed. Dimming stops the effect
// and sets the scale back to 1, so that no size from the effect remains.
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
    button->object()->setScale(Vec2{1, 1});
}

// Moves the highlight from one level button to another and brings the matching world forward. -1
// on either side means no level: (-1, 5) only highlights 5, while (5, -1) only dims 5 and leaves
// the worlds alone.
void runnerWindowsScript::changeDisplayedLevel(int prevSelect, int newSelect) {
    constexpr int none = -1;
    const int lastLevel = runnerLevelCount - 1;
    if (newSelect != none && newSelect <= lastLevel) {
        const int world = worldOf(newSelect);
        // The new world's window is shown before its level button is restyled, so the button's
        // effect restarts in a window that is already active. The other worlds are hidden further
        // down.
        if (world < LSworldWindows.count() && LSworldWindows[world] && !LSworldWindows[world]->isActiveSelf())
            LSworldWindows[world]->setActive(true);
        if (LSworldText) LSworldText->text = fmt::format("World {} - {}", world + 1, worldNames[world]);
    }
    if (prevSelect != none) restyle(LSlevelsSelectionCircle.valueOr(prevSelect), false, false);
    if (newSelect == none) return;
    restyle(LSlevelsSelectionCircle.valueOr(newSelect), true, true);
    // A button past the last ordinary level can be highlighted, but has no world of its own here:
    // worldOf is not asked, and the shown world stays as it was.
    if (newSelect > lastLevel) return;

    const int world = worldOf(newSelect);
    for (int other = 0; other < LSworldWindows.count(); ++other)
        if (other != world) show(LSworldWindows[other], false);
    host().shownWorld() = world;
    // The world button's effect restarts only on a real change of world or when there was no
    // previous level; stepping within one world leaves it running. A previous level past the
    // ordinary ones counts as belonging to SkyTerrace.
    const bool worldChanged =
        prevSelect == none ||
        (prevSelect < runnerLevelCount ? worldOf(prevSelect) : code(RunnerWorld::SkyTerrace)) != world;
    for (int button = 0; button < LSWorldSelectionCircle.count(); ++button)
        restyle(LSWorldSelectionCircle[button], button == world, worldChanged);
}

// Draws the level buttons from the save. With level 3 unlocked and 2 selected, buttons 0, 1 and 3
// are dimmed, 2 is highlighted and brings up its world, and those from 4 on get the locked colour
// and a black ring.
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

// The window is made active and coloured before it grows, so it appears with the right selection.
// The idle state comes last, which keeps GO, BACK, prev and next from acting during the animation.
Routine runnerWindowsScript::openLSwindow() {
    state() = RunWindow::LevelSelectOpening;
    restart(&runnerWindowsScript::selectedLevelCircleFX);
    show(LSlevelSelectWindow, true);
    setDisplayedLevelsColors();
    const WindowSounds sounds = host().windowSounds();
    co_await openWindow(LSlevelSelectWindow, host().windowSource(), sounds.appear);
    const int newest = saved().unlockedSubLevel;
    // The newest level can lie beyond the buttons that the content provides, so the index is
    // checked before the mark is spawned on its button.
    if (host().marksNewUnlock() && newest >= 0 && newest < LSlevelsSelectionCircle.count()) {
        play(sounds.unlock2);
        const Template effect = host().unlockEffect();
        if (effect && LSlevelsSelectionCircle[newest])
            spawn(effect, LSlevelsSelectionCircle[newest]->object()->position(), 0.f, LSlevelSelectWindow);
    }
    state() = RunWindow::LevelSelectIdle;
}

// Fills in the level names once, then turns the selected level's ring for as long as the window is
// open. The loop has no end of its own: closeLSwindow stops it.
Routine runnerWindowsScript::selectedLevelCircleFX() {
    for (int level = 0; level < LSlevelsSelectionCircle.count(); ++level)
        if (const Ref<Text> label = labelOf(LSlevelsSelectionCircle[level]))
            label->text = RunnerConfig::getLevelName(level);
    while (true) {
        // The wait must stay ahead of the checks: their continue statements come back here, and
        // without a wait on that path the loop would spin without ever yielding.
        co_await wait(stepSeconds);
        if (state() != RunWindow::LevelSelectIdle) continue;
        const int selected = runState().selectedSubLevel;
        if (selected < 0 || selected >= LSlevelsSelectionCircle.count()) continue;
        if (const Ref<Picture> ring = ringOf(LSlevelsSelectionCircle[selected])) ring->object()->rotate(levelRingTurn);
    }
}

// The follow-up runs after the window has closed, so two windows do not overlap. Any choice other
// than 0 or 1 just closes the window.
Routine runnerWindowsScript::closeLSwindow(int typeOfChoice) {
    state() = RunWindow::LevelSelectClosing;
    co_await closeWindow(LSlevelSelectWindow, host().windowSource(), host().windowSounds().close);
    stop(&runnerWindowsScript::selectedLevelCircleFX);
    if (typeOfChoice == 1)
        restart(&runnerWindowsScript::openReplayWindow);
    else if (typeOfChoice == 0)
        host().playSelectedLevel();
}

// Replay window -----------------------------------------------------------------------------------------------------

int runnerWindowsScript::wrapped(int unicorn) const {
    // Not a full modulo: anything past the end becomes 0 and anything below 0 becomes the last.
    // With 5 figures, 5 gives 0 and -1 gives 4, which is enough for single steps. An empty list
    // also gives 0, so callers must check the count before indexing.
    const int count = selectableUnicorns.count();
    if (count == 0) return 0;
    if (unicorn > count - 1) return 0;
    if (unicorn < 0) return count - 1;
    return unicorn;
}

void runnerWindowsScript::showLockMarks(int unicorn) const {
    if (unicorn < 0 || unicorn >= selectableUnicorns.count() || !selectableUnicorns[unicorn]) return;
    const bool locked = !owns(unicorn);
    // Inactive parts are searched too, since a mask hidden earlier must be found again when a
    // locked figure needs it.
    for (const Ref<Object>& part : selectableUnicorns[unicorn]->subtree(Search::IncludeInactive))
        if (part->hasTag("lockedMask")) part->setActive(locked);
}

// Turns the carousel one step (-1 left, 1 right) or redraws it at rest (0). Slot 0 is the left
// place, 1 the centre, 2 the right. With 5 figures, 2 selected and a step right: 3 goes to the
// centre, 2 shrinks to the left slot, 4 enters at the right from size zero, and 1 is hidden.
void runnerWindowsScript::moveSelectedUnicorn(int selectDir) {
    const int count = selectableUnicorns.count();
    if (count == 0) return;
    int& selected = runnerConfig().selectedUnicorn;
    // The stored selection is brought into the carousel's range first, because it is used as an
    // index from here on.
    selected = wrapped(selected);
    const int sel = selected;
    const int next = wrapped(sel + 1);
    const int prev = wrapped(sel - 1);
    const auto slot = [&](int index) {
        return index < unicornRoulettePositions.count() && unicornRoulettePositions[index]
                   ? unicornRoulettePositions[index]->position()
                   : Vec2{0, 0};
    };
    const auto keepOnly = [&](std::initializer_list<int> kept) {
        for (int figure = 0; figure < count; ++figure)
            if (std::find(kept.begin(), kept.end(), figure) == kept.end()) show(selectableUnicorns[figure], false);
    };
    const auto enter = [&](int figure, int slotIndex, Vec2 scale) {
        if (!selectableUnicorns[figure]) return;
        selectableUnicorns[figure]->setActive(true);
        selectableUnicorns[figure]->setPosition(slot(slotIndex));
        selectableUnicorns[figure]->setScale(scale);
    };
    if (selectDir != 0) {
        // The arrows and the other replay buttons ask for the idle state, so they stay without
        // effect until scrollUnicorn sets it again.
        state() = host().replayBusyState();
        const bool right = selectDir > 0;
        // These members carry the plan of the move to scrollUnicorn, which takes no arguments, so
        // they must be filled before it is restarted.
        rouletteMiddleIndex = right ? next : prev;
        rouletteOtherIndex = sel;
        rouletteEndPosOther = slot(right ? 0 : 2);
        const int entering = wrapped(right ? next + 1 : prev - 1);
        enter(entering, right ? 2 : 0, Vec2{0, 0});
        rouletteNewIndex = entering;
        rouletteOldIndex = right ? prev : next;
        restart(&runnerWindowsScript::scrollUnicorn);
        showLockMarks(entering);
        keepOnly({entering, sel, right ? next : prev});
    } else {
        for (const int figure : {sel, prev, next}) {
            show(selectableUnicorns[figure], true);
            showLockMarks(figure);
        }
        keepOnly({sel, prev, next});
        // With one figure, prev and next are the selected one itself, and placing them would
        // shrink it and move it aside. With two, both are the same figure, which is placed left,
        // then right, and so ends up in the right slot.
        if (count > 1) {
            enter(prev, 0, Vec2{0.5f, 0.5f});
            enter(next, 2, Vec2{0.5f, 0.5f});
        }
    }

    const int chosen = wrapped(sel + selectDir);
    restartEffect(firstEffectOf(selectableUnicorns[chosen]));
    for (int figure = 0; figure < count; ++figure) {
        if (!selectableUnicorns[figure]) continue;
        const Ref<Object>& shape = selectableUnicorns[figure];
        // Child 0 is left as it is; the further children are active on the chosen figure alone.
        for (int part = 1; part < shape->childCount(); ++part) shape->child(part)->setActive(figure == chosen);
    }
    showLockMarks(chosen);
    if (selectedUnicornText) {
        restartEffect(firstEffectOf(selectedUnicornText->object()));
        if (chosen < unicornTypeCount)
            selectedUnicornText->text = std::string(SGmenuManagerScriptStatics::unicornNames[chosen]);
    }
    // Written while the carousel may still be turning: from here the configuration already holds
    // the new choice, and only the state tells that the movement is unfinished.
    selected = chosen;
    show(unlockButton, !owns(chosen));
    if (txt_unlockAmount) txt_unlockAmount->text = fmt::format("{}", RunnerConfig::getUnicornPrices(chosen));
}

// Moves the three figures from where they stand. The indices come from moveSelectedUnicorn, which
// returns early on an empty list, so they are valid when the scroll starts from there.
Routine runnerWindowsScript::scrollUnicorn() {
    const Ref<Object> middle = selectableUnicorns[rouletteMiddleIndex];
    const Ref<Object> other = selectableUnicorns[rouletteOtherIndex];
    const Ref<Object> entering = selectableUnicorns[rouletteNewIndex];
    const Vec2 middleStart = middle ? middle->position() : Vec2{0, 0};
    const Vec2 otherStart = other ? other->position() : Vec2{0, 0};
    const Vec2 centre = unicornRoulettePositions.count() > 1 && unicornRoulettePositions[1]
                            ? unicornRoulettePositions[1]->position()
                            : Vec2{0, 0};
    const Vec2 small{0.5f, 0.5f};
    const Vec2 full{1, 1};
    // Ten additions of 0.1f come to slightly more than 1, so the last step runs at about 0.9. Ten
    // steps of 0.02 seconds make a turn of about 0.2 seconds.
    for (float t = 0; t <= 1; t += 0.1f) {
        if (middle) {
            middle->setPosition(lerp(middleStart, centre, t));
            middle->setScale(lerp(small, full, t));
        }
        if (other) {
            other->setPosition(lerp(otherStart, rouletteEndPosOther, t));
            other->setScale(lerp(full, small, t));
        }
        if (entering) entering->setScale(lerp(Vec2{0, 0}, small, t));
        co_await wait(stepSeconds);
    }
    // The steps stop short of their ends: the three settle exactly where and as large as the carousel shows them.
    if (middle) {
        middle->setPosition(centre);
        middle->setScale(full);
    }
    if (other) {
        other->setPosition(rouletteEndPosOther);
        other->setScale(small);
    }
    if (entering) entering->setScale(small);
    // With three figures the one that leaves on one side is the one that enters on the other;
    // hiding it then would empty the slot it has just taken.
    if (rouletteOldIndex != rouletteNewIndex) show(selectableUnicorns[rouletteOldIndex], false);
    state() = host().replayIdleState();
}

void runnerWindowsScript::buttonpress_unicornSelect_left() {
    if (state() != host().replayIdleState()) return;
    play(host().windowSounds().move);
    if (!unicornSelectArrowsFXscripts.empty()) restartEffect(unicornSelectArrowsFXscripts[0]);
    moveSelectedUnicorn(-1);
}

void runnerWindowsScript::buttonpress_unicornSelect_right() {
    if (state() != host().replayIdleState()) return;
    play(host().windowSounds().move);
    if (unicornSelectArrowsFXscripts.count() > 1) restartEffect(unicornSelectArrowsFXscripts[1]);
    moveSelectedUnicorn(1);
}

void runnerWindowsScript::buttonpress_replayGO() {
    if (state() != host().replayIdleState()) return;
    if (owns(runnerConfig().selectedUnicorn)) {
        play(host().windowSounds().ok);
        // The state changes at once for a host whose idle state is ReplayIdle; for other hosts
        // replayCoroutine does it.
        if (host().replayIdleState() == RunWindow::ReplayIdle) state() = host().replayBusyState();
        restart(&runnerWindowsScript::replayCoroutine, 0);
        return;
    }
    play(host().windowSounds().error);
    // The first three presses on a locked unicorn give just the error sound. The fourth starts the
    // walk back to an owned one, which also clears the counter.
    if (++errorSelectCounter > 3) restart(&runnerWindowsScript::selectResetCo);
}

void runnerWindowsScript::buttonpress_replayBACK() {
    if (state() != host().replayIdleState()) return;
    play(host().windowSounds().cancel);
    if (host().replayIdleState() == RunWindow::ReplayIdle) state() = host().replayBackState();
    restart(&runnerWindowsScript::replayCoroutine, 1);
}

void runnerWindowsScript::buttonpress_unlock() {
    if (state() != host().replayIdleState()) return;
    const int unicorn = runnerConfig().selectedUnicorn;
    if (owns(unicorn)) return;
    // Having exactly the price is enough. Otherwise the running pulse is stopped and its sizes
    // reset before a new one starts, so each pulse begins from normal size.
    if (saved().coins < RunnerConfig::getUnicornPrices(unicorn)) {
        playError();
        stopCoinHUDPulse();
        restart(&runnerWindowsScript::pulseSizeCoinHUD);
        return;
    }
    play(host().windowSounds().ok);
    restart(&runnerWindowsScript::unlockCoroutine);
}

// Steps left until an owned unicorn is selected. If only unicorn 0 is owned and 3 is selected, it
// passes 2 and 1 and stops at 0.
Routine runnerWindowsScript::selectResetCo() {
    const int busy = host().replayBusyState();
    state() = busy;
    while (!owns(runnerConfig().selectedUnicorn)) {
        // Set again for each step, because the scroll that ended the previous one left the idle
        // state behind.
        state() = busy;
        play(host().windowSounds().move);
        moveSelectedUnicorn(-1);
        while (state() == busy) co_await nextFrame();
    }
    errorSelectCounter = 0;
    state() = host().replayIdleState();
}

// Opens the window and counts the run's coins in. It does not set the state itself: that is left
// to the host's hooks before and after.
Routine runnerWindowsScript::openReplayWindow() {
    co_await host().beforeReplayOpens();
    // Coins that the results have already saved are shown arriving all the same: the count starts from the total
    // that the player had before the run.
    const auto paid = [this] { return paidRunCoins ? std::max(*paidRunCoins, 0) : 0; };
    // With 130 coins saved, 30 of them paid by the results, the count starts at 100 and climbs to
    // 130. With 100 saved and 20 still unpaid, it starts at 100, climbs to 120, and the 20 are
    // then saved.
    const auto totalBeforeRun = [this, &paid] { return std::max<long long>(saved().coins - paid(), 0); };
    show(replayWindow, true);
    moveSelectedUnicorn(0);
    setCoinText(replayScreenCoinHUD, totalBeforeRun());
    co_await openWindow(replayWindow, host().windowSource(), host().windowSounds().appear, host().replayRestingScale());
    // Repeated after the growth, so that the side figures are placed by the slots' positions in
    // the full-size window.
    moveSelectedUnicorn(0);
    if (saved().coins > 0) setCoinText(replayScreenCoinHUD, totalBeforeRun());

    // The run's coins count in one at a time; those not yet saved are saved once at the end.
    const int unpaid = runCoins ? std::max(*runCoins, 0) : 0;
    if (const long long earned = static_cast<long long>(paid()) + unpaid; earned > 0) {
        long long shown = totalBeforeRun();
        const Ref<SoundSource> source = host().windowSource();
        for (long long coin = 0; coin < earned; ++coin) {
            setCoinText(replayScreenCoinHUD, ++shown);
            if (source) {
                source->stop();
                play(host().windowSounds().coin);
            }
            co_await wait(stepSeconds);
        }
        if (unpaid > 0) savedParametersScript2::modifyCoins(unpaid);
        // Both amounts are cleared, because this routine runs again when the player comes back
        // from the level select and would otherwise count, and save, the same coins once more.
        if (runCoins) *runCoins = 0;
        if (paidRunCoins) *paidRunCoins = 0;
        setCoinText(replayScreenCoinHUD, saved().coins);
    }
    co_await host().afterReplayOpened();
}

Routine runnerWindowsScript::replayCoroutine(int typeOfChoice) {
    // A host whose idle state is ReplayIdle has had its state set by the button, and BACK uses a
    // different one from GO; setting it here too would overwrite that difference.
    if (host().replayIdleState() != RunWindow::ReplayIdle) state() = host().replayBusyState();
    stopCoinHUDPulse();
    const Vec2 resting = host().replayRestingScale();
    co_await closeWindow(replayWindow, host().windowSource(), host().windowSounds().close, resting * windowOvershoot);
    if (typeOfChoice == 0)
        restart(&runnerWindowsScript::openLSwindow);
    else if (typeOfChoice == 1)
        host().leaveReplay();
}

Routine runnerWindowsScript::unlockCoroutine() {
    state() = RunWindow::UnicornUnlocking;
    const int unicorn = runnerConfig().selectedUnicorn;
    const int price = RunnerConfig::getUnicornPrices(unicorn);
    long long shown = saved().coins;
    int remaining = price;
    const Ref<SoundSource> source = host().windowSource();
    while (remaining > 0) {
        // Larger amounts fall in larger steps. A price of 250 takes one step of 100, thirteen of
        // 10 and twenty of 1. The steps land exactly on zero, and so far only the display has
        // changed, not the save.
        const int step = remaining > 200 ? 100 : remaining <= 20 ? 1 : 10;
        shown -= step;
        remaining -= step;
        setCoinText(replayScreenCoinHUD, shown);
        if (source) {
            source->stop();
            play(host().windowSounds().coin);
        }
        co_await wait(stepSeconds);
    }
    // One write holds both, so that the game ending between two writes cannot take the coins and keep the unicorn.
    saved().unlockedUnicorns.at(unicorn) = true;
    savedParametersScript2::modifyCoins(-price);
    const Ref<Object> figure = selectableUnicorns.valueOr(unicorn);
    const Template effect = host().unlockEffect();
    if (figure && effect) {
        // The effect hangs two levels above the figure if there is such an object, otherwise on
        // the figure's parent.
        const Ref<Object> holder = figure->parent() ? figure->parent()->parent() : Ref<Object>();
        if (const Ref<Object> made = spawn(effect, figure->position(), 0.f, holder ? holder : figure->parent()))
            made->destroyAfter(5);
    }
    play(host().windowSounds().unlock);
    // A redraw without a step takes the lock marks off the unicorn that is now owned.
    moveSelectedUnicorn(0);
    show(unlockButton, false);
    setCoinText(replayScreenCoinHUD, saved().coins);
    co_await wait(1.5f);
    state() = host().replayIdleState();
}

// Gem store ---------------------------------------------------------------------------------------------------------

void runnerWindowsScript::buttonpress_openPurchasesWindow() {
    if (state() != host().replayIdleState()) return;
    play(host().windowSounds().ok);
    restart(&runnerWindowsScript::openPurchasesWindow);
}

Routine runnerWindowsScript::openPurchasesWindow() {
    state() = RunWindow::StoreSwitching;
    stopCoinHUDPulse();
    const WindowSounds sounds = host().windowSounds();
    co_await closeWindow(replayWindow, host().windowSource(), sounds.close,
                         host().replayRestingScale() * windowOvershoot);
    show(purchasesWindow, true);
    if (adForCoinsButton) {
        if (const Ref<Text> reward = adForCoinsButton->getInChildren<Text>())
            reward->text = fmt::format("+ {}", runnerWindowStatics().coinsForAdAmount);
        if (const Ref<rainbowSpriteScript> colours = adForCoinsButton->getInChildren<rainbowSpriteScript>())
            colours->resetEffects();
    }
    setCoinText(purchasesScreenCoinHUD, saved().coins);
    co_await openWindow(purchasesWindow, host().windowSource(), sounds.appear);
    if (saved().coins > 0) setCoinText(replayScreenCoinHUD, saved().coins);
    state() = RunWindow::StoreIdle;
}

void runnerWindowsScript::buttonpress_purchases_BACK() {
    if (state() != RunWindow::StoreIdle) return;
    play(host().windowSounds().cancel);
    restart(&runnerWindowsScript::fromPurchasesToReplay);
}

// Returns without openReplayWindow, so no run coins are counted and the carousel stays as it was
// left. The coin text is written anew, since the store may have changed the total.
Routine runnerWindowsScript::fromPurchasesToReplay() {
    state() = RunWindow::StoreSwitching;
    const WindowSounds sounds = host().windowSounds();
    co_await closeWindow(purchasesWindow, host().windowSource(), sounds.close);
    show(replayWindow, true);
    setCoinText(replayScreenCoinHUD, saved().coins);
    co_await openWindow(replayWindow, host().windowSource(), sounds.appear, host().replayRestingScale());
    state() = host().replayIdleState();
}

// Only acknowledges the press; the gems are credited in purchaseGems_success.
void runnerWindowsScript::buttonpress_purchase() { play(host().windowSounds().ok); }

void runnerWindowsScript::purchaseGems_success(int GemsGotten) {
    // The gems are the player's the moment the store says so: credited and saved now, whatever the windows do.
    const long long oldTotal = saved().coins;
    saved().boughtSomething = true;  // written with the gems
    savedParametersScript2::modifyCoins(GemsGotten);
    // The total from before the credit is handed over, because the save already holds the new one
    // and the counter has to climb from the old.
    start(purchaseGemsSuccessCo(GemsGotten, oldTotal));
}

void runnerWindowsScript::purchaseGems_fail() {
    play(host().windowSounds().cancel);
    if (purchasesTextBanner) purchasesTextBanner->text = failedPurchaseText;
}

Routine runnerWindowsScript::purchaseGemsSuccessCo(int GemsGotten, long long oldTotal) {
    // Only a store that stands idle shows the credit; otherwise the counters show the new total when they next open.
    if (state() != RunWindow::StoreIdle) {
        setCoinText(purchasesScreenCoinHUD, saved().coins);
        setCoinText(replayScreenCoinHUD, saved().coins);
        co_return;
    }
    state() = RunWindow::StorePurchasing;
    co_await wait(0.5f);
    play(host().windowSounds().unlock2);
    const Vec2 at = purchasesWindow ? purchasesWindow->position() : Vec2{0, 0};
    co_await showGemsCredited(GemsGotten, oldTotal, at, at);
    // If something else has changed the state during the animation, it now owns the state, and
    // this routine must not overwrite it.
    if (state() != RunWindow::StorePurchasing) co_return;
    state() = purchasesWindow && purchasesWindow->isActive() ? RunWindow::StoreIdle : host().replayIdleState();
}

// Display only: both callers have saved the gems beforehand. A "+ n" indicator flies to the
// resting point and on to the counter, which then swells while counting up and shrinks back.
Routine runnerWindowsScript::showGemsCredited(int gems, long long oldTotal, Vec2 from, Vec2 restPoint) {
    Ref<Object> indicator;
    if (preGetCoinsIndicator) {
        indicator = spawn(preGetCoinsIndicator, from, 0.f, indicatorParent);
        if (const Ref<Text> text = indicator->getInChildren<Text>()) text->text = fmt::format("+ {}", gems);
    }
    // A coroutine without captures: its arguments are taken by value, so they live in its own
    // frame across the waits.
    const auto fly = [](Ref<Object> moving, Vec2 toPosition, Vec2 toScale) -> Routine {
        const Vec2 start = moving ? moving->position() : Vec2{0, 0};
        const Vec2 startScale = moving ? moving->scale() : Vec2{1, 1};
        for (float t = 0; t < 1; t += 0.1f) {
            if (moving) {
                moving->setPosition(lerp(start, toPosition, t));
                moving->setScale(lerp(startScale, toScale, t));
            }
            co_await wait(stepSeconds);
        }
    };
    if (indicator) {
        co_await fly(indicator, restPoint, indicator->scale() + Vec2{1, 1});
        co_await wait(0.5f);
        const Vec2 counter = purchasesScreenCoinHUD ? purchasesScreenCoinHUD->object()->position() : restPoint;
        co_await fly(indicator, counter, Vec2{0.2f, 0.2f});
        if (indicator) indicator->destroy();
    }

    const Ref<Object> counter = objectOf(purchasesScreenCoinHUD);
    const Vec2 resting = counter ? counter->scale() : Vec2{1, 1};
    const Vec2 swollen{resting.x * 2, resting.y * 2};
    int step = 0;
    for (float t = 0; t < 1; t += 0.1f, ++step) {
        if (counter) counter->setScale(lerp(resting, swollen, t));
        play(host().windowSounds().coin);
        // Whole-number tenths: 55 gems add 5 per step and reach 45 at the tenth step, and fewer
        // than 10 gems add nothing. The saved total written after the loop makes up the rest.
        setCoinText(purchasesScreenCoinHUD, oldTotal + static_cast<long long>(step) * (gems / 10));
        co_await wait(stepSeconds);
    }
    setCoinText(purchasesScreenCoinHUD, saved().coins);
    // The swelling stops at about 1.9 times the resting size, so the shrinking starts from the
    // size actually reached, without a jump.
    const Vec2 reached = counter ? counter->scale() : swollen;
    for (float t = 0; t < 1; t += 0.1f) {
        if (counter) counter->setScale(lerp(reached, resting, t));
        co_await wait(stepSeconds);
    }
    if (counter) counter->setScale(resting);
}

// Swells and shrinks the coin display, two levels above its text, as a sign that the coins do not
// suffice. Five steps each way take about 0.2 seconds in all, and the exact size is set at the
// end.
Routine runnerWindowsScript::pulseSizeCoinHUD() {
    const Ref<Object> text = objectOf(replayScreenCoinHUD);
    const Ref<Object> group = text && text->parent() ? text->parent()->parent() : Ref<Object>();
    const Vec2 rest{1, 1};
    Vec2 reached = rest;
    for (float t = 0; t < 1; t += 0.2f) {
        reached = lerp(rest, Vec2{2, 2}, t);
        if (group) group->setScale(reached);
        if (buyIndicator) buyIndicator->setScale(lerp(rest, Vec2{4, 4}, t));
        co_await wait(stepSeconds);
    }
    for (float t = 0; t < 1; t += 0.2f) {
        if (group) group->setScale(lerp(reached, rest, t));
        if (buyIndicator) buyIndicator->setScale(lerp(Vec2{4, 4}, reached, t));
        co_await wait(stepSeconds);
    }
    if (group) group->setScale(rest);
    if (buyIndicator) buyIndicator->setScale(rest);
}

// Stopping can catch the pulse half-way, so the sizes are put back to 1 here as well; otherwise
// the display would stay swollen.
void runnerWindowsScript::stopCoinHUDPulse() {
    stop(&runnerWindowsScript::pulseSizeCoinHUD);
    const Ref<Object> text = objectOf(replayScreenCoinHUD);
    if (text && text->parent() && text->parent()->parent()) text->parent()->parent()->setScale(Vec2{1, 1});
    if (buyIndicator) buyIndicator->setScale(Vec2{1, 1});
}

// Coins for an advertisement ------------------------------------------------------------------------------------------

void runnerWindowsScript::buttonpress_replay_adForCoins() {
    if (state() != RunWindow::StoreIdle) return;
    if (!isAdvertisementReady()) return play(host().windowSounds().error);
    play(host().windowSounds().ok);
    restart(&runnerWindowsScript::watchAdForCoinsCo);
}

Routine runnerWindowsScript::watchAdForCoinsCo() {
    state() = RunWindow::AdCoinsGranting;
    // Asked again although the button has asked already; if the advertisement is no longer ready,
    // the store goes back to idle and nothing is credited.
    if (!isAdvertisementReady()) {
        state() = RunWindow::StoreIdle;
        co_return;
    }
    co_await wait(0.5f);
    showAdvertisement();
    co_await wait(0.5f);
    const int gems = runnerWindowStatics().coinsForAdAmount;
    // Read before the credit, as the start of the count. The coins are saved before the animation,
    // so they do not depend on its reaching the end.
    const long long oldTotal = saved().coins;
    savedParametersScript2::modifyCoins(gems);
    play(host().windowSounds().unlock2);
    const Vec2 from = adForCoinsButton ? adForCoinsButton->position() : Vec2{0, 0};
    const Vec2 rest = indicatorParent ? indicatorParent->position() : Vec2{0, 0};
    co_await showGemsCredited(gems, oldTotal, from, rest);
    state() = RunWindow::StoreIdle;
}

}  // namespace game
