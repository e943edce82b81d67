#pragma once

#include "game/shared/prelude.h"

namespace game {

/// One flame of a breath. It grows as it flies, stops, lingers and shrinks away.
class phoenixFireScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onTriggerBegin(const Contact& contact) override;

    /// Before its first frame. An Ultra flame is full-grown at once and flies until it meets the ground; the power
    /// level sets how long a stopped flame lingers.
    void settarget(bool isult, int poweruplvl);

private:
    Routine fadeSize(Vec2 fullScale);
    Routine startDripping();
    Routine stopVelocityCo();
    Routine rotateBackToNormal();

    Template myspark;
    Template prerays;  ///< follows the flame, in place of sparks

    int plvl = 1;
    bool ultflame = false;
    bool stopmoving = false;
};

}  // namespace game
