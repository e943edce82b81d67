/*
 * Turns the jump button into flaps and glides and keeps count of the flaps. readFlightButton()
 * asks for a glide on every frame the button is held, and glide() refuses until the creature is
 * falling. upkeep() ends the glide, whoever drives, once landing, rising or losing control rules
 * it out.
 */
#include "game/creatures/gliding_controller.h"

#include "game/player/fighter.h"

namespace game {

namespace {

constexpr float glideGravity = 0.3f;

}  // namespace

void GlidingController::describe(Fields& fields) {
    CreatureController::describe(fields);
    fields.required("flysound", flysound);
}

void GlidingController::upkeep() {
    // Babies are refilled every frame, so they never run out of flaps in the air.
    if (grounded || typeofctrl == ControlType::Baby) refillFlaps();
    if (!gliding) return;

    const bool attacking = mystate == FighterState::Attack;
    if ((!canmove && !attacking) || onLand() || rb->velocity().y >= 0) {
        glide(false);
    } else if (!attacking && myanim->state() != code(Pose::Glide)) {
        // An attack may go on during a glide and replaces its picture, so the pose is put back
        // once the attack is over.
        myplayer->setAnim(Pose::Glide);
        myplayer->setlockstate(true);
        onGlidePose();
    }
}

void GlidingController::readFlightButton() {
    if (released(Action::Jump)) glide(false);
    if (canmove && pressed(Action::Jump) && !stickIsDown()) {
        fly();
    } else if ((canmove || mystate == FighterState::Attack) && getHoldingButton(Action::Jump)) {
        glide(true);
    }
}

void GlidingController::beatWings() {
    myplayer->Setnewsy(flightspeed);
    myplayer->bounceSprite(Bounce::Tall);
    // Callers must check hasFlapLeft() first, or the count would drop below zero.
    if (!isUlting) --flycount;
}

void GlidingController::glide(bool isit) {
    if (isit == gliding) return;
    if (isit) {
        if (mystate != FighterState::Fall && mystate != FighterState::Attack) return;
        if (onLand() || rb->velocity().y >= 0) return;
        myplayer->SetGravity(glideGravity);
        gliding = true;
        onGlideStart();
        return;
    }
    if (mystate == FighterState::Fall) myplayer->setAnim(Pose::Fall);
    myplayer->setlockstate(false);
    // An ability that interrupts the glide hovers, and brings gravity back itself.
    if (mystate != FighterState::Ability) myplayer->resetgravity();
    gliding = false;
    onGlideEnd();
}

}  // namespace game
