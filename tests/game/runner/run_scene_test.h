#pragma once

#include "engine/core/world.h"
#include "game/runner/run_state.h"

namespace game {

/// Opens the run scene for a player who has had the jump tip in this app run: the tip would stop the clock.
inline void openRunScene(engine::World& world) {
    runState().showedInitialJumpTip = true;
    world.openScene("RunArea1");
}

}  // namespace game
