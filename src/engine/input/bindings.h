#pragma once

#include "engine/content/value.h"
#include "engine/input/input.h"

namespace engine {

/// What one key or controller button does.
struct Binding {
    int control = 0;      ///< the platform's number for it
    unsigned action = 0;  ///< a bit of `InputPlayer::down`, or 0
    Vec2 steer{0, 0};
};

struct Bindings {
    /// The two triggers count as buttons with these numbers.
    static constexpr int leftTrigger = 100;
    static constexpr int rightTrigger = 101;

    /// Throws `ContentError`.
    static Bindings read(const Value& file);
    /// The user's bindings.yaml, or the game's if there is none or it is broken.
    static Bindings load();

    List<List<Binding>> keyboards;  ///< for players 0, 1, ...
    List<Binding> controller;
};

/// The platform's number for the key of that name.
std::optional<int> keyNamed(std::string_view name);

}  // namespace engine
