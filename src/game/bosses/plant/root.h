#pragma once

#include "game/bosses/plant/plant_arena.h"

namespace game {

/// The plant's root: it rolls in from a wall or up through the floor and stays until a fighter strikes it, which
/// costs the plant a health point and sends the root rolling back out.
class rootScript final : public Component, public WholePointHurtable {
public:
    enum class Side { Right, Below, Left };
    enum class State { Hidden, RollingIn, InPlace, RollingOut };

    void describe(Fields& fields) override;
    void onFrame() override;

    void activateRoot(int newdir);
    void hurt(int dmg) override;

    State getstate() const { return mystate; }
    Side getdirection() const { return mydirection; }

private:
    void roll(float speed, float turn);

    Ref<bossplantScript> myboss;
    Side mydirection = Side::Right;
    State mystate = State::Hidden;
    int rollinCD = 0;
    int maxrollinCD = 100;
    float myspeed = 0.02f;  ///< units a frame; rolling out goes twice as fast
    float rotspeed = 2;     ///< degrees a frame
    Ref<Object> mysprite;
    Ref<Object> mytail;  ///< points back the way it came
    Ref<SoundSource> asource;
    Sound rollsound;
    Sound hitsound;
};

}  // namespace game
