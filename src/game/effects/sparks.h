#pragma once

#include "game/shared/prelude.h"

namespace game {

/// The Ultra State's sparks: a burst, then an endless swirl of colours.
class utliSparksFXScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;

private:
    Routine spawnsparks();
    void spawnSpark(Vec2 offset, float anglecheck, float seconds);

    Template pre_sparkfx;
};

/// Stays on a burning fighter for a second and strews sparks around it.
class onFireFX final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onFrame() override;
    void settarget(Ref<Object> newtarget) { mytarget = newtarget; }

    Ref<Object> mytarget;

private:
    Routine onfireanim();

    Template prespark;
};

/// A mote that is drawn towards its target, then darts there and vanishes.
class destroyOnArrivalScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void settarget(Ref<Object> newtarget) { mytarget = newtarget; }

    float movespeed = 0;   ///< first an impulse, then a distance, each tick
    float accelspeed = 0;  ///< added to it each tick

private:
    Routine movementco();

    Ref<Object> mytarget;
};

/// Swells from scale 1 to 5 in 0.4 seconds, and is gone.
class burstFXscript final : public Component {
public:
    void onFirstFrame() override;

private:
    Routine burstfx();
};

}  // namespace game
