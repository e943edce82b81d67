// The Zap Dash: a charge, a teleport, and lightning along the path.

#include "game/creatures/ninetails/ninetails.h"
#include "game/effects/effect.h"
#include "game/player/fighter.h"

namespace game {

namespace {

constexpr float fullCharge = 2;
constexpr float chargeStep = 0.1f;
constexpr float shorteningStep = 0.1f;
// With both directions at 1, a diagonal dash covers 0.75 * sqrt(2), about 1.06 of the straight
// length.
constexpr float diagonalShare = 0.75f;  ///< of the length, on each axis
constexpr float secondsToLightning = 0.2f;
constexpr float lightningSeconds = 0.3f;

bool isWalledOff(Vec2 from, Vec2 to) {
    return std::ranges::any_of(lineCastAll(from, to, Layer::Ground), [](const CastHit& hit) {
        return !hit.object->has<OneWayPlatform>() && !hit.object->hasTag(Tag::enemy);
    });
}

}  // namespace

Routine ninetailsCTRL::chargedash() {
    dashcharge = 1;
    chargingDash = true;
    asource->playOnce(powerchargeSound);
    co_await chargeWhileHeld(&dashcharge, chargeStep, fullCharge, prechargeparticle, object());
    dodash();
}

void ninetailsCTRL::dodash() {
    // The charge ends before the checks below, so a refused dash doesn't leave it running.
    stop(&ninetailsCTRL::chargedash);
    chargingDash = false;
    if (cantdash || !canmove) return;

    cantdash = true;
    asource->stop();
    asource->playOnce(dashsound);
    beginDash();

    aimDash();
    myplayer->bounceSprite(xdir != 0 ? Bounce::WideThenTall : Bounce::TallThenWide);
    // Restarted, because a timer left from an earlier dash would zero the new dashdistance too
    // soon.
    restart(&ninetailsCTRL::reenableCollidersCo);
    start(&ninetailsCTRL::dashdelay);
}

/// The last tenth of a dash is kept whatever is in its way.
void ninetailsCTRL::aimDash() {
    if (hspeed != 0) myplayer->setDirection(hspeed);
    // A centred stick dashes the way the fighter faces; a purely vertical one leaves xdir at 0.
    xdir = hspeed == 0 && vspeed == 0 ? myplayer->Getdirection() : hspeed;
    ydir = -vspeed;
    const Vec2 wholeDash = Vec2{xdir, ydir} * getTotalDashDist() * (xdir != 0 && ydir != 0 ? diagonalShare : 1);
    // Tries the full path, then ever shorter ones: a wall at 0.75 of the way blocks 1, 0.9 and
    // 0.8, so 0.7 is kept. strikeLightning() reads the same share.
    dashpercent = 1;
    while (dashpercent > shorteningStep && isWalledOff(position(), position() + wholeDash * dashpercent))
        dashpercent -= shorteningStep;
    dashdistance = wholeDash * dashpercent;
}

Routine ninetailsCTRL::reenableCollidersCo() {
    co_await endOfFrame();
    co_await endOfFrame();
    co_await wait(0.05f);
    dashdistance = {0, 0};
}

/// The Nine-Tails hangs where it arrives until the lightning is over. A hit before it strikes spares the cooldown.
Routine ninetailsCTRL::dashdelay() {
    teleport();
    co_await wait(secondsToLightning);
    if (mystate == FighterState::Attack) {
        strikeLightning();
        // The cooldown counts from the strike, so the lightning's 0.3 seconds are part of it.
        start(&ninetailsCTRL::dashCD);
        co_await wait(lightningSeconds);
        // A hit during the lightning has already changed the state, and that new state must not be
        // ended here.
        if (mystate == FighterState::Attack) endMove();
    } else {
        cantdash = false;
    }
    // Reached on both paths, so a hit also gives gravity back.
    myplayer->resetgravity();
    cancelTailsAnimation();
}

void ninetailsCTRL::teleport() {
    pointTailsAt(mytailspot->position() + Vec2{xdir, ydir});
    lightningSpot->setPosition(position() - Vec2{myplayer->Getfacing(), 0});
    // Spawned before translate(), so that the trail begins where the dash left from; its head is
    // set after the move.
    const Ref<effectsScript> trail = spawn<effectsScript>(lineparticlesObj, lightningSpot->position());
    sortForDisplay(trail->object());
    object()->translate(dashdistance);
    trail->T4setHead(lightningSpot);
    trail->ResetEffect();
    trail->destroyObjectAfter(1);
}

void ninetailsCTRL::strikeLightning() {
    asource->playOnce(lightningsound);
    fanTailsBehindDash();
    const Ref<Object> mylightning = spawnAbility(pre_lightning, lightningSpot->position(), angleOf(Vec2{xdir, ydir}));
    // A path cut to 0.7 with a full charge of 2 gives 1.4 times the usual x scale.
    mylightning->setScale(mylightning->scale() * Vec2{dashpercent * dashcharge, 1});
    mylightning->destroyAfter(lightningSeconds);
    dashcharge = 1;
}

Routine ninetailsCTRL::dashCD() {
    // One second at level 0, half a second at level 2.
    co_await wait(1 - 0.25f * static_cast<float>(poweruplvl));
    cantdash = false;
}

}  // namespace game
