// Turning a point to reach into stick values and jumps, and getting unstuck.

#include "game/ai/tactics/tactics.h"
#include "game/stages/desert/quicksand.h"

namespace game {

namespace {

/// A rising fighter counts on coasting its speed divided by this.
constexpr float speedPerUnitOfRise = 5;
constexpr float arrivalDistance = 2;
constexpr float arrivalSpeed = 3;
constexpr float jumpPauseSeconds = 0.15f;
constexpr float quicksandJumpPauseSeconds = 0.7f;
constexpr float quicksandLift = 20;
/// How far below it a goal must lie for a computer player to drop through a drift of sand.
constexpr float dropThroughDepth = 1;

// It is stuck after this many checks without moving this far.
constexpr int stuckChecks = 16;
constexpr float stuckDistance = 0.5f;
constexpr float stuckCheckSeconds = 0.2f;
constexpr Vec2 sidestep{4, 2};

}  // namespace

// The virtual stick

void ComputerPlayer::changeSubHspeed(int newspeed) {
    if (newspeed == AI_hspeed) return;
    AI_hspeed = newspeed;
    fighter->controller->changeHspeed(newspeed);
}

void ComputerPlayer::changeSubVspeed(int newspeed) {
    if (newspeed == AI_vspeed) return;
    AI_vspeed = newspeed;
    fighter->controller->changeVspeed(newspeed);
}

void ComputerPlayer::AIaimAtCardDir(Compass cardDir) {
    const Vec2 step = stepOf(cardDir);
    changeSubHspeed(static_cast<int>(step.x));
    changeSubVspeed(static_cast<int>(-step.y));
}

void ComputerPlayer::AIstopMoving() {
    changeSubHspeed(0);
    changeSubVspeed(0);
}

// Steering

float ComputerPlayer::expectedRise() const { return fighter->rb->velocity().y / speedPerUnitOfRise; }

void ComputerPlayer::AImoveTowards(Vec2 targetdist) {
    steerVertically(targetdist);
    const bool hasArrived = distance(position(), targetdist) < arrivalDistance &&
                            std::abs(fighter->rb->velocity().x) < arrivalSpeed && !fighter->babyIsFleeing;
    if (hasArrived) {
        changeSubHspeed(0);
        if (fighter->isBaby && AI_objectiveTarget)
            if (const Ref<playerscript> leader = AI_objectiveTarget->get<playerscript>())
                fighter->setDirection(leader->mydirection);
    } else {
        changeSubHspeed(targetdist.x == position().x ? 0 : sideOf(position(), targetdist));
    }
    tactics->AIcheckMovementAbilities(targetdist);
}

void ComputerPlayer::steerVertically(Vec2 target) {
    const float height = target.y - position().y;
    const bool climbs = height > 0 && height > expectedRise();
    if (height < 0) {
        if (AIgothroughplatform) fighter->controller->tryGoThroughPlatforms();
        if (tactics->steersUpAndDown()) changeSubVspeed(1);
    } else {
        changeSubVspeed(climbs && tactics->steersUpAndDown() ? -1 : 0);
    }

    if (climbs && !AI_forcedJumpDelay && !AI_quicksandJumpDelayGrace) {
        const Vec2 crown{position().x, fighter->coll1->bounds().max.y};
        const CastHit above = firstObstacle(crown, crown + Vec2{0, 1});
        if (above && above.object->has<quicksandScript>()) restart(&ComputerPlayer::forceJumpDelay);
    }
    if (climbs && AI_canJump) {
        AIjump(target);
    } else {
        tactics->AIreleaseJump();
    }
}

// Jumping

void ComputerPlayer::AIjump(Vec2 actualTarget) {
    if (AI_forcedJumpDelay && !AI_quicksandJumpDelayGrace) return;
    stop(&ComputerPlayer::forceJumpDelay);
    AI_forcedJumpDelay = false;
    tactics->AIjump(actualTarget);
}

Routine ComputerPlayer::forceJumpDelay() {
    if (AI_quicksandJumpDelayGrace) co_return;
    AI_forcedJumpDelay = true;
    if (fighter->inQuicksand) {
        co_await wait(quicksandJumpPauseSeconds);
        start(&ComputerPlayer::aiquicksanddelaygracedelay);
    } else {
        co_await wait(jumpPauseSeconds);
    }
    AI_forcedJumpDelay = false;
}

/// A moment in which jumps may follow each other freely.
Routine ComputerPlayer::aiquicksanddelaygracedelay() {
    AI_quicksandJumpDelayGrace = true;
    co_await wait(0.03f);
    AI_quicksandJumpDelayGrace = false;
}

// Getting unstuck

Routine ComputerPlayer::antiStuckCheck() {
    while (true) {
        if (distance(position(), AI_prevpos) > stuckDistance) {
            AI_prevpos = position();
            AI_stuckCounter = 0;
        } else if (++AI_stuckCounter >= stuckChecks) {
            logDebug("stuck, changing direction");
            changeSubHspeed(-fighter->mydirection);
            AI_targetpos.x = 2 * position().x - AI_targetpos.x;
            // Mirroring a goal underfoot leads nowhere, and a Dragon would stand on its box for ever.
            const bool cannotAttack = AI_currentBehavior == Behavior::Attack && AI_attackTarget &&
                                      !tactics->isPossibleTarget(AI_attackTarget);
            if ((AI_currentBehavior == Behavior::Objective || cannotAttack) &&
                distance(position(), AI_targetpos) < sidestep.x)
                AI_targetpos = position() + Vec2{-sidestep.x * static_cast<float>(fighter->mydirection), sidestep.y};
            AI_stuckCounter = 0;
        }
        co_await wait(stuckCheckSeconds);
    }
}

Routine ComputerPlayer::antiQuicksandCo() {
    while (true) {
        // A drift only slows the fall, so one who wants what lies below drops through it; the pit must be climbed.
        const bool dropsThrough = fighter->inSandDrift && heading().y < position().y - dropThroughDepth;
        if (fighter->inQuicksand && !dropsThrough) {
            logDebug("out of quicksand");
            fighter->Setnewsy(quicksandLift);
        }
        co_await wait(tick);
    }
}

}  // namespace game
