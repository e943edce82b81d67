/*
 * Holds what a hitbox does on touch and whose it is. The fields come from its template through
 * describe, and setPlayer or setPlayerbynum then stamps it with the launcher's slot, team and
 * colour, which also tints its outline. While it is enabled, a routine can keep relativeVelocity
 * up to date.
 */
#include "game/player/hitbox.h"

#include "game/effects/outline.h"
#include "game/match/sound_player.h"
#include "game/player/fighter.h"

namespace game {

namespace {

/// However many things one hitbox touches, it is heard at most this often.
constexpr float hitSoundGapSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(PPROJscript);

void PPROJscript::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, damage, healing, knockback, stun, isFire, isFreezeStun, freezeColor, rdmFireIce,
                    slowIntensity, slowDuration, isTimeSlow, isDrag, damageDragger, dragValue, noteCaughtPlayer,
                    isDeath, destructible, destroyonplayer, destroyobstacle, cantReflect, onlyHitonce, collisionsAspect,
                    pierceGround, calculateRelativeVelocity, multisegment, hitsound);
    fields.check(dragValue != 1, "a dragValue of 1 is halved to 0 for a boss, who could then never get free");
}

void PPROJscript::onEnable() {
    if (calculateRelativeVelocity) start(&PPROJscript::calculateRelVelCo);
}

void PPROJscript::onDisable() {
    // calculateRelVelCo measures only after its first wait, so without this reset a hitbox enabled
    // again would show its old travel for a tick.
    relativeVelocity = {0, 0};
    stop(&PPROJscript::calculateRelVelCo);
}

void PPROJscript::setPlayer(Ref<playerscript> owner) {
    launchplayer = owner->Getpnumber();
    launchteam = owner->getteam();
    myColor = owner->getpcolor();
    setOutlineColor(myColor);
}

void PPROJscript::setPlayerbynum(int slot, int team, Color color) {
    launchplayer = slot;
    launchteam = team;
    // Slot and team are set by now; only myColor and the outline keep their old colour.
    if (color.a == 0) return;
    myColor = color;
    setOutlineColor(color);
}

void PPROJscript::setOutlineColor(Color color) {
    for (const Ref<SpriteOutlineScript>& outline : getAllInChildren<SpriteOutlineScript>()) {
        outline->setOutlineColor(color);
        if (!multisegment) break;
    }
}

int PPROJscript::getdragValue(Ref<Object> caughtplayer) {
    if (noteCaughtPlayer && caughtplayer) object()->send(&Catcher::catchPlayer, caughtplayer);
    return dragValue;
}

void PPROJscript::playHitSound() {
    // The running delay is itself the flag: a touch during the gap is dropped, not queued.
    if (isRunning(&PPROJscript::soundDelayCo)) return;
    mainSoundPlayerScript::play(hitsound);
    start(&PPROJscript::soundDelayCo);
}

Routine PPROJscript::soundDelayCo() { co_await wait(hitSoundGapSeconds); }

Routine PPROJscript::calculateRelVelCo() {
    const Vec2 origin = position();
    while (true) {
        co_await wait(tick);
        // The whole way from the start, not the last tick's step: from (2, 0) to (5, 1) gives (3,
        // 1).
        relativeVelocity = position() - origin;
    }
}

}  // namespace game
