// The Icicle Fang: a charge, a wind-up, a lunge and a downward slash.

#include "game/creatures/arachne/arachne.h"
#include "game/creatures/arachne/icicle.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"

namespace game {

namespace {

constexpr float fullCharge = 1.5f;
constexpr float chargeStep = 0.1f;
constexpr float dashspeed = 30;
/// The fighter counts a tenth of a horizontal push.
constexpr Vec2 pushPerVelocity{playerscript::horizontalSpeedsPerImpulse, 1};
constexpr float lungeEndsAfter = 0.3f;
constexpr float cooldownSeconds = 0.8f;

}  // namespace

Routine spiderCTRL::chargedash() {
    if (cantdash) co_return;
    dashcharge = 1;
    chargingDash = true;
    asource->playOnce(powerchargeSound);
    co_await chargeWhileHeld(&dashcharge, chargeStep, fullCharge, prechargeparticle, myfang);
    chargingDash = false;
    if (canmove) dodash();
}

void spiderCTRL::dodash() {
    stop(&spiderCTRL::chargedash);
    chargingDash = false;
    if (cantdash || (!canmove && !webbed)) return;

    asource->stop();
    if (webbed) stopWeb();
    cancelWebThrow();
    beginDash();

    destroy(myicicle);
    myicicle = spawnChild(preicicle, mysprite->object());
    sortForDisplay(myicicle);
    myicicle->get<PPROJscript>()->setPlayer(myplayer);
    const Ref<icicleScript> fang = myicicle->get<icicleScript>();
    fang->setfacing(myfang, poweruplvl, dashcharge);
    if (isDisplayFigure()) fang->setDemoSO(myplayer);

    // Aimed up or down, she turns that way; aimed sideways or not at all, she stays as she is.
    if (vspeed != 0)
        mysprite->object()->setAngle(
            static_cast<float>(hspeed != 0 ? -vspeed * 45 * hspeed : -vspeed * 90 * myplayer->Getfacing()));
    restart(&spiderCTRL::icicleRotate, lungeVelocity());
    restart(&spiderCTRL::dashend);
    if (!isUlting) start(&spiderCTRL::dashdelay);
}

/// With the stick at rest she strikes where she stands.
Vec2 spiderCTRL::lungeVelocity() const {
    const Vec2 share = hspeed != 0 && vspeed != 0 ? Vec2{0.8f, 0.5f} : Vec2{1, 1};
    return stickDirection() * share * dashspeed * (specScale != 0 ? specScale : 1);
}

/// A hit during the wind-up does not hold the lunge back.
Routine spiderCTRL::icicleRotate(Vec2 lunge) {
    co_await turnSprite(7, 5);
    asource->playOnce(dashsound);
    const Vec2 push = lunge * pushPerVelocity * dashcharge;
    myplayer->Setnewsx(push.x);
    myplayer->Setnewsy(push.y);
    myplayer->bounceSprite(Bounce::WideThenTall);
    co_await wait(0.1f);

    asource->playOnce(icewebsound);
    if (mystate == FighterState::Attack) co_await turnSprite(-8, 6);
    if (mystate == FighterState::Attack) co_await wait(0.2f);
    stopAtk1();
}

Routine spiderCTRL::turnSprite(float degreesPerTick, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        mysprite->object()->rotate(degreesPerTick);
        co_await wait(tick);
    }
}

Routine spiderCTRL::dashend() {
    co_await wait(lungeEndsAfter);
    myplayer->stopvelocity();
}

Routine spiderCTRL::dashdelay() {
    cantdash = true;
    co_await wait(cooldownSeconds);
    cantdash = false;
}

void spiderCTRL::stopAtk1() {
    dashcharge = 1;
    stop(&spiderCTRL::dashend);
    destroy(myicicle);
    if (mystate == FighterState::Attack) {
        mysprite->setLocalAngle(0);
        endMove();
        myplayer->stopvelocity();
    }
    myplayer->resetgravity();
}

}  // namespace game
