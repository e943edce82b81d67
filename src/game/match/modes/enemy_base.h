#pragma once

#include "game/player/fighters_inside.h"
#include "game/shared/messages.h"
#include "game/shared/prelude.h"

namespace game {

enum class EnemyState {
    Inactive = -2,  ///< the update does nothing
    Held = -1,      ///< stopped with its speeds cleared; the frog while it is carried
    Idle = 0,       ///< idle or patrolling
    Alert = 1,      ///< chasing its target
    TargetLost = 2,
    Hit = 3,  ///< after-hit invincibility or knock-back
    Stunned = 4,
    Dead = 5,
};

/// What creatures that are no fighters share: health, a state, a facing, a target, and speeds that move their body.
/// The versus frog and cows use the movement half; the runner's enemies also take hits here and die here, while a
/// behaviour component beside it reads the state and sets the speeds.
class enemyscript final : public Component, public Hurtable {
public:
    // Movement and state: enemy_base.cpp

    void describe(Fields& fields) override;
    void onCreate() override { rb = getInParents<Body>(); }
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerBegin(const Contact& contact) override;
    void onCollisionStay(const Contact& contact) override;

    EnemyState GetState() const { return mystate; }
    void setstate(EnemyState news);
    Ref<Object> GetTarget() const { return target; }
    void acquireTarget(Ref<Object> newtarget) { target = newtarget; }
    int Getdirection() const { return mydirection; }
    int getfacing() const { return scale().x < 0 ? -1 : 1; }
    float getHP() const { return myHP; }
    void flip();
    void setFacing(int newface);
    /// The next update makes this the horizontal velocity, unless it is 0.
    void SetnewSx(float news) { newspeedx = news; }
    /// The next update gives this impulse.
    void SetnewSy(float news) { newspeedy = news; }
    void getknockedback(int dir);
    void getStunned();
    Ref<Object> getObjectParent() const { return objectParent; }
    void setObjectParent(Ref<Object> parent) { objectParent = parent; }
    Ref<Body> getBody() const { return rb; }

    // Hits and death in a run: enemy_hits.cpp

    /// The hit receiver's report; also the runner's hit feedback, hit stop and death.
    void hurt(const Hit& hit) override;
    /// The plain-damage hurt of the older arena objects: no feedback, crystals at the end.
    void hurtPlain(float dmg);
    void activateGruesomeDeath() { gruesomeDeath = true; }
    bool getIsBoss() const { return isBoss; }
    int getEnemyScoreType() const { return enemyScoreType; }
    /// The bomb bird's score category; its death is an explosion of its own.
    static constexpr int bombBirdScoreType = 3;
    /// Bones of a gory death, by score category and world.
    static int bonesOfGoryDeath(int scoreType, int world);

private:
    Routine invincibilityCo();
    Routine temporaryWeaponDisable();
    Routine enemyDeath(int hitDir);
    Routine spawnCollisionCheck();
    void explode();
    /// Where the last hitbox touched, or the enemy's own position without a hit receiver.
    Vec2 lastHitPosition() const;
    /// The object that dies with the enemy.
    Ref<Object> root() const { return objectParent ? objectParent : object(); }

    Ref<Body> rb;
    Ref<Object> target;
    Ref<Object> objectParent;  ///< the root that dies with the enemy; its own object when unset
    EnemyState mystate = EnemyState::Idle;
    bool dontusestate = false;
    float newspeedx = 0;
    float newspeedy = 0;
    int mydirection = -1;

    // Health and hits: the runner's enemies and bosses fill these in their templates.
    bool isinvincible = false;
    float myHP = 0;
    float maxHP = 0;
    Template upgcrys;
    Template presfxhit;
    Template explodeFX;
    Template preObjPiece;
    Template preVisualPieceObj;
    Sound sfxHurt;
    Sound sfxDeath;
    int enemyScoreType = 0;  ///< the score category of the kill
    bool isBoss = false;
    bool gruesomeDeath = false;
    bool invincible = false;
    bool platformChecking = false;
    float speedx = 0;
    float speedy = 0;
    int kbCD = 0;
    int maxkbCD = 13;
    float kbforce = 30;
    float upkbforce = 1.2f;
    int stunCD = 0;
    int maxstunCD = 25;
};

/// An enemy's sensing zone: it alerts the enemy to the nearest fighter inside, and tells it when the last has gone.
class scoutscript final : public Component {
public:
    void describe(Fields& fields) override { fields.required("myparent", myparent); }
    void onFrame() override;
    void onTriggerBegin(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override;

    /// A swallowed fighter is not chased. The count changes also for a fighter that the zone does not hold.
    void Setunchaseable(Ref<Object> theplayer, bool ischaseable);
    int getChasingCount() const { return numpchasing; }

private:
    /// Slots whose fighter has gone without leaving are freed, and no longer counted.
    void forgetRemoved();

    Ref<enemyscript> myparent;
    Ref<Object> target;
    FightersInside myplist;
    Array<bool, slotCount> chaseable{};
    int numpchasing = 0;
};

}  // namespace game
