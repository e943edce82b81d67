/*
 * Shoots the stinger at a movable target and brings it home. usestinger() places the target, sends
 * the last tail segment after it and strings the others out, while stingerAiming() lets the stick
 * shift the target. The last segment calls RetractStinger() when its flight ends, and so does
 * stingerAiming() if isReeling() turns true. cantsting spans the sting and the delay after it.
 */
#include "game/creatures/manticore/manticore.h"
#include "game/creatures/manticore/tail_segment.h"
#include "game/player/fighter.h"

namespace game {

namespace {

constexpr float stingdistance = 8;
constexpr float reachPerLevel = 0.2f;
constexpr float nudgePerStep = 0.1f;

}  // namespace

void manticoreCTRL::usestinger() {
    if ((!canmove && !ridingbubble) || cantsting || isReeling()) return;
    setstate(FighterState::Attack);
    myplayer->bounceSprite(Bounce::Tall);
    setcanmove(false);
    myplayer->SetPermFreezeDir(true);  // until the stinger is home
    cantsting = true;
    if (stickIsDown()) myplayer->setAnim(Pose::StingDown);
    asource->playOnce(sfxatk1);
    stingerEnable(true);

    const float aim = getstingerrot();
    // At poweruplvl 2 this is 8 * 1.4 = 11.2 units.
    const float maxstingdistance = stingdistance * (1 + reachPerLevel * static_cast<float>(poweruplvl));
    mystingertarget->setPosition(stingerTargetOGPOS->position() + directionAt(aim + 90) * maxstingdistance);
    const Ref<tailMidScript> stinger = tailpieces.back();
    stinger->setAngle(aim);
    stinger->stingerTarget(mystingertarget);
    // From the tip inward, so that each segment reaches for one that has already moved.
    for (int i = tailpieces.count() - 2; i >= 0; --i) tailpieces[i]->startMoving(tailMidScript::Motion::Sting);

    // Set before the restart, because stingerAiming() runs only while it is true.
    stinging = true;
    if (ridingbubble) breakBubble();
    restart(&manticoreCTRL::stingerAiming, maxstingdistance);
}

/// 0 is up. Without the stick it stings straight ahead.
float manticoreCTRL::getstingerrot() const {
    const bool atRest = hspeed == 0 && vspeed == 0;
    // directionAt(aim + 90) in usestinger() undoes the 90 taken off here.
    return angleOf(atRest ? Vec2{myplayer->Getdirection(), 0} : stickDirection()) - 90;
}

void manticoreCTRL::stingerEnable(bool live) { stingerbox->setEnabled(live); }

Routine manticoreCTRL::stingerAiming(float maxstingdistance) {
    while (stinging) {
        if (isReeling()) {
            RetractStinger();
            co_return;
        }
        const Vec2 nudged = mystingertarget->position() + stickDirection() * nudgePerStep;
        // Keeps the target within reach of the tail's origin: with a limit of 8, one nudged out to
        // 8.1 comes back to 8, so at full reach the stick can only swing it sideways or pull it
        // in.
        mystingertarget->setPosition(moveTowards(stingerTargetOGPOS->position(), nudged, maxstingdistance));
        co_await wait(tick);
    }
}

void manticoreCTRL::RetractStinger() {
    stinging = false;
    stingerEnable(false);
    for (int i = tailpieces.count() - 1; i >= 0; --i) tailpieces[i]->startMoving(tailMidScript::Motion::Return);
    // If another state has already taken over, it is left alone.
    if (mystate == FighterState::Attack) endMove();
    start(&manticoreCTRL::stingdelay);
}

Routine manticoreCTRL::stingdelay() {
    // Level 0 waits 0.3 s, level 2 waits 0.15 s.
    const float seconds = isUlting ? 0.1f : 0.3f - 0.075f * static_cast<float>(poweruplvl);
    co_await wait(seconds);
    cantsting = false;
}

float manticoreCTRL::getEstimatedAttackDistance() const { return 9 + 1.5f * static_cast<float>(poweruplvl); }

Vec2 manticoreCTRL::getStingerPos() const { return tailpieces.back()->position(); }

}  // namespace game
