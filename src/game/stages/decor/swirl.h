#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Drives a particle outwards with ever stronger pushes that go round the compass, then removes it.
class swirlMovementScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override { start(&swirlMovementScript::swirl); }

    /// The direction of the next push; a random one if nobody sets it. It counts to 359 but is read as radians, so
    /// each push turns by about 57 degrees: a tight curl.
    int anglecheck = -1;

private:
    Routine swirl();

    int swirldir = 1;
    float swirlstr = 1;   ///< the first push, and what each adds
    int swirllength = 0;  ///< the push at which it ends
};

}  // namespace game
