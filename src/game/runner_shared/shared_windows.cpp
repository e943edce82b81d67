/*
 * Ties the shared windows to the runner component beside them and holds the small helpers for
 * sound and coin text. On creation the script looks through its own object's components for a
 * host, and later calls reach the sounds, the sound source and the window state through that
 * pointer.
 */
#include "game/runner_shared/shared_windows.h"

#include <fmt/format.h>

#include "game/runner_shared/shared_window_parts.h"

namespace game {

REGISTER_COMPONENT(runnerWindowsScript);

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
    // The scene's name for this field differs from the member's, so it is listed apart from the
    // macro.
    fields.optional("thecanvas", indicatorParent);
}

void runnerWindowsScript::onCreate() {
    for (const auto& component : owner().components())
        if (auto* found = dynamic_cast<RunnerWindowHost*>(component.get())) {
            host_ = found;
            break;
        }
    // `host()` and `state()` dereference the pointer unchecked, so a missing host has to be
    // reported here.
    if (!host_) fault("runnerWindowsScript needs a runner component beside it");
}

void runnerWindowsScript::play(Sound sound) const { playOn(host().windowSource(), sound); }

void runnerWindowsScript::playError() const {
    const Ref<SoundSource> source = host().windowSource();
    if (!source) return;
    // Whatever the source is playing is cut off first, even when the host has no error sound.
    source->stop();
    if (const Sound error = host().windowSounds().error) source->playOnce(error);
}

void runnerWindowsScript::setCoinText(const Ref<Text>& text, long long coins) const {
    if (text) text->text = fmt::format("{}", coins);
}

}  // namespace game
