// The replay window: the unicorn carousel, buying the shown unicorn, and the run's coins counted in as it opens.

#include <fmt/format.h>

#include "game/runner_shared/shared_window_parts.h"
#include "game/runner_shared/shared_windows.h"
#include "game/runner_shared/window_animation.h"

namespace game {

using namespace shared_window_parts;

namespace {

// Unicorn 0 is owned even when the saved list is empty. A negative index, or one past the end of
// the list, counts as not owned instead of being read.
bool owns(int unicorn) {
    const auto& owned = saved().unlockedUnicorns;
    return unicorn == 0 || (unicorn >= 0 && unicorn < static_cast<int>(owned.size()) && owned[unicorn]);
}

Ref<effectsScript> firstEffectOf(const Ref<Object>& object) {
    return object ? object->getInChildren<effectsScript>() : Ref<effectsScript>();
}

}  // namespace

// Wraps by one place, which is enough for stepping: with 5 unicorns, 5 becomes 0 and -1 becomes 4.
// An empty carousel also gives 0, so callers must check the count before indexing.
int runnerWindowsScript::wrapped(int unicorn) const {
    const int count = selectableUnicorns.count();
    if (count == 0) return 0;
    if (unicorn > count - 1) return 0;
    if (unicorn < 0) return count - 1;
    return unicorn;
}

void runnerWindowsScript::showLockMarks(int unicorn) const {
    if (unicorn < 0 || unicorn >= selectableUnicorns.count() || !selectableUnicorns[unicorn]) return;
    const bool locked = !owns(unicorn);
    // Inactive parts are included, otherwise a mark hidden once could not be found to be shown
    // again.
    for (const Ref<Object>& part : selectableUnicorns[unicorn]->subtree(Search::IncludeInactive))
        if (part->hasTag("lockedMask")) part->setActive(locked);
}

// Slots 0, 1 and 2 are left, middle and right. Direction 0 places the figures at once; otherwise
// the roulette indices are filled in for scrollUnicorn. With 5 unicorns and 0 selected, a step
// right brings 1 to the middle, sends 0 to the left slot, lets 2 grow in the right slot and drops
// 4. selectDir must be -1, 0 or 1, since the scroll moves one place while the new selection adds
// selectDir itself.
void runnerWindowsScript::moveSelectedUnicorn(int selectDir) {
    const int count = selectableUnicorns.count();
    if (count == 0) return;
    int& selected = runnerConfig().selectedUnicorn;
    // The stored selection may lie outside this carousel, so it is brought into range before it is
    // used as an index.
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
        // Blocks further presses during the scroll; scrollUnicorn sets the idle state again when
        // it ends.
        state() = host().replayBusyState();
        const bool right = selectDir > 0;
        rouletteMiddleIndex = right ? next : prev;
        rouletteOtherIndex = sel;
        rouletteEndPosOther = slot(right ? 0 : 2);
        const int entering = wrapped(right ? next + 1 : prev - 1);
        enter(entering, right ? 2 : 0, Vec2{0, 0});
        rouletteNewIndex = entering;
        rouletteOldIndex = right ? prev : next;
        // Comes after the roulette fields are filled, because scrollUnicorn reads its figures and
        // its end position from them.
        restart(&runnerWindowsScript::scrollUnicorn);
        showLockMarks(entering);
        keepOnly({entering, sel, right ? next : prev});
    } else {
        for (const int figure : {sel, prev, next}) {
            show(selectableUnicorns[figure], true);
            showLockMarks(figure);
        }
        keepOnly({sel, prev, next});
        // With a single unicorn prev and next are the selected one itself, and placing them would
        // drag it out of the middle.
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
        // Starts at 1, so the first child is left as it is and the remaining ones are on for the
        // chosen figure alone.
        for (int part = 1; part < shape->childCount(); ++part) shape->child(part)->setActive(figure == chosen);
    }
    showLockMarks(chosen);
    if (selectedUnicornText) {
        restartEffect(firstEffectOf(selectedUnicornText->object()));
        // The name table has unicornTypeCount entries; a carousel with more figures keeps the
        // previous text for the surplus ones.
        if (chosen < unicornTypeCount)
            selectedUnicornText->text = std::string(SGmenuManagerScriptStatics::unicornNames[chosen]);
    }
    selected = chosen;
    show(unlockButton, !owns(chosen));
    if (txt_unlockAmount) txt_unlockAmount->text = fmt::format("{}", RunnerConfig::getUnicornPrices(chosen));
}

// Slides the new middle figure in and the former one out to its side, while the entering figure
// grows in place. Start positions are read from the figures themselves.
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
    // Adding 0.1f ten times gives slightly more than 1, so the last step runs at t = 0.9 in spite
    // of the <=.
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
    // With three unicorns the one leaving on one side is also the one entering on the other:
    // stepping right from 0, both are 2. It must then stay visible.
    if (rouletteOldIndex != rouletteNewIndex) show(selectableUnicorns[rouletteOldIndex], false);
    // Besides freeing the buttons, this is the signal that selectResetCo waits for between its
    // steps.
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
        // The busy state is set at once for a host whose idle state is ReplayIdle; for other hosts
        // replayCoroutine sets it.
        if (host().replayIdleState() == RunWindow::ReplayIdle) state() = host().replayBusyState();
        restart(&runnerWindowsScript::replayCoroutine, 0);
        return;
    }
    play(host().windowSounds().error);
    // The first three presses on a unicorn that is not owned just play the error; the fourth rolls
    // the carousel back to an owned one. The counter is cleared in selectResetCo.
    if (++errorSelectCounter > 3) restart(&runnerWindowsScript::selectResetCo);
}

void runnerWindowsScript::buttonpress_replayBACK() {
    if (state() != host().replayIdleState()) return;
    play(host().windowSounds().cancel);
    // This host gets a separate state for going back, which is why replayCoroutine leaves the
    // state alone when the idle state is ReplayIdle.
    if (host().replayIdleState() == RunWindow::ReplayIdle) state() = host().replayBackState();
    restart(&runnerWindowsScript::replayCoroutine, 1);
}

void runnerWindowsScript::buttonpress_unlock() {
    if (state() != host().replayIdleState()) return;
    const int unicorn = runnerConfig().selectedUnicorn;
    if (owns(unicorn)) return;
    if (saved().coins < RunnerConfig::getUnicornPrices(unicorn)) {
        playError();
        // Puts the sizes back to 1 before the pulse starts over, in case an earlier one is still
        // halfway.
        stopCoinHUDPulse();
        restart(&runnerWindowsScript::pulseSizeCoinHUD);
        return;
    }
    play(host().windowSounds().ok);
    restart(&runnerWindowsScript::unlockCoroutine);
}

// Steps left until an owned unicorn is in the middle, for example from 4 over 3 to 2 when 0 and 2
// are owned. Unicorn 0 always counts as owned, which gives the walk its end. Each step waits until
// scrollUnicorn has left the busy state, so scrolls do not cut each other off.
Routine runnerWindowsScript::selectResetCo() {
    const int busy = host().replayBusyState();
    state() = busy;
    while (!owns(runnerConfig().selectedUnicorn)) {
        state() = busy;
        play(host().windowSounds().move);
        moveSelectedUnicorn(-1);
        while (state() == busy) co_await nextFrame();
    }
    errorSelectCounter = 0;
    state() = host().replayIdleState();
}

// Two counts feed the display: paidRunCoins are already part of saved().coins, runCoins are not.
// Either pointer may be null and then counts as 0. The routine sets no idle state itself; it ends
// with the host's afterReplayOpened.
Routine runnerWindowsScript::openReplayWindow() {
    co_await host().beforeReplayOpens();
    // Coins that the results have already saved are shown arriving all the same: the count starts from the total
    // that the player had before the run.
    const auto paid = [this] { return paidRunCoins ? std::max(*paidRunCoins, 0) : 0; };
    const auto totalBeforeRun = [this, &paid] { return std::max<long long>(saved().coins - paid(), 0); };
    show(replayWindow, true);
    moveSelectedUnicorn(0);
    setCoinText(replayScreenCoinHUD, totalBeforeRun());
    co_await openWindow(replayWindow, host().windowSource(), host().windowSounds().appear, host().replayRestingScale());
    moveSelectedUnicorn(0);
    if (saved().coins > 0) setCoinText(replayScreenCoinHUD, totalBeforeRun());

    // The run's coins count in one at a time; those not yet saved are saved once at the end.
    const int unpaid = runCoins ? std::max(*runCoins, 0) : 0;
    if (const long long earned = static_cast<long long>(paid()) + unpaid; earned > 0) {
        // With 120 saved, 20 of them paid from the run, and 5 unpaid, the counter starts at 100
        // and takes 25 steps to 125, which is also the saved total once the 5 are added.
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
        // Adds the unpaid part alone; adding everything earned would credit the paid coins twice.
        if (unpaid > 0) savedParametersScript2::modifyCoins(unpaid);
        // Cleared because the window opens again on the way back from the level select, where the
        // same coins must not be counted a second time.
        if (runCoins) *runCoins = 0;
        if (paidRunCoins) *paidRunCoins = 0;
        setCoinText(replayScreenCoinHUD, saved().coins);
    }
    co_await host().afterReplayOpened();
}

// Closes the window for both GO and BACK: 0 leads on to the level select, 1 hands over to the
// host's leaveReplay.
Routine runnerWindowsScript::replayCoroutine(int typeOfChoice) {
    if (host().replayIdleState() != RunWindow::ReplayIdle) state() = host().replayBusyState();
    stopCoinHUDPulse();
    const Vec2 resting = host().replayRestingScale();
    co_await closeWindow(replayWindow, host().windowSource(), host().windowSounds().close, resting * windowOvershoot);
    if (typeOfChoice == 0)
        restart(&runnerWindowsScript::openLSwindow);
    else if (typeOfChoice == 1)
        host().leaveReplay();
}

// Counts the price off the display first and saves afterwards, so nothing is spent until the count
// has run out. The press handler has already checked that the coins suffice.
Routine runnerWindowsScript::unlockCoroutine() {
    // The arrows, GO and BACK need the idle state, so the selection cannot be moved by them during
    // the count.
    state() = RunWindow::UnicornUnlocking;
    const int unicorn = runnerConfig().selectedUnicorn;
    const int price = RunnerConfig::getUnicornPrices(unicorn);
    long long shown = saved().coins;
    int remaining = price;
    const Ref<SoundSource> source = host().windowSource();
    while (remaining > 0) {
        // Large prices run fast and slow down at the end. For 250 that is one step of 100,
        // thirteen of 10 and twenty of 1. A step is never larger than what remains, so the count
        // ends exactly at 0.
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
        // The effect goes two levels above the figure where possible, otherwise under the figure's
        // own parent.
        const Ref<Object> holder = figure->parent() ? figure->parent()->parent() : Ref<Object>();
        if (const Ref<Object> made = spawn(effect, figure->position(), 0.f, holder ? holder : figure->parent()))
            made->destroyAfter(5);
    }
    play(host().windowSounds().unlock);
    // Has to follow the change of ownership, since it works out the lock marks and the unlock
    // button anew from the save.
    moveSelectedUnicorn(0);
    show(unlockButton, false);
    setCoinText(replayScreenCoinHUD, saved().coins);
    co_await wait(1.5f);
    state() = host().replayIdleState();
}

}  // namespace game
