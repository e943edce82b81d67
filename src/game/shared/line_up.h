#pragma once

#include "game/shared/prelude.h"

namespace game {

/// A match chosen without the menus, for tools and tests.
struct LineUp {
    struct Seat {
        Creature creature = Creature::Dragon;
        std::optional<int> computerLevel;  ///< none for a person
    };

    GameMode mode = GameMode::Deathmatch;
    List<Seat> seats;  ///< in Boss Mode the last is the boss
    List<int> teams;   ///< empty for none
    int difficulty = 2;
    Creature dark = Creature::None;  ///< adds this dark creature as the boss

    /// Fills the match settings as the menus would.
    void apply() const;
};

/// The scene of a level number; empty if there is none.
std::string sceneOfLevel(int level);

}  // namespace game
