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

/// The screen as the game measures it, in pixels, whatever the window's size.
inline constexpr Vec2 screenPixels{1280, 720};

/// A finger on the screen, or the mouse's left button, in this frame. A press shorter than a frame begins in one
/// frame and ends in the next: "began" and "ended" never share a frame.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    /// Still touching in this frame.
    bool isDown() const { return phase != Phase::Ended && phase != Phase::Cancelled; }

    int id = 0;  ///< the mouse is 0; a finger keeps its number until it lifts
    Phase phase = Phase::Began;
    Vec2 position{0, 0};  ///< in the pixels of `screenPixels`, y up
};
/// The touches of this frame, the longest-held first: touch 0 is the one that steers.
const List<Touch>& touches();

/// Until the next scene, the seat reads no keyboard and no controller: in a run, the hero steered by touch.
void closeInputSeat(int slot);

/// Whether the back key (Escape) went down in this frame. It works also where a seat reads no keyboard.
bool backPressed();

}  // namespace engine
