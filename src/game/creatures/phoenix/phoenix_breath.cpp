#include "game/creatures/phoenix/flame.h"
#include "game/creatures/phoenix/phoenix.h"
#include "game/player/fighter.h"

namespace game {

namespace {

constexpr float longestBreath = 3;
constexpr float shortestBreath = 0.5f;
constexpr float breathCooldown = 1.5f;
constexpr float flameSpeed = 5;
constexpr float ultraFlameSpeed = 10;
constexpr float topSpeedBonus = 3;
/// Seconds between flames; each power level breathes a little faster, and the Ultra State fastest.
constexpr float flameInterval = 0.2f;
constexpr float flameIntervalCutPerLevel = 0.0333333f;
constexpr float ultraFlameInterval = 0.1f;
/// Degrees of aim from level: a diagonal, and straight up or down less the degree.
constexpr int diagonalAim = 45;
constexpr int uprightAim = 89;

}  // namespace

Routine phoenixCTRL::breathefire() {
    if (fbCD) co_return;
    if (hspeed != 0) myplayer->setDirection(hspeed);
    setstate(FighterState::Attack);
    holdInMidair();
    flameangle = stickAngle();
    flamevelocitybonus = 1;
    dontStopFireBreath = true;
    start(&phoenixCTRL::movefire);
    start(&phoenixCTRL::movefire2);
    if (!isUlting) start(&phoenixCTRL::maxfiredelay);
    start(&phoenixCTRL::checkFireBreathStop);

    while (mystate == FighterState::Attack && dontStopFireBreath) {
        emitFlame();
        const float interval =
            isUlting ? ultraFlameInterval : flameInterval - flameIntervalCutPerLevel * static_cast<float>(poweruplvl);
        co_await wait(interval);
    }

    stop(&phoenixCTRL::movefire);
    stop(&phoenixCTRL::movefire2);
    myplayer->resetgravity();
    finishBreath();
    stop(&phoenixCTRL::maxfiredelay);
}

/// Straight up and down are a degree off, so that the aim turns through the front and not the back.
float phoenixCTRL::stickAngle() const {
    const int direction = myplayer->Getdirection();
    if (hspeed == direction) return static_cast<float>(-(90 + diagonalAim * vspeed) * direction);
    return static_cast<float>(-(90 + uprightAim * vspeed) * direction);
}

void phoenixCTRL::emitFlame() {
    asource->stop();
    asource->playOnce(firesound);
    myplayer->bounceSprite(Bounce::Wide);
    const Ref<Object> flame = spawnAbility(prefireball, mouthpos->position());
    flame->get<phoenixFireScript>()->settarget(isUlting, poweruplvl);
    const float speed = (isUlting ? ultraFlameSpeed : flameSpeed) * flamevelocitybonus;
    flame->get<Body>()->setVelocity(directionAt(flameangle + 90) * speed);
}

/// A breath that a hit has already ended leaves no cooldown.
void phoenixCTRL::finishBreath() {
    if (mystate != FighterState::Attack) return;
    endMove();
    if (!isUlting) start(&phoenixCTRL::fireballcooldown, breathCooldown);
}

Routine phoenixCTRL::movefire() {
    while (mystate == FighterState::Attack) {
        co_await wait(0.015f);
        if (hspeed == myplayer->Getdirection() || vspeed != 0) flameangle = moveTowards(flameangle, stickAngle(), 1);
        if (flamevelocitybonus < topSpeedBonus) flamevelocitybonus += 0.02f;
    }
}

Routine phoenixCTRL::movefire2() {
    while (mystate == FighterState::Attack) {
        if (rb->velocity().y != 0) myplayer->stopvelocity();
        co_await endOfFrame();
    }
}

Routine phoenixCTRL::checkFireBreathStop() {
    co_await wait(shortestBreath);
    while (mystate == FighterState::Attack && dontStopFireBreath) {
        if (typeofctrl == ControlType::Human ? !Paused && pressed(Action::Attack) : !AIpressatk1)
            dontStopFireBreath = false;
        co_await nextFrame();
    }
}

Routine phoenixCTRL::maxfiredelay() {
    co_await wait(longestBreath);
    finishBreath();
}

/// A breath that outlasts the Ultra State gets the usual time limit from then on.
void phoenixCTRL::onUltraEnd() {
    if (mystate == FighterState::Attack) start(&phoenixCTRL::maxfiredelay);
}

Routine phoenixCTRL::fireballcooldown(float seconds) {
    fbCD = true;
    stop(&phoenixCTRL::maxfiredelay);
    co_await wait(seconds);
    fbCD = false;
}

/// Sparks gather at the beak until it can breathe again.
Routine phoenixCTRL::fbCDanimation() {
    for (;;) {
        if (fbCD) spawnChargeParticle(prechargeparticle, 1, 1, mouthpos);
        co_await wait(tick);
    }
}

}  // namespace game
