// The store's button that grants gems for watching an advertisement.

#include "engine/services/services.h"
#include "game/runner_shared/shared_window_parts.h"
#include "game/runner_shared/shared_windows.h"

namespace game {

using namespace shared_window_parts;

// A press counts only while the store is idle. The readiness test here is just for choosing the
// sound; watchAdForCoinsCo tests again, credits the gems and then lets showGemsCredited play them
// into the counter.
void runnerWindowsScript::buttonpress_replay_adForCoins() {
    if (state() != RunWindow::StoreIdle) return;
    if (!isAdvertisementReady()) return play(host().windowSounds().error);
    play(host().windowSounds().ok);
    restart(&runnerWindowsScript::watchAdForCoinsCo);
}

Routine runnerWindowsScript::watchAdForCoinsCo() {
    state() = RunWindow::AdCoinsGranting;
    if (!isAdvertisementReady()) {
        state() = RunWindow::StoreIdle;
        co_return;
    }
    co_await wait(0.5f);
    showAdvertisement();
    co_await wait(0.5f);
    const int gems = runnerWindowStatics().coinsForAdAmount;
    // Read before modifyCoins changes it, because showGemsCredited counts up from the total the
    // player had before.
    const long long oldTotal = saved().coins;
    // The credit comes before the animation, which ends by writing saved().coins into the counter
    // and so must find the new total there.
    savedParametersScript2::modifyCoins(gems);
    play(host().windowSounds().unlock2);
    const Vec2 from = adForCoinsButton ? adForCoinsButton->position() : Vec2{0, 0};
    const Vec2 rest = indicatorParent ? indicatorParent->position() : Vec2{0, 0};
    co_await showGemsCredited(gems, oldTotal, from, rest);
    state() = RunWindow::StoreIdle;
}

}  // namespace game
