#pragma once

#include "game/shared/prelude.h"

namespace game {

/// The flicker of the Horn Rush's shield.
class unishieldScript final : public Component {
public:
    void onFirstFrame() override { start(&unishieldScript::rdmColor); }

private:
    Routine rdmColor();
};

/// A shield that glides through the colours of the rainbow, and stays on its target if it has one.
class uniUltiShieldScript final : public Component {
public:
    void onFirstFrame() override { start(&uniUltiShieldScript::colorChange); }
    void onFrame() override;
    void setunicorn(Ref<Object> target) { mytarget = target; }

private:
    Routine colorChange();

    Ref<Object> mytarget;
};

}  // namespace game
