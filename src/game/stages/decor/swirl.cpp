/*
 * Pushes the body with ever stronger impulses while the heading steps round by swirldir, then
 * destroys the object.
 */
#include "game/stages/decor/swirl.h"

namespace game {

REGISTER_COMPONENT(swirlMovementScript);

void swirlMovementScript::describe(Fields& fields) { REQUIRED_FIELDS(fields, swirldir, swirlstr, swirllength); }

Routine swirlMovementScript::swirl() {
    co_await endOfFrame();
    const auto rb = get<Body>();
    // A negative start angle asks for a random one.
    if (anglecheck < 0) anglecheck = randomInt(0, 360);
    for (float strength = swirlstr;;) {
        rb->addImpulse(strength * directionAt(static_cast<float>(anglecheck) * radiansToDegrees));
        strength += swirlstr;
        anglecheck += swirldir;
        if (anglecheck > 359) anglecheck = 0;
        if (anglecheck < 0) anglecheck = 359;
        // The limit is on strength, not time: swirlstr 2 and swirllength 10 give pushes of 2, 4, 6
        // and 8.
        if (strength >= static_cast<float>(swirllength)) break;
        co_await wait(0.1f);
    }
    destroyObject();
}

}  // namespace game
