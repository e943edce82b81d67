/*
 * Moves an object to its target and keeps it there. With a lerpValue above 0, settarget starts a
 * glide, and onFrame stands back until hasArrived is set.
 */
#include "game/match/follow_target.h"

namespace game {

// Late, when its target has made this frame's move.
REGISTER_COMPONENT(followTargetScript, .frame = 100);

void followTargetScript::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, mytarget, lerpValue, moveRigidbody, rbButNotInstant, destroyIfLoseTarget);
}

void followTargetScript::settarget(Ref<Object> newtarget) {
    mytarget = newtarget;
    if (lerpValue > 0) {
        restart(&followTargetScript::progressiveReach);
    } else if (mytarget) {
        setPosition(mytarget->position());
    }
}

void followTargetScript::settarget(Ref<Object> newtarget, bool destroyonlose) {
    destroyIfLoseTarget = destroyonlose;
    settarget(newtarget);
}

void followTargetScript::onFrame() {
    // Until a glide has ended, progressiveReach alone moves the object.
    if (lerpValue > 0 && !hasArrived) return;
    if (!mytarget) {
        if (destroyIfLoseTarget) destroyObject();
    } else if (moveRigidbody && rbButNotInstant) {
        const Ref<Body> rb = get<Body>();
        // Clearing the velocity keeps the impulses from adding up, so the speed follows the
        // distance left.
        rb->setVelocity({0, 0});
        rb->addImpulse((mytarget->position() - position()) * lerpValue);
    } else {
        setPosition(mytarget->position());
    }
}

// At a lerpValue of 0.1, 50 steps leave about 0.5% of the way to a still target. A lost target
// ends the glide early, and onFrame can then destroy the object.
Routine followTargetScript::progressiveReach() {
    constexpr int steps = 50;
    hasArrived = false;
    for (int step = 0; step < steps && mytarget; ++step) {
        setPosition(lerp(position(), mytarget->position(), lerpValue));
        co_await wait(tick);
    }
    hasArrived = true;
}

}  // namespace game
