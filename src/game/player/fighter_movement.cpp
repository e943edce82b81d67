// The fighter's motion: pending impulses, slows, gravity, planets, water and facing.

#include <utility>

#include "game/creatures/creature_controller.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/shared/runner_director.h"

namespace game {

namespace {

constexpr float timeslowdynamic = 0.5f;
constexpr float bossSlowdynamic = 0.7f;
/// A body that rises this fast takes no further vertical push.
constexpr float topPushedRiseSpeed = 10;
// Divides the planet's gravity into the push of a single frame: a gravity of 10 adds an impulse of
// 0.2.
constexpr float planetPullsPerSecond = 50;
constexpr float planetTurnRate = 20;

Vec2 cornerOf(const Bounds& bounds, BoundsCorner corner) {
    if (corner == BoundsCorner::BottomLeft) return bounds.min;
    if (corner == BoundsCorner::BottomRight) return {bounds.max.x, bounds.min.y};
    return bounds.center();
}

}  // namespace

// Spends the pushes gathered since the last frame. They are turned into facing, cut by the caps
// and slows, and applied to the body; the state is worked out last, from the vertical push that
// remained.
void playerscript::onFrame() {
    if (!rb) rb = getInParents<Body>();
    // Taken even when the blob carries the hero and the frame ends early. Left in place, the
    // pushes would pile up and go off at once when the blob lets go.
    Vec2 speed = takePendingSpeed();
    if (isBlob && theBlob && !isDead()) {
        setPosition(theBlob->position());
        return;
    }

    const bool mayTurn =
        !isChimera2 && !freezedirection && mystate != FighterState::Hurt && mystate != FighterState::Stunned;
    // A negative product means a push against the current direction: -3 while facing 1 gives -3
    // and turns the fighter. No push gives 0 and leaves it as it was.
    if (mayTurn && speed.x * static_cast<float>(mydirection) < 0) setDirection(-mydirection);
    // Caps the push, not the speed. A body already rising faster keeps its velocity.
    if (rb->velocity().y >= topPushedRiseSpeed) speed.y = 0;
    if (sloped && mystate == FighterState::Walk) {
        resetyvelocity();
        rb->setSpin(0);
    }

    speed *= lastingSlows();
    // Zero means that no temporary slow is active, not a full stop.
    if (tempslowdynamic > 0) speed *= tempslowdynamic;
    if (isBoss) speed.y *= bossScale;
    applySpeed(speed);

    // These count in frames, so they would pile up during a pause.
    if (timeScale() > 0) {
        if (planetAttracted && myplanet) fallTowardsPlanet();
        countFallingFrames();
        if (beingDragged) followDragger();
    }
    deriveState(speed.y);
}

// Reads and clears in one step, so no push is applied twice.
Vec2 playerscript::takePendingSpeed() { return {std::exchange(newspeedx, 0.f), std::exchange(newspeedy, 0.f)}; }

void playerscript::applySpeed(Vec2 speed) {
    // On a planet, up points from its centre to the fighter, and right is up turned a quarter
    // clockwise. Above the planet that gives (0, 1) and (1, 0); on its right side, (1, 0) and (0,
    // -1), so walking right leads around it.
    const Vec2 up = planetAttracted && myplanet ? normalized(position() - myplanet->position()) : Vec2{0, 1};
    const Vec2 right{up.y, -up.x};
    rb->addImpulse(right * (speed.x / horizontalSpeedsPerImpulse) + up * speed.y);
}

void playerscript::fallTowardsPlanet() {
    const Vec2 down = normalized(myplanet->position() - position());
    // Stands in for the body's own gravity, which changePlanetAttracted has set to zero.
    rb->addImpulse(down * currentplanetgravity / planetPullsPerSecond);
    // The 90 degrees turn the direction of the pull into the fighter's tilt: on top of the planet
    // the pull points to -90, which gives an upright 0. At 60 frames a second a third of the
    // remaining angle is closed each frame.
    setAngle(lerpAngle(angle(), angleOf(down) + 90, deltaTime() * planetTurnRate));
}

void playerscript::countFallingFrames() {
    if (rb->velocity().y >= 0) {
        fallforce = 0;
    } else if (!grounded && !timeslow && !waterslow) {
        // A slow stops the count but does not clear it, so a fall through water goes on from the
        // earlier value.
        ++fallforce;
    }
}

void playerscript::followDragger() {
    if (mydragger) {
        // dragspeed is a distance per frame, not per second.
        setPosition(moveTowards(position(), mydragger->position(), dragspeed));
    } else {
        // The dragger is gone, so nothing else here would end the drag.
        SetUnstunned();
    }
}

// The slows multiply: slowed time and the boss's slow together leave 0.5 * 0.7 = 0.35. Callers
// that pass false get the factor without the time slow.
float playerscript::lastingSlows(bool withTimeSlow) const {
    float factor = 1;
    if (timeslow && withTimeSlow) factor *= timeslowdynamic;
    if (waterslow) factor *= waterdynamic;
    if (bossSlow) factor *= bossSlowdynamic;
    return factor;
}

// Velocity

void playerscript::resetyvelocity() { rb->setVelocity({rb->velocity().x, 0}); }

void playerscript::stopvelocity() {
    // Pending pushes go too, or the next onFrame would set the body moving again.
    newspeedx = newspeedy = 0;
    rb->halt();
}

float playerscript::getxvelocity() const {
    // On a planet this always reads as moving backwards, so walking there has no top speed but the drag's.
    return planetAttracted ? length(rb->velocity()) * static_cast<float>(-mydirection) : rb->velocity().x;
}

// Facing

void playerscript::setDirection(int newdir) {
    // A frozen fighter keeps its direction, but the sprite is still brought into line with it
    // below. The partner is turned the other way in either case.
    if (!freezedirection) mydirection = newdir;
    if (mydirection != facing) flip();
    if (playerscript2) playerscript2->setDirection(-newdir);
}

void playerscript::flip() {
    facing = mydirection;
    // The second half only records its facing; its object is not mirrored.
    if (!isChimera2) object()->mirror();
}

// Ground and gravity

void playerscript::setgrounded(bool newgr) {
    grounded = newgr;
    if (newgr) {
        // The fall count is not cleared here but a moment later.
        start(&playerscript::fallforcedelay);
        if (thegamemode == GameMode::Runner && runner()) runner()->setGrounded();
    }
    if (playerscript2) playerscript2->setgrounded(newgr);
}

/// Whatever was landed on gets a moment to ask how long the fall was.
Routine playerscript::fallforcedelay() {
    co_await wait(0.1f);
    fallforce = 0;
}

void playerscript::SetGravity(float newg) {
    if (planetAttracted) {
        // Only the planet's pull changes. The body's gravity scale must stay zero there, or it
        // would be pulled two ways.
        currentplanetgravity = newg;
        return;
    }
    // Keeps the request as a share of normal gravity, so that resetgravity2 can rebuild it when a
    // slow begins or ends. With an oggravity of 4, a request of 2 stores 0.5. oggravity must not
    // be zero.
    gravityfactor = newg / oggravity;
    rb->gravityScale = newg * lastingSlows(playernumber == 0);
}

// Drops any custom gravity and returns to normal, whereas resetgravity2 keeps the stored share and
// only works the slows in again. A dragged fighter is left alone.
void playerscript::resetgravity() {
    if (mydragger) return;
    gravityfactor = 1;
    resetgravity2();
}

void playerscript::resetgravity2() {
    if (planetAttracted) {
        currentplanetgravity = myplanetgravity;
        return;
    }
    slowfactor = lastingSlows();
    if (rb) rb->gravityScale = oggravity * gravityfactor * slowfactor;
}

void playerscript::setCustomGravity(float gmodifier) {
    // Changes the base value itself, so repeated calls add up: 0.5 twice leaves a quarter.
    oggravity *= gmodifier;
    SetGravity(0);
    if (!isBaby) start(&playerscript::matchstartgravitydelay);
}

/// On a stage with its own gravity the fighters hang at their spawn points until play begins.
Routine playerscript::matchstartgravitydelay() {
    while (theGMscript && !theGMscript->getmatchon()) co_await wait(0.1f);
    // The short form would not do here: the share is still 0 from SetGravity(0), and resetgravity
    // sets it back to 1.
    resetgravity();
}

void playerscript::changePlanetAttracted(bool isit, float newplanetgravity, Ref<Object> newplanet) {
    logDebug("changing planet attracted to {}", isit ? "True" : "False");
    // On a planet the fighter must be free to turn with the ground. On leaving it is set upright
    // before its rotation is frozen again, or it would stay tilted.
    rb->unfreeze();
    rb->gravityScale = isit ? 0 : oggravity;
    if (!isit) {
        rb->setSpin(0);
        setAngle(0);
        rb->freezeRotation = true;
    }
    myplanet = newplanet;
    planetAttracted = isit;
    myplanetgravity = currentplanetgravity = newplanetgravity;
}

// Water and sand

bool playerscript::waterdive(bool isit) {
    if (isit != waterslow) {
        waterslow = isit;
        // Not resetgravity, which would throw away a custom gravity on entering or leaving the
        // water.
        resetgravity2();
        controller->setSwimming(isit);
    }
    // Stands outside the check above, so each call with true halves the speed again, even if the
    // fighter is already in the water.
    if (isit) scaleVelocity(0.5f);
    showSlowIcon(isit);
    // Tells whether the fighter has spawned, not whether the water state changed.
    return spawned;
}

void playerscript::setquicksand(bool isit, bool isDrift) {
    inQuicksand = isit;
    inSandDrift = isit && isDrift;
    controller->setquicksand(isit);
}

// Colliders

void playerscript::setMaterial(bool bouncy) { rb->material = bouncy ? bouncyMaterial : ogMaterial; }

void playerscript::toggleCollIgnore(bool isit, Ref<Collider> newcoll) {
    ignoreContacts(coll1, newcoll, isit);
    ignoreContacts(coll3, newcoll, isit);
}

// Covers the body collider only; the feet keep touching. When the wait ends, contact returns even
// if toggleCollIgnore had switched it off for the same collider.
Routine playerscript::temporaryIgnoreCollisionCo(Ref<Collider> tempcoll) {
    ignoreContacts(coll1, tempcoll);
    co_await wait(0.3f);
    ignoreContacts(coll1, tempcoll, false);
}

void playerscript::setCollidersEnabled(bool isit) {
    // Either collider may be missing, for instance after destroyGenericColliders.
    if (coll1) coll1->setEnabled(isit);
    if (coll3) coll3->setEnabled(isit);
}

// The corner belongs to the upright box around the collider, so for a circle it lies outside the
// shape.
Vec2 playerscript::getColliderBounds(BoundsCorner corner) const { return cornerOf(coll1->bounds(), corner); }

Vec2 playerscript::getSpriteBounds(BoundsCorner corner) const { return cornerOf(mysprite->bounds(), corner); }

}  // namespace game
