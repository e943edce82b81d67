#pragma once

#include "game/shared/prelude.h"

namespace game {

class effectsScript;

/// Gives the first sprite, picture or text under it a colour of the rainbow, once or over and over.
class rainbowSpriteScript final : public Component {
public:
    static constexpr int flickering = 1;

    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;

    /// `flickering` turns `constantSwitching` on.
    void setType(int newtype);
    /// Starts the flicker afresh, also with `awaitActivation`.
    void resetEffects();

    bool useImage = false;
    bool useText = false;
    bool constantSwitching = false;
    bool realTime = false;
    bool awaitActivation = false;

private:
    Ref<Drawable> target() const;
    Routine constantSwitch();

    bool switchPoopToRainbow = false;  ///< shows `rainbowSprite` in place of a tint
    Image rainbowSprite;
};

/// Grows a window's rainbow rings from nothing as it opens, and shrinks them as it closes.
class rainbowFadeFXscript final : public Component {
public:
    enum class Motion { Open, Close };

    void describe(Fields& fields) override;
    void onCreate() override;
    void activateFX(Motion fxType);

private:
    List<Ref<effectsScript>> fxScripts;
    Vec2 ogScale{1, 1};  ///< when open
    Ref<SoundSource> asource;
    Sound sfx_windowOpen;
    Sound sfx_windowClose;
    float ogSizeScale = 0;
};

/// Walks its sprite's colour round the colour wheel in about 1.2 seconds, also during a pause.
class coinOrbScript final : public Component {
public:
    void onFrame() override;

private:
    Color hue{1, 0, 0};
    int colorstate = 0;
};

}  // namespace game
