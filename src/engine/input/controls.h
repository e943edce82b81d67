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

    void setKey(int key, bool down) { keys_[key].set(down); }
    void setControllerButton(int slot, int button, bool down) { seats_[slot].buttons[button].set(down); }
    void setControllerAxis(int slot, int axis, float value) { seats_[slot].axes[axis] = value; }
    /// Lets go of everything, as when a controller is pulled out.
    void releaseController(int slot);
    /// A stick and buttons beside the real ones, for scripts and tests.
    void setButton(int slot, Action action, bool down) { seats_[slot].scripted[static_cast<int>(action)].set(down); }
    void setStick(int slot, Vec2 stick) { seats_[slot].scriptedStick = stick; }
    void setTouch(int finger, Vec2 position, bool down);
    void liftTouch(int finger) { fingers_[finger].contact.set(false); }

    const InputPlayer& player(int slot) const { return seats_[slot].state; }
    bool keyPressed(int key) const;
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
    };

    struct Finger {
        Switch contact;
        Vec2 position{0, 0};
    };

    void sample(int slot);

    Bindings bindings_;
    std::map<int, Switch> keys_;
    Array<Seat, inputPlayerCount> seats_{};
    std::map<int, Finger> fingers_;
    List<Touch> touches_;
};

}  // namespace engine
