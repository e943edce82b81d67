// The Horn Rush: wind-up, rush and skid, and the shield that covers its start.

#include "game/creatures/unicorn/unicorn.h"
#include "game/effects/effect.h"
#include "game/player/fighter.h"
#include "game/shared/match_settings.h"

namespace game {

namespace {

constexpr float windUpSeconds = 0.2f;
constexpr float shortestRushSeconds = 0.5f;
constexpr float rushSpeedPerLevel = 3;
constexpr float babyShieldCooldown = 3;
/// The horn's sparks fly backwards, this many degrees to either side.
constexpr int sprayHalfWidth = 20;

}  // namespace

void UnicornCTRL::startCharge() {
    // A jump that is still charging has to end first, since cojumpcharge owns the pose and the
    // right to move until then.
    if (jumpcharge != 0) return;
    if (!dontPlaySoundOnCharge) myplayer->playhurtsound();
    if (hspeed != 0) myplayer->setDirection(hspeed);
    // Every rush hands back both midair jumps, so it can be jumped out of twice even if none were
    // left before it.
    midairJumps = midairJumpCount;
    setstate(FighterState::Attack);
    setcanmove(false);
    start(&UnicornCTRL::delayBeforeCharge);
}

Routine UnicornCTRL::delayBeforeCharge() {
    myplayer->bounceSprite(Bounce::Tall);
    co_await wait(windUpSeconds);
    // A hit during the wind-up changes the state, and then the horn is not lowered and no shield
    // appears.
    if (mystate != FighterState::Attack) co_return;

    lowerHorn();
    while (mystate == FighterState::Attack && dontStopAtk1) co_await nextFrame();
    // stopCharge also stops this very routine, so the skid has to begin in the same step. After a
    // co_await added here the routine might not go on.
    stopCharge();
    if (mystate == FighterState::Attack) startSkid();
}

void UnicornCTRL::lowerHorn() {
    asource->playOnce(chargesound);
    horncoll->setEnabled(true);
    // hornactive lets move() drive the body forward, and dontStopAtk1 keeps the rush going until
    // checkStopAtk1 or stopTheCharge clears it.
    hornactive = dontStopAtk1 = true;
    if (settings().gamemode != GameMode::Runner) startShield();

    const int backwards = 90 * myplayer->Getfacing();
    hornEffect->setMinMaxAngle(backwards - sprayHalfWidth, backwards + sprayHalfWidth);
    // The exchange starts the sparks once per run; stopHornEffect clears the flag so that the next
    // rush can start them again.
    if (!isDisplayFigure() && !std::exchange(hornRainbowFX, true)) hornEffect->ResetEffect();
    start(&UnicornCTRL::dashWingsAnim);
    restart(&UnicornCTRL::checkStopAtk1);
}

void UnicornCTRL::driveRush() {
    const float cap = chargespeed + rushSpeedPerLevel * static_cast<float>(poweruplvl);
    const auto direction = static_cast<float>(myplayer->Getdirection());
    // Multiplying by the direction makes forward speed positive on either side. At power level 2
    // the cap is 9 + 3 * 2 = 15; a slower body is lifted to it, and a faster one keeps its speed.
    if (myplayer->getxvelocity() * direction < cap) myplayer->Setnewsx(cap * direction);
}

/// A person pulls the stick back to stop; any other driver lets go of the attack.
Routine UnicornCTRL::checkStopAtk1() {
    // Letting go or pulling back has no effect in the first half second, so even a tapped rush
    // covers some ground.
    co_await wait(shortestRushSeconds);
    while (mystate == FighterState::Attack && dontStopAtk1) {
        // For a person a stick at rest gives 0 and keeps the rush going, while -1 against a
        // direction of 1 is negative and ends it.
        dontStopAtk1 = typeofctrl == ControlType::Human ? hspeed * myplayer->Getdirection() >= 0 : AIpressatk1;
        co_await nextFrame();
    }
}

Routine UnicornCTRL::dashWingsAnim() {
    while (mystate == FighterState::Attack) {
        if (isWinged && rb->velocity().y < 0) myplayer->changeWingsAnim(WingPose::Glide);
        co_await nextFrame();
    }
}

// May be called at any time, with or without a rush, since each step copes with there being
// nothing to stop.
void UnicornCTRL::stopCharge() {
    stop(&UnicornCTRL::delayBeforeCharge);
    hornactive = false;
    if (horncoll) horncoll->setEnabled(false);
    stopHornEffect();
    stopShield();
}

void UnicornCTRL::stopHornEffect() {
    if (std::exchange(hornRainbowFX, false) && hornEffect) hornEffect->StopEffects();
}

void UnicornCTRL::startSkid() {
    setstate(FighterState::Attack);
    setcanmove(false);
    myplayer->setAnim(Pose::Skid);
    // The skid has no horn tip of its own in hornTipIn, so the crouch's is used, just as the hair
    // borrows a crouch row.
    aimHorn(Pose::Crouch);
    myplayer->bounceSprite(Bounce::TallThenWide);
    restart(&UnicornCTRL::coskidding);
}

/// Only friction slows the body; a faster rush takes a little longer to get over.
Routine UnicornCTRL::coskidding() {
    skidding = true;
    // The value only measures time. From 9 it is halved seven times before it falls below 0.1,
    // which makes 14 ticks; twice the chargespeed adds one more pass of two ticks.
    for (float skidvalue = chargespeed; skidvalue > 0.1f && mystate == FighterState::Attack; skidvalue /= 2)
        co_await wait(2 * tick);
    skidding = false;
    if (mystate == FighterState::Attack) endMove();
}

float UnicornCTRL::getTotalShieldLife() const {
    // Seconds: each power level and the Ultra State make the rush's shield last longer.
    constexpr float baseShieldLife = 0.5f;
    constexpr float shieldLifePerLevel = 0.25f;
    constexpr float ultraShieldLife = 2;
    // At power level 2 in the Ultra State this is 0.5 + 0.5 + 2 = 3 seconds.
    return baseShieldLife + shieldLifePerLevel * static_cast<float>(poweruplvl) + (isUlting ? ultraShieldLife : 0.f);
}

void UnicornCTRL::startShield() {
    if (shieldOnCD) return;
    for (const Ref<CreatureController>& baby : availableBabies()) baby.as<UnicornCTRL>()->startShield();

    myplayer->toggleinvincible(true);
    stopShield();
    myshield = spawnAbility(pre_shield, position());
    if (myplayer->Getfacing() < 0) myshield->mirror();
    myshield->setParent(object());
    restart(&UnicornCTRL::shieldlife);
}

void UnicornCTRL::stopShield() {
    // Invincibility is given up together with a shield and not without one, so repeated calls do
    // not switch it off again.
    if (!myshield) return;
    std::exchange(myshield, nullptr)->destroy();
    myplayer->toggleinvincible(false);
}

Routine UnicornCTRL::shieldlife() {
    co_await wait(getTotalShieldLife());
    stopShield();
    // stopCharge can remove the shield early without ending this routine, so a baby's cooldown
    // counts from when the shield's full life would have ended. Others have no cooldown.
    if (!isBaby) co_return;
    shieldOnCD = true;
    co_await wait(babyShieldCooldown);
    shieldOnCD = false;
}

}  // namespace game
