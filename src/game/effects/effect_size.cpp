/*
 * Changes an object's scale over time or at random. planGrowth turns the many size fields into one
 * target and one step per axis, and growanddestroy walks from ogScale to that target in the order
 * XorYfirst asks for. It then raises reachedTargetScale, the flag that removeConstraintsAtMaxScale
 * polls before it frees the body. The remaining effects work on the scale independently of that
 * plan.
 */
#include "game/effects/effect.h"

namespace game {

namespace {
constexpr int widthAxis = 0;
constexpr int heightAxis = 1;
}  // namespace

void effectsScript::describeSize(Fields& fields) {
    OPTIONAL_FIELDS(fields, growthDelay, growSmallerInstead, maxsize, maxsizeDiff, relativeMaxSize, sizescaleDiff,
                    stepsneeded, stepsneededDiff, XorYfirst, diffValuesforXY, randomSizeXRange, randomSizeYRange,
                    subBlackFade, bubbleFXsizeDiff, bubbleFXspeed, bubbleOnceOnly);
}

effectsScript::Growth effectsScript::planGrowth() const {
    // The separate maxsizeDiff applies only while maxsize is 0 or below; a positive maxsize
    // overrides it on both axes.
    Vec2 target = diffValuesforXY && maxsize <= 0 ? maxsizeDiff : Vec2(static_cast<float>(maxsize));
    if (relativeMaxSize) target *= ogScale;
    // A step count takes precedence over a given step size. With ogScale 2, a relative maxsize of
    // 3 and 10 steps, the target is 6 and the step 0.4; a target below ogScale gives a negative
    // step by itself.
    if (stepsneeded > 0) return {target, (target - ogScale) / static_cast<float>(stepsneeded)};
    if (diffValuesforXY && stepsneededDiff) return {target, (target - ogScale) / *stepsneededDiff};
    if (diffValuesforXY && sizescaleDiff) return {target, *sizescaleDiff};
    return {target, Vec2(sizescale)};
}

Routine effectsScript::growanddestroy() {
    const Growth growth = planGrowth();
    if (growthDelay > 0) co_await pause(growthDelay);

    if (XorYfirst == AxisOrder::WidthFirst) {
        co_await growAxis(widthAxis, growth);
        co_await growAxis(heightAxis, growth);
    } else if (XorYfirst == AxisOrder::HeightFirst) {
        co_await growAxis(heightAxis, growth);
        co_await growAxis(widthAxis, growth);
    } else if (XorYfirst == AxisOrder::Together && diffValuesforXY) {
        // Taken before the first setScale, so the original proportions last through the growth.
        // Only the x target decides when to stop, and a width of 0 falls back to equal sides.
        const float ratio = scale().x != 0 ? scale().y / scale().x : 1;
        for (float size = ogScale.x; isShortOf(size, growth.target.x); size += growth.step.x) {
            setScale({size, size * ratio});
            co_await pause(delayBetweenParticles);
        }
    } else if (XorYfirst == AxisOrder::Together) {
        for (float size = ogScale.x; isShortOf(size, growth.target.x) || size == growth.target.x;
             size += growth.step.x) {
            setScale(size);
            co_await pause(delayBetweenParticles);
        }
        // Fractional steps may miss the target, so the final size is set outright.
        setScale(growth.target.x);
    }

    reachedTargetScale = true;
    if (!dontdestroy) destroyObject();
}

Routine effectsScript::growAxis(int axis, Growth growth) {
    for (float size = ogScale[axis]; isShortOf(size, growth.target[axis]); size += growth.step[axis]) {
        // The scale is read anew at each step so that only one axis changes and the other keeps
        // what an earlier growAxis call gave it.
        Vec2 next = scale();
        next[axis] = size;
        setScale(next);
        co_await pause(delayBetweenParticles);
    }
}

Routine effectsScript::bubblefx() {
    if (bubbleFXsizeDiff == 0) bubbleFXsizeDiff = 0.1f;
    const float reach = bubbleFXsizeDiff;
    // At speed 0 a reach of 0.1 gives a step of 0.02, or five steps from rest to the extreme;
    // speed 1 doubles the step. bubbleFXspeed must stay above -1 for the loops to advance.
    const float step = reach / 5 * (bubbleFXspeed + 1);
    // One axis gains what the other loses: widen(0.1) turns a resting scale of (1, 1) into (1.1,
    // 0.9).
    const auto widen = [this, rest = ogScale](float by) { setScale(rest * Vec2{1 + by, 1 - by}); };

    // Leads from rest to the narrowest shape, where the repeating part begins, so that the first
    // round does not jump.
    for (float t = 0; t < reach; t += step) {
        widen(-t);
        co_await pause(tick);
    }
    while (true) {
        for (float t = 0; t < 2 * reach; t += step) {
            widen(t - reach);
            co_await pause(tick);
        }
        for (float t = 0; t < 2 * reach; t += step) {
            widen(reach - t);
            co_await pause(tick);
        }
        if (bubbleOnceOnly) break;
        co_await nextFrame();
    }
    // Reached only with bubbleOnceOnly: one more stroke from narrowest to widest, after which the
    // resting scale is restored.
    for (float t = 2 * reach; t > 0; t -= step) {
        widen(reach - t);
        co_await pause(tick);
    }
    widen(0);
}

Routine effectsScript::bossanim() {
    if (!subBlackFade) co_return;
    const Vec2 target{subBlackFade->scale().x, 0.4f};
    for (float factor = 0.3f; factor < 1 && subBlackFade; factor += 0.02f) {
        // The blend starts from the current scale, so progress compounds: a height of 1 becomes
        // 0.82 and then about 0.69 on its way to 0.4.
        subBlackFade->setScale(lerp(subBlackFade->scale(), target, factor));
        co_await wait(tick);
    }
}

Routine effectsScript::realTimeGrow() {
    constexpr int steps = 20;
    const List<Ref<Sprite>> sprites = getAllInChildren<Sprite>();
    for (int step = 0; step < steps; ++step) {
        // It lingers in the middle half, while it is easiest to read.
        const float growth = step >= steps / 4 && step < steps * 3 / 4 ? 0.04f : 0.2f;
        setScale(scale() * (1 + growth));
        object()->translate({0, growth});
        for (const Ref<Sprite>& sprite : sprites)
            if (sprite) sprite->color.a += step < steps / 2 ? 0.1f : -0.1f;
        co_await waitReal(sizescale);
    }
    destroyObject();
}

Routine effectsScript::removeConstraintsAtMaxScale() {
    while (!reachedTargetScale) co_await wait(tick);
    if (const Ref<Body> body = get<Body>()) body->unfreeze();
}

void effectsScript::setRandomSize() {
    const Vec2 size{randomFloat(randomSizeXRange[0], randomSizeXRange[1]),
                    randomFloat(randomSizeYRange[0], randomSizeYRange[1])};
    // With relativeMaxSize the random size multiplies the current scale, so repeated calls
    // accumulate.
    setScale(relativeMaxSize ? scale() * size : size);
}

}  // namespace game
