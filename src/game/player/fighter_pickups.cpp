// What the fighter does with the things it touches on the collectibles' layer.

#include "game/effects/sounds.h"
#include "game/match/director.h"
#include "game/match/modes/egg.h"
#include "game/match/modes/frog.h"
#include "game/player/fighter.h"
#include "game/player/pickup.h"
#include "game/shared/runner_director.h"

namespace game {

namespace {

using enum PickupType;

// By size.
constexpr Array<int, 4> crystalPoints{1, 2, 3, 5};
constexpr Array<float, 3> healthAmounts{1, 3, 5};
constexpr Array<float, 3> magicAmounts{40, 80, 100};

constexpr int rainbowGaugeGain = 70;
/// Long enough for others to snatch the eggs that a hit has shaken loose.
constexpr float eggPickupBlockSeconds = 2;

// applyPickup calls this only when a runner director exists, so the calls on runner() need no
// check here. A type that matches no branch does nothing.
void applyRunnerPickup(PickupType type, Ref<Object> pickup) {
    if (type == RunnerRainbow) {
        runner()->changeRainbowGauge(rainbowGaugeGain, false);
        runner()->noteGainedRB(rainbowGaugeGain);
    } else if (isWithin(type, FirstRunnerPower, LastRunnerPower)) {
        // The item number is the distance from RunnerRainbow: a type three places after it asks
        // for item 3. Item 0 can't be reached this way, so RunnerPowerZero has a branch of its
        // own.
        runner()->getPowerItem(code(type) - code(RunnerRainbow));
    } else if (type == RunnerPowerZero) {
        runner()->getPowerItem(0);
    } else if (type == RunnerCoin) {
        runner()->getCoin(1, pickup);
    }
}

}  // namespace

void playerscript::doCollision(Ref<Object> other) {
    if (isDead()) return;
    // This has to come before the isBaby check below, which would turn a fleeing baby away from
    // its parent.
    if (babyIsFleeing && other == babyParentObj) return babyFeelSafe();
    if (myteam == noTeam || isBaby || other->layer() != Layer::Collectible) return;
    if (other == lastpickup || other->isBeingRemoved()) return;
    // Contacts are reported again for as long as they last. Remembering the object makes a pickup
    // count once, even if it is still there at the next report.
    lastpickup = other;
    if (const Ref<frogScript> frog = other->get<frogScript>()) return catchFrog(frog);

    const Ref<collCryAppearScript> pickup = other->get<collCryAppearScript>();
    if (!pickup || pickup->getType() == Ignored) return;
    if (const Ref<playSoundScript> sound = other->get<playSoundScript>()) sound->playthesound();

    const PickupType type = pickup->getType();
    if (type == Egg) {
        if (cantpickupeggs) return;
        collectEgg(other);
    } else {
        applyPickup(pickup);
        if (theGMscript) theGMscript->addStrategistCount(playernumber);
        // A coin is not destroyed here, as applyRunnerPickup hands it to getCoin. The other runner
        // pickups go together with their parent when they have one.
        if (type != RunnerCoin) destroy(type >= RunnerRainbow && other->parent() ? other->parent() : other);
    }
    if (runner()) runner()->resetComboTimer();
}

// The branches compare ranges, so they lean on the order of PickupType: crystals first, the
// runner's types from RunnerRainbow on. New types must keep to that order.
void playerscript::applyPickup(Ref<collCryAppearScript> pickup) {
    const PickupType type = pickup->getType();
    if (type <= LastCrystal) {
        asource->stop();
        asource->playOnce(upgcryssound);
        // A crystal's code is itself the index, while the health and magic tables are indexed by
        // the distance from their first type.
        if (isWithin(type, Crystal1, Crystal5)) changeULT(crystalPoints[code(type)]);
    } else if (isWithin(type, Health1, Health5)) {
        heal(healthAmounts[code(type) - code(Health1)]);
    } else if (isWithin(type, Magic40, Magic100)) {
        healmana(magicAmounts[code(type) - code(Magic40)]);
    } else if (type == PowerUp) {
        powerUp();
    } else if (type >= RunnerRainbow) {
        if (type <= LastRunnerPower || type == RunnerPowerZero) asource->playOnce(upgcryssound);
        if (runner()) applyRunnerPickup(type, pickup->object());
    } else {
        applyItemPickup(type);
    }
}

void playerscript::collectEgg(Ref<Object> egg) {
    asource->playOnce(upgcryssound);
    // The colour is read from the egg, so the egg can be destroyed only after this.
    theGMscript->collectegg(playernumber, egg->get<eggScript>()->getcolor());
    egg->destroy();
}

Routine playerscript::eggpickupdelay() {
    cantpickupeggs = true;
    co_await wait(eggPickupBlockSeconds);
    cantpickupeggs = false;
}

}  // namespace game
