// The fighter's timed conditions: invincibility, slows, burning, and the icons that show them.

#include "game/effects/sparks.h"
#include "game/match/director.h"
#include "game/match/status_icon.h"
#include "game/player/fighter.h"

namespace game {

namespace {

// Used when beinvincible is called with 0 seconds.
constexpr float usualInvincibleSeconds = 1;
constexpr float flashSeconds = 0.05f;
/// Frees a fighter whose slowing field vanished without a goodbye.
constexpr float longestTimeSlowSeconds = 10;

/// Empties the handle at once, so that a new icon can be shown in the same frame.
void discard(Ref<Object>& icon) {
    // The destroy must come first, as it needs the handle that the next line empties.
    destroy(icon);
    icon = nullptr;
}

}  // namespace

// Invincibility

void playerscript::beinvincible(float seconds) {
    // Adds one reason to be invincible, which coinvincible takes back when its time is up. Spells
    // that overlap add up: with two running the count is 2, and the end of the first leaves 1, so
    // the fighter stays invincible.
    toggleinvincible(true);
    start(&playerscript::coinvincible, seconds != 0 ? seconds : usualInvincibleSeconds);
}

void playerscript::toggleinvincible(bool on) {
    // The floor of 0 matters after cancelInvincibility, which zeroes the count but leaves
    // coinvincible running. Its late release would otherwise bring the count to -1, and the next
    // spell would have no effect.
    invincfactors = std::max(0, invincfactors + (on ? 1 : -1));
    invincible = invincfactors > 0;
}

void playerscript::cancelInvincibility() {
    destroy(myshield);
    stop(&playerscript::shieldco);
    invincfactors = 0;
    invincible = false;
}

Routine playerscript::coinvincible(float seconds) {
    start(&playerscript::invflash);
    co_await wait(seconds);
    stop(&playerscript::invflash);
    // The flashing may have been stopped on its half-transparent beat, so the sprites are made
    // opaque again.
    showinvflash(true);
    toggleinvincible(false);
}

Routine playerscript::invflash() {
    while (invincible) {
        showinvflash(false);
        co_await wait(flashSeconds);
        showinvflash(true);
        co_await wait(flashSeconds);
    }
}

void playerscript::showinvflash(bool opaque) {
    for (const Ref<Sprite>& sprite : Spritechildren)
        if (sprite) sprite->setAlpha(opaque ? 1 : 0.5f);
}

// Slows

void playerscript::setSlow(float intensity, float duration) {
    // The intensity is the speed that remains, so a milder slow takes the place of a harsher one.
    if (intensity > tempslowdynamic) restart(&playerscript::tempslowCo, intensity, duration);
}

// Halves the current velocity once at the start. The lasting slow comes from tempslowdynamic,
// where 0 stands for no slow.
Routine playerscript::tempslowCo(float slowIntensity, float slowDuration) {
    scaleVelocity(0.5f);
    tempslowdynamic = slowIntensity;
    showSlowIcon(true);
    co_await wait(slowDuration);
    // Must be cleared before the icon call: with no icon up, showSlowIcon takes a value above 0 as
    // a reason to show one, even when asked to hide it.
    tempslowdynamic = 0;
    showSlowIcon(false);
    resetSpriteColors();
}

// Stopping the routine skips its ending, so the value and the icon are cleared by hand.
void playerscript::stopSlow() {
    tempslowdynamic = 0;
    showSlowIcon(false);
    stop(&playerscript::tempslowCo);
}

// May be called at every contact with a slowing field. Only a change halves the velocity and
// starts the failsafe, so its ten seconds run from the first call. Repeated calls just refresh the
// icon.
void playerscript::setTimeSlow(bool on) {
    if (on != timeslow) {
        stop(&playerscript::timeslowfailsafe);
        if (on) {
            start(&playerscript::timeslowfailsafe);
            scaleVelocity(0.5f);
        }
        timeslow = on;
        resetgravity2();
    }
    showSlowIcon(timeslow);
}

Routine playerscript::timeslowfailsafe() {
    co_await wait(longestTimeSlowSeconds);
    timeslow = false;
}

void playerscript::startBossSlow(bool on) {
    if (on != bossSlow) {
        bossSlow = on;
        resetgravity2();
    }
    // Unlike in setTimeSlow, this is outside the check for a change, so every call with true
    // halves the velocity again.
    if (on) scaleVelocity(0.5f);
    showSlowIcon(on);
}

void playerscript::activateBlockSlows(bool on) {
    blockSlows = on;
    // showSlowIcon does nothing while slows are blocked, so the icon has to be removed directly.
    if (on) discard(fxiconsslowed);
}

// Icons

Ref<Object> playerscript::spawnStatusIcon(StatusIcon icon) {
    if (!theGMscript) return {};
    const Ref<Object> made = spawn(theGMscript->getfxicon(code(icon)), position());
    made->get<effectsIconScript>()->settarget(object());
    return made;
}

// One icon at a time: a second stun keeps the first icon. The slow icon is hidden rather than
// destroyed, so that removeStunIcon can bring it back.
void playerscript::showStunIcon(StatusIcon icon) {
    if (isDead() || fxiconstunned) return;
    fxiconstunned = spawnStatusIcon(icon);
    setSlowIconVisible(false);
}

void playerscript::removeStunIcon() {
    discard(fxiconstunned);
    setSlowIconVisible(true);
}

void playerscript::showSlowIcon(bool show) {
    if (isDead() || blockSlows) return;
    // The slows without a fixed length here. If a timed slow runs out while the fighter is in
    // water, the icon stays, because waterslow still holds.
    const bool staysSlow = waterslow || bossSlow || timeslow;
    if (fxiconsslowed) {
        if (!show && !staysSlow) discard(fxiconsslowed);
    } else if (show || staysSlow || tempslowdynamic > 0) {
        fxiconsslowed = spawnStatusIcon(StatusIcon::Slowed);
        if (fxiconstunned || inCutscene) setSlowIconVisible(false);
    }
}

void playerscript::setSlowIconVisible(bool visible) {
    if (!fxiconsslowed) return;
    for (const Ref<Sprite>& sprite : fxiconsslowed->getAllInChildren<Sprite>()) sprite->setEnabled(visible);
}

void playerscript::fireFX() {
    if (invincible || !theGMscript || thegamemode == GameMode::Vuzezozevavi) return;
    const Ref<Object> flames = spawn(theGMscript->getOnFireFX(), mysprite->position());
    // Hung on the sprite, so the flames follow its movement and tilt.
    flames->setParent(mysprite->object());
    flames->get<onFireFX>()->settarget(object());
}

}  // namespace game
