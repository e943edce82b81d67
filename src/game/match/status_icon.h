#pragma once

#include "game/shared/prelude.h"

namespace game {

/// A status icon that floats over a fighter and goes with it. With arrows, they sway to say "wiggle".
class effectsIconScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onFrame() override;

    void settarget(Ref<Object> newt) { mytarget = newt; }
    int getType() const { return iconType; }

private:
    static constexpr int swayingArrows = 1;

    Routine stunarrowsdisplay();

    int iconType = 0;
    float posoffset = 1;
    Ref<Object> leftarrow;
    Ref<Object> rightarrow;
    Ref<Object> mytarget;
};

}  // namespace game
