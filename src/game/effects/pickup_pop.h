#pragma once

#include "game/shared/prelude.h"

namespace game {

/// The icon that winds up around a fighter who has gained something. Its parent follows the fighter.
class pickupAnimScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;

    /// `putype` is 0 for health, 1 for magic and 2 for an Ultra point; the size is the fighter's.
    void setup(int putype, float newwidth, float newheight);

    int defaultSortingOrder = 1;  ///< in front of the fighter; two less is behind it

private:
    Routine puanimation();
    Routine glide(Vec2 offset, float step);

    List<Image> spritelist;
    float animwidth = 0;
    float animheight = 0;
};

}  // namespace game
