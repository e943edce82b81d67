// How the Unicorn fires and steers its Rainbow Beam and a power-up's ray.

#include "game/creatures/unicorn/beam.h"
#include "game/creatures/unicorn/unicorn.h"
#include "game/effects/effect.h"
#include "game/match/follow_target.h"
#include "game/player/fighter.h"
#include "game/player/hit_receiver.h"
#include "game/player/hitbox.h"

namespace game {

namespace {

constexpr float degreesPerTick = 1;

/// Along the horn: forward and a little upward.
float restingAim(int facing) { return -65 * static_cast<float>(facing); }

// Turns by one degree at most per call. A ray at 10 degrees with an aim of 50 needs 40 ticks to
// get there, and the clamp keeps it from swinging past.
void turnTowards(Object& ray, float angle) {
    ray.rotate(std::clamp(signedAngle(angle - ray.angle()), -degreesPerTick, degreesPerTick));
}

}  // namespace

std::optional<float> UnicornCTRL::getDirectionalRotation() const {
    if (hspeed == 0 && vspeed == 0) return std::nullopt;
    return stickAngle();
}

void UnicornCTRL::rainbowBeam() {
    if (!canAffordAbility()) return;
    myplayer->stopvelocity();
    // Set before the routines below are started, since coray and rainbowHairFX both run only as
    // long as this state lasts.
    setstate(FighterState::Ability);
    setcanmove(false);

    destroy(myray);
    // A stick at rest gives no angle, and the beam then starts along the horn on the side the
    // fighter faces.
    const float aim = getDirectionalRotation().value_or(restingAim(myplayer->Getdirection()));
    myray = spawnAbility(pre_ray, myhorn->position(), aim);
    // Its sparks would fly out of a display figure's box.
    if (isDisplayFigure()) {
        myray->get<effectsScript>()->setEnabled(false);
        myray->get<effectsScript>()->remove();
    }
    if (hornChallenge) myray->get<unirayScript>()->sethornChallenge();
    attachToHorn(myray);
    myplayer->SetFreezeDir(true);
    restart(&UnicornCTRL::rainbowHairFX);
    restart(&UnicornCTRL::coray);
}

void UnicornCTRL::attachToHorn(Ref<Object> ray) {
    asource->playOnce(raysound);
    ray->get<followTargetScript>()->settarget(myhorn, true);
}

Routine UnicornCTRL::coray() {
    // A measuring beam is left alone: it costs nothing per tick, does not turn and is not released
    // when no button is held.
    if (hornChallenge) co_return;
    while (myray && mystate == FighterState::Ability && getHoldingButton(Action::Ability) && hasMagicForAbility()) {
        payForAbility();
        // Without a direction from the stick the beam keeps its present angle instead of sinking
        // back to the resting one.
        if (const std::optional<float> aim = getDirectionalRotation()) turnTowards(*myray, *aim);
        co_await wait(tick);
    }
    releaseRay();
}

void UnicornCTRL::releaseRay() {
    destroy(myray);
    asource->stop();
    // If another state has already taken over, that state decides when the fighter may move again,
    // so the move is not ended here.
    if (mystate == FighterState::Ability) endMove();
}

void UnicornCTRL::tempRay(float seconds) {
    destroy(pupray);
    pupray = spawn(pre_ray, myhorn->position(), restingAim(myplayer->Getfacing()));
    pupray->get<PPROJscript>()->setPlayer(myplayer);
    pupray->destroyAfter(seconds);
    attachToHorn(pupray);
    restart(&UnicornCTRL::temprayAngle);
    // Has to follow the spawning, because aimHorn returns at once when there is no pupray.
    setHornPos(mystate);
}

Routine UnicornCTRL::temprayAngle() {
    while (pupray) {
        // When the fighter turns round, the aim goes from -65 to 65 degrees, so the ray sweeps
        // over in 130 ticks rather than flipping.
        turnTowards(*pupray, restingAim(myplayer->Getfacing()));
        co_await wait(tick);
    }
    // Reached once the ray is gone, whether its seconds ran out or destroypupray removed it. A new
    // tempRay restarts this routine, so the old one does not get here and clear the flag too
    // early.
    myplayer->setFiringPupRay(false);
    restHorn();
}

Ref<Object> UnicornCTRL::startHornMeasurement() {
    if (const Ref<dmgPPROJscript> receiver = get<dmgPPROJscript>()) receiver->remove();
    spell2manacost = 0;
    abilitylocked = false;  // the challenge cannot be played without the beam
    // This and the stick values below must be in place before rainbowBeam is called, which reads
    // them for the first aim and for the ray's own challenge setting.
    hornChallenge = true;
    hspeed = 0;
    vspeed = -1;
    rainbowBeam();
    return myray;
}

}  // namespace game
