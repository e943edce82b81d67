// How the fighter's picture reacts: squash and stretch, tints, and a display figure's drawing orders.

#include "game/effects/effect.h"
#include "game/match/director.h"
#include "game/player/fighter.h"

namespace game {

namespace {

constexpr float spriteBounceFrames = 4;  ///< steps from rest to the full size
constexpr float walkBounceValue = 0.15f;
constexpr int imagesPerWalkBounce = 4;

// Each panel of character select has a band of drawing orders that its mask covers.
constexpr int firstDisplayOrder = 120;
constexpr int ordersPerDisplayBand = 100;

}  // namespace

// Bounces

void playerscript::bounceSprite(Bounce bounceType) {
    if (bounceBlocked) return;
    stop(&playerscript::spriteBounceCo);
    if (bounceType >= Bounce::Wide && bounceType <= Bounce::TallThenWide)
        start(&playerscript::spriteBounceCo, bounceType);
    restart(&playerscript::spriteBounceCheckState);
}

void playerscript::bounceBlock(bool blocking) {
    if (blocking) stop(&playerscript::spriteBounceCo);
    bounceBlocked = blocking;
}

void playerscript::spriteBounceChangeMaxValue(float newmv) { spriteBounceMaxValue = newmv; }

void playerscript::resetSpriteBounceMaxValue() { spriteBounceMaxValue = basicSpriteBounceValue; }

/// The size is read afresh at every step, since callers set it just before or just after they start a bounce.
Routine playerscript::spriteBounceCo(Bounce bounceType) {
    const float widening = bounceType == Bounce::Wide || bounceType == Bounce::WideThenTall ? 1 : -1;
    const float overshoot = bounceType >= Bounce::WideThenTall ? -0.5f : 0;
    const auto step = [this] { return spriteBounceMaxValue / spriteBounceFrames; };
    const auto show = [this, widening](float amount) {
        mysprite->setScale({1 + amount * widening, 1 - amount * widening});
        return wait(tick);
    };

    for (float amount = 0; amount < spriteBounceMaxValue; amount += step()) co_await show(amount);
    for (float amount = spriteBounceMaxValue; amount > spriteBounceMaxValue * overshoot; amount -= step())
        co_await show(amount);
    for (float amount = spriteBounceMaxValue * overshoot; amount < 0; amount += step()) co_await show(amount);
    mysprite->setScale(1);
    stop(&playerscript::spriteBounceCheckState);
}

/// A bounce belongs to the state that it began in.
Routine playerscript::spriteBounceCheckState() {
    const FighterState stateAtStart = mystate;
    while (mystate == stateAtStart) co_await nextFrame();
    mysprite->setScale(1);
    stop(&playerscript::spriteBounceCo);
    resetSpriteBounceMaxValue();
}

Routine playerscript::walkBounceCo() {
    while (!isDead()) {
        if (mystate == FighterState::Walk) {
            spriteBounceChangeMaxValue(walkBounceValue);
            Image shown;
            for (int images = 0; mystate == FighterState::Walk;) {
                if (mysprite->image != shown) {
                    shown = mysprite->image;
                    if (images++ % imagesPerWalkBounce == 0 && !animdelay) bounceSprite(Bounce::Wide);
                }
                co_await nextFrame();
            }
            resetSpriteBounceMaxValue();
        }
        co_await nextFrame();
    }
}

// Drawing orders

void playerscript::changeObjectSortingOrder(Ref<Object> theObj) {
    liftIntoBand(theObj, firstDisplayOrder + ordersPerDisplayBand * playernumber);
}

/// Waits until the figure has been told its slot.
Routine playerscript::changeDisplaySortingOrder() {
    co_await endOfFrame();
    changeObjectSortingOrder(object());
}

// Tints

Routine playerscript::bankColorsCo() {
    while (theGMscript && !theGMscript->getmatchon()) co_await nextFrame();
    bankSpriteColors();
}

void playerscript::bankSpriteColors() {
    bankedColors.clear();
    for (const Ref<Sprite>& sprite : Spritechildren) bankedColors.push_back(sprite ? sprite->color : Color::white);
}

void playerscript::changeSpriteColors(Color newcol) {
    for (const Ref<Sprite>& sprite : Spritechildren)
        if (sprite) sprite->color = newcol;
    changedSpriteColors = true;
}

void playerscript::resetSpriteColors() {
    if (!changedSpriteColors) return;
    for (int index = 0; index < std::min(bankedColors.count(), Spritechildren.count()); ++index)
        if (Spritechildren[index]) Spritechildren[index]->color = bankedColors[index];
    changedSpriteColors = false;
}

Image playerscript::getPSprite() const { return mysprite->image; }

}  // namespace game
