#pragma once

#include "game/shared/prelude.h"

namespace game {

/// What a collectible gives. Content writes the numbers; some kinds are a range of them.
enum class PickupType {
    Crystal1 = 0,
    Crystal2,
    Crystal3,
    Crystal5,
    LastCrystal = 9,
    Health1 = 10,
    Health3,
    Health5,
    LastHealth = 19,
    Magic40 = 20,
    Magic80,
    Magic100,
    LastMagic = 29,
    Egg = 30,
    PowerUp = 31,
    FirstItem = 40,  ///< items 0 to 9
    LastItem = 49,
    Shield = 51,
    UnicornRay = 70,  ///< from here on they hang where they are placed
    RaceShield,
    RaceBoost,
    Wings,
    Ignored = 80,
    FirstExtraItem = 100,  ///< items 10 to 15
    LastExtraItem = 105,
    RunnerRainbow = 200,  ///< the runner's pick-ups carry the component on a child
    FirstRunnerPower,     ///< powers 1 to 5
    LastRunnerPower = 205,
    RunnerPowerZero = 251,
    LastRunnerPickup = 299,
    RunnerCoin = 301,
};

constexpr bool isWithin(PickupType type, PickupType first, PickupType last) { return first <= type && type <= last; }

/// A collectible: it pops out of whatever dropped it and bounces until a fighter touches it.
class collCryAppearScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onCollisionBegin(const Contact& contact) override;

    PickupType getType() const { return mytype; }

private:
    void launchRunnerPickup();
    void land(Ref<Collider> ground);
    Routine colliderDelayCo();
    Routine soundDelayCo();

    PickupType mytype = PickupType::Crystal1;
    Vec2 specificSpawnSpeed{0, 0};  ///< launch impulse of a runner pick-up
    Sound sound1;                   ///< on landing
    bool soundCD = false;
};

}  // namespace game
