#pragma once

#include "game/shared/prelude.h"

namespace game {

/// The wallpaper behind the menus: a tiled sprite that scrolls down to the left while its tint goes round the
/// pastel colours. Its pattern must repeat every `wrapDistance` units.
class menuBGScript final : public Component {
public:
    void onFirstFrame() override { setstatus(true); }
    /// False hides it.
    void setstatus(bool activating);

private:
    static constexpr float wrapDistance = 28.08f;

    Routine movebgSprite();

    bool isActive = false;
    int colorstep = 0;
};

/// A sun of two pictures that fade into each other.
class sunSpriteScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onEnable() override { restart(&sunSpriteScript::sunco); }

private:
    Routine sunco();

    Ref<Sprite> mysprite;
    Ref<Sprite> mysprite2;
};

/// A star of two pictures that swell in turn.
class bgStarScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onEnable() override { restart(&bgStarScript::starsize); }

private:
    Routine starsize();

    Ref<Object> mysprite1;
    Ref<Object> mysprite2;
    bool fireworks = false;  ///< five times as fast
};

}  // namespace game
