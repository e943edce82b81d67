#pragma once

#include <deque>

#include "engine/core/math.h"

namespace game {
class SGmanagerScript;
}

namespace drive {

/// A finger that plays a runner level as a fair person would. It looks only at what the screen shows: the ground,
/// hazards and enemies in view ahead of the hero, the jump gauge, and the power slots with their gauges. It taps to
/// jump over what would hurt and onto ledges, and once a power's gauge is full it makes that power's slide toward an
/// enemy that the power would reach.
class Player {
public:
    /// Before each frame in which the run is on and no window is open.
    void play(const game::SGmanagerScript& director);
    /// Lets go, as when a window comes up.
    void letGo();

private:
    /// One frame's finger: where it is on the screen (touch pixels), or up.
    struct Finger {
        engine::Vec2 at{0, 0};
        bool down = false;
    };

    void decide(const game::SGmanagerScript& director);
    void tap(engine::Vec2 at);
    /// Down at `from`, then in a straight line to `to` over `frames` frames, then up.
    void slide(engine::Vec2 from, engine::Vec2 to, int frames);

    /// Whether to jump now, or jump again, so as to pass through a box ahead, going by the jumps seen so far.
    bool climbsToward(engine::Vec2 box, engine::Vec2 hero, engine::Vec2 velocity, float speed) const;
    /// Learns the pull of gravity and the speed of a jump from how the hero moves, as a person gets the feel of it.
    void watch(engine::Vec2 velocity, bool grounded);

    std::deque<Finger> gesture_;
    float gravity_ = 40;
    float jumpSpeed_ = 18;
    engine::Vec2 lastVelocity_{0, 0};
    bool wasGrounded_ = true;
    int framesSinceTap_ = 1000;
    int framesSinceAim_ = 1000;
};

}  // namespace drive
