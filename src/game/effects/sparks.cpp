/*
 * Runs short-lived sparks and motes as routines started on the first frame. Fire and motes need
 * their target by then, since without one they destroy themselves. Both read the target's position
 * again as they go, so they follow it while it moves.
 */
#include "game/effects/sparks.h"

#include "game/stages/decor/swirl.h"

namespace game {

REGISTER_COMPONENT(utliSparksFXScript);
REGISTER_COMPONENT(onFireFX);
REGISTER_COMPONENT(destroyOnArrivalScript);
REGISTER_COMPONENT(burstFXscript);

void utliSparksFXScript::describe(Fields& fields) { fields.required("pre_sparkfx", pre_sparkfx); }

void utliSparksFXScript::onFirstFrame() { start(&utliSparksFXScript::spawnsparks); }

Routine utliSparksFXScript::spawnsparks() {
    // Taken as radians, these angles scatter the burst unevenly.
    for (float turn = 0; turn < 360; turn += 36) spawnSpark(Vec2{std::cos(turn), std::sin(turn)} * 0.5f, turn, 1);
    co_await wait(1);
    // One spark each 0.05 seconds, living 0.8, keeps about 16 alive. Each starts one degree on
    // from the last, and the loop has no end of its own.
    for (float anglecheck = 1;; anglecheck = wrapAngle(anglecheck + 1)) {
        spawnSpark({0, 0}, anglecheck, 0.8f);
        co_await wait(0.05f);
    }
}

void utliSparksFXScript::spawnSpark(Vec2 offset, float anglecheck, float seconds) {
    // Each channel is 0, 0.5 or 1. All three can come out 0, and that black is swapped for white
    // below.
    const auto channel = [] { return static_cast<float>(randomInt(0, 3)) / 2; };
    const Color color{channel(), channel(), channel()};
    const Ref<Object> spark = spawn(pre_sparkfx, position() + offset);
    spark->setParent(object());
    spark->get<Sprite>()->color = color == Color::black ? Color::white : color;
    spark->get<swirlMovementScript>()->anglecheck = static_cast<int>(anglecheck);
    spark->destroyAfter(seconds);
}

void onFireFX::describe(Fields& fields) { fields.required("prespark", prespark); }

void onFireFX::onFirstFrame() {
    start(&onFireFX::onfireanim);
    destroyObjectAfter(1);
}

void onFireFX::onFrame() {
    if (!mytarget) return destroyObject();
    setPosition(mytarget->position());
}

Routine onFireFX::onfireanim() {
    while (mytarget) {
        // The sparks are not attached to the effect, so they stay where they were strewn and may
        // outlast it by up to a second.
        spawn(prespark, position() + Vec2{randomFloat(-1, 1), randomFloat(-1, 1)})->destroyAfter(1);
        co_await wait(tick);
    }
}

void destroyOnArrivalScript::describe(Fields& fields) {
    fields.required("movespeed", movespeed);
    fields.optional("accelspeed", accelspeed);
}

void destroyOnArrivalScript::onFirstFrame() { start(&destroyOnArrivalScript::movementco); }

Routine destroyOnArrivalScript::movementco() {
    constexpr int maxSteps = 30;
    constexpr float arrivalGap = 1e-4f;
    const Ref<Body> rb = get<Body>();
    for (int step = 1; mytarget; ++step) {
        const Vec2 goal = mytarget->position();
        // Steps 1 to 29 push the body, 30 and 31 hold it still, and from 32 on it is moved
        // directly. Stopping it first keeps leftover velocity from adding to those moves.
        if (step < maxSteps) {
            rb->addImpulse(normalized(goal - position()) * movespeed);
        } else if (step <= maxSteps + 1) {
            rb->setVelocity({0, 0});
        } else {
            setPosition(moveTowards(position(), goal, movespeed));
        }
        if (distance(position(), goal) < arrivalGap) break;
        // Grows during the pushes and the halt too: from 0.1 with 0.01 a tick, the first direct
        // move at step 32 covers 0.41.
        if (accelspeed > 0) movespeed += accelspeed;
        co_await wait(tick);
    }
    // Reached on arrival and also when the target disappears, so no mote is left behind.
    destroyObject();
}

void burstFXscript::onFirstFrame() { start(&burstFXscript::burstfx); }

Routine burstFXscript::burstfx() {
    // About twenty steps, one a tick.
    for (float size = 1; size < 5; size += 0.2f) {
        setScale(size);
        co_await wait(tick);
    }
    destroyObject();
}

}  // namespace game
