#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Two copies of a background picture side by side, which scroll without end: whichever has fallen far enough
/// behind the view is moved on past the other, so the pair keeps the spacing that the scene gave it. The run and the
/// runner menus both scroll their backgrounds so.
class TilePair {
public:
    TilePair() = default;
    /// Measures the gap between the two as they stand now; it is kept for ever after.
    TilePair(Ref<Object> first, Ref<Object> second);

    /// Both tiles exist and have a picture.
    bool isComplete() const { return first_ && second_ && firstSprite_ && secondSprite_; }
    void shift(float dx);
    /// A tile whose right edge is left of `line` goes to the far side of the other; at most one moves a call.
    void leapFrog(float line);

private:
    Ref<Object> first_;
    Ref<Object> second_;
    Ref<Sprite> firstSprite_;
    Ref<Sprite> secondSprite_;
    float gap_ = 0;
};

}  // namespace game
