/*
 * Steers four enemies, each beside a base component, myenemy, that holds its state. Two decide in
 * onFrame and count their delays in calls, not seconds: a walker that patrols, chases and returns
 * home, and a flyer that swallows fighters and spits them out when hurt. The other two fly by
 * routines that steer at a point running round a fixed path. Where mystate copies the base's
 * state, a change made with setstate must reach the copy too if later steps of the same frame
 * depend on it.
 */
#include "game/runner/enemies/patrols.h"

#include <numbers>

#include "game/player/fighter.h"
#include "game/runner/enemies/suction_zone.h"

namespace game {

REGISTER_COMPONENT(scr_e1);
REGISTER_COMPONENT(e2script);
REGISTER_COMPONENT(e3script);
REGISTER_COMPONENT(e4script);

namespace {

/// What a flyer does each 0.02 s step: its steering, unless its base is reeling from a hit.
constexpr float stepSeconds = tick;

// Gives 1 when the two are equal, so a caller that must stand still there has to test for it
// first, as pushToward does.
float toward(float from, float to) { return to < from ? -1.f : 1.f; }

}  // namespace

// The walker

void scr_e1::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, myenemy, anim);
    OPTIONAL_FIELDS(fields, maxspeed, maxpatrolCD);
}

void scr_e1::onFirstFrame() {
    og = position();
    mystate = EnemyState::Idle;
    SetAnimState(1);
    patrolCD = maxpatrolCD;
    myenemy->SetnewSx(-(maxspeed * static_cast<float>(myenemy->Getdirection())));
}

void scr_e1::SetAnimState(int newState) {
    animstate = newState;
    anim->setState(newState);
}

void scr_e1::faceTravel() const {
    constexpr float moving = 0.5f;
    const float vx = myenemy->getBody()->velocity().x;
    // Below a speed of 0.5 the old facing stays, so a walker almost at rest does not flicker
    // between sides.
    if (std::abs(vx) > moving && mystate != EnemyState::Hit) myenemy->setFacing(vx < 0 ? -1 : 1);
}

// The turn lags the target by 0.15 s. The side is read after the wait, so a target that has
// stepped back by then causes no turn, and `turning` keeps onFrame from starting a second wait
// meanwhile.
Routine scr_e1::changeDir() {
    co_await wait(0.15f);
    curchasedir = getChaseDir();
    turning = false;
}

void scr_e1::onFrame() {
    if (followBase()) SetAnimState(code(mystate));
    if (mystate == EnemyState::Alert && !target) {
        // Its target has gone without leaving the zone.
        myenemy->setstate(EnemyState::TargetLost);
        // The copy changes too, or the switch below would still run the chase this frame, without
        // a target.
        mystate = EnemyState::TargetLost;
    }

    // Leaving a chase drops a turn still waiting. With 0 standing for no direction, the next chase
    // takes its side at once instead of after the delay.
    if (mystate != EnemyState::Alert && curchasedir != 0) {
        turning = false;
        curchasedir = 0;
        stop(&scr_e1::changeDir);
    } else if (mystate == EnemyState::Alert && curchasedir == 0) {
        curchasedir = getChaseDir();
    }

    faceTravel();
    switch (mystate) {
        case EnemyState::Held:
            // Counts calls: with a maxpatrolCD of 100, the 99 calls after a reset return here and
            // the hundredth starts a walk. Idle uses the same counter, which stands still during a
            // chase.
            if (--patrolCD > 0) return;
            // Each new walk goes the other way.
            myenemy->setstate(EnemyState::Idle);
            myenemy->SetnewSx(-(maxspeed * static_cast<float>(myenemy->Getdirection())));
            patrolCD = maxpatrolCD;
            return;
        case EnemyState::Idle:
            if (--patrolCD > 0) return;
            myenemy->setstate(EnemyState::Held);
            patrolCD = maxpatrolCD;
            return;
        case EnemyState::Alert:
            if (getChaseDir() != curchasedir && !turning) {
                start(&scr_e1::changeDir);
                turning = true;
            }
            myenemy->SetnewSx(maxspeed * static_cast<float>(curchasedir));
            return;
        case EnemyState::TargetLost: {
            constexpr float near = 0.5f;
            if (std::abs(position().y - og.y) >= near) {
                // Too far from its home height to walk back: it patrols where it is.
                myenemy->setstate(EnemyState::Idle);
                return;
            }
            myenemy->SetnewSx(maxspeed * toward(position().x, og.x));
            // Tests a range, as a step may jump over og.x: with home at 10 and the walker coming
            // from 8, the walk ends past 9.5.
            if (std::abs(position().x - og.x) < near) myenemy->setstate(EnemyState::Idle);
            return;
        }
        default: return;
    }
}

// The circling flyer

void e2script::describe(Fields& fields) {
    fields.required("myenemy", myenemy);
    OPTIONAL_FIELDS(fields, anim, mywingsAnim);
}

void e2script::onFirstFrame() {
    rb = get<Body>();
    mystate = EnemyState::Idle;
    SetAnimState(1);
    if (mywingsAnim) mywingsAnim->setState(1);
    start(&e2script::goInCircles);
}

void e2script::SetAnimState(int newState) {
    animstate = newState;
    if (anim && anim->isEnabled()) anim->setState(newState);
}

void e2script::onFrame() {
    if (followBase()) SetAnimState(code(mystate));
    if (mystate != EnemyState::Alert) {
        curchasedir = 0;
    } else if (curchasedir == 0) {
        curchasedir = getChaseDir();
        logDebug("from enemy {} at pos ({}, {})", object()->name(), position().x, position().y);
    }
}

// The aim moves 5 degrees per 0.02 s step, so a turn takes 72 steps or 1.44 s, about 10.9 units
// per second. The flyer does 3, so it trails the aim and flies a ring smaller than the radius.
Routine e2script::goInCircles() {
    constexpr float radius = 2.5f;
    constexpr float flySpeed = 3;
    const Vec2 home = position();
    float degrees = 0;
    for (;;) {
        if (myenemy->GetState() == EnemyState::Dead) co_return;
        if (myenemy->GetState() != EnemyState::Hit) {
            degrees += 5;
            if (degrees > 360) degrees -= 360;
            const Vec2 onCircle = home + radius * directionAt(degrees);
            rb->setVelocity(normalized(onCircle - position()) * flySpeed);
        }
        co_await wait(stepSeconds);
        while (pauseBehavior) co_await wait(stepSeconds);
    }
}

// The figure-eight shooter

void e3script::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, myenemy, anim, myproj, mymouth);
    fields.optional("ogface", ogface);
}

void e3script::onFirstFrame() {
    SetAnimState(0);
    myenemy->setFacing(ogface);
    start(&e3script::movementCo);
    start(&e3script::fireProjCo);
}

void e3script::SetAnimState(int newState) {
    animstate = newState;
    anim->setState(newState);
}

Routine e3script::movementCo() {
    constexpr float radius = 15;
    constexpr float flySpeed = 5;
    const Ref<Body> rb = get<Body>();
    const Vec2 home = position();
    float degrees = 0;
    while (!dying) {
        degrees += 5;
        if (degrees > 360) degrees -= 360;
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        // The doubled angle makes the eight: at 45 degrees the point is about (10.6, 15) from
        // home, at 90 it is back at home, at 135 about (-10.6, -15).
        const Vec2 onEight = home + Vec2{radius * std::cos(radians), radius * std::sin(2 * radians)};
        rb->setVelocity(normalized(onEight - position()) * flySpeed);
        co_await wait(stepSeconds);
        while (pauseBehavior) co_await wait(stepSeconds);
    }
}

Routine e3script::fireProjCo() {
    while (!dying) {
        co_await wait(2);
        const Ref<Object> shot = spawn(myproj, mymouth->position());
        if (const Ref<Body> body = shot->get<Body>()) body->addImpulse({-10, 4});
        // The waits of 2, 1 and 0.02 s put 3.02 s between shots, so at most two from one shooter
        // exist together.
        shot->destroyAfter(5);
        myenemy->setstate(EnemyState::Alert);
        co_await wait(1);
        myenemy->setstate(EnemyState::Idle);
        co_await wait(stepSeconds);
    }
}

// The swallowing flyer

void e4script::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, myenemy, myscout, myszone, anim);
    OPTIONAL_FIELDS(fields, mysprite, flyspeed, maxspeed, maxpatrolCD, maxyvelocity, maxhurtcd, maxswallowCD,
                    swallowsound, spitsound);
}

void e4script::onFirstFrame() {
    rb = get<Body>();
    asource = get<SoundSource>();
    if (!mysprite) mysprite = getInChildren<Sprite>();
    og = position();
    mystate = EnemyState::Idle;
    SetAnimState(0);
    patrolCD = maxpatrolCD;
    limity = position().y;
    myenemy->SetnewSx(-(maxspeed * static_cast<float>(myenemy->Getdirection()) * rb->mass));
    // Half see-through, so that what it holds shows inside.
    if (mysprite) mysprite->setAlpha(0.5f);
}

void e4script::SetAnimState(int newState) {
    animstate = newState;
    anim->setState(newState);
}

float e4script::pushToward(float x) const {
    if (x == position().x) return 0;
    return maxspeed * rb->mass * toward(position().x, x);
}

// An oghp of 0 means that nobody is held. Clearing it once the last held fighter has been removed
// lets the next swallow note the health afresh, so earlier damage does not count.
void e4script::forgetRemoved() {
    bool holdsAnyone = false;
    for (const Ref<Object>& held : swallowedlist) holdsAnyone = holdsAnyone || static_cast<bool>(held);
    if (!holdsAnyone) oghp = 0;
}

void e4script::onFrame() {
    forgetRemoved();
    mystate = myenemy->GetState();
    if (mystate != EnemyState::Idle && animstate != code(mystate)) SetAnimState(code(mystate));
    // Five points lost since the first swallow free everyone held: swallowed at 20, spat out at
    // 15.
    if (oghp > 0 && oghp - myenemy->getHP() >= 5) {
        spitOut();
        oghp = 0;
    }
    target = myenemy->GetTarget();
    if (mystate == EnemyState::Alert && !target) {
        myenemy->setstate(EnemyState::TargetLost);
        // Alert reads the target's position further down, so a lost target must end it within this
        // frame.
        mystate = EnemyState::TargetLost;
    }

    if (mystate == EnemyState::Idle) {
        if (!ogpos) {
            myenemy->SetnewSx(pushToward(og.x));
            if (std::abs(position().x - og.x) < 1) ogpos = true;
        } else if (--patrolCD <= 0) {
            myenemy->SetnewSx(-(maxspeed * static_cast<float>(myenemy->Getdirection()) * rb->mass));
            patrolCD = maxpatrolCD;
        }
    } else if (mystate == EnemyState::Alert) {
        myenemy->SetnewSx(pushToward(target->position().x));
    }

    bool climbs = true;
    if (position().y < limity && rb->velocity().y < maxyvelocity) {
        if (mystate == EnemyState::Idle || mystate == EnemyState::Alert) {
            myenemy->SetnewSy(flyspeed * rb->mass);
        } else {
            climbs = false;
        }
    }
    if (climbs && mystate == EnemyState::Alert) {
        myenemy->SetnewSx(pushToward(target->position().x));
        limity = target->position().y;
    }

    if (mystate == EnemyState::Idle || mystate == EnemyState::Alert) {
        // One counter times both halves: with a maxswallowCD of 50, the zone stays open for 150
        // calls and shut for 50. It may shut in Idle but opens only in Alert.
        if (swallowCD > 0) --swallowCD;
        if (swallowCD <= 0) {
            if (swallowing) {
                myszone->SetActivated(false);
                swallowing = false;
                swallowCD = maxswallowCD;
                if (mystate == EnemyState::Idle) {
                    SetAnimState(0);
                    limity = og.y;
                }
            } else if (mystate == EnemyState::Alert) {
                myszone->SetActivated(true);
                swallowing = true;
                swallowCD = 3 * maxswallowCD;
            }
        }
    }

    // spitOut sets hurtcd earlier in the same call, so with a maxhurtcd of 30 the spitting frame
    // counts as the first and the thirtieth ends the hurt.
    if (mystate == EnemyState::Hit && --hurtcd <= 0) {
        mystate = EnemyState::Idle;
        myenemy->setstate(EnemyState::Idle);
        SetAnimState(0);
        limity = og.y;
    }
}

void e4script::onTriggerBegin(const Contact& contact) {
    if (contact.object->layer() != Layer::Player || mystate != EnemyState::Alert) return;
    const Ref<playerscript> fighter = contact.object->get<playerscript>();
    if (!fighter || fighter->GetInvincible()) return;
    swallow(contact.object);
}

void e4script::swallow(Ref<Object> fighter) {
    for (const Ref<Object>& held : swallowedlist)
        if (held == fighter) return;
    playOn(asource, swallowsound);
    fighter->setPosition(position());
    myszone->swallowedplayer(fighter, true);
    myscout->Setunchaseable(fighter, false);
    // Only the first swallow notes the health: if a second fighter is taken at 17 after one at 20,
    // both still come out at 15.
    if (oghp <= 0) oghp = myenemy->getHP();
    for (Ref<Object>& held : swallowedlist) {
        if (held) continue;
        held = fighter;
        return;
    }
}

void e4script::spitOut() {
    playOn(asource, spitsound);
    for (Ref<Object>& held : swallowedlist) {
        // One that was removed while held has nothing to let go.
        if (!held) continue;
        held->setPosition({position().x + 2 * static_cast<float>(myenemy->getfacing()), position().y - 1.5f});
        myszone->swallowedplayer(held, false);
        myscout->Setunchaseable(held, true);
        // Emptying the slot lets this fighter be swallowed again, as swallow turns away anyone
        // still listed.
        held = nullptr;
    }
    myenemy->setstate(EnemyState::Hit);
    mystate = EnemyState::Hit;
    SetAnimState(3);
    swallowing = false;
    hurtcd = maxhurtcd;
    myszone->SetActivated(false);
    // At 0, the zone opens in the first Alert frame after the hurt, without a wait.
    swallowCD = 0;
}

}  // namespace game
