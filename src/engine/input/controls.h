#pragma once

#include <map>

#include "engine/core/world.h"
#include "engine/input/bindings.h"

namespace engine {

/// Takes what devices, scripts and tests do between frames, and turns it into each frame's input.
class Controls final : public Service {
public:
    Controls() : bindings_(Bindings::load()) {}

    void beginFrame() override;
    void betweenScenes() override;

    void setKey(int key, bool down) { keys_[key].set(down); }
    void setControllerButton(int slot, int button, bool down) { seats_[slot].buttons[button].set(down); }
    void setControllerAxis(int slot, int axis, float value) { seats_[slot].axes[axis] = value; }
    /// Lets go of everything, as when a controller is pulled out.
    void releaseController(int slot);
    /// A stick and buttons beside the real ones, for scripts and tests.
    void setButton(int slot, Action action, bool down) { seats_[slot].scripted[static_cast<int>(action)].set(down); }
    void setStick(int slot, Vec2 stick) { seats_[slot].scriptedStick = stick; }
    /// `finger` 0 is the mouse. A touch that goes down and up again between two frames still begins and ends.
    void setTouch(int finger, Vec2 position, bool down);
    void liftTouch(int finger) { fingers_[finger].contact.set(false); }
    /// Every touch that is down ends as cancelled, as when the window loses the focus.
    void cancelTouches();
    /// A closed seat reads no keyboard and no controller until the next scene: in a run, the touch-steered hero's
    /// seat. Scripted buttons still reach it.
    void closeSeat(int slot) { seats_[slot].isClosed = true; }

    const InputPlayer& player(int slot) const { return seats_[slot].state; }
    bool keyPressed(int key) const;
    /// The back key's press of this frame is taken, by a card that lies over the game: nothing after it sees it.
    void swallowBack() { backSwallowedIn_ = frame_; }
    bool backPressed() const;
    const List<Touch>& touches() const { return touches_; }

private:
    /// A key or button. It shows each change for a frame, so that a tap between two frames is not lost.
    struct Switch {
        void set(bool down);
        void advance();

        int pendingChanges = 0;
        bool isDown = false;
        bool wasDown = false;
    };

    struct Seat {
        std::map<int, Switch> buttons;
        Vec2 axes{0, 0};
        Array<Switch, actionNames.count()> scripted{};
        Vec2 scriptedStick{0, 0};
        InputPlayer state;
        bool isClosed = false;
    };

    struct Finger {
        Switch contact;
        Vec2 position{0, 0};
        Vec2 lastPosition{0, 0};  ///< in the frame before
        std::uint64_t since = 0;  ///< the frame in which it began
        bool isCancelled = false;
    };

    void sample(int slot);

    Bindings bindings_;
    std::map<int, Switch> keys_;
    Array<Seat, inputPlayerCount> seats_{};
    std::map<int, Finger> fingers_;
    List<Touch> touches_;
    std::uint64_t frame_ = 0;
    std::uint64_t backSwallowedIn_ = 0;
};

}  // namespace engine
