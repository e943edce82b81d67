// The lunge, and holding and chewing what it has caught.

#include "game/bosses/hydra/hydra.h"
#include "game/player/fighter.h"
#include "game/player/hit_receiver.h"

namespace game {

namespace {

constexpr float drawBackDistance = 5;
constexpr float lungeDistance = 30;
constexpr float shutTilt = 15;
/// Half open, so that everybody sees who is in there.
constexpr float holdingJaw = -30;

bool isStunned(Ref<Object> fighter) {
    return fighter && fighter->get<playerscript>()->Getstate() == FighterState::Stunned;
}

}  // namespace

// One cast slants from the mouth to the middle of the arena, 20 units higher; the other goes 15
// units straight ahead and is skipped while biteDelay runs. From a mouth at (12, -4) with facing
// -1 they end at (0, 16) and (-3, -4).
bool enemy_BOSS_Hydra::biteIfInReach() {
    constexpr float reachAbove = 20;
    constexpr float reachAhead = 15;
    const Vec2 mouth = breathSpot->position();
    CastHit prey = lineCast(mouth, {0, mouth.y + reachAbove}, Layer::Player);
    if (!prey && !isRunning(&enemy_BOSS_Hydra::biteDelay))
        prey = lineCast(mouth, mouth + Vec2{reachAhead * facing(), 0}, Layer::Player);
    if (!prey) return false;
    currentTarget = prey.object;
    start(&enemy_BOSS_Hydra::biteAttack);
    return true;
}

Routine enemy_BOSS_Hydra::biteAttack() {
    mystate = HydraState::Biting;
    asource->playOnce(sfxGrowl1);
    startMove(myhead->position() - Vec2{drawBackDistance * facing(), 0});
    mouthAnimation(true, gapeTilt, gapeJaw);
    co_await waitWhile(&movingHead, &rotatingHead);

    co_await aimBite();
    if (mystate == HydraState::Biting) co_await lunge();

    if (nbOfGrabbedPlayers() > 0) {
        // Must come before hurtGrabbedPlayers(): if that lets the last fighter go,
        // onGripLoosened() sees this state and leaves the mouth and the state to this routine.
        mystate = HydraState::BiteClosed;
        bringCloserToMouth();
        hurtGrabbedPlayers();
        snapJaws();
        co_await waitWhile(&rotatingHead, &rotatingJaw);
        // Counted afresh, since a fighter can get free while the jaws snap.
        mouthAnimation(nbOfGrabbedPlayers() > 0, 0, holdingJaw);
    } else {
        start(&enemy_BOSS_Hydra::resetHeadAndJaw);
    }
    co_await waitWhile(&rotatingHead, &rotatingJaw);
    currentTarget = nullptr;
    startMove(initPosition);
    co_await waitWhile(&movingHead);

    // From here bendMiddleSegment() eases the neck back to its curve, and clears the flag itself
    // once it is within 3 degrees.
    softNeckAngleReset = true;
    restart(&enemy_BOSS_Hydra::biteDelay);
    mystate = HydraState::ActionOver;
}

Routine enemy_BOSS_Hydra::aimBite() {
    constexpr float widestAim = 135;
    constexpr int stepsForNewTarget = 30;
    for (int step = 0; step < 60 - 5 * difficulty; ++step) {
        if (currentTarget && !aim(widestAim)) {
            currentTarget = searchForPlayersInFront(Criteria::NearestInFront);
            // A late change of target buys time to aim: at step 45 the count drops back to 15.
            if (step > stepsForNewTarget) step -= stepsForNewTarget;
        }
        if (!currentTarget) {
            mystate = HydraState::BiteAbandoned;
            co_return;
        }
        turnHeadTowards(actualAngle() + gapeTilt);
        co_await wait(tick);
    }
}

/// It reaches furthest straight ahead.
Routine enemy_BOSS_Hydra::lunge() {
    constexpr float leastReach = 0.6f;
    // Taken once, so a fighter who moves while the head draws back is not followed.
    const Vec2 heading = directionAt(targetAngle);
    startMove(myhead->position() - drawBackDistance * heading);
    co_await waitWhile(&movingHead);

    asource->playOnce(sfxGrowl2);
    jawGrabCollider->setEnabled(true);
    // An angle of 0 gives the full 30 units and 45 degrees gives 22.5; 90 degrees would give 15,
    // but leastReach raises it to 18.
    const float reach = std::max(leastReach, 1 - std::abs(signedAngle(actualAngle())) / 180);
    startMove(breathSpot->position() + lungeDistance * reach * heading);
    co_await waitWhile(&movingHead);
    jawGrabCollider->setEnabled(false);
}

Routine enemy_BOSS_Hydra::biteDelay() { co_await wait(15); }

int enemy_BOSS_Hydra::nbOfGrabbedPlayers() const {
    return static_cast<int>(std::ranges::count_if(grabbedPlayers, [](Ref<Object> held) { return held != nullptr; }));
}

void enemy_BOSS_Hydra::catchPlayer(int /*limb*/, Ref<Object> newplayer) {
    const Ref<playerscript> fighter = newplayer->get<playerscript>();
    // Somebody already held is refused, because releasePlayer() clears only the first match and a
    // second slot would stay filled.
    if (!fighter || fighter->GetInvincible() || std::ranges::count(grabbedPlayers, newplayer) > 0) return;
    const auto free = std::ranges::find(grabbedPlayers, Ref<Object>());
    if (free == grabbedPlayers.end()) return;
    *free = newplayer;
    start(&enemy_BOSS_Hydra::holdPlayer, newplayer);
}

Routine enemy_BOSS_Hydra::holdPlayer(Ref<Object> held) {
    // The catch is reported just before the stun takes hold.
    while (held && !isStunned(held)) co_await wait(pollSeconds);
    while (!isHurt() && isStunned(held)) co_await wait(pollSeconds);
    // A fighter that no longer exists cannot be looked up in the slots, so the loosened grip is
    // reported directly. If hurtGrabbedPlayers() has already let this one go, releasePlayer()
    // finds no slot and the grip is not reported twice.
    if (held) {
        releasePlayer(held);
    } else {
        onGripLoosened();
    }
}

void enemy_BOSS_Hydra::releasePlayer(Ref<Object> held) {
    const auto slot = std::ranges::find(grabbedPlayers, held);
    if (slot == grabbedPlayers.end()) return;
    *slot = nullptr;
    onGripLoosened();
}

void enemy_BOSS_Hydra::onGripLoosened() {
    if (nbOfGrabbedPlayers() > 0) return;
    if (mystate == HydraState::ActionOver || mystate == HydraState::Ready || mystate == HydraState::Chomping) {
        // Left running, the chewing would open the jaws again after closeMouth().
        stop(&enemy_BOSS_Hydra::chompPlayers);
        mystate = HydraState::Ready;
        closeMouth();
    }
    restart(&enemy_BOSS_Hydra::biteDelay);
}

void enemy_BOSS_Hydra::hurtGrabbedPlayers() {
    for (const Ref<Object>& held : grabbedPlayers) {
        if (!held) continue;
        const Ref<playerscript> fighter = held->get<playerscript>();
        if (isStunned(held) && fighter->getDragger()) {
            held->get<dmgPPROJscript>()->setlasthitpos(jawGrabCollider->object());
            fighter->hurt(1, 0, false, noSlot);
        } else {
            // releasePlayer() takes its own copy of the Ref, so emptying the slot that held refers
            // to does not change what it looks for.
            releasePlayer(held);
        }
    }
}

void enemy_BOSS_Hydra::bringCloserToMouth() {
    for (const Ref<Object>& anchor : jawGrabCollider->object()->children())
        anchor->setPosition(biteHoldPoint->position());
}

void enemy_BOSS_Hydra::snapJaws() {
    asource->playOnce(sfxChomp);
    bounceSprite(Bounce::Tall, 0.1f);
    mouthAnimation(true, shutTilt, 0);
}

Routine enemy_BOSS_Hydra::chompPlayers() {
    mystate = HydraState::Chomping;
    hurtGrabbedPlayers();
    // When the last fighter has just been let go, onGripLoosened() has already closed the mouth
    // and set Ready, so the jaws must not snap now.
    if (nbOfGrabbedPlayers() == 0) co_return;
    snapJaws();
    co_await waitWhile(&rotatingJaw);
    mouthAnimation(true, 0, holdingJaw);
    co_await waitWhile(&rotatingJaw);
    mystate = HydraState::Ready;
}

}  // namespace game
