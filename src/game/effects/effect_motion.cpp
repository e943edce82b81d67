/*
 * Moves, sways and turns an object, or pushes its body. Most of the coroutines run a step per
 * tick, some without end and some until their body is gone, while the plain methods act once.
 * rotShakeCo hands each stroke of its sway to sweep, which carries the running angle from one
 * stroke to the next through a pointer. rotTowardsDest and rotReset both turn by a fraction of the
 * remaining angle through easeAngle.
 */
#include "game/effects/effect.h"

namespace game {

namespace {
/// Blends two rotations as half-angle vectors, so a wide turn starts more gently than `lerpAngle` would have it.
float easeAngle(float from, float to, float factor) {
    // Halving the turn keeps the two vectors within 90 degrees of each other, so their blend
    // cannot collapse to zero even for a half turn. From 0 to 180 with factor 0.2 the blend is
    // (0.8, 0.2), about 14 degrees, which doubles to 28 where a linear blend gives 36.
    const Vec2 half = lerp(Vec2{1, 0}, directionAt(signedAngle(to - from) / 2), factor);
    return from + 2 * angleOf(half);
}
}  // namespace

void effectsScript::describeMotion(Fields& fields) {
    OPTIONAL_FIELDS(fields, movementX, movementY, movementDelay, moveOvalPattern, flipWithDirection, initialDelay,
                    useParentInitialDelay, usePosBasedInitialDelay, rotsteps, baseFrames, minRotAngle, maxRotAngle,
                    reverseTempo, rbToUse, forceToAdd, forceMin, forceMax, targetAngle);
    // rotShakeCo divides by baseFrames to get its step.
    fields.check(baseFrames > 0, "baseFrames must be above 0");
}

Routine effectsScript::movementfx() {
    float direction = 1;
    float previousX = position().x;
    int phase = 0;
    co_await wait(movementDelay);
    while (true) {
        if (!pausedEffects && moveOvalPattern) {
            // The phase turns the step's direction, not the position, so the steps add up to a
            // closed oval. sizescale is cut to whole degrees: 4 closes it in 90 ticks, while
            // anything below 1 leaves the phase at 0 and the motion straight.
            object()->translate(Vec2{movementX, movementY} * directionAt(static_cast<float>(phase)));
            phase = (phase + static_cast<int>(sizescale)) % 360;
            // The product is negative only when the last step went against the facing direction,
            // so standing still does not flip the object.
            if (flipWithDirection && (position().x - previousX) * direction < 0) {
                direction = -direction;
                object()->mirror();
            }
            previousX = position().x;
        } else if (!pausedEffects) {
            // The step is turned by the object's own angle, so movementX and movementY are read in
            // its frame.
            object()->translate(rotated({movementX, movementY}, angle()));
        }
        co_await wait(tick);
    }
}

Routine effectsScript::rotShakeCo() {
    setLocalAngle(initRot);
    const float range = std::abs(maxRotAngle) + std::abs(minRotAngle);
    // With limits of 20 and -20 and baseFrames 10, the first swing moves 4 degrees a tick and the
    // second 2. The width halves as well, so later swings are both smaller and slower.
    const auto stepAt = [this, range](int slowness) { return range / static_cast<float>(baseFrames * slowness); };
    float current = localAngle();
    // A row of things then sways as a wave from left to right.
    if (usePosBasedInitialDelay) initialDelay = position().x / 10 + 5;
    co_await wait(initialDelay);

    while (true) {
        float width = 1;
        for (int swing = 1; swing <= rotsteps; ++swing, width /= 2) {
            const float upper = initRot + maxRotAngle * width;
            const float lower = initRot + minRotAngle * width;
            const float step = reverseTempo ? -stepAt(swing) : stepAt(swing);
            co_await sweep(&current, reverseTempo ? lower : upper, step);
            co_await sweep(&current, reverseTempo ? upper : lower, -step);
        }
        // The last stroke ended on the lower side, or on the upper with reverseTempo, so the way
        // back to rest needs the sign chosen here. Since sweep stops short, the exact rest angle
        // is set afterwards.
        const float lastStep = stepAt(2 * rotsteps + 1);
        co_await sweep(&current, initRot, reverseTempo ? -lastStep : lastStep);
        setLocalAngle(initRot);
        if (!loopparticles) co_return;
        co_await wait(looptimeparticles);
    }
}

/// Leaves `current` at the last angle shown, which is short of the limit.
Routine effectsScript::sweep(float* current, float limit, float step) {
    // Multiplying by step makes one test serve both directions; a step of 0 or one pointing away
    // from the limit ends the loop at once. From 0 to 20 by 8 it shows 0, 8 and 16, and the next
    // stroke begins at 16.
    for (float next = *current; (limit - next) * step > 0; next += step) {
        *current = next;
        setLocalAngle(next);
        co_await wait(tick);
    }
}

Routine effectsScript::rotTowardsDest() {
    const Ref<Body> body = rbToUse ? rbToUse : get<Body>();
    while (body) {
        const Vec2 velocity = body->velocity();
        // Angle 0 points up, hence the 90 degrees: a velocity of (0, 5) gives heading 0. A body at
        // rest has no direction and is eased upright.
        const float heading = velocity == Vec2{0, 0} ? 0 : angleOf(velocity) - 90;
        setAngle(easeAngle(angle(), heading, 0.2f));
        co_await wait(tick);
    }
}

Routine effectsScript::rotateTowardsCurrentPos() {
    constexpr float leastTravel = 0.2f;
    for (Vec2 previous = position();;) {
        // The previous position moves on only after a turn, so slow travel adds up until it gives
        // a steady direction, and tiny shifts do not make the object twitch.
        if (distance(previous, position()) > leastTravel) {
            object()->setUp(position() - previous);
            previous = position();
        }
        co_await wait(tick);
    }
}

Routine effectsScript::getToRotation() {
    const float startAngle = angle();
    const auto target = static_cast<float>(targetAngle);
    float turned = 0;
    for (bool reached = false; !reached;) {
        object()->rotate(sizescale);
        turned += sizescale;
        // The turn is summed separately because the object's angle can wrap. The sign of sizescale
        // must match that of targetAngle, and a targetAngle of 0 is never reached. Steps of 7
        // towards 90 arrive at 91, which the line below sets back to exactly 90 from the start.
        reached = (target < 0 && turned <= target) || (target > 0 && turned >= target);
        if (reached) setAngle(startAngle + target);
        co_await wait(tick);
    }
    if (!dontdestroy) destroyObject();
}

Routine effectsScript::rotReset() {
    // Easing alone never quite arrives, and the next tilt would then not get its second of grace.
    constexpr float uprightDegrees = 0.01f;
    while (true) {
        if (angle() != 0) co_await wait(1);
        while (angle() != 0) {
            const float eased = easeAngle(angle(), 0, 0.15f);
            // signedAngle lets an angle just below 360 count as nearly upright: 359.995 is only
            // 0.005 away from 0.
            setAngle(std::abs(signedAngle(eased)) < uprightDegrees ? 0 : eased);
            co_await wait(0.015f);
        }
        co_await wait(tick);
    }
}

Routine effectsScript::keepAfloat() {
    const float level = position().y;
    for (const Ref<Body> body = get<Body>(); body;) {
        if (position().y < level) body->addImpulse({0, forceToAdd});
        co_await wait(tick);
    }
}

Routine effectsScript::checkParentDeathForGravity() {
    // Only the parent held at the start counts; attaching the object elsewhere does not end the
    // wait. Without a parent, gravity is switched on immediately.
    for (const Ref<Object> holder = parent(); holder;) co_await wait(0.1f);
    if (const Ref<Body> body = get<Body>()) body->gravityScale = 1;
}

void effectsScript::mirrorWhenLeftward() {
    if (const Ref<Body> body = get<Body>(); body && body->velocity().x < 0) object()->mirror();
}

void effectsScript::addRandomImpulse() {
    if (const Ref<Body> body = getInParents<Body>())
        body->addImpulse({randomFloat(forceMin.x, forceMax.x), randomFloat(forceMin.y, forceMax.y)});
}

void effectsScript::addTorqueToRB() {
    // The sign follows the side to which the object leans, so a positive maxRotAngle turns it
    // further from upright rather than back.
    if (const Ref<Body> body = get<Body>()) body->addTorque(angle() <= 180 ? maxRotAngle : -maxRotAngle);
}

}  // namespace game
