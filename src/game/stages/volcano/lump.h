#pragma once

#include "game/shared/messages.h"
#include "game/shared/prelude.h"

namespace game {

/// A lump of snow or ash. Lumps swallow each other, crumble when hit, and hurt while they fly fast.
class snowAsheParticle final : public Component, public Hurtable {
public:
    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;
    void onCollisionBegin(const Contact& contact) override;

    void hurt(const Hit& hit) override;
    /// Sheds fragments at `hitPoint`. It is gone once it would be smaller than it began.
    void loseSize(float amount, Vec2 hitPoint);
    void setAbsorbed() { absorbed = true; }

private:
    float size() const { return scale().x; }
    void swallow(snowAsheParticle& other);
    void strike(dmgPPROJscript& receiver, Ref<Collider> collider);
    Routine checkVelocityCo();
    Routine deathCountdown();

    Template preself;          ///< a fragment
    bool randomColor = false;  ///< a shade of grey
    float projThreshold = 15;  ///< less its size: the speed above which it hurts

    Ref<Body> rb;
    Ref<Sprite> mysprite;
    Ref<PPROJscript> mypproj;
    float ogsize = 0;
    bool absorbed = false;
};

}  // namespace game
