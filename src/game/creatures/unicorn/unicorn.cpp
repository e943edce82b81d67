// The Unicorn's set-up, buttons, walking and jumping.

#include "game/creatures/unicorn/unicorn.h"

#include "game/effects/effect.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"

namespace game {

REGISTER_COMPONENT(UnicornCTRL);

namespace {

constexpr float walkspeed = 12;
constexpr float jumpChargePerTick = 0.5f;
constexpr float beamCostPerTick = 0.4f;

}  // namespace

UnicornCTRL::UnicornCTRL() : CreatureController(Creature::Unicorn, beamCostPerTick) {}

void UnicornCTRL::describe(Fields& fields) {
    CreatureController::describe(fields);
    REQUIRED_FIELDS(fields, myhorn, horncoll, HairSpots, TailHairSpots, preHairStrand, preTailHairStrand,
                    prechargeparticle, pre_shield, pre_ray, jumpsound, flysound, powerchargeSound, chargesound,
                    raysound);
    OPTIONAL_FIELDS(fields, maxjumpcharge, cv);
}

void UnicornCTRL::onCreate() {
    CreatureController::onCreate();
    hornEffect = myhorn->getInChildren<effectsScript>();
    setHair();
}

void UnicornCTRL::onFirstFrame() {
    CreatureController::onFirstFrame();
    // The horn can strike during a rush alone: lowerHorn switches this collider on and stopCharge
    // switches it off again.
    horncoll->setEnabled(false);
    myplayer->IgnoreColl(horncoll);
    myhorn->get<PPROJscript>()->setPlayer(myplayer);
    start(&UnicornCTRL::chargeParticlesCo);
}

void UnicornCTRL::setACTRL(int colorNumber) {
    if (colorNumber == 1) return;  // the template's own look
    CreatureController::setACTRL(colorNumber);
    myplayer->setAnim(poseOf(mystate));
}

void UnicornCTRL::setPNum(int slot) {
    playernumber = slot;
    start(&UnicornCTRL::setnewchimeracomponents);
}

/// Its own body is gone a frame after the merge, and the pair's is found above it.
Routine UnicornCTRL::setnewchimeracomponents() {
    co_await nextFrame();
    rb = getInParents<Body>();
    // flap and dashWingsAnim read the speed from rb, so this class and the fighter have to change
    // over to the pair's body together.
    myplayer->setRB(rb);
}

void UnicornCTRL::die() {
    CreatureController::die();
    // Runs while the horn still exists, because it switches off the horn's collider and sparks. It
    // also takes down the shield and the invincibility that came with it.
    stopCharge();
    destroy(myhorn);
    destroy(myray);
    destroy(pupray);
    myplayer->loseWings();
}

void UnicornCTRL::onUltraStart() { myplayer->unicornGetWings(); }
void UnicornCTRL::onUltraEnd() { myplayer->loseWings(); }

/// Only an empty count is refilled: landing with one jump left keeps one.
void UnicornCTRL::upkeep() {
    // A baby is refilled in the air as well, so its count does not stay at zero.
    if (midairJumps == 0 && (grounded || typeofctrl == ControlType::Baby)) midairJumps = midairJumpCount;
}

void UnicornCTRL::readButtons() {
    // Catches a rush that something else broke off by changing the state. Without sparks running,
    // the call does nothing.
    if (mystate != FighterState::Attack) stopHornEffect();
    if (!canmove) {
        // During a rush or a beam the jump is the one button still passed on.
        if (isInMove() && pressed(Action::Jump)) jump();
        wiggleIfHeld();
        return;
    }
    if (pressed(Action::Jump)) jump();
    if (pressed(Action::Attack)) startCharge();
    if (pressed(Action::Ability)) rainbowBeam();
    if (pressed(Action::Throw)) myplayer->throwItem();
}

void UnicornCTRL::move() {
    if (!canmove && hornactive && mystate == FighterState::Attack) driveRush();
    // While a jump is charging or a beam is firing, canmove is false, yet the stick may still
    // steer in the air. On the ground the Unicorn stands still for both.
    const bool steersInAir = !onLand() && (chargingjump || mystate == FighterState::Ability);
    if (hspeed != 0 && (canmove ? !chargingjump : steersInAir)) tryHMove(walkspeed, walkspeed);
}

bool UnicornCTRL::getCanJump() const {
    // When it cannot move and is in no move of its own, a charge under way is the one thing that
    // still counts as a jump.
    if (!canmove && !isInMove()) return chargingjump;
    return grounded || midairJumps > 0 || isWinged || chargingjump;
}

void UnicornCTRL::jump() {
    // The first test turns away a jump in the air with nothing left to pay for it; SGmode and
    // wings lift that limit. After it, a free Unicorn without wings charges, a winged one flaps,
    // and one in a move leaps at once. Holding the stick down blocks the last two.
    if (!SGmode && !grounded && midairJumps == 0 && !isWinged) return;
    if (canmove && !isWinged) {
        startJumpCharge();
    } else if (stickIsDown()) {
        return;
    } else if (canmove) {
        flap();
    } else if (isInMove()) {
        jumpInMove();
    }
}

void UnicornCTRL::spendMidairJump() {
    // A jump from the ground costs nothing. With a count of 2 the Unicorn can leave the ground and
    // jump twice more before upkeep has to refill it.
    if (!grounded && midairJumps > 0) --midairJumps;
}

void UnicornCTRL::leap(float impulse) {
    myplayer->Setnewsy(impulse);
    myplayer->bounceSprite(Bounce::Tall);
}

void UnicornCTRL::flap() {
    // With the default jumpspeed of 18 a flap gives 9, and is refused while the body already rises
    // at 9 or faster, so quick presses cannot add up.
    if (rb->velocity().y >= jumpspeed / 2) return;
    asource->playOnce(flysound);
    setstate(FighterState::Jump);
    leap(jumpspeed / 2);
}

void UnicornCTRL::jumpInMove() {
    myplayer->resetyvelocity();
    leap(jumpspeed);
    asource->playOnce(isWinged ? flysound : jumpsound);
    if (isWinged) {
        myplayer->changeWingsAnim(WingPose::Flap);
    } else {
        spendMidairJump();
    }
}

void UnicornCTRL::startJumpCharge() {
    spendMidairJump();
    asource->playOnce(powerchargeSound);
    chargingjump = true;
    // A charge already under way keeps its routine. Starting another would let two of them raise
    // the same jumpcharge.
    if (jumpcharge != 0) return;
    setstate(FighterState::Idle);
    setcanmove(false);
    myplayer->setAnim(Pose::Crouch);
    aimHorn(Pose::Crouch);
    start(&UnicornCTRL::cojumpcharge);
}

Routine UnicornCTRL::cojumpcharge() {
    // Each tick adds 0.5, so the default limit of 15 is reached after 30 ticks and the leap grows
    // from 18 to 33. Holding on longer adds nothing. A change of state ends the loop as surely as
    // letting go does.
    while (mystate == FighterState::Idle && getHoldingButton(Action::Jump)) {
        jumpcharge = std::min(jumpcharge + jumpChargePerTick, maxjumpcharge);
        co_await wait(tick);
    }
    // Holding the stick down at release cancels the jump. The midair jump paid in startJumpCharge
    // is not given back.
    if (mystate == FighterState::Idle && stickIsDown()) {
        myplayer->setAnim(Pose::Idle);  // the fighter refuses to idle in the crouch
        endMove();
    } else if (mystate == FighterState::Idle) {
        setcanmove(true);
        asource->stop();
        asource->playOnce(jumpsound);
        myplayer->resetyvelocity();
        setstate(FighterState::Jump);
        leap(jumpspeed + jumpcharge);
    }
    // Cleared on every way out, also when a hit has changed the state and neither branch ran.
    // startCharge refuses to begin a rush while jumpcharge is not 0.
    chargingjump = false;
    jumpcharge = 0;
}

}  // namespace game
