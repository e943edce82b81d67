/*
 * Each picture is driven by one endless routine that is started in onEnable, after any earlier one
 * has been stopped. The routines set sprites, angles and positions directly, so whatever a cut-off
 * loop leaves behind must be reset either in onEnable or by the loop's opening steps.
 */
#include "game/versus_ui/menus/ability_loops.h"

namespace game {

REGISTER_COMPONENT(htpFoxLightScript);
REGISTER_COMPONENT(htpPhoEggScript);
REGISTER_COMPONENT(htpUnirayScript);

void htpFoxLightScript::describe(Fields& fields) { REQUIRED_FIELDS(fields, sprite1, sprite2, mylight); }

void htpFoxLightScript::onEnable() {
    stopAllRoutines();
    start(&htpFoxLightScript::lightanim);
}

Routine htpFoxLightScript::lightanim() {
    constexpr float leftEnd = -250;
    constexpr float rightEnd = -150;
    const Ref<Picture> fox = get<Picture>();
    for (float facing = 1;; facing = -facing) {
        mylight->setActive(false);
        // The absolute value drops the flip of the previous pass, so that `facing` alone decides
        // the sign.
        setScale({facing * std::abs(scale().x), scale().y});
        fox->image = sprite1;
        co_await wait(0.2f);
        setLocalPosition({facing > 0 ? rightEnd : leftEnd, localPosition().y});
        co_await wait(0.2f);
        fox->image = sprite2;
        mylight->setActive(true);
        co_await wait(0.5f);
    }
}

void htpPhoEggScript::onEnable() {
    stopAllRoutines();
    // The loop sets the angle only when the egg rolls, so a roll that was cut short would leave
    // the bird tilted.
    setLocalAngle(0);
    start(&htpPhoEggScript::egganim);
}

Routine htpPhoEggScript::egganim() {
    constexpr int closedEgg = 3;
    constexpr int crackedEgg = 4;
    constexpr int bird = 5;
    const Ref<Picture> phoenix = get<Picture>();
    for (;;) {
        phoenix->image = thesprites[bird];
        co_await wait(0.5f);
        for (int frame = 0; frame <= closedEgg; ++frame) {
            phoenix->image = thesprites[frame];
            // The closed egg gets a single tick here because the roll's first step, at 0 degrees,
            // shows it again.
            co_await wait(frame == closedEgg ? tick : 2 * tick);
        }
        // Eighteen steps, from 0 to 340; the reset after the loop completes the turn.
        for (int degrees = 0; degrees < 360; degrees += 20) {
            setLocalAngle(degrees);
            co_await wait(tick);
        }
        setLocalAngle(0);
        co_await wait(0.5f);
        phoenix->image = thesprites[crackedEgg];
        co_await wait(1);
    }
}

void htpUnirayScript::onEnable() {
    stopAllRoutines();
    start(&htpUnirayScript::rayrotate);
}

Routine htpUnirayScript::rayrotate() {
    constexpr int lowest = 78;
    constexpr int highest = 30;
    int step = -1;
    for (int degrees = lowest;; degrees += step) {
        setLocalAngle(degrees);
        // The equality tests hold because the angle moves by whole degrees from one end. A sweep
        // takes 48 ticks each way; a step other than 1 must divide 48 or the beam would run past
        // its end.
        if (degrees == highest) step = 1;
        if (degrees == lowest) step = -1;
        co_await wait(tick);
    }
}

}  // namespace game
