#pragma once

#include "game/creatures/creature_controller.h"

namespace game {

/// What the Dragon and the Manticore share: a number of flaps for each landing, and a glide on the held button.
class GlidingController : public CreatureController {
public:
    void describe(Fields& fields) override;
    bool getCanJump() const override { return canmove && hasFlapLeft(); }

    virtual void fly() = 0;
    /// A glide only starts on the way down.
    void glide(bool isit);

protected:
    GlidingController(Creature kind, float abilityCost, int flaps, float lift)
        : CreatureController(kind, abilityCost), maxflycount(flaps), flightspeed(lift) {}

    void upkeep() override;
    virtual void onGlideStart() {}
    virtual void onGlidePose() {}
    virtual void onGlideEnd() {}

    /// Flaps and glides as far as the creature's state allows.
    void readFlightButton();
    bool hasFlapLeft() const { return flycount > 0 || isUlting; }
    /// The lift of one flap, which is counted outside the Ultra State.
    void beatWings();
    void refillFlaps() { flycount = maxflycount; }

    Sound flysound;
    bool gliding = false;

private:
    int maxflycount;
    float flightspeed;
    int flycount = 0;
};

}  // namespace game
