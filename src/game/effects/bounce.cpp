/*
 * Squashes and stretches an object by taking its scale through a list of phases, four steps to
 * each, with width and height changed by opposite fractions. bounceSprite first puts the object
 * back to its resting scale and then restarts the one routine, so a new bounce does not build on a
 * half-finished one. The resting scale is read at creation, and again before each bounce if
 * resetOgScaleOnActivation is set.
 */
#include "game/effects/bounce.h"

namespace game {

REGISTER_COMPONENT(bounceFXscript);

namespace {
enum class Phase { Wide, Tall, Back };

List<Phase> phasesOf(Bounce type) {
    switch (type) {
        case Bounce::Rest: return {Phase::Back};
        case Bounce::Wide: return {Phase::Wide, Phase::Back};
        case Bounce::Tall: return {Phase::Tall, Phase::Back};
        case Bounce::WideThenTall: return {Phase::Wide, Phase::Tall, Phase::Back};
        case Bounce::TallThenWide: return {Phase::Tall, Phase::Wide, Phase::Back};
        case Bounce::EndlessWide: return {Phase::Wide, Phase::Tall};
        case Bounce::EndlessTall: return {Phase::Tall, Phase::Wide};
    }
    return {Phase::Wide, Phase::Wide, Phase::Wide};
}
}  // namespace

void bounceFXscript::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, bounceTarget, specificBounceStrength, resetOgScaleOnActivation, realTime);
}

void bounceFXscript::onCreate() { resetOgScale(); }

void bounceFXscript::resetOgScale() { ogScale = target()->scale(); }

void bounceFXscript::bounceSprite(Bounce bounceType, float newbounceStrength) {
    if (resetOgScaleOnActivation) resetOgScale();
    // A negative product means the object was mirrored since the resting scale was stored, say
    // from 1 to -1. The stored width is flipped too, or restoring it would turn the object back
    // round.
    const bool hasTurnedRound = target()->scale().x * ogScale.x < 0;
    if (hasTurnedRound) ogScale.x = -ogScale.x;
    target()->setScale(ogScale);
    restart(&bounceFXscript::spriteBounceCo, bounceType,
            newbounceStrength != 0 ? newbounceStrength : specificBounceStrength);
}

Routine bounceFXscript::spriteBounceCo(Bounce type, float strength) {
    constexpr float stepsInPhase = 4;
    const bool isEndless = type == Bounce::EndlessWide || type == Bounce::EndlessTall;
    const List<Phase> phases = phasesOf(type);
    const Vec2 from = ogScale;
    Vec2 goal = ogScale;
    while (true) {
        for (const Phase phase : phases) {
            const float widening = phase == Phase::Wide ? strength : -strength;
            // Each goal builds on the one before. With a strength of 0.2, Tall aims at (0.8, 1.2);
            // the strength is then halved to 0.1, and a following Wide aims at (0.88, 1.08).
            goal = phase == Phase::Back ? ogScale : goal * Vec2{1 + widening, 1 - widening};
            for (float step = 1; step <= stepsInPhase; ++step) {
                target()->setScale(lerp(from, goal, step / stepsInPhase));
                const Wait pause = realTime ? waitReal(tick) : wait(tick);
                co_await pause;
            }
            if (!isEndless) strength /= 2;
        }
        if (!isEndless) break;
    }
    target()->setScale(ogScale);
}

}  // namespace game
