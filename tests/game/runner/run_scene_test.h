#pragma once

#include "engine/core/world.h"
#include "game/runner/run_state.h"
#include "game/versus_ui/text_effects.h"

namespace game {

/// Opens the run scene for a player who has had the jump tip in this app run: the tip would stop the clock.
inline void openRunScene(engine::World& world) {
    runState().showedInitialJumpTip = true;
    world.openScene("RunArea1");
}

/// Whether the run shows `words` in turning letters, as it names a level or a find.
inline bool announces(std::string_view words) {
    for (const Ref<UIrotatingLettersScript>& lettering : findAll<UIrotatingLettersScript>())
        if (lettering->thestring == words) return true;
    return false;
}

}  // namespace game
