#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Hitbox data: whose a damaging or healing object is, and what its touch does.
class PPROJscript final : public Component {
public:
    void describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

    void setPlayer(Ref<playerscript> owner);
    /// A clear colour leaves the outline as it is.
    void setPlayerbynum(int slot, int team, Color color);
    void setOutlineColor(Color color);
    int getPlayer() const { return launchplayer; }
    int getTeam() const { return launchteam; }
    Color getColor() const { return myColor; }
    float getdmg() const { return damage; }
    void setdmg(float newDamage) { damage = newDamage; }
    void setkb(bool pushes) { knockback = pushes; }
    /// With `noteCaughtPlayer`, this also reports the catch to the boss that owns the hitbox.
    int getdragValue(Ref<Object> caughtplayer);
    void playHitSound();

    float damage = 0;
    float healing = 0;
    bool knockback = false;
    bool stun = false;  ///< only where no push applies
    bool isFire = false;
    bool isFreezeStun = false;
    Color freezeColor = Color::clear;
    bool rdmFireIce = false;
    float slowIntensity = 0;  ///< speed factor; 0 is no slow
    float slowDuration = 0;
    bool isTimeSlow = false;
    bool isDrag = false;
    bool damageDragger = false;
    int dragValue = 0;  ///< wiggles to escape a drag or a freeze; 0 is the usual number
    bool noteCaughtPlayer = false;
    bool isDeath = false;

    bool destructible = false;  ///< gone after any hit, or when blocked
    bool destroyonplayer = false;
    bool destroyobstacle = false;
    bool cantReflect = false;
    bool onlyHitonce = false;
    int collisionsAspect = 0;   ///< 1: only the beginning of a trigger contact hits
    bool pierceGround = false;  ///< tells computer players that walls are no cover
    bool calculateRelativeVelocity = false;
    Vec2 relativeVelocity{0, 0};  ///< the way it has come since it was enabled
    bool multisegment = false;    ///< has several outlines to tint
    Sound hitsound;

    int launchplayer = noSlot;
    int launchteam = noTeam;
    Color myColor = Color::black;

private:
    Routine calculateRelVelCo();
    /// The hitbox is silent while this runs.
    Routine soundDelayCo();
};

}  // namespace game
