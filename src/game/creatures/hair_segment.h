#pragma once

#include "game/shared/prelude.h"

namespace game {

/// How an offset animation drives a hair segment.
enum class HairAnimation {
    Pose,  ///< swings to the offset at twice the usual speed
    Wave,  ///< ripples around the offset
};

/// One segment of a mane or tail. It hangs along -y, trails behind the creature's motion and eases back to its
/// rest angle when the creature stands still.
class visualAddonsScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;

    /// Starts or ends hanging towards `offset`, seen from the attach spot.
    void setAnimation(bool isit, Vec2 offset, HairAnimation animtype);
    /// Starts or ends hanging towards a world point, as it lies from the attach spot now.
    void setAnimation(bool activating, Vec2 point);
    /// Upward speed that the segment pretends to have, which fans several tails out.
    void setbaseoffset(int offset) { yfactor = static_cast<float>(offset); }
    void setattachSpotTransform(Ref<Object> spot) { attachSpotTransform = spot; }

private:
    Routine physicsRotation();
    Routine specTargetCo(Vec2 offset);
    Routine wavefactor();
    void rotateTowardsTarget();
    float facing() const;

    float baseLerpValue = 0;  ///< following speed; at 2.5 it follows at once
    int waveFX = 0;           ///< wave amplitude; 0 is none
    bool useRotLimits = false;
    float minRot = 0;  ///< limits of the local angle while it trails
    float maxRot = 0;

    Ref<Body> rb;
    Ref<Object> attachSpotTransform;
    float animSpeedFactor = 1;
    float ogpos = 0;  ///< the world angle at rest, facing right
    float prevrot = 0;
    float yfactor = 0;
    Vec2 target{0, 0};              ///< where the up axis is turned
    bool stoprotation = false;      ///< an offset animation turns the segment
    bool specialAnimation = false;  ///< `target` does not follow the velocity
    bool useYoffsetinAnim = false;
};

}  // namespace game
