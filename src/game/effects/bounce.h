#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Squashes and stretches an object, and lets it spring back.
class bounceFXscript final : public Component {
public:
    void describe(Fields& fields) override;
    void onCreate() override;

    /// Replaces a running bounce. The strength is a fraction of the scale; 0 means `specificBounceStrength`.
    void bounceSprite(Bounce bounceType, float newbounceStrength = 0);
    /// The present scale becomes the one at rest.
    void resetOgScale();

private:
    Routine spriteBounceCo(Bounce type, float strength);
    Ref<Object> target() const { return bounceTarget ? bounceTarget : object(); }

    Ref<Object> bounceTarget;  ///< the own object if empty
    float specificBounceStrength = 0;
    bool resetOgScaleOnActivation = false;
    bool realTime = false;
    Vec2 ogScale{1, 1};
};

}  // namespace game
