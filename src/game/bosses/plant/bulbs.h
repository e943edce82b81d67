#pragma once

#include "game/bosses/plant/plant_arena.h"

namespace game {

/// Told by a sap bulb whom its new sap ball is lobbed at.
struct LobbedShot {
    virtual ~LobbedShot() = default;
    virtual void determinedist(Ref<Object> targ) = 0;
};

/// Told by a spore bulb whom its new shot flies at.
struct AimedShot {
    virtual ~AimedShot() = default;
    virtual void StartSpeed(Ref<Object> newtarg) = 0;
};

/// A bulb turret of the plant: it swells to its full size, then every 200 physics steps (4 seconds) fires its shot at a
/// fighter that the camera follows. A sap bulb lobs, a spore bulb shoots straight.
class bulbenemyscript final : public Component {
public:
    enum class State { Growing, Firing };

    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onPhysicsStep() override;

    State getState() const { return mystate; }
    Ref<Object> getLastShot() const { return newproj; }

private:
    void fire(Ref<Object> target);

    bool isSap = false;
    Template myproj;
    Ref<Object> newproj;

    State mystate = State::Growing;
    float scaling = 0;  ///< the x scale reached so far
    float scalemax = 4;
    Vec2 theScale{1, 1};
    int fireCD = 0;
    int maxfireCD = 200;
    FollowedPlayerPick pick;
};

/// A sap ball: it heads for a point high above where its target stood, a point that sinks to that spot over 100
/// frames, so that it flies an arc. It sticks a fighter it hits, and leaves a puddle where it lands.
class proj_sapscript final : public Component, public LobbedShot {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onTriggerBegin(const Contact& contact) override;
    void determinedist(Ref<Object> targ) override;

    Vec2 getDest() const { return dest; }

private:
    float myspeed = 7;
    int rising = 100;  ///< frames, and units above the target
    float targx = 0;
    float targy = 0;
    Vec2 dest{0, 0};
    Template presappuddle;
    Template presplash;  ///< where it sticks a fighter
    Ref<Body> rb;
    bool aimed = false;
};

/// A sticky puddle of sap: the first fighter to step in is stuck until it wiggles free, and uses it up.
class sappuddleScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onTriggerBegin(const Contact& contact) override;

private:
    Template presplash;  ///< where it sticks a fighter
};

/// A shot that flies straight at where its target stood, for 3 seconds, through ledges but not solid ground.
class StraightShot : public Component, public AimedShot {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onTriggerBegin(const Contact& contact) override;
    void StartSpeed(Ref<Object> newtarg) override;

private:
    float myspeed = 7;
};

/// A spore of a spore bulb: a straight shot and no more.
class proj_sporescript final : public StraightShot {};

/// A straight shot that spins and drips acid as it goes.
class acidballScript final : public StraightShot {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onPhysicsStep() override;

private:
    Routine startDripping();

    float rotspeed = 20;  ///< degrees a frame
    Ref<Object> mysprite;
    Template mydrip;
    Ref<Body> rb;
};

/// Drops a copy of its template where it stands, at once and then every 3 seconds, for ever.
class healSapDropperScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;

private:
    Routine dropadrop();

    Template mydrop;
    Vec2 droppoint{0, 0};
};

}  // namespace game
