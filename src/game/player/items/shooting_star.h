#pragma once

#include "game/player/items/block.h"

namespace game {

/// Brings the block or the bust plant's head on its object down from the sky. It hurts until it has landed, and
/// can be broken only then.
class shootingStarScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;
    void onCollisionBegin(const Contact& contact) override;

    /// That camera frames it while it falls.
    void setcam(Ref<camerascript> camera) { thecam = camera; }
    void changeCeilingLimit(float height) { ceilinglimit = height; }

private:
    void land();
    Routine startDripping(Template spark);
    Routine ceilingactivate();
    Routine bounceoffCD();

    bool bigBox = false;
    Ref<Sprite> mysprite;
    Array<Template, blockContentCount> mysparks{};
    Ref<SoundSource> subasource;

    float ceilinglimit = 24;  ///< above this it passes through everything, the stage's ceiling included
    bool hitground = false;
    Ref<camerascript> thecam;
};

}  // namespace game
