#pragma once

#include "game/shared/prelude.h"

namespace game {

enum class EnemyState { Held = -1, Idle = 0, Alert = 1, TargetLost = 2 };

/// What creatures that are no fighters share: a state, a facing, a target, and speeds that move their body.
class enemyscript final : public Component {
public:
    void onCreate() override { rb = get<Body>(); }
    void onFrame() override;
    void onTriggerBegin(const Contact& contact) override;

    EnemyState GetState() const { return mystate; }
    void setstate(EnemyState news);
    Ref<Object> GetTarget() const { return target; }
    void acquireTarget(Ref<Object> newtarget) { target = newtarget; }
    int getfacing() const { return scale().x < 0 ? -1 : 1; }
    void setFacing(int newface);
    /// The next update makes this the horizontal velocity, unless it is 0.
    void SetnewSx(float news) { newspeedx = news; }
    /// The next update gives this impulse.
    void SetnewSy(float news) { newspeedy = news; }

private:
    Ref<Body> rb;
    Ref<Object> target;
    EnemyState mystate = EnemyState::Idle;
    float newspeedx = 0;
    float newspeedy = 0;
};

/// An enemy's sensing zone: it alerts the enemy to the nearest fighter inside.
class scoutscript final : public Component {
public:
    void describe(Fields& fields) override { fields.required("myparent", myparent); }
    void onFrame() override;
    void onTriggerBegin(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override { std::erase(myplist, contact.object); }

private:
    Ref<enemyscript> myparent;
    List<Ref<Object>> myplist;
};

}  // namespace game
