#pragma once

// What the story scene is told when a run loads it.

#include "game/shared/prelude.h"

namespace game {

struct ManScript_IntroStatics {
    /// 0 tells the opening, 1 the ending after the last boss.
    int cutscene = 0;
};

inline ManScript_IntroStatics& storyState() { return appState<ManScript_IntroStatics>(); }

}  // namespace game
