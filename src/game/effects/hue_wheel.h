#pragma once

#include "game/shared/prelude.h"

namespace game {

/// A sixth of the way round the colour wheel, in which one channel rises or falls.
struct HueLeg {
    float Color::*channel;
    float direction;  ///< +1 or -1

    void advance(Color& color, float step) const { color.*channel += direction * step; }
    /// A rising channel ends at 1, a falling one at `lowest`.
    bool isDone(const Color& color, float lowest) const {
        return direction > 0 ? color.*channel >= 1 : color.*channel <= lowest;
    }
};

/// Round the wheel through pale colours, whose channels stay above `palestChannel`.
inline constexpr float palestChannel = 0.6f;
inline constexpr Array<HueLeg, 6> pastelLegs{HueLeg{&Color::g, -1}, HueLeg{&Color::b, 1},  HueLeg{&Color::r, -1},
                                             HueLeg{&Color::g, 1},  HueLeg{&Color::b, -1}, HueLeg{&Color::r, 1}};

}  // namespace game
