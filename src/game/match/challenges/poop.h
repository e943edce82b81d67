#pragma once

#include "game/shared/prelude.h"

namespace game {

/// What a cow lets go of. It stains the fighter or the ground that it hits, and an attack can burst it.
class poopScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;
    void onTriggerBegin(const Contact& contact) override;

    /// Also how much it adds to a fighter's gauge.
    void setSize(float newScale);

private:
    Ref<Sprite> createSplatter(const Contact& contact) const;
    void hitFighter(const Contact& contact) const;
    /// Says whether that was the end of it.
    bool meetAttack(Ref<Object> hitbox) const;

    List<Sound> sfxpoophit;
    LayerMask mylayermask;  ///< what it splats on
    List<Image> splatterSpriteList;
    Template preSplatter;
    Template prepoopsplatterFX;
    Template prepooptornadoFX;
    Template prepoopBurst;

    float myScale = 2;
    float hitsGroundFrom = 0;  ///< game time
};

}  // namespace game
