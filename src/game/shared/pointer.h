#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Nothing is played with the mouse, so a pointer that has been nudged into view goes again within five seconds.
inline Routine cursorRemovalCheck() {
    for (;;) {
        if (isPointerShown()) {
            logDebug("removing cursor");
            hidePointer();
        }
        co_await wait(5);
    }
}

}  // namespace game
