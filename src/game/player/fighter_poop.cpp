// Vuzezozevavi: the health bar becomes a gauge of the poop that has landed on the fighter.

#include "game/match/director.h"
#include "game/player/fighter.h"

namespace game {

namespace {

// Distance that a splatter slides down at each tick, in the local space of whatever it is attached
// to.
constexpr float splatterSlidePerTick = 0.005f;
constexpr Array<Color, 3> gaugeColors{Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 0, 1}};
constexpr int stepsPerGaugeColor = 10;
/// A hit of poop leaves the fighter at a fifth of its speed for a while.
constexpr float poopSlow = 0.2f;
constexpr float poopSlowSeconds = 3;

}  // namespace

// Poop fills poopLevel instead of going through hurt. The short invincibility given here makes the
// check at the top drop further hits for a quarter of a second.
void playerscript::hitByPoop(float hitSize, Ref<Object> /*thePoop*/, Color poopStainColor) {
    if (isDead() || invincible) return;
    if (theGMscript) theGMscript->spawnOnomatopeia(position(), ComicWord::Poop, poopStainColor);
    playHurtSoundAtRandomPitch();
    setAnim(Pose::Hurt);
    holdHurtPose();
    beinvincible(0.25f);
    setSlow(poopSlow, poopSlowSeconds);

    poopLevel += hitSize;
    // With a threshold of zero or less poop can't kill. The level still adds up, but the bar is
    // left alone.
    if (maxPoopThreshold <= 0) return;
    bars.myhpslider->setValue(poopLevel);
    if (poopLevel >= maxPoopThreshold) die();
}

void playerscript::splatterCo(Ref<Object> theSplatter) { start(&playerscript::splatterSlideCo, theSplatter); }

// The splatter slides until its top edge is below the fighter's bottom edge. It also goes when the
// fighter dies, and the loop ends if something else removes it first.
Routine playerscript::splatterSlideCo(Ref<Object> theSplatter) {
    while (!isDead() && theSplatter) {
        theSplatter->setLocalPosition(theSplatter->localPosition() - Vec2{0, splatterSlidePerTick});
        if (theSplatter->getInChildren<Sprite>()->bounds().max.y < mysprite->bounds().min.y) break;
        co_await wait(tick);
    }
    destroy(theSplatter);
}

Routine playerscript::poopThresholdDelay() {
    co_await wait(1);
    // Hits that landed during the wait are already in poopLevel, so the bar starts with them.
    maxPoopThreshold = theGMscript->maxPoopThreshold();
    bars.myhpslider->setMaximum(maxPoopThreshold);
    bars.myhpslider->setValue(poopLevel);
}

Routine playerscript::hpSliderPoopColor() {
    const Ref<Picture> fill = bars.myhpslider->fill();
    while (true) {
        for (int leg = 0; leg < gaugeColors.count(); ++leg) {
            for (int step = 0; step < stepsPerGaugeColor; ++step) {
                // The modulo closes the circle: after the last colour, leg 2, next is (2 + 1) % 3
                // = 0, so blue fades back to red.
                const Color next = gaugeColors[(leg + 1) % gaugeColors.count()];
                // The cast keeps the division from truncating to 0: step 5 of 10 gives 0.5,
                // halfway between the two colours.
                fill->color = lerp(gaugeColors[leg], next, static_cast<float>(step) / stepsPerGaugeColor);
                co_await wait(tick);
            }
        }
        co_await nextFrame();
    }
}

}  // namespace game
