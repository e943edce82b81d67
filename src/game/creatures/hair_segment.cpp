/*
 * Turns a segment of hair or tail so that its up axis swings towards a target direction. Normally
 * physicsRotation() follows the body's velocity and eases back to the rest angle when it stands
 * still. The setAnimation() calls replace that target, either with an offset that specTargetCo()
 * tracks itself or with a fixed point that physicsRotation() turns to. wavefactor() runs alongside
 * and sways the target up and down.
 */
#include "game/creatures/hair_segment.h"

namespace game {

REGISTER_COMPONENT(visualAddonsScript);

namespace {

constexpr int waveHeightFactor = 5;
constexpr float followRate = 20;  ///< per second, times `baseLerpValue`
constexpr float restRate = 0.1f;  ///< per step, times `baseLerpValue`

}  // namespace

void visualAddonsScript::describe(Fields& fields) {
    fields.required("baseLerpValue", baseLerpValue);
    OPTIONAL_FIELDS(fields, waveFX, useRotLimits, minRot, maxRot);
    // std::clamp() needs its limits in this order.
    fields.check(minRot <= maxRot, "minRot must not be above maxRot");
}

void visualAddonsScript::onCreate() {
    rb = getInParents<Body>();
    attachSpotTransform = object();
}

void visualAddonsScript::onFirstFrame() {
    prevrot = angle();
    // The rest angle is stored as if facing right and mirrored again on use: 30 while facing left
    // is kept as -30, which gives 30 on the left and -30 on the right.
    ogpos = prevrot * facing();
    start(&visualAddonsScript::physicsRotation);
    if (waveFX == 0) return;
    waveFX *= waveHeightFactor;
    start(&visualAddonsScript::wavefactor);
}

float visualAddonsScript::facing() const { return rb ? sign(rb->scale().x) : 1; }

void visualAddonsScript::setAnimation(bool isit, Vec2 offset, HairAnimation animtype) {
    stop(&visualAddonsScript::specTargetCo);
    // Setting stoprotation makes physicsRotation() stand aside, so that only specTargetCo() turns
    // the segment.
    specialAnimation = stoprotation = isit;
    if (animtype == HairAnimation::Wave) {
        yfactor = static_cast<float>(waveFX);
        offset.y += yfactor;
    } else {
        animSpeedFactor = 2;
    }
    if (isit) {
        start(&visualAddonsScript::specTargetCo, offset);
    } else {
        animSpeedFactor = 1;
    }
}

void visualAddonsScript::setAnimation(bool activating, Vec2 point) {
    specialAnimation = activating;
    if (!activating) return;
    // Here physicsRotation() does the turning, so it must be let go and specTargetCo() stopped.
    // The target is worked out once and does not follow later movement.
    stoprotation = false;
    stop(&visualAddonsScript::specTargetCo);
    target = attachSpotTransform->position() - point;
}

Routine visualAddonsScript::physicsRotation() {
    co_await wait(0.1f);
    for (;;) {
        if (!rb) rb = getInParents<Body>();
        if (!stoprotation) {
            if (specialAnimation || (rb && rb->velocity() != Vec2{0, 0})) {
                rotateTowardsTarget();
            } else {
                setAngle(lerpAngle(angle(), ogpos * facing(), baseLerpValue * restRate));
            }
        }
        co_await wait(tick);
    }
}

Routine visualAddonsScript::specTargetCo(Vec2 offset) {
    for (;;) {
        if (useYoffsetinAnim) {
            target = -Vec2{offset.x, offset.y + yfactor};
        } else {
            const Ref<Object> spot = attachSpotTransform;
            target = spot->position() - spot->toWorld(spot->localPosition() + offset);
        }
        rotateTowardsTarget();
        co_await wait(tick);
    }
}

void visualAddonsScript::rotateTowardsTarget() {
    if (!specialAnimation && rb) target = rb->velocity() + Vec2{0, yfactor};
    // The turn starts from prevrot, the world angle after the last turn, so the segment lags
    // behind when its parent rotates. The 90 degrees convert a direction into the angle of an
    // object whose up axis points along it.
    setAngle(lerpAngle(prevrot, angleOf(target) - 90, deltaTime() * baseLerpValue * animSpeedFactor * followRate));
    if (useRotLimits) setLocalAngle(std::clamp(signedAngle(localAngle()), minRot, maxRot));
    // Read back after the clamp, so that the next turn starts from the limit and not beyond it.
    prevrot = angle();
}

/// A triangle wave that turns round once it has reached or passed its limit.
Routine visualAddonsScript::wavefactor() {
    useYoffsetinAnim = true;
    // A waveFX of 3 has become 15 by now, so the step is 5: the wave first overshoots to 20, then
    // swings between -15 and 15. The earlier factor of 5 also keeps the step from rounding down to
    // 0 for small values.
    const int changefactor = std::abs(waveFX) / 3;
    auto limit = static_cast<float>(waveFX);
    yfactor = limit;
    for (;;) {
        yfactor += sign(limit) * static_cast<float>(changefactor);
        if (yfactor * sign(limit) >= std::abs(limit)) limit = -limit;
        co_await wait(tick);
    }
}

}  // namespace game
