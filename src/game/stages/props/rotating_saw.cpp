/*
 * A single routine does the turning, and the other methods only change its values or stop and
 * start it. It reads speed, direction and mode on each step, so setValues takes effect on a
 * running spin even without a restart.
 */
#include "game/stages/props/rotating_saw.h"

namespace game {

REGISTER_COMPONENT(rotatingsawScript);

void rotatingsawScript::describe(Fields& fields) { OPTIONAL_FIELDS(fields, thechild, rotSpeed, rotDir, useTorque); }

void rotatingsawScript::setValues(float newspeed, int newdir, bool torqueuse, bool restartRotation) {
    rotSpeed = newspeed;
    rotDir = newdir;
    useTorque = torqueuse;
    if (restartRotation) activationFunction(true);
}

void rotatingsawScript::activationFunction(bool isit) {
    // Stopping first keeps a repeated activation from leaving two loops that would turn the blade
    // twice as fast.
    stop(&rotatingsawScript::dorotation);
    if (isit) start(&rotatingsawScript::dorotation);
}

Routine rotatingsawScript::dorotation() {
    const auto rb = get<Body>();
    const Ref<Object> blade = thechild ? thechild : object();
    while (blade) {
        const float turn = rotSpeed * static_cast<float>(rotDir);
        if (useTorque)
            rb->addTorque(turn);
        else
            blade->rotate(turn);
        co_await wait(tick);
    }
}

}  // namespace game
