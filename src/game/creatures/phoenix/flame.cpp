/*
 * Runs a flame as a set of timed routines from launch to removal. settarget() has to come before
 * the first frame, which decides there whether fadeSize() runs. Touching ground, or the end of
 * growth for a flame without the enemy tag, leads to stopVelocityCo(), which halts the flame, lets
 * it linger, shrinks it and destroys it. A five-second limit removes a flame that hasn't finished
 * by then.
 */
#include "game/creatures/phoenix/flame.h"

#include "game/effects/effect.h"
#include "game/match/follow_target.h"
#include "game/player/hitbox.h"

namespace game {

REGISTER_COMPONENT(phoenixFireScript);

namespace {

constexpr float longestLife = 5;
constexpr int growthSteps = 10;
constexpr int firstKnockbackStep = 6;
constexpr float startSize = 0.2f;
constexpr float lingerPerLevel = 0.3f;

}  // namespace

void phoenixFireScript::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, myspark, prerays);
    // One of the two is enough; with both set, startDripping() uses prerays.
    fields.check(myspark || prerays, "needs myspark or prerays");
}

void phoenixFireScript::settarget(bool isult, int poweruplvl) {
    ultflame = isult;
    plvl = poweruplvl;
}

void phoenixFireScript::onFirstFrame() {
    if (!ultflame) start(&phoenixFireScript::fadeSize, scale());
    start(&phoenixFireScript::startDripping);
    destroyObjectAfter(longestLife);
}

void phoenixFireScript::onTriggerBegin(const Contact& contact) {
    // A boss's flames pass over its own body.
    const bool bothEnemies = object()->hasTag(Tag::enemy) && contact.object->hasTag(Tag::enemy);
    if (contact.object->layer() == Layer::Ground && !bothEnemies) start(&phoenixFireScript::stopVelocityCo);
}

Routine phoenixFireScript::fadeSize(Vec2 fullScale) {
    for (int step = 0; step < growthSteps; ++step) {
        // The size goes from 0.2 of the full scale at step 0 through 0.6 at step 5 to 0.92 at step
        // 9. Knockback comes on at step 6.
        setScale(fullScale * lerp(startSize, 1, static_cast<float>(step) / growthSteps));
        if (step >= firstKnockbackStep) get<PPROJscript>()->setkb(true);
        co_await wait(0.1f);
    }
    if (!object()->hasTag(Tag::enemy)) start(&phoenixFireScript::stopVelocityCo);
}

Routine phoenixFireScript::startDripping() {
    for (;;) {
        if (prerays) {
            spawn<followTargetScript>(prerays, position(), static_cast<float>(randomInt(0, 360)))->settarget(object());
        } else {
            spawnSpark(object(), myspark, position() + Vec2{0, 0.5f}, 0.3f);
        }
        co_await wait(randomFloat(0.1f, 0.3f));
    }
}

Routine phoenixFireScript::stopVelocityCo() {
    co_await endOfFrame();
    // Several contacts may start this routine. The flag is tested and set with no wait in between,
    // so one call gets through.
    if (stopmoving) co_return;
    stopmoving = true;
    get<Body>()->setVelocity({0, 0});
    if (const Ref<effectsScript> effect = get<effectsScript>()) effect->StopEffects();
    start(&phoenixFireScript::rotateBackToNormal);
    // Level 1 lingers for 0.6 seconds.
    co_await wait(static_cast<float>(plvl + 1) * lingerPerLevel);

    // A flame stopped early may still be growing, and fadeSize() would overwrite the shrinking
    // scale.
    stop(&phoenixFireScript::fadeSize);
    const Vec2 from = scale();
    for (float gone = 0.2f; gone < 1; gone += 0.1f) {
        setScale(from * (1 - gone));
        co_await wait(tick);
    }
    destroyObject();
}

/// In flight its tongues trail behind it; at rest they point up.
Routine phoenixFireScript::rotateBackToNormal() {
    for (float blend = 0.1f; blend < 1; blend += 0.005f) {
        setAngle(lerpAngle(angle(), 180, blend));
        co_await wait(tick);
    }
}

}  // namespace game
