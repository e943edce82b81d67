#pragma once

#include "game/shared/prelude.h"

namespace game {

/// A ghostly flame. One with a target flies through it in a straight line; the Nine-Tails moves the others.
class foxfireScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onFrame() override;

    /// It is also spent by its first hit from now on.
    void settarget(Vec2 target);

private:
    Routine startDripping();

    Template myspark;
    float myspeed = 16;

    Vec2 ogpos{0, 0};
    std::optional<Vec2> mytarget;
};

}  // namespace game
