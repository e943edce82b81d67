#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Draws a slightly larger silhouette behind its object's sprite, mostly to show whose it is.
class SpriteOutlineScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;
    /// Keeps the silhouette in step with an animated sprite.
    void onFrame() override { newspriterd->image = mysprite->image; }

    /// The alpha is always that of the outlined sprite at its creation.
    void setOutlineColor(Color color);

private:
    float OutlineSize = 1.1f;
    float xonly = 0;  ///< widens by this factor alone, unless 0
    float yonly = 0;
    Masking custMaskInteraction = Masking::None;
    bool specColors = false;  ///< starts in `myR`, `myG`, `myB`
    bool awaitSetup = false;  ///< does not start black
    float myR = 0;
    float myG = 0;
    float myB = 0;

    Ref<Sprite> mysprite;
    Ref<Sprite> newspriterd;
    float parentAlpha = 1;
};

}  // namespace game
