// The ways a fighter loses control for a while: knock-back, stun, freeze and drag. A boss suffers half of each.

#include "game/match/director.h"
#include "game/player/fighter.h"

namespace game {

namespace {

constexpr float knockbackSeconds = 0.5f;
constexpr float rotspeed = 10;  ///< degrees a frame
constexpr float stunSeconds = 0.5f;
constexpr float bossMercySeconds = 3;
// At half a second each, ten wiggles thaw a passive fighter in 5 seconds. A boss gets half the
// count and is free in 2.5.
constexpr int usualFreezeWiggles = 10;
/// A fighter that does not struggle still gets free at this pace.
constexpr float secondsPerFreeWiggle = 0.5f;
constexpr float wiggleTilt = 15;

}  // namespace

// Knock-back

void playerscript::getknockedback(int kbdir) {
    // The count and the comic word come before the invincibility check, so a blow that does
    // nothing else still gets them.
    if (theGMscript) {
        theGMscript->addVictimCount(Getpnumber());
        theGMscript->spawnOnomatopeia(position(), ComicWord::Hit, Color::clear);
    }
    setCollidersEnabled(true);
    if (invincible) return;
    if (isBoss) return getStunned();

    // Must come before the lines below: setstate clears freezedirection and stops a spin that is
    // already running.
    GetStunned();
    freezedirection = true;
    newspeedy += kbStrength;
    beginTumble(kbStrength * static_cast<float>(kbdir), kbdir);
    start(&playerscript::corKB1delay);
}

// The plainer push: no stun and no lift, and the caller chooses how long it lasts. A kbdir of -1
// pushes and spins the other way.
void playerscript::knockback2(float kbstr, float kbdur, float kbdir) {
    setCollidersEnabled(true);
    beginTumble(kbstr * kbdir, static_cast<int>(kbdir));
    start(&playerscript::corKBdelay, kbdur);
}

void playerscript::beginTumble(float impulse, int direction) {
    extkb = true;
    // Added to the speed rather than set, so pushes that land together add up.
    newspeedx += impulse * horizontalSpeedsPerImpulse;
    if (myHP > 0) start(&playerscript::startrotation, direction);
    setMaterial(true);
}

void playerscript::endTumble() {
    // Cleared for a dead fighter too, but the body keeps its spin and its bouncy material.
    extkb = false;
    if (isDead()) return;
    stop(&playerscript::startrotation);
    standSpriteUpright();
    setMaterial(false);
}

Routine playerscript::corKB1delay() {
    co_await wait(knockbackSeconds);
    if (mystate == FighterState::Stunned) SetUnstunned();
    endTumble();
    if (isDead()) co_return;
    // Needed even after SetUnstunned, since that is skipped if another state has already replaced
    // the stun.
    canmove = true;
    newspeedx = 0;
}

Routine playerscript::corKBdelay(float kbdur) {
    co_await wait(kbdur);
    endTumble();
}

Routine playerscript::startrotation(int rotdir) {
    while (true) {
        // Ten degrees at a tick makes a full turn in 36 ticks. The loop has no end of its own:
        // endTumble or setstate stops it.
        mysprite->setAngle(mysprite->angle() - rotspeed * static_cast<float>(rotdir));
        co_await wait(tick);
    }
}

void playerscript::playKnockbackSound(Sound sound) {
    if (kbSoundDelay) return;
    asource->playOnce(sound);
    start(&playerscript::kbsounddelayco);
}

Routine playerscript::kbsounddelayco() {
    kbSoundDelay = true;
    co_await wait(0.15f);
    kbSoundDelay = false;
}

// Stun, freeze and drag

void playerscript::GetStunned() {
    setstate(FighterState::Stunned);
    // Has to follow setstate, which sets canmove to true.
    canmove = false;
}

// Covers three cases. With wiggles the fighter is frozen until they are used up. With a dragger
// and no wiggles it is held until dragtime ends, or until something else frees it if that is 0.
// With neither, tempstun ends it. A fighter already stunned ignores a new stun, but a dragger can
// still take hold of it.
void playerscript::SetStun(bool stunned, bool thruwalls, Ref<Object> dragger, float newdragspeed, int dragtime,
                           int wiggles) {
    if (ninetailed || egged || invincible || (mystate == FighterState::Stunned && !dragger)) return;
    if (isBoss && stunned) {
        if (bossStunMercy) {
            // A boss stunned again too soon is slowed to half speed for half a second instead.
            restart(&playerscript::tempslowCo, 0.5f, 0.5f);
            return;
        }
        start(&playerscript::bossStunMercyDelay);
    }

    // An earlier stun's timer would otherwise end the new hold too soon.
    stop(&playerscript::tempstun);
    if (stunned) {
        GetStunned();
        newspeedx = 0;
    } else {
        SetUnstunned();
    }

    // Both divisions are whole: 15 wiggles become 7 for a boss.
    const int divisor = isBoss ? 2 : 1;
    if (dragger) {
        // A second dragger can't take over. Callers have to compare getDragger with their own to
        // learn whether they got hold, as hookTo does.
        if (mydragger) return;
        mydragger = dragger;
        beingDragged = true;
        dragspeed = newdragspeed;
        if (dragtime > 0) restart(&playerscript::dragdelay, dragtime / divisor);
        SetGravity(0);
    }
    if (thruwalls) setCollidersEnabled(false);
    if (wiggles > 0) {
        wiggling = wiggles / divisor;
        restart(&playerscript::autoUnfreezeCo);
    } else if (!dragger) {
        start(&playerscript::tempstun);
    }
    if (stunned) showStunIcon(wiggles > 0 ? StatusIcon::Frozen : StatusIcon::Stunned);
}

// The one way out of stun, freeze and drag, so it undoes whatever any of them may have set,
// whether or not it was in use.
void playerscript::SetUnstunned() {
    setstate(FighterState::Idle);
    beingDragged = false;
    // setstate does this as well, but not when it returns early, as it does for a crouching
    // fighter.
    canmove = true;
    // Must run before mydragger is emptied below, since it may have to destroy that object.
    releaseDragger();
    damageDragger = false;
    mydragger = nullptr;
    setCollidersEnabled(true);
    wiggling = 0;
    resetSpriteColors();
    resetgravity();
    removeStunIcon();
}

void playerscript::releaseDragger() {
    if (destroyDragger) destroy(mydragger);
    destroyDragger = false;
}

// Zero wiggles stands for the usual number, and a colour with zero alpha for no tint.
void playerscript::FreezeStun(Color stuncolor, int wiggles) {
    if (invincible || bossStunMercy || mystate == FighterState::Stunned) return;
    asource->playOnce(freezesound);
    SetStun(true, false, {}, 0, 0, wiggles != 0 ? wiggles : usualFreezeWiggles);
    // SetStun can refuse, for instance when the fighter is egged. The state shows whether the
    // freeze took hold, so a free fighter is not left tinted.
    if (stuncolor.a != 0 && mystate == FighterState::Stunned) changeSpriteColors(stuncolor);
}

Routine playerscript::tempstun() {
    co_await wait(isBoss ? stunSeconds / 2 : stunSeconds);
    SetUnstunned();
}

Routine playerscript::dragdelay(int dragCD) {
    co_await wait(static_cast<float>(dragCD));
    SetUnstunned();
}

Routine playerscript::bossStunMercyDelay() {
    bossStunMercy = true;
    co_await wait(bossMercySeconds);
    bossStunMercy = false;
}

// Wiggling free

Routine playerscript::autoUnfreezeCo() {
    while (true) {
        co_await wait(secondsPerFreeWiggle);
        // The fighter may have been freed in another way during the wait, and must not be freed a
        // second time.
        if (wiggling <= 0 || mystate != FighterState::Stunned) break;
        lowerWiggleCount();
    }
}

void playerscript::wiggle(int direction) {
    // A pending cowiggle from the last wiggle would set the sprite upright in the middle of the
    // new tilt.
    stop(&playerscript::cowiggle);
    bounceSprite(Bounce::TallThenWide);
    if (wiggling <= 0) return;
    lowerWiggleCount();
    // That was the last wiggle: the fighter is free, so it gets no new tilt.
    if (wiggling <= 0) return;

    if (direction == 0) direction = randomInt(0, 2) == 0 ? -1 : 1;
    mysprite->setAngle(angle() + wiggleTilt * static_cast<float>(direction));
    start(&playerscript::cowiggle);
}

Routine playerscript::cowiggle() {
    co_await wait(0.1f);
    standSpriteUpright();
}

void playerscript::lowerWiggleCount() {
    if (--wiggling > 0) return;
    SetUnstunned();
    // Zero asks for the usual second of invincibility, so that the fighter isn't caught again at
    // once.
    beinvincible(0);
}

}  // namespace game
