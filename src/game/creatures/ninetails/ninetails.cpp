// The Nine-Tails' set-up, buttons, walking, jumping and Ultra State.

#include "game/creatures/ninetails/ninetails.h"

#include "game/player/fighter.h"
#include "game/player/hitbox.h"

namespace game {

REGISTER_COMPONENT(ninetailsCTRL);

namespace {

constexpr float walkspeed = 15;
constexpr float groundSpeed = walkspeed * 1.1f;
constexpr float jumpspeed = 15;
constexpr float longestJumpHold = 0.8f;
constexpr float stanceCost = 4;

constexpr float myradius = 2;
constexpr int stepsPerOrbit = 30;

}  // namespace

ninetailsCTRL::ninetailsCTRL() : CreatureController(Creature::NineTails, stanceCost) {}

void ninetailsCTRL::describe(Fields& fields) {
    CreatureController::describe(fields);
    REQUIRED_FIELDS(fields, tailskins, mytailspot, lightningSpot, pretail, lineparticlesObj, pre_lightning, pre_foxfire,
                    prechargeparticle, jumpsound, dashsound, lightningsound, sfxreflect, powerchargeSound);
}

void ninetailsCTRL::onCreate() {
    CreatureController::onCreate();
    growTails();
}

void ninetailsCTRL::die() {
    CreatureController::die();
    // Death also ends the orbit and removes its foxfires.
    onUltraEnd();
}

void ninetailsCTRL::upkeep() {
    // A baby gets its midair jump back at each upkeep, so it can jump again and again without
    // landing.
    if (grounded || typeofctrl == ControlType::Baby) canmidairjump = true;
}

void ninetailsCTRL::readButtons() {
    // Read before the canmove test, because the stance clears canmove but still allows jumps.
    if (pressed(Action::Jump) && !stickIsDown()) jump();
    if (!canmove) {
        wiggleIfHeld();
        return;
    }
    if (pressed(Action::Attack)) start(&ninetailsCTRL::chargedash);
    if (pressed(Action::Ability)) start(&ninetailsCTRL::ability2);
    if (pressed(Action::Throw)) myplayer->throwItem();
}

void ninetailsCTRL::move() {
    // In the stance it can drift through the air but not walk.
    const bool driftsInStance = mystate == FighterState::Ability && !onLand();
    if (hspeed == 0 || (!canmove && !driftsInStance)) return;
    const float speed = canmove && grounded ? groundSpeed : walkspeed;
    tryHMove(speed, speed);
}

bool ninetailsCTRL::getCanJump() const { return isFreeToJump() && (grounded || canmidairjump || canholdjump); }

void ninetailsCTRL::jump() {
    if (!isFreeToJump() || (!grounded && !canmidairjump)) return;
    asource->playOnce(jumpsound);
    // The stance survives a jump: a change to Jump would end the loop in ability2().
    if (mystate != FighterState::Ability) setstate(FighterState::Jump);
    if (!grounded) {
        // Clears the fall first, so that the midair jump does not lose height to it.
        myplayer->resetyvelocity();
        canmidairjump = false;
    }
    myplayer->Setnewsy(jumpspeed);
    myplayer->bounceSprite(Bounce::Tall);
    // jumpdelay() comes first because it sets canholdjump, without which holdJump() would stop at
    // its first test.
    restart(&ninetailsCTRL::jumpdelay);
    restart(&ninetailsCTRL::holdJump);
}

Routine ninetailsCTRL::jumpdelay() {
    canholdjump = true;
    co_await wait(longestJumpHold);
    canholdjump = false;
}

/// It pushes in every frame; the fighter takes no push while it rises fast, which makes a steady climb of it.
Routine ninetailsCTRL::holdJump() {
    holdingJump = true;
    // The climb ends on release, after 0.8 s, or when a state other than Jump or Ability takes
    // over.
    while (canholdjump && getHoldingButton(Action::Jump) &&
           (mystate == FighterState::Jump || mystate == FighterState::Ability)) {
        if (!grounded) myplayer->Setnewsy(jumpspeed / 2);
        co_await nextFrame();
    }
    canholdjump = holdingJump = false;
    stop(&ninetailsCTRL::jumpdelay);
}

void ninetailsCTRL::onUltraStart() {
    for (Ref<Object>& foxfire : ultfirelist) {
        // Clears what an earlier Ultra State may have left in this slot.
        destroy(foxfire);
        foxfire = spawnAbility(pre_foxfire, position());
        foxfire->get<PPROJscript>()->cantReflect = true;
    }
    restart(&ninetailsCTRL::ulting);
}

void ninetailsCTRL::onUltraEnd() {
    stop(&ninetailsCTRL::ulting);
    for (const Ref<Object>& foxfire : ultfirelist) destroy(foxfire);
}

Routine ninetailsCTRL::ulting() {
    for (;;) {
        for (int i = 0; i < ultfirelist.count(); ++i) {
            // The three foxfires are 10 steps apart, and a step is 12 degrees. With angled2 at 5
            // they stand at steps 5, 15 and 25, which is 60, 180 and 300 degrees.
            const int step = angled2 + i * stepsPerOrbit / ultfirelist.count();
            const Vec2 offset = myradius * directionAt(360.f / stepsPerOrbit * static_cast<float>(step));
            // A lost foxfire leaves a gap; the others keep their places.
            if (ultfirelist[i]) ultfirelist[i]->setPosition(position() + offset);
        }
        // Wraps after a full turn of 30 ticks.
        angled2 = (angled2 + 1) % stepsPerOrbit;
        co_await wait(tick);
    }
}

}  // namespace game
