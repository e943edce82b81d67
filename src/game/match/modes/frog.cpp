/*
 * Drives a frog that hops about the stage, turns away from fighters and can be carried. Its state
 * lives in the enemyscript, where Held means caught, and that component also turns the speeds set
 * here into movement. setcaught() switches between riding and hopping, stopping and starting the
 * routines and colliders to match. startup() has to supply the stage and the home position that
 * the rescues rely on.
 */
#include "game/match/modes/frog.h"

#include "game/match/director.h"
#include "game/match/modes/enemy_base.h"

namespace game {

// After the fighter that carries it.
REGISTER_COMPONENT(frogScript, .frame = 100);

void frogScript::describe(Fields& fields) { REQUIRED_FIELDS(fields, myenemy, sprite1, sprite2, coll1, coll2); }

void frogScript::startup(const Bounds& newStage) {
    ogpos = position();
    stage = newStage;
}

void frogScript::onFirstFrame() {
    start(&frogScript::startupDelay);
    start(&frogScript::bugPreventCheckStuck);
}

Routine frogScript::startupDelay() {
    while (!GMscript::mainInstance()->getmatchon()) co_await wait(1);
    // A frog caught before the match began starts hopping when setcaught() lets it go.
    if (!getIsCaught()) restart(&frogScript::idlehop);
}

bool frogScript::getIsCaught() const { return myenemy->GetState() == EnemyState::Held; }

void frogScript::onFrame() {
    if (myenemy->GetState() == EnemyState::TargetLost) myenemy->setstate(EnemyState::Idle);
    if (getIsCaught()) {
        if (!ownerplayer || !ownerScaleToCheck) return;
        setPosition(ownerplayer->position());
        myenemy->setFacing(ownerScaleToCheck->scale().x < 0 ? -1 : 1);
    } else if (!Bounds::around(stage.center(), stage.extents() + 1.f).contains(position())) {
        // Each frame covers a tenth of the distance left, 2 units out of 20 and then 1.8, until
        // the frog is back within the widened stage.
        setPosition(lerp(position(), ogpos, 0.1f));
        get<Body>()->setVelocity({0, 0});
    }
}

void frogScript::onPhysicsStep() {
    // The frog moves sideways only in the air. A speed of 0 does not brake the body; it leaves the
    // velocity as it is.
    myenemy->SetnewSx(grounded || get<Body>()->kinematic ? 0 : walkspeed * static_cast<float>(myenemy->getfacing()));
}

void frogScript::onCollisionStay(const Contact& contact) {
    // Only a contact below the frog's position counts as ground, so a ceiling does not.
    if (contact.point.y < position().y) setGrounded(true);
}

void frogScript::setGrounded(bool isit) {
    grounded = isit;
    get<Sprite>()->image = grounded || getIsCaught() ? sprite1 : sprite2;
}

void frogScript::setColliding(bool isit) {
    coll1->setEnabled(isit);
    coll2->setEnabled(isit);
}

Routine frogScript::idlehop() {
    constexpr int longestRest = 21;
    for (;;) {
        while (!grounded) co_await nextFrame();
        if (myenemy->GetState() == EnemyState::Alert) {
            // It turns its back on the threat: with the threat at x 2 and the frog at 5 it faces
            // right. An alert frog also skips the rest of up to 2.1 seconds.
            if (const Ref<Object> threat = myenemy->GetTarget())
                myenemy->setFacing(threat->position().x < position().x ? 1 : -1);
        } else {
            for (int rest = 0; rest < longestRest && myenemy->GetState() != EnemyState::Alert; ++rest)
                co_await wait(0.1f);
            myenemy->setFacing(randomInt(0, 2) == 0 ? 1 : -1);
        }
        myenemy->SetnewSy(jumpspeed);
        get<SoundSource>()->play();
        // Gives the frog time to leave the ground, or the old contact would set off another jump
        // at once.
        co_await wait(0.2f);
        co_await nextFrame();
    }
}

void frogScript::setcaught(bool iscaught, Ref<Object> seat, Ref<Object> carrier, int slot, int team) {
    ownerplayer = seat;
    ownerScaleToCheck = carrier;
    ownerPplayer = slot;
    ownerPteam = team;
    myenemy->setstate(iscaught ? EnemyState::Held : EnemyState::Alert);
    get<Body>()->kinematic = iscaught;
    stop(&frogScript::idlehop);
    // A pending goDownDelay would otherwise switch the colliders back on while the frog is
    // carried.
    stop(&frogScript::goDownDelay);

    constexpr float nearTheTop = 5;
    if (iscaught) {
        get<Body>()->halt();
        setColliding(false);
        setGrounded(false);
        // Puts the frog on its seat now and not at the next update; the state must already be Held
        // for this.
        onFrame();
        return;
    }
    start(&frogScript::idlehop);
    if (position().y > stage.max.y - nearTheTop) {
        start(&frogScript::goDownDelay);
    } else {
        setColliding(true);
    }
}

/// A frog let go high up falls through what is below it, out of the reach of those who only fly.
Routine frogScript::goDownDelay() {
    get<Body>()->addImpulse({0, -jumpspeed});
    co_await wait(0.5f);
    setColliding(true);
}

Routine frogScript::bugPreventCheckStuck() {
    constexpr int mostChecks = 90;
    Vec2 last = position();
    // After about nine seconds without getting more than half a unit from the last noted position,
    // the frog is sent home. Small moves leave that position unchanged, so a slow drift adds up
    // and counts as moving.
    for (int checks = 0;; ++checks) {
        co_await wait(0.1f);
        if (getIsCaught() || distance(last, position()) > 0.5f) {
            last = position();
            checks = 0;
        } else if (checks >= mostChecks) {
            setPosition(ogpos);
            checks = 0;
        }
    }
}

}  // namespace game
