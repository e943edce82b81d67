#pragma once

#include "game/shared/prelude.h"

namespace game {

// Small looping pictures of abilities, for a canvas. Each starts over whenever it is shown.

/// The Nine-Tails darts to and fro as lightning.
class htpFoxLightScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onEnable() override;

private:
    Routine lightanim();

    Image sprite1;  ///< standing
    Image sprite2;  ///< dashing
    Ref<Object> mylight;
};

/// The Phoenix closes into its egg, rolls over once and cracks it.
class htpPhoEggScript final : public Component {
public:
    void describe(Fields& fields) override { fields.required("thesprites", thesprites); }
    void onEnable() override;

private:
    Routine egganim();

    List<Image> thesprites;  ///< four of the closing egg, the cracked egg, the bird
};

/// The Unicorn's beam sweeps up and down.
class htpUnirayScript final : public Component {
public:
    void onEnable() override;

private:
    Routine rayrotate();
};

}  // namespace game
