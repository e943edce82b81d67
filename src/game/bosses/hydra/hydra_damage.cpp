// Hits on the two orbs, the knock-down and the death.

#include "game/bosses/hydra/hydra.h"
#include "game/effects/bounce.h"
#include "game/match/director.h"
#include "game/player/hit_receiver.h"

namespace game {

namespace {

constexpr float exposedSeconds = 5;
constexpr float tongueStretch = 3;
constexpr Color spentOrbColor{0.5f, 0.5f, 0.5f};

/// A head falls forwards: hard when it has the pit to clear, and back towards the middle when it is near a wall.
float fallImpulse(float x, float facing) {
    // Distances count from x = 0. With facing 1 the push is 40 at x = 2, 25 at x = 10 and -5 at x
    // = 18, where it leads to the middle whichever way the head faces.
    if (std::abs(x) < 3) return 40 * facing;
    return std::abs(x) > 15 ? -5 * sign(x) : 25 * facing;
}

}  // namespace

// Head-orb hits are passed on in any state and hurtHeadOrb sorts them out, while gut-orb hits
// count only during KnockedDown. Zero and negative damage is dropped first, so a hit can't heal.
void enemy_BOSS_Hydra::hydrahurt(float damage, HydraOrb orb) {
    if (damage <= 0) return;
    if (orb == HydraOrb::Head) {
        hurtHeadOrb(damage);
    } else if (mystate == HydraState::KnockedDown) {
        hurtGutOrb(damage);
    }
}

void enemy_BOSS_Hydra::hurtGutOrb(float damage) {
    mainHP -= damage;
    shakeScreen(2);
    if (!asource->isPlaying()) {
        asource->playOnce(sfxhurtBreak);
        spawnShards(myGutOrb->position(), myGutOrb->color);
    }
    if (!isRunning(&enemy_BOSS_Hydra::hitSoundDelayCo)) {
        asource->playOnce(sfxhurtRoar);
        asource->playOnce(sfxhurtHit);
        start(&enemy_BOSS_Hydra::hitSoundDelayCo);
    }
    flashWhite();
    // deathCo sets Dying as its first step, and from then on hydrahurt turns gut hits away, so
    // mainHP isn't reduced further.
    if (mainHP <= 0) start(&enemy_BOSS_Hydra::deathCo);
}

/// The blow lands twice over, and no second roar comes for a moment.
Routine enemy_BOSS_Hydra::hitSoundDelayCo() {
    asource->playOnce(sfxhurtHit);
    co_await wait(0.2f);
}

void enemy_BOSS_Hydra::hurtHeadOrb(float damage) {
    if (mystate == HydraState::Dying) return;
    asource->playOnce(sfxhurtCrack);
    spawnShards(myorb->position(), headOrbColor2);
    // While isHurt() holds, a hit gives only the crack and the shards, and smallHP stays as it is.
    if (isHurt()) return;

    smallHP -= damage;
    if (smallHP <= 0) {
        start(&enemy_BOSS_Hydra::hydrahurtco);
        return;
    }
    // Restarting lets a quick second hit begin the flash anew; headOrbHurtColor takes the orb's
    // current colour as its start, so there is no jump.
    restart(&enemy_BOSS_Hydra::headOrbHurtColor);
    if (mystate == HydraState::Ready) faceAttacker();
}

void enemy_BOSS_Hydra::faceAttacker() {
    const int slot = myorb->get<dmgPPROJscript>()->getLastAttacker();
    const Ref<Object> attacker = theGMscript && slot >= 0 && slot < slotCount ? theGMscript->getPlayer(slot) : nullptr;
    // A negative product means the attacker is behind: with the orb at x = 4, facing 1 and the
    // attacker at x = 1, it is (1 - 4) * 1 = -3 and the head turns.
    if (attacker && (attacker->position().x - myorb->position().x) * facing() < 0) start(&enemy_BOSS_Hydra::turnAround);
}

void enemy_BOSS_Hydra::spawnShards(Vec2 from, Color color) const {
    constexpr int shardCount = 8;
    for (int made = 0; made < shardCount; ++made) spawn(brokenOrbPiece, from)->getInChildren<Sprite>()->color = color;
}

/// The head orb breaks, and is whole again at once.
Routine enemy_BOSS_Hydra::hydrahurtco() {
    // The state changes before anything is stopped, so a routine that checks mystate after a wait,
    // such as frostBubbleShield, finds that it has lost its turn.
    mystate = HydraState::OrbBroken;
    asource->stop();
    interruptEverything();
    co_await nextFrame();

    interruptEverything();
    bounceSprite(Bounce::TallThenWide, 0.2f);
    mouthAnimation(true, gapeTilt, gapeJaw / 2);
    asource->playOnce(sfxhurtRoar);
    asource->playOnce(sfxhurtBreak);
    flashWhite();
    spawnShards(myorb->position(), myorb->color);
    smallHP = maxsmallHP;
    // midHP counts broken orbs: from 3, the first two breaks knock the head back and the third
    // knocks it down.
    if (--midHP > 0) {
        co_await knockBack();
    } else {
        co_await knockDown();
    }
}

Routine enemy_BOSS_Hydra::knockBack() {
    coHeadMovePos = myhead->position() - Vec2{5 * facing(), 0};
    start(&enemy_BOSS_Hydra::moveHeadNoSmooth);
    // Both jolts share coHeadMovePos, which the mover reads at each step, so the way back may be
    // set only once the first jolt has arrived.
    co_await waitWhile(&movingHead);
    coHeadMovePos = initPosition;
    start(&enemy_BOSS_Hydra::moveHeadNoSmooth);
    closeMouth();
    co_await waitWhile(&movingHead, &rotatingHead);
    mystate = HydraState::Ready;
}

Routine enemy_BOSS_Hydra::knockDown() {
    // KnockedDown comes first because it opens the gut orb to hits and makes moveHead,
    // moveHeadNoSmooth and resetHeadAndJaw return at once, so none of them begins to lift the
    // falling head.
    mystate = HydraState::KnockedDown;
    myhead->get<Collider>()->setEnabled(true);
    headrb->gravityScale = 1;
    headrb->addImpulse({fallImpulse(myhead->position().x, facing()), 0});
    midHP = maxmidHP;
    mouthAnimation(true, gapeTilt, gapeJaw);
    co_await waitWhile(&rotatingJaw);

    // headOrbHurtColor has to stop too, since it writes the orb's colour and may start the pulse
    // again when it ends; either would paint over the grey.
    stop(&enemy_BOSS_Hydra::headOrbHurtColor);
    stop(&enemy_BOSS_Hydra::constantOrbColorFlash);
    myorb->color = spentOrbColor;
    start(&enemy_BOSS_Hydra::trueDamagePhase);
}

/// The head lies with its tongue out, then floats back to its place.
Routine enemy_BOSS_Hydra::trueDamagePhase() {
    logDebug("starting true damage phase");
    const Ref<Collider> gutCollider = myGutOrb->get<Collider>();
    const float tongueLength = mytongue->scale().x;
    mytongue->setEnabled(true);
    myGutOrb->setEnabled(true);
    co_await stretchTongue(tongueStretch * tongueLength);
    gutCollider->setEnabled(true);
    co_await wait(exposedSeconds);

    start(&enemy_BOSS_Hydra::constantOrbColorFlash);
    // Leaving KnockedDown ends the gut orb's exposure, and has to come before closeMouth and
    // startMove, whose routines do nothing in that state.
    mystate = HydraState::GettingUp;
    myhead->get<Collider>()->setEnabled(false);
    headrb->gravityScale = 0;
    headrb->halt();
    gutCollider->setEnabled(false);
    co_await stretchTongue(tongueLength);
    mytongue->setEnabled(false);
    myGutOrb->setEnabled(false);

    // The head orb counts again by now, and a break takes over from here.
    if (mystate != HydraState::GettingUp) co_return;
    closeMouth();
    startMove(initPosition);
    co_await waitWhile(&movingHead);
    if (mystate == HydraState::GettingUp) mystate = HydraState::ActionOver;
}

Routine enemy_BOSS_Hydra::stretchTongue(float length) {
    constexpr float steps = 18;
    for (float step = 0; step < steps; ++step) {
        mytongue->setScale({lerp(mytongue->scale().x, length, 0.1f + 0.05f * step), mytongue->scale().y});
        co_await wait(tick);
    }
}

void enemy_BOSS_Hydra::interruptEverything() {
    using Hydra = enemy_BOSS_Hydra;
    for (const auto routine : {&Hydra::moveHead, &Hydra::moveHeadNoSmooth, &Hydra::resetHeadAndJaw, &Hydra::turnAround,
                               &Hydra::biteAttack, &Hydra::chompPlayers, &Hydra::screamCo, &Hydra::fireballs,
                               &Hydra::flameBreath, &Hydra::iceBreath, &Hydra::tornadoBreath, &Hydra::purpleLavaBreath})
        stop(routine);
    stop(&Hydra::headAnim);
    stop(&Hydra::jawAnim);
    // Stopped routines can't undo their own effects, so bounce, body angle and grab are put back
    // here.
    bounceSprite(Bounce::Rest);
    restart(&Hydra::rotateBody, ogangle);
    shieldTarget = nullptr;
    jawGrabCollider->setEnabled(false);
    for (const Ref<Object>& anchor : jawGrabCollider->object()->children()) anchor->destroy();
}

Routine enemy_BOSS_Hydra::deathCo() {
    constexpr int booms = 20;
    mystate = HydraState::Dying;
    interruptEverything();
    // Left running, these would set mystate again, for instance to Ready at the end of knockBack,
    // and bring the dying head back into the fight.
    stop(&enemy_BOSS_Hydra::hydrahurtco);
    stop(&enemy_BOSS_Hydra::trueDamagePhase);
    for (const Ref<Collider>& collider : getAllInChildren<Collider>()) collider->setEnabled(false);
    headrb->gravityScale = 0;
    headrb->halt();
    asource->playOnce(sfxhurtRoar);
    bounceSprite(Bounce::EndlessTall, 0.1f);
    for (int boom = 0; boom < booms; ++boom) {
        if (boom > 0) co_await wait(0.2f);
        shakeScreen(2);
        const Bounds skull = mysprite->bounds();
        spawn(deathBOOMfx, {randomFloat(skull.min.x, skull.max.x), randomFloat(skull.min.y, skull.max.y)});
    }

    asource->playOnce(sfxhurtRoar);
    trunk->object()->setActive(false);
    start(&enemy_BOSS_Hydra::bodyPartExplosion, myhead);
    co_await wait(0.1f);
    for (int segIndex = bodySegments.count() - 1; segIndex > 0; --segIndex) {
        start(&enemy_BOSS_Hydra::bodyPartExplosion, bodySegments[segIndex]->object());
        co_await wait(0.1f);
    }
    // Each explosion runs on this component for a second, so the head has to outlast the last of
    // them before it is destroyed.
    co_await wait(3);
    destroyObject();
}

Routine enemy_BOSS_Hydra::bodyPartExplosion(Ref<Object> part) {
    spawn(deathBOOMfx, part->position());
    part->setParent({});
    const Ref<bounceFXscript> wobble = part == myhead ? part->get<bounceFXscript>() : part->add<bounceFXscript>();
    wobble->bounceSprite(Bounce::EndlessTall, 0.4f);

    const Ref<Body> body = part->get<Body>();
    body->kinematic = false;
    body->unfreeze();
    body->linearDrag = 0;
    body->gravityScale = 1;
    body->mass = 1;
    // randomInt leaves out its upper bound, so the draw is 0 or 1 and side is -1 or 1; throw and
    // spin share the sign.
    const auto side = static_cast<float>(2 * randomInt(0, 2) - 1);
    body->addImpulse({side * randomFloat(1, 7), 12});
    body->addTorque(side * 300);
    co_await wait(1);

    spawn(deathBOOMfx, part->position());
    if (part == myhead) {
        asource->playOnce(sfxlastExplosion);
        shakeScreen(5);
    }
    part->destroy();
}

}  // namespace game
