#pragma once

#include <optional>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/math.h"

namespace engine {

inline constexpr int inputPlayerCount = 8;

/// A player's buttons.
enum class Action { Attack, Jump, Ability, Throw, Start, L, L2, R, R2 };
/// What bindings and scripts call them.
inline constexpr Array<std::string_view, 9> actionNames{"rewbut0", "rewbut1",  "rewbut2", "rewbut3", "rewbut9",
                                                        "rewbutL", "rewbutL2", "rewbutR", "rewbutR2"};
std::optional<Action> actionNamed(std::string_view name);

/// One player's controls in this frame, whichever devices feed them.
struct InputPlayer {
    static constexpr unsigned bit(Action action) { return 1u << static_cast<unsigned>(action); }

    bool held(Action action) const { return (down & bit(action)) != 0; }
    bool pressed(Action action) const { return (down & ~wasDown & bit(action)) != 0; }
    bool released(Action action) const { return (wasDown & ~down & bit(action)) != 0; }
    bool anyPressed() const { return (down & ~wasDown) != 0; }
    /// The axis "Move Horizontal": -1 to 1, exactly 0 at rest.
    float horizontal() const { return stick.x; }
    /// The axis "Move Vertical". Positive is down.
    float vertical() const { return stick.y; }

    unsigned down = 0;
    unsigned wasDown = 0;
    Vec2 stick{0, 0};
};

const InputPlayer& inputPlayer(int slot);

/// Whether a key went down in this frame. Keys have the names that bindings.yaml uses, such as "C" or "Escape".
bool keyPressed(std::string_view name);

/// The mouse is touch 0.
struct Touch {
    enum class Phase { Began, Held, Ended };
    Phase phase;
    Vec2 position;  ///< in the pixels of `Camera::screenSize`, y up
};
const List<Touch>& touches();

}  // namespace engine
