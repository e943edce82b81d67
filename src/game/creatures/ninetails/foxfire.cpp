/*
 * Sends a foxfire that has a target along a straight line at a fixed speed, and lets every foxfire
 * drip sparks at random intervals.
 */
#include "game/creatures/ninetails/foxfire.h"

#include "game/effects/effect.h"
#include "game/player/hitbox.h"

namespace game {

REGISTER_COMPONENT(foxfireScript);

void foxfireScript::describe(Fields& fields) {
    fields.required("myspark", myspark);
    fields.optional("myspeed", myspeed);
}

void foxfireScript::onFirstFrame() {
    ogpos = position();
    start(&foxfireScript::startDripping);
}

void foxfireScript::onFrame() {
    // The direction is taken from the starting point, not the present one, so it does not turn
    // back after passing the target.
    if (mytarget) get<Body>()->setVelocity(normalized(*mytarget - ogpos) * myspeed);
}

void foxfireScript::settarget(Vec2 target) {
    mytarget = target;
    get<PPROJscript>()->destructible = true;
}

Routine foxfireScript::startDripping() {
    for (;;) {
        spawnSpark(object(), myspark, position(), 0.3f);
        const float seconds = randomFloat(0.03f, 0.6f);
        co_await wait(seconds);
    }
}

}  // namespace game
