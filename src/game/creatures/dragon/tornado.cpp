/*
 * Animates tornadoes with coroutines started on the first frame: the root swells and times its own
 * removal, the sprites inside spin without end, and the fire tornado grows, lingers and goes.
 */
#include "game/creatures/dragon/tornado.h"

namespace game {

REGISTER_COMPONENT(tornadoParentScript);
REGISTER_COMPONENT(tornadoScript);
REGISTER_COMPONENT(fireTornadoScript);

namespace {

constexpr float tornadoSeconds = 4;
constexpr float whirlPerStep = 10;  ///< degrees

}  // namespace

void tornadoParentScript::describe(Fields& fields) { fields.optional("raceTornado", raceTornado); }

void tornadoParentScript::onFirstFrame() {
    if (!raceTornado) destroyObjectAfter(tornadoSeconds);
    start(&tornadoParentScript::sizeup);
}

Routine tornadoParentScript::sizeup() {
    const float initscale = scale().y;
    // The step is a twentieth of the starting scale, so a tornado of scale 1 grows by 0.05 a tick
    // and doubles in about 20 ticks. A starting scale of 0 skips the loop.
    for (float size = initscale; size < 2 * initscale; size += initscale / 20) {
        setScale(size);
        co_await wait(tick);
    }
}

void tornadoScript::onFirstFrame() {
    object()->rotate(180 * scale().x);  // so that whirls of different sizes are out of step
    start(&tornadoScript::torrot);
}

Routine tornadoScript::torrot() {
    for (;;) {
        object()->rotate(whirlPerStep);
        co_await wait(tick);
    }
}

void fireTornadoScript::onFirstFrame() { start(&fireTornadoScript::tornadoSize); }

Routine fireTornadoScript::tornadoSize() {
    const Vec2 from = scale();
    // Each step blends from the unchanged starting scale, so growth is even: from scale 1, halfway
    // is 2.5.
    for (float grown = 0.05f; grown < 1; grown += 0.05f) {
        setScale(lerp(from, Vec2{4, 4}, grown));
        co_await wait(tick);
    }
    co_await wait(1);
    destroyObjectAfter(5);
}

}  // namespace game
