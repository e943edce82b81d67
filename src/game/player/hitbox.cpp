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
    fields.optional("damage", damage);
    fields.optional("healing", healing);
    fields.optional("knockback", knockback);
    fields.optional("stun", stun);
    fields.optional("isFire", isFire);
    fields.optional("isFreezeStun", isFreezeStun);
    fields.optional("freezeColor", freezeColor);
    fields.optional("rdmFireIce", rdmFireIce);
    fields.optional("slowIntensity", slowIntensity);
    fields.optional("slowDuration", slowDuration);
    fields.optional("isTimeSlow", isTimeSlow);
    fields.optional("isDrag", isDrag);
    fields.optional("damageDragger", damageDragger);
    fields.optional("dragValue", dragValue);
    fields.optional("noteCaughtPlayer", noteCaughtPlayer);
    fields.optional("isDeath", isDeath);
    fields.optional("destructible", destructible);
    fields.optional("destroyonplayer", destroyonplayer);
    fields.optional("destroyobstacle", destroyobstacle);
    fields.optional("cantReflect", cantReflect);
    fields.optional("onlyHitonce", onlyHitonce);
    fields.optional("collisionsAspect", collisionsAspect);
    fields.optional("pierceGround", pierceGround);
    fields.optional("calculateRelativeVelocity", calculateRelativeVelocity);
    fields.optional("multisegment", multisegment);
    fields.optional("hitsound", hitsound);
    fields.check(dragValue != 1, "a dragValue of 1 is halved to 0 for a boss, who could then never get free");
}

void PPROJscript::onEnable() {
    if (calculateRelativeVelocity) start(&PPROJscript::calculateRelVelCo);
}

void PPROJscript::onDisable() {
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
    if (isRunning(&PPROJscript::soundDelayCo)) return;
    mainSoundPlayerScript::play(hitsound);
    start(&PPROJscript::soundDelayCo);
}

Routine PPROJscript::soundDelayCo() { co_await wait(hitSoundGapSeconds); }

Routine PPROJscript::calculateRelVelCo() {
    const Vec2 origin = position();
    while (true) {
        co_await wait(tick);
        relativeVelocity = position() - origin;
    }
}

}  // namespace game
