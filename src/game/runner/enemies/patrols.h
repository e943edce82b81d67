#pragma once

#include "game/match/modes/enemy_base.h"
#include "game/runner/enemies/hit_pause.h"

namespace game {

class swallowzonescript;

/// What the walker and the circling flyer share: each frame they copy their base's state and the target that its
/// sensing zone found, and they chase toward the side where that target stands. `Base` is the component they are.
template <class Base>
class ChasingEnemy : public Base {
public:
    using Base::Base;

    int getChaseDir() const { return target && target->position().x < this->position().x ? -1 : 1; }

protected:
    /// Copies the base's state and target; true when the pose shown is another state's.
    bool followBase() {
        mystate = myenemy->GetState();
        target = myenemy->GetTarget();
        return animstate != code(mystate);
    }

    Ref<enemyscript> myenemy;
    EnemyState mystate = EnemyState::Idle;
    Ref<Object> target;
    int animstate = 0;
    int curchasedir = 1;  ///< 0 while not chasing
};

/// A walker: patrols back and forth, chases a fighter that its sensing zone finds, and walks home when it loses it.
class scr_e1 final : public ChasingEnemy<Component> {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onFrame() override;

    void SetAnimState(int newState);

private:
    Routine changeDir();
    /// The base never turns the sprite: a walker looks where it walks.
    void faceTravel() const;

    float maxspeed = 5;
    int maxpatrolCD = 60;  ///< frames of each walk and of each stop
    int patrolCD = 0;
    Vec2 og{0, 0};
    Ref<Animator> anim;
    bool turning = false;
};

/// A flyer that circles its starting point.
class e2script final : public ChasingEnemy<PausingEnemy> {
public:
    e2script() : ChasingEnemy(false) {}
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onFrame() override;

    void SetAnimState(int newState);

private:
    Routine goInCircles();

    Ref<Body> rb;
    Ref<Animator> mywingsAnim;
};

/// A flyer that draws a big figure eight about its starting point and lobs a shot every three seconds.
class e3script final : public PausingEnemy, public Dying {
public:
    e3script() : PausingEnemy(false) {}
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void stopEnemyBehavior() override { stopAllRoutines(); }
    void die() override { dying = true; }

    void SetAnimState(int newState);

private:
    Routine movementCo();
    Routine fireProjCo();

    Ref<enemyscript> myenemy;
    int animstate = 0;
    int ogface = -1;
    Template myproj;
    Ref<Object> mymouth;
    bool dying = false;
};

/// A flyer that chases with its suction on and off, swallows the fighters it touches, and spits them out when it has
/// taken 5 damage.
class e4script final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerBegin(const Contact& contact) override;

    void SetAnimState(int newState);

private:
    void spitOut();
    void swallow(Ref<Object> fighter);
    /// Swallowed fighters that have been removed free their slots.
    void forgetRemoved();
    float pushToward(float x) const;

    Ref<enemyscript> myenemy;
    Ref<scoutscript> myscout;
    Ref<swallowzonescript> myszone;
    EnemyState mystate = EnemyState::Idle;
    Ref<Object> target;
    Array<Ref<Object>, slotCount> swallowedlist{};
    Vec2 og{0, 0};
    bool ogpos = false;  ///< has come back to its home x once
    float flyspeed = 1;
    float maxspeed = 3;
    int maxpatrolCD = 120;
    int patrolCD = 0;
    float limity = 0;  ///< it climbs while below this height
    float maxyvelocity = 3;
    int hurtcd = 0;
    int maxhurtcd = 70;
    float oghp = 0;  ///< its health at the first swallow; 0 while it holds nobody
    int swallowCD = 0;
    int maxswallowCD = 50;
    bool swallowing = false;
    Ref<Animator> anim;
    int animstate = 0;
    Ref<Body> rb;
    Ref<SoundSource> asource;
    Ref<Sprite> mysprite;
    Sound swallowsound;
    Sound spitsound;
};

}  // namespace game
