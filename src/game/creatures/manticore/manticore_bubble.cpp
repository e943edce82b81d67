/*
 * Grows a bubble at bubblespot, launches it and, if the button is still held, lets the Manticore
 * ride it. growbubble() runs the whole move as one routine and awaits bubbleride() inside it.
 * mybubble is tested again after each wait, because the bubble can be gone by then. Payment waits
 * until the launch.
 */
#include "game/creatures/manticore/manticore.h"
#include "game/creatures/manticore/miasma.h"
#include "game/player/fighter.h"

namespace game {

namespace {

constexpr float growthPerStep = 0.2f;
constexpr int growthSteps = 19;
constexpr float bubblespeed = 7;  ///< on each axis
constexpr float steeringImpulse = 0.1f;
constexpr float riderCatchUp = 2;  ///< units a step

}  // namespace

Routine manticoreCTRL::growbubble() {
    if (cantbubble || mystate == FighterState::Ability || !canAffordAbility()) co_return;
    relayBubble();
    setstate(FighterState::Ability);
    myplayer->bounceSprite(Bounce::Wide);
    holdInMidair();
    asource->playOnce(blowbubblesound);
    createBubble();

    const Vec2 firstAim = stickDirection();
    const float factor = specScale != 0 ? specScale : 1;
    // The scale climbs by 0.2 a step, so step 19 ends at 3.8 times factor. The loop breaks off
    // early when another state takes over or the bubble is gone.
    for (int step = 1; step <= growthSteps && mystate == FighterState::Ability && mybubble; ++step) {
        mybubble->setScale(growthPerStep * factor * static_cast<float>(step));
        mybubble->setPosition(bubblespot->position());
        co_await wait(tick);
    }

    // A bubble that is lost while it grows costs nothing.
    if (mystate != FighterState::Ability) {
        destroy(mybubble);
    } else if (!mybubble) {
        endMove();
    } else {
        launchBubble(firstAim);
        endMove();
        if (getHoldingButton(Action::Ability)) co_await bubbleride();
    }
    // Each branch above ends here, so the zero gravity of a ride does not outlast it.
    myplayer->resetgravity();
}

void manticoreCTRL::relayBubble() {
    for (const Ref<CreatureController>& baby : availableBabies()) {
        leadBabyAbility(*baby);
        baby.as<manticoreCTRL>()->start(&manticoreCTRL::growbubble);
    }
}

void manticoreCTRL::createBubble() {
    mybubble = spawnAbility(prebubble, bubblespot->position());
    const Ref<miasmaBubbleScript> bubble = mybubble->get<miasmaBubbleScript>();
    if (isDisplayFigure()) bubble->setDemoSO(myplayer);
    if (specScale != 0) bubble->setScaleFactor(specScale);
    // A baby's bubble bursts without leaving a cloud.
    bubble->setNoMiasma(isBaby);
    myplayer->IgnoreColl(mybubble->get<CircleCollider>());
}

/// It goes where the stick points now, or else where it pointed at first, or else straight ahead.
void manticoreCTRL::launchBubble(Vec2 firstAim) {
    payForAbility();
    Vec2 aim = stickDirection();
    if (aim == Vec2{0, 0}) aim = firstAim;
    if (aim == Vec2{0, 0}) aim = {myplayer->Getdirection(), 0};
    mybubble->get<Body>()->setVelocity(aim * bubblespeed);
    mybubble->get<miasmaBubbleScript>()->startBubbleAnim();
}

Routine manticoreCTRL::bubbleride() {
    // cantbubble keeps a second bubble from starting during the ride.
    cantbubble = ridingbubble = true;
    setcanmove(false);
    myplayer->toggleinvincible(true);
    myplayer->SetGravity(0);
    refillFlaps();
    myplayer->bounceSprite(Bounce::TallThenWide);

    // A flap, stepping off or a sting clears ridingbubble; a burst empties mybubble.
    while (ridingbubble && mybubble) {
        setPosition(moveTowards(position(), mybubble->position(), riderCatchUp));
        // The stick pushes the bubble, not the rider, who is drawn after it by at most 2 units a
        // step.
        mybubble->get<Body>()->addImpulse(stickDirection() * steeringImpulse);
        co_await wait(tick);
    }

    myplayer->toggleinvincible(false);
    myplayer->beinvincible(1);
    setcanmove(true);
    cantbubble = ridingbubble = false;
}

void manticoreCTRL::breakBubble() {
    if (mybubble) mybubble->get<miasmaBubbleScript>()->spawnMiasma();
    ridingbubble = false;
}

}  // namespace game
