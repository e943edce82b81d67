// Moving, turning and squashing the head, and working the jaw.

#include "game/bosses/hydra/hydra.h"
#include "game/effects/bounce.h"

namespace game {

namespace {

constexpr int turnSteps = 20;

void turnHalfway(Ref<Object> part, float goal) { part->setLocalAngle(lerpAngle(part->localAngle(), goal, 0.5f)); }

Routine turn(Ref<Object> part, float goal) {
    for (int step = 0; step < turnSteps; ++step) {
        turnHalfway(part, goal);
        co_await wait(tick);
    }
    // Twenty halvings come close without quite arriving: 40 degrees off becomes 20, 10, 5 and so
    // on, so the goal is set outright.
    part->setLocalAngle(goal);
}

}  // namespace

void enemy_BOSS_Hydra::mouthAnimation(bool opening, float headangle, float jawangle) {
    // Both write the same angles as the routines started below, so the old ones have to go first.
    stop(&enemy_BOSS_Hydra::headAnim);
    stop(&enemy_BOSS_Hydra::jawAnim);
    if (opening) {
        start(&enemy_BOSS_Hydra::headAnim, headangle);
        start(&enemy_BOSS_Hydra::jawAnim, jawangle);
    } else {
        start(&enemy_BOSS_Hydra::resetHeadAndJaw);
    }
}

Routine enemy_BOSS_Hydra::headAnim(float coHeadAngle) {
    rotatingHead = true;
    co_await turn(myhead, coHeadAngle);
    rotatingHead = false;
}

Routine enemy_BOSS_Hydra::jawAnim(float coJawAngle) {
    rotatingJaw = true;
    const Ref<Object> jaw = myjaw->object();
    co_await turn(jaw, coJawAngle);
    rotatingJaw = false;
}

Routine enemy_BOSS_Hydra::resetHeadAndJaw() {
    // A fallen head keeps its mouth open; it can close once the state is GettingUp.
    if (mystate == HydraState::KnockedDown) co_return;
    rotatingHead = rotatingJaw = true;
    for (int step = 0; step < turnSteps; ++step) {
        turnHalfway(myhead, 0);
        turnHalfway(myjaw->object(), 0);
        co_await wait(tick);
    }
    myhead->setLocalAngle(0);
    myjaw->setLocalAngle(0);
    rotatingHead = rotatingJaw = false;
}

void enemy_BOSS_Hydra::turnHeadTowards(float localAngle) { turnHalfway(myhead, localAngle); }

void enemy_BOSS_Hydra::startMove(Vec2 goal) {
    coHeadMovePos = goal;
    start(&enemy_BOSS_Hydra::moveHead);
}

/// Eases off and in.
Routine enemy_BOSS_Hydra::moveHead() {
    if (mystate == HydraState::KnockedDown) co_return;
    movingHead = true;
    // Each step takes a growing share of what is left: from 10 units away, 2.5% leaves 9.75, then
    // 3.5% leaves about 9.41.
    for (float blend = 0.025f; !arriveIfClose(); blend += 0.01f) {
        myhead->setPosition(lerp(myhead->position(), coHeadMovePos, blend));
        co_await wait(tick);
    }
}

/// A jolt of about six steps.
Routine enemy_BOSS_Hydra::moveHeadNoSmooth() {
    constexpr float stride = 0.15f;
    if (mystate == HydraState::KnockedDown) co_return;
    movingHead = true;
    const Vec2 from = myhead->position();
    // Blending from the fixed start gives even steps: over 5 units each covers 0.75, and after six
    // about 0.5 is left, where arriveIfClose takes over.
    for (float blend = stride; !arriveIfClose(); blend += stride) {
        myhead->setPosition(lerp(from, coHeadMovePos, blend));
        co_await wait(tick);
    }
}

// Lowers movingHead, which both movers raise. If a mover is stopped midway the flag stays up until
// a later one arrives, so a wait on it needs a new move first.
bool enemy_BOSS_Hydra::arriveIfClose() {
    constexpr float closeEnough = 0.5f;
    if (distance(myhead->position(), coHeadMovePos) > closeEnough) return false;
    myhead->setPosition(coHeadMovePos);
    movingHead = false;
    return true;
}

void enemy_BOSS_Hydra::bounceSprite(Bounce bounceType, float bounceStrength) {
    myhead->get<bounceFXscript>()->bounceSprite(bounceType, bounceStrength);
}

// Polls flags that routines lower when they finish; alsoBusy may be null, and otherwise both have
// to be down at the same check.
Routine enemy_BOSS_Hydra::waitWhile(const bool* busy, const bool* alsoBusy) const {
    while (*busy || (alsoBusy && *alsoBusy)) co_await wait(pollSeconds);
}

}  // namespace game
