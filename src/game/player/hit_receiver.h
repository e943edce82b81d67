#pragma once

#include "game/shared/messages.h"
#include "game/shared/prelude.h"

namespace game {

/// The hit receiver: decides whether a hitbox's touch counts, and hurts its fighter or tells its owner object.
class dmgPPROJscript final : public Component, public Dying {
public:
    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;
    void onTriggerBegin(const Contact& contact) override;
    void onTriggerStay(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override;
    void onCollisionBegin(const Contact& contact) override;
    void onCollisionStay(const Contact& contact) override;
    void onCollisionEnd(const Contact& contact) override;

    /// Resolves one hit of that hitbox object.
    void doCollision(Ref<Object> hitbox, bool firstContact);
    void die() override { amDead = true; }
    void ninereflection(bool on) { ninereflect = on; }
    void setisboss(bool isit) { isboss = isit; }
    void setIgnoreHazards(bool ignore) { ignoreHazards = ignore; }
    void setPlayerbynum(int /*slot*/, int team) { myteam = team; }
    /// +1 when the last hitter was on the left.
    int getlasthitdir() const { return lasthitdir; }
    Vec2 getlasthitpos() const { return lasthitpos; }
    void setlasthitpos(Ref<Object> colliderObj);
    int getLastAttacker() const { return lastAttacker; }

private:
    void touch(const Contact& contact, bool firstContact);
    void leaveHazard(const Contact& contact);
    void resolve(Ref<Collider> hitter, bool firstContact);
    bool accepts(const PPROJscript& hitbox, bool firstContact) const;
    void hitFighter(Ref<PPROJscript> hitbox, const Hit& hit);
    void applyEffects(Ref<PPROJscript> hitbox);
    void hookTo(Ref<PPROJscript> hitbox);
    Routine ignoreCollCo(Ref<Collider> hitter);

    bool cangetKBd = false;
    bool canstun = false;
    bool canbounce = false;        ///< its owner is told the hitter's side
    bool isplayer = false;         ///< it belongs to a fighter
    bool belongsToPlayer = false;  ///< it belongs to a player's object, so its own team cannot hit it
    bool isObstacle = false;       ///< only hitboxes with `destroyobstacle` count
    bool playerDamageOnly = false;
    bool rememberLastAttacker = false;
    bool ignoreSameTag = false;
    float hitDelay = 0;    ///< seconds until the same hitbox can hit again
    Ref<Object> myparent;  ///< who is hurt; its own object if left out

    Ref<Collider> mycollider;
    Ref<playerscript> mypscript;
    int myteam = 0;
    bool amDead = false;
    bool ninereflect = false;
    bool isboss = false;
    bool ignoreHazards = false;
    int lasthitdir = 0;
    Vec2 lasthitpos{0, 0};
    int lastAttacker = 0;
};

}  // namespace game
