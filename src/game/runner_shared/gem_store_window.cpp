// The gem store, the gems it credits flying into its counter, and the replay window's counter swelling at a price
// that the player cannot pay.

#include <fmt/format.h>

#include "game/effects/rainbow.h"
#include "game/runner_shared/shared_window_parts.h"
#include "game/runner_shared/shared_windows.h"
#include "game/runner_shared/window_animation.h"

namespace game {

using namespace shared_window_parts;

namespace {

Ref<Object> objectOf(const Ref<Text>& text) { return text ? text->object() : Ref<Object>(); }

}  // namespace

// The host names its own idle state for the replay window, so the check compares with that and not
// with a fixed RunWindow value.
void runnerWindowsScript::buttonpress_openPurchasesWindow() {
    if (state() != host().replayIdleState()) return;
    play(host().windowSounds().ok);
    restart(&runnerWindowsScript::openPurchasesWindow);
}

Routine runnerWindowsScript::openPurchasesWindow() {
    state() = RunWindow::StoreSwitching;
    // buttonpress_unlock starts the pulse without leaving the idle state, so it can still be
    // running when this window closes and would otherwise leave the counter swollen.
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
    // Written while the replay window is closed; fromPurchasesToReplay writes the counter again
    // before that window returns.
    if (saved().coins > 0) setCoinText(replayScreenCoinHUD, saved().coins);
    state() = RunWindow::StoreIdle;
}

void runnerWindowsScript::buttonpress_purchases_BACK() {
    if (state() != RunWindow::StoreIdle) return;
    play(host().windowSounds().cancel);
    restart(&runnerWindowsScript::fromPurchasesToReplay);
}

// Brings back the same replay window without going through openReplayWindow, so neither the
// carousel nor the count of the run's coins starts over. The counter is set before the window
// opens and therefore shows newly gained gems from the start.
Routine runnerWindowsScript::fromPurchasesToReplay() {
    state() = RunWindow::StoreSwitching;
    const WindowSounds sounds = host().windowSounds();
    co_await closeWindow(purchasesWindow, host().windowSource(), sounds.close);
    show(replayWindow, true);
    setCoinText(replayScreenCoinHUD, saved().coins);
    co_await openWindow(replayWindow, host().windowSource(), sounds.appear, host().replayRestingScale());
    state() = host().replayIdleState();
}

// Credits nothing: a purchase's gems are added in purchaseGems_success.
void runnerWindowsScript::buttonpress_purchase() { play(host().windowSounds().ok); }

void runnerWindowsScript::purchaseGems_success(int GemsGotten) {
    // The gems are the player's the moment the store says so: credited and saved now, whatever the windows do.
    const long long oldTotal = saved().coins;
    saved().boughtSomething = true;  // written with the gems
    savedParametersScript2::modifyCoins(GemsGotten);
    // The old total travels along because saved().coins already holds the new one. The routine
    // only displays, so its early returns cost the player no gems.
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
    // If the state was changed during the animation, that change stands and must not be
    // overwritten here.
    if (state() != RunWindow::StorePurchasing) co_return;
    // A store window that is missing or no longer active hands control back to the replay window's
    // idle state.
    state() = purchasesWindow && purchasesWindow->isActive() ? RunWindow::StoreIdle : host().replayIdleState();
}

// Display only: callers must already have credited the gems and pass the total from before. The
// indicator flies to restPoint, pauses, then shrinks into the counter, which swells while it
// counts up and settles again.
Routine runnerWindowsScript::showGemsCredited(int gems, long long oldTotal, Vec2 from, Vec2 restPoint) {
    Ref<Object> indicator;
    if (preGetCoinsIndicator) {
        indicator = spawn(preGetCoinsIndicator, from, 0.f, indicatorParent);
        if (const Ref<Text> text = indicator->getInChildren<Text>()) text->text = fmt::format("+ {}", gems);
    }
    // The lambda captures nothing and takes its arguments by value, so the coroutine keeps its own
    // copies across the waits.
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
        // Integer division sets the pace. With 50 gems on a total of 100 the ten steps show 100,
        // 105 and so on up to 145. With 7 gems the step is 0 and the counter stands still until
        // the exact total is written after the loop.
        setCoinText(purchasesScreenCoinHUD, oldTotal + static_cast<long long>(step) * (gems / 10));
        co_await wait(stepSeconds);
    }
    setCoinText(purchasesScreenCoinHUD, saved().coins);
    // The swelling stops at t = 0.9, about 1.9 times the resting size, so the shrinking starts
    // from the size actually reached to avoid a jump.
    const Vec2 reached = counter ? counter->scale() : swollen;
    for (float t = 0; t < 1; t += 0.1f) {
        if (counter) counter->setScale(lerp(reached, resting, t));
        co_await wait(stepSeconds);
    }
    // The last shrinking step still leaves the counter about 9 percent too large; without this
    // line, repeated credits would make it grow.
    if (counter) counter->setScale(resting);
}

// Swells the counter's group and the buy indicator, then shrinks them. It leaves the window state
// alone, so the buttons keep working meanwhile, and whoever closes the window has to call
// stopCoinHUDPulse.
Routine runnerWindowsScript::pulseSizeCoinHUD() {
    const Ref<Object> text = objectOf(replayScreenCoinHUD);
    // The scaled group is the grandparent of the text, so whatever else sits in it swells too.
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
    // The last step runs at t = 0.8 and leaves the group at about 1.16; both are set back to
    // exactly 1.
    if (group) group->setScale(rest);
    if (buyIndicator) buyIndicator->setScale(rest);
}

// Stopping the routine halfway would freeze the sizes it had reached, so both are reset here as
// well. Harmless when no pulse is running, as 1 is their resting size.
void runnerWindowsScript::stopCoinHUDPulse() {
    stop(&runnerWindowsScript::pulseSizeCoinHUD);
    const Ref<Object> text = objectOf(replayScreenCoinHUD);
    if (text && text->parent() && text->parent()->parent()) text->parent()->parent()->setScale(Vec2{1, 1});
    if (buyIndicator) buyIndicator->setScale(Vec2{1, 1});
}

}  // namespace game
