// Arachne's swing: throwing a web, hanging and climbing, and letting go.

#include "game/creatures/arachne/arachne.h"
#include "game/creatures/arachne/web.h"
#include "game/player/fighter.h"

namespace game {

namespace {

// Lengths are the web's y scale.
constexpr float throwPerTick = 0.2f;
constexpr float climbPerTick = 0.05f;
constexpr float shortestLength = 0.44f;

/// Pulled further than this from the web's end, she loses her grip.
constexpr float gripReach = 1;
constexpr float roomToClimbUp = 1.5f;
constexpr float roomToClimbDown = 1;
constexpr float swingPush = 0.4f;
constexpr float briskSwingSpeed = 5;  ///< from here on a push counts half
constexpr float latchTug = 2;

}  // namespace

Vec2 spiderCTRL::getWebPos() const { return myweb ? myweb->position() : position(); }

void spiderCTRL::throwWeb() {
    webgrounded = false;
    asource->playOnce(webShotSound);
    myweb = spinWeb(presetweb);
    myplayer->bounceSprite(Bounce::Wide);
    restart(&spiderCTRL::firstwebphase);
}

void spiderCTRL::cancelWebThrow() {
    if (!myweb) return;
    myweb->gethead()->get<webHeadScript>()->setdying();
    myweb->destroyObject();
}

Routine spiderCTRL::firstwebphase() {
    throwingWeb = true;
    while (!webgrounded && canmove && myweb) {
        myweb->setLength(myweb->getLength() + throwPerTick);
        myweb->setPosition(position());
        co_await wait(tick);
    }
    throwingWeb = false;

    if (canmove && myweb) {
        latch();
        while (webbed && myweb && distance(myweb->gethead()->position(), position()) <= gripReach) {
            hang();
            co_await wait(tick);
        }
    }
    cancelWebThrow();
    stopWeb();
}

/// The web turns end for end: its pivot is pinned where it caught hold, and she hangs from its head.
void spiderCTRL::latch() {
    asource->playOnce(webHitSound);
    myplayer->stopvelocity();
    setstate(FighterState::Jump);
    myplayer->setAnim(Pose::Crouch);
    myplayer->setlockstate(true);
    myplayer->bounceSprite(Bounce::TallThenWide);
    setcanmove(false);
    webbed = true;
    rb->material = material2;
    rb->unfreeze();
    myplayer->resetgravity();

    const Vec2 attachpoint = myweb->gethead()->position();
    myweb->hangFrom(attachpoint);
    const Vec2 toPivot = attachpoint - position();
    mysprite->object()->setUp(toPivot);
    if (toPivot.y >= 0) rb->addImpulse({latchTug * toPivot.x, 0});
}

void spiderCTRL::hang() {
    if (vspeed != 0) climb();
    tieToWeb();
    const float push = std::abs(rb->velocity().x) < briskSwingSpeed ? swingPush : swingPush / 2;
    rb->addImpulse({static_cast<float>(hspeed) * push, 0});
}

void spiderCTRL::climb() {
    if (!stickIsDown() && myweb->getLength() < shortestLength) return;
    const Vec2 head = myweb->gethead()->position();
    const Vec2 upward = normalized(myweb->position() - head);
    if (lineCast(head, head + upward * (stickIsDown() ? -roomToClimbDown : roomToClimbUp), Layer::Ground)) return;
    myweb->setLength(myweb->getLength() + static_cast<float>(vspeed) * climbPerTick * (swimming ? 0.5f : 1));
}

/// Joints keep the lengths that they were tied at, so they are tied afresh as the web lengthens or moves.
void spiderCTRL::tieToWeb() {
    setPosition(myweb->gethead()->position());
    myweb->getjoint()->connect(rb);
    myjoint->connect(myweb->get<Body>());
}

void spiderCTRL::stopWeb() {
    if (mystate == FighterState::Jump) {
        myplayer->setAnim(Pose::Jump);  // the fighter refuses to idle in the hanging pose
        endMove();
    }
    myplayer->setlockstate(false);
    if (rb->material == material2) rb->material = material1;  // a knock-back's bounce is left alone
    myjoint->connect({});
    if (myweb) myweb->getjoint()->connect({});
    setAngle(0);
    rb->setSpin(0);
    rb->freezeRotation = true;
    if (mystate != FighterState::Attack) {
        myplayer->resetgravity();
        mysprite->setLocalAngle(0);
    }
    if (webgrounded || swimming) webjump = true;
    webbed = webgrounded = false;
}

}  // namespace game
