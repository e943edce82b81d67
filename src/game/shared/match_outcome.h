#pragma once

#include "game/shared/prelude.h"

namespace game {

/// What a round leaves for the results screen, and what that leaves for a sudden-death round.
struct MatchOutcome {
    int thewinner = noSlot;  ///< in Boss Mode, the winning team
    PerSlot<int> pointstoaward{};
    bool challengeWon = false;
    PerSlot<int> pcolors{};  ///< colour numbers; 0 for an empty slot

    // The slots that hold the titles.
    int theDestroyer = noSlot;
    int theMeatbag = noSlot;
    int theVictim = noSlot;
    int theCheeky = noSlot;
    int theStrategist = noSlot;

    /// The poop that buries a fighter among the cows, as the last such match set it. The next one starts its
    /// fighters with that much health.
    float poopThreshold = 10;

    bool quittingScene = false;  ///< the match is fading out
    bool suddenDeath = false;
    PerSlot<bool> SDplayerslist{};

    void setSDplayers(const PerSlot<bool>& players) {
        suddenDeath = true;
        SDplayerslist = players;
    }
};

inline MatchOutcome& outcome() { return appState<MatchOutcome>(); }

/// The points of a match so far, over its rounds.
struct ResultTotals {
    PerSlot<int> playerpoints{};
    PerSlot<int> teampoints{};
    int roundnumber = 0;

    void resetPoints() {
        playerpoints = {};
        teampoints = {};
    }
};

inline ResultTotals& totals() { return appState<ResultTotals>(); }

/// By colour number. An empty slot has number 0 and looks red.
inline constexpr Array<Color, 9> colorlist{
    Color{1, 0, 0}, Color{1, 0, 0}, Color{0, 0, 1}, Color{0, 0, 0}, Color{1, 1, 1},
    Color{1, 0, 1}, Color{1, 1, 0}, Color{0, 1, 0}, Color{0, 1, 1},
};

/// The main colours of the same skins.
inline constexpr Array<Color, 9> skinColors{
    Color{0.94f, 0.28f, 0.24f}, Color{0.94f, 0.28f, 0.24f}, Color{0.25f, 0.55f, 0.95f},
    Color{0.34f, 0.31f, 0.44f}, Color{0.96f, 0.96f, 1},     Color{0.93f, 0.33f, 0.82f},
    Color{1, 0.85f, 0.24f},     Color{0.32f, 0.79f, 0.31f}, Color{0.27f, 0.87f, 0.88f},
};

}  // namespace game
