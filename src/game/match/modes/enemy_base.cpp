#include "game/match/modes/enemy_base.h"

#include "game/shared/runner_codes.h"

namespace game {
namespace {

/// A kill scores as one of the runner's five enemy categories, which index its points and its results rows.
constexpr auto enemyScoreTypes = arrayOf<CodeRange>({{code(ScoreCategory::Enemy0), code(ScoreCategory::Enemy4)}});

}  // namespace

REGISTER_COMPONENT(enemyscript);
REGISTER_COMPONENT(scoutscript);

void enemyscript::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, objectParent, dontusestate, isinvincible, maxHP, upgcrys, presfxhit, explodeFX, preObjPiece,
                    preVisualPieceObj, sfxHurt, sfxDeath, isBoss, maxkbCD, kbforce, upkbforce, maxstunCD);
    fields.optional("enemyScoreType", enemyScoreType, enemyScoreTypes);
}

void enemyscript::onFirstFrame() {
    if (!objectParent) objectParent = object();
    if (dontusestate) mystate = EnemyState::Inactive;
    rb = getInParents<Body>();
    myHP = maxHP;
    start(&enemyscript::spawnCollisionCheck);
}

/// An enemy that appears inside a high platform climbs out of it during its first second.
Routine enemyscript::spawnCollisionCheck() {
    platformChecking = true;
    co_await wait(1);
    platformChecking = false;
}

void enemyscript::onCollisionStay(const Contact& contact) {
    constexpr float climbOut = 8;
    if (platformChecking && contact.object->layer() == Layer::Ground && contact.object->hasTag(Tag::secondaryPlatform))
        object()->translate({0, climbOut});
}

void enemyscript::onFrame() {
    if (mystate == EnemyState::Inactive || mystate == EnemyState::Dead) return;
    speedx = std::exchange(newspeedx, 0.f);
    speedy = std::exchange(newspeedy, 0.f);

    if (kbCD > 0) {
        --kbCD;
        speedx = kbforce * static_cast<float>(mydirection);
        // The push lifts only in the first frames of the knock-back.
        if (static_cast<float>(kbCD) >= static_cast<float>(maxkbCD) / 1.25f && rb)
            speedy = upkbforce * rb->gravityScale;
        if (kbCD == 0) {
            mystate = EnemyState::Stunned;
            speedx = 0;
            stunCD = maxstunCD;
        }
    }
    if (stunCD > 0 && --stunCD == 0) mystate = EnemyState::Idle;

    if (speedx > 0) mydirection = 1;
    if (speedx < 0) mydirection = -1;

    if (!rb) return;
    if (mystate == EnemyState::Stunned) {
        rb->setVelocity({0, 0});
        rb->setSpin(0);
        return;
    }
    // The behaviours set speeds and leave the moving to us: a horizontal one is the body's new velocity, a vertical
    // one an impulse, so that gravity and the push of a jump add up.
    if (speedx != 0) rb->setVelocity({speedx, rb->velocity().y});
    if (speedy != 0) rb->addImpulse({0, speedy});
}

void enemyscript::onTriggerBegin(const Contact& contact) {
    if (contact.object->layer() == Layer::Player) target = contact.object;
}

void enemyscript::setstate(EnemyState news) {
    mystate = news;
    if (news != EnemyState::Held) return;
    speedx = speedy = newspeedx = newspeedy = 0;
    if (rb) rb->setVelocity({0, rb->velocity().y});
}

void enemyscript::flip() { object()->mirror(); }

void enemyscript::setFacing(int newface) {
    mydirection = newface;
    if (newface != getfacing()) flip();
}

void enemyscript::getknockedback(int dir) {
    if (mystate == EnemyState::Hit) return;
    mystate = EnemyState::Hit;
    mydirection = dir;
    kbCD = maxkbCD;
}

void enemyscript::getStunned() {
    mystate = EnemyState::Stunned;
    speedx = 0;
    stunCD = maxstunCD;
}

void scoutscript::onTriggerBegin(const Contact& contact) {
    const int slot = myplist.enter(contact);
    if (slot == noSlot) return;
    chaseable[slot] = true;
    if (numpchasing++ == 0) {
        target = contact.object;
        myparent->acquireTarget(target);
    }
}

void scoutscript::onTriggerEnd(const Contact& contact) {
    const int slot = myplist.leave(contact);
    if (slot != noSlot && std::exchange(chaseable[slot], false)) --numpchasing;
}

void scoutscript::Setunchaseable(Ref<Object> theplayer, bool ischaseable) {
    for (int slot = 0; slot < slotCount; ++slot)
        if (myplist[slot] && myplist[slot] == theplayer) chaseable[slot] = ischaseable;
    numpchasing += ischaseable ? 1 : -1;
}

void scoutscript::forgetRemoved() {
    // A fighter removed inside the zone never leaves it.
    for (int slot = 0; slot < slotCount; ++slot) {
        if (myplist[slot] || !chaseable[slot]) continue;
        chaseable[slot] = false;
        --numpchasing;
    }
}

void scoutscript::onFrame() {
    forgetRemoved();
    const EnemyState state = myparent->GetState();
    if (numpchasing > 0 && (state == EnemyState::Idle || state == EnemyState::TargetLost)) {
        myparent->setstate(EnemyState::Alert);
    } else if (numpchasing <= 0 && state == EnemyState::Alert) {
        myparent->setstate(EnemyState::TargetLost);
    }
    if (myparent->GetState() != EnemyState::Alert) return;

    Ref<Object> nearest;
    float nearestDistance = 0;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (!myplist[slot] || !chaseable[slot]) continue;
        const float away = distance(myplist[slot]->position(), position());
        if (nearest && away >= nearestDistance) continue;
        nearest = myplist[slot];
        nearestDistance = away;
    }
    if (nearest && nearest != target) {
        target = nearest;
        myparent->acquireTarget(target);
    }
    // A count kept up by fighters that are held elsewhere chases the old target only while it is there.
    if (!myparent->GetTarget()) myparent->setstate(EnemyState::TargetLost);
}

}  // namespace game
