/*
 * Drifts two tiles by equal steps and re-places whichever trails, measured from its partner.
 */
#include "game/runner/tile_pair.h"

namespace game {

TilePair::TilePair(Ref<Object> first, Ref<Object> second) : first_(first), second_(second) {
    // The sprites stay null, so isComplete() is false; callers check it because shift and leapFrog
    // don't.
    if (!first_ || !second_) return;
    firstSprite_ = first_->getInChildren<Sprite>();
    secondSprite_ = second_->getInChildren<Sprite>();
    gap_ = second_->position().x - first_->position().x;
}

void TilePair::shift(float dx) {
    first_->translate({dx, 0});
    second_->translate({dx, 0});
}

void TilePair::leapFrog(float line) {
    if (firstSprite_->bounds().max.x < line) {
        // With tiles at 0 and 20, gap_ is 20 and the first lands at 40.
        first_->setPosition(second_->position() + Vec2{gap_, 0});
    } else if (secondSprite_->bounds().max.x < line) {
        second_->setPosition(first_->position() + Vec2{gap_, 0});
    }
}

}  // namespace game
