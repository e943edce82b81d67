// What the heads breathe and spit.

#include "game/bosses/hydra/hydra.h"
#include "game/creatures/phoenix/flame.h"

namespace game {

namespace {

constexpr int longBreathSteps = 90;
constexpr int stepsPerBreathSound = 5;
constexpr float projectileSeconds = 5;

}  // namespace

// Needs a currentTarget. It stores targetAngle even when the answer is false, and then the caller
// has to look for another target. The lower limit is fixed at 90 degrees below straight ahead;
// only the upper one varies.
bool enemy_BOSS_Hydra::aim(float widest) {
    targetAngle = wrapAngle(angleOf(currentTarget->position() - breathSpot->position()));
    const float elevation = signedAngle(actualAngle());
    if (elevation >= -90 && elevation <= widest) return true;
    logDebug("angle too big : {} searching for other player", actualAngle());
    return false;
}

/// Finds a target and opens the mouth at it. A breath that is aimed goes on even if the target is then lost.
Routine enemy_BOSS_Hydra::takeAim(Criteria first) {
    currentTarget = searchForPlayersInFront(first);
    while (currentTarget && !aim()) {
        currentTarget = searchForPlayersInFront(Criteria::LowestInFront);
        // The search can return the same fighter again, so each round gives up a frame instead of
        // spinning on the spot.
        co_await nextFrame();
    }
    hasAimed = static_cast<bool>(currentTarget);
    if (!hasAimed) co_return;
    logDebug("actual angle is {}", actualAngle());
    mouthAnimation(true, actualAngle() + gapeTilt, gapeJaw);
    co_await waitWhile(&movingHead, &rotatingHead);
}

Ref<Object> enemy_BOSS_Hydra::spit(Template projectile, float direction, float impulse, float turnedBy) {
    const Ref<Object> made = spawn(projectile, breathSpot->position(), turnedBy);
    made->get<Body>()->addImpulse(directionAt(direction) * impulse);
    made->destroyAfter(projectileSeconds);
    return made;
}

Routine enemy_BOSS_Hydra::endBreath() {
    bounceSprite(Bounce::Rest);
    closeMouth();
    co_await waitWhile(&rotatingHead);
}

void enemy_BOSS_Hydra::roarWave(int angleOffset) {
    // Seventeen waves. With an angleOffset of 0 they fly at -40 to 40 degrees when mydirection is
    // 1, and at 140 to 220 when it is -1, which is the same fan mirrored.
    for (int spread = -130; spread <= -50; spread += 5) {
        const auto turnedBy = static_cast<float>(angleOffset + spread * mydirection);
        spit(soundWaveProj, turnedBy + 90, 10, turnedBy);
    }
}

/// Seven shots that follow the lowest fighter.
Routine enemy_BOSS_Hydra::fireballs() {
    constexpr int steps = 120;
    constexpr int stepsPerShot = 15;
    mystate = HydraState::Fireballs;
    co_await takeAim(Criteria::LowestInFront);
    // Counting from 1 to 119 puts the shots at steps 15, 30 and so on up to 105. If takeAim()
    // found nobody, the loop breaks after one tick and the mouth is still closed below.
    for (int step = 1; step < steps; ++step) {
        co_await wait(tick);
        if (currentTarget && !aim()) currentTarget = searchForPlayersInFront(Criteria::LowestInFront);
        if (!currentTarget) break;
        if (step % stepsPerShot == 0) {
            asource->playOnce(sfxFireball);
            bounceSprite(Bounce::Tall, 0.2f);
            spit(fireproj, targetAngle, 10, targetAngle - 90);
        }
        turnHeadTowards(actualAngle() + gapeTilt);
    }
    closeMouth();
    co_await waitWhile(&rotatingHead, &rotatingJaw);
    mystate = HydraState::Ready;
}

// Calls sweepStep once a tick; it may spit along the present targetAngle, and returns the degrees
// to turn by. Aim and head turn by the same amount, which keeps the mouth in line with the stream.
// Without a target it goes straight to closing the mouth.
Routine enemy_BOSS_Hydra::sweepingBreath(HydraState state, Criteria first, int steps, SweepStep sweepStep) {
    mystate = state;
    co_await takeAim(first);
    if (hasAimed) {
        bounceSprite(Bounce::EndlessWide, 0.1f);
        for (int step = 0; step < steps; ++step) {
            const float angleChange = sweepStep(step);
            targetAngle += angleChange;
            sweepHead(angleChange);
            co_await wait(tick);
        }
    }
    co_await endBreath();
    mystate = HydraState::Ready;
}

/// A stream that sweeps 30 degrees up from the aim, then down to as far below it.
Routine enemy_BOSS_Hydra::flameBreath() {
    constexpr int risingSteps = 30;
    constexpr int flamePowerLevel = 10;
    float breathForce = 7;
    const SweepStep flame = [&](int step) {
        if (step % stepsPerBreathSound == 0) asource->playOnce(sfxFirebreath);
        spit(flameBreathProj, targetAngle, breathForce)->get<phoenixFireScript>()->settarget(false, flamePowerLevel);
        breathForce += 0.1f;
        // Upwards means a growing angle when facing right and a shrinking one when facing left, so
        // facing() supplies the sign.
        return step < risingSteps ? facing() : -facing();
    };
    // The lambda refers to breathForce in this routine, so the sweep has to be awaited here rather
    // than started on its own.
    co_await sweepingBreath(HydraState::FlameBreath, Criteria::LowestInFront, longBreathSteps, flame);
}

/// Unaimed: from mid-height it sweeps the whole side, from 30 degrees above its facing downwards.
Routine enemy_BOSS_Hydra::iceBreath() {
    mystate = HydraState::IceBreath;
    startMove({myhead->position().x, 0});
    co_await waitWhile(&movingHead);
    asource->playOnce(sfxWind);
    mouthAnimation(true, 2 * gapeTilt, gapeJaw);
    co_await waitWhile(&rotatingHead);

    bounceSprite(Bounce::EndlessWide, 0.1f);
    // With facing 1 the stream starts at 30 degrees and is down to -59 at the last shard; with -1
    // it goes from 150 to 239. Over the same steps the force falls from 20 to 11.1.
    float breathAngle = 90 - 60 * facing();
    float breathForce = 20;
    const auto scattered = [&] { return directionAt(breathAngle + static_cast<float>(randomInt(-5, 5))); };
    for (int step = 0; step < longBreathSteps; ++step, breathForce -= 0.1f) {
        if (step % stepsPerBreathSound == 0) asource->playOnce(sfxIcebreath);
        const Ref<Object> shard = spit(iceproj, angleOf({scattered().x, scattered().y}), breathForce);
        shard->setScale(shard->scale() * randomFloat(0.5f, 1.25f));
        breathAngle -= facing();
        sweepHead(-facing());
        co_await wait(tick);
    }
    co_await endBreath();

    // The action counts as over once the head is within 1 unit of its height. enemyBehavior()
    // holds back the bob until movingHead clears, so the rest of the move is not disturbed.
    startMove(initPosition);
    while (std::abs(myhead->position().y - initPosition.y) > 1) co_await wait(pollSeconds);
    mystate = HydraState::ActionOver;
}

/// Five along one line, each thrown further than the last.
Routine enemy_BOSS_Hydra::tornadoBreath() {
    mystate = HydraState::TornadoBreath;
    co_await takeAim(Criteria::LowestInFront);
    if (hasAimed) {
        // This is a point 5 units out, not a direction. Each shot is aimed at it anew from
        // wherever the mouth then is, so the line holds even if the mouth shifts between shots.
        const Vec2 tornadoDir = breathSpot->position() + 5.f * directionAt(targetAngle);
        for (float breathForce = 25; breathForce <= 65; breathForce += 10) {
            bounceSprite(Bounce::WideThenTall, 0.2f);
            asource->playOnce(sfxTornadoBreath);
            spit(purpleTornado, angleOf(tornadoDir - breathSpot->position()), breathForce, targetAngle - 90);
            co_await wait(0.15f);
        }
    }
    closeMouth();
    co_await waitWhile(&rotatingHead);
    mystate = HydraState::Ready;
}

/// Six slow balls, fanning downwards from the nearest fighter.
Routine enemy_BOSS_Hydra::purpleLavaBreath() {
    constexpr int steps = 30;
    constexpr int stepsPerBall = 5;
    const SweepStep lava = [this](int step) {
        // Balls leave at steps 0, 5 and so on up to 25 while the sweep goes on at a degree a step,
        // so they lie 5 degrees apart and the last flies 25 degrees below the aim.
        if (step % stepsPerBall == 0) {
            asource->playOnce(sfxFireball);
            spit(purpleLavaProj, targetAngle, 5);
        }
        return -facing();
    };
    co_await sweepingBreath(HydraState::LavaBreath, Criteria::NearestInFront, steps, lava);
}

}  // namespace game
