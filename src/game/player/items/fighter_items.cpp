// What the fighter carries and wears: an item, a shield, wings, the ray, boosts and the frog.

#include "game/creatures/creature_controller.h"
#include "game/match/director.h"
#include "game/match/follow_target.h"
#include "game/match/modes/frog.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"
#include "game/player/items/item_bubble.h"
#include "game/player/pickup.h"
#include "game/shared/runner_director.h"

namespace game {

namespace {

constexpr float shieldSeconds = 8;
constexpr float raySeconds = 5;
constexpr float steadyWingSeconds = 6;
constexpr float flashingWingSeconds = 3;
/// Long enough for others to reach the frog first.
constexpr float frogBlockSeconds = 2;
/// Wings sit higher and tilt back in the air, where they flap.
constexpr Vec2 airborneWingSpot{0.012f, 0.146f};
constexpr Vec2 groundedWingSpot{0.057f, 0.056f};
constexpr float airborneWingTilt = 25;
/// A race's boost item; a racer going backwards first stops.
constexpr float raceBoostImpulse = 15;
/// A rainbow pushes this hard each 0.05 s, and lifts a fighter that goes slower than it can climb.
constexpr float rainbowPush = 3;
constexpr float rainbowLift = 5;
constexpr float rainbowClimbSpeed = 3;
constexpr float rainbowGaugePerPush = 2;

// The source must carry a followTargetScript, which is given the target here.
Ref<Object> spawnFollowing(Template source, Ref<Object> target) {
    const Ref<Object> follower = spawn(source, target->position());
    follower->get<followTargetScript>()->settarget(target);
    return follower;
}

}  // namespace

// Sorts a pickup by ranges of PickupType, so the order of that enum matters. The ray and the wings
// play their sound for any creature but work only for a unicorn.
void playerscript::applyItemPickup(PickupType type) {
    using enum PickupType;
    if (isWithin(type, UnicornRay, Wings)) asource->playOnce(powerupsound);

    if (isWithin(type, FirstItem, LastItem)) {
        // Items are numbered from 0, by their distance from FirstItem.
        takeItem(code(type) - code(FirstItem), itemgetsound);
    } else if (isWithin(type, FirstExtraItem, LastExtraItem)) {
        // Extra items are numbered on from the ordinary ones: with 8 of those, 0 to 7, the first
        // extra item is 8.
        constexpr int ordinaryItems = code(LastItem) - code(FirstItem) + 1;
        takeItem(ordinaryItems + code(type) - code(FirstExtraItem), upgcryssound);
    } else if (type == Shield || type == RaceShield) {
        getShield();
    } else if (type == RaceBoost) {
        raceBoost();
    } else if (type == UnicornRay && creaturetype == Creature::Unicorn) {
        firingPupRay = true;
        controller->tempRay(raySeconds);
    } else if (type == Wings && creaturetype == Creature::Unicorn) {
        unicornGetWings();
        // Runs even if unicornGetWings returned early because there were wings already, so a
        // second pickup starts the time over.
        restart(&playerscript::wingsdelay);
    }
}

// The carried item

void playerscript::takeItem(int item, Sound sound) {
    asource->playOnce(sound);
    // An item already in hand is replaced, not thrown.
    itemcarried = item;
    myitem->setSprite(item);
}

void playerscript::throwItem() {
    if (itemcarried == noItem) return;
    asource->playOnce(throwsound);
    // The exchange empties the hand as it passes the item on, so a second call finds noItem and
    // returns.
    const Ref<Object> thrown = myitem->throwItem(std::exchange(itemcarried, noItem), mydirection);
    bounceSprite(Bounce::Tall);
    start(&playerscript::temporaryIgnoreCollisionCo, thrown->getInChildren<Collider>());
    setAnim(Pose::Attack);
}

// The shield

void playerscript::getShield() {
    if (myshield) {
        // The restart below cuts off the old shieldco before it can undo its own toggle, so that
        // is done here, along with removing the old shield.
        toggleinvincible(false);
        myshield->destroy();
    }
    asource->playOnce(powerupsound);
    myshield = spawnFollowing(theGMscript->getshielditem(), object());
    // The shield is a hitbox too, and takes the fighter's slot, team and colour.
    myshield->get<PPROJscript>()->setPlayer(this);
    restart(&playerscript::shieldco);
}

Routine playerscript::shieldco() {
    toggleinvincible(true);
    co_await wait(shieldSeconds);
    toggleinvincible(false);
    destroy(myshield);
}

// Wings and the ray

void playerscript::unicornGetWings() {
    if (getHasWings() || !theGMscript) return;
    mywings = spawn(theGMscript->getwingsitem(), frogspot->position(), 0, mysprite->object());
    mywings->setScale(1);
    wingAnim = mywings->get<Animator>();
    setWingsPos(false);
    iswinged = true;
    // In a run the controller is not told of the wings, though iswinged is set all the same.
    if (thegamemode != GameMode::Runner) controller->setWinged(true);
}

void playerscript::loseWings() {
    if (!iswinged) return;
    // Emptying mywings turns later calls of setWingsPos into no-ops.
    destroy(std::exchange(mywings, {}));
    iswinged = false;
    stop(&playerscript::wingsflash);
    controller->setWinged(false);
}

void playerscript::setWingsPos(bool airborne) {
    if (!mywings) return;
    mywings->setLocalPosition(airborne ? airborneWingSpot : groundedWingSpot);
    mywings->setAngle(airborne ? airborneWingTilt : 0);
}

void playerscript::changeWingsAnim(WingPose pose) {
    if (wingAnim) wingAnim->setState(pose);
}

// Nine seconds in all: six steady, then three flashing. If the wings are lost early, this runs on,
// but the check skips the flashing and loseWings returns at once.
Routine playerscript::wingsdelay() {
    co_await wait(steadyWingSeconds);
    if (iswinged) restart(&playerscript::wingsflash);
    co_await wait(flashingWingSeconds);
    loseWings();
}

Routine playerscript::wingsflash() {
    const Ref<Sprite> sprite = mywings->get<Sprite>();
    // The sprite is tested again after each wait, so the loop ends once the wings are gone.
    for (bool dim = true; sprite; dim = !dim) {
        sprite->setAlpha(dim ? 0.4f : 1);
        co_await wait(0.1f);
    }
}

void playerscript::losePupRay() {
    controller->destroypupray();
    firingPupRay = false;
}

// Boosts. Races and runs both go to the right.

void playerscript::raceBoost() {
    if (theGMscript) theGMscript->itemBoost(object());
    // Only the backward part is dropped: (-8, 3) becomes (0, 3) before the impulse.
    if (rb->velocity().x < 0) rb->setVelocity({0, rb->velocity().y});
    rb->addImpulse({raceBoostImpulse, 0});
}

// May be called again during a boost. Sound and effect come only with the first call, but each
// call restarts both routines: one pushes, and the other ends the boost once the rainbow is left
// behind.
void playerscript::setSpeedBoost(Ref<Collider> rainbowColl) {
    if (!speedBoosting) {
        asource->playOnce(boostsound);
        speedBoosting = true;
        if (!myBoostFX && preboostFX) myBoostFX = spawnFollowing(preboostFX, object());
    }
    restart(&playerscript::speedboostco);
    // Restarted with the newest collider, so leaving an earlier rainbow does not end the boost.
    restart(&playerscript::stopBoostDelay, rainbowColl);
}

Routine playerscript::speedboostco() {
    while (true) {
        // The lift gets a fighter going that is stuck against the rainbow's slope.
        const bool isStuck = std::abs(rb->velocity().x) < rainbowClimbSpeed;
        // At a horizontal speed of 2 the push is (3, 5); at 4 it is (3, 0).
        rb->addImpulse({rainbowPush, isStuck ? rainbowLift : 0});
        if (thegamemode == GameMode::Runner && runner()) runner()->changeRainbowGauge(rainbowGaugePerPush, false);
        co_await wait(0.05f);
    }
}

Routine playerscript::stopBoostDelay(Ref<Collider> rainbowColl) {
    while (rainbowColl && (rainbowColl->isTouching(coll1) || rainbowColl->isTouching(coll3))) co_await wait(0.1f);
    // The pushing goes on for this long after the last contact, which bridges short hops off the
    // rainbow.
    co_await wait(0.4f);
    stop(&playerscript::speedboostco);
    speedBoosting = false;
    // Emptied so that the next boost spawns a new effect.
    destroy(std::exchange(myBoostFX, {}));
}

// The frog

void playerscript::catchFrog(Ref<frogScript> frog) {
    // Set by frogdelay for two seconds after a loss.
    if (cantpickupfrog) return;
    asource->playOnce(upgcryssound);
    myfrog = frog;
    frog->setcaught(true, frogspot, object(), playernumber, myteam);
    isfrogged = true;
    theGMscript->changefrogholder(playernumber);
    beinvincible(0);
}

void playerscript::loseFrog() {
    // myfrog itself is kept, because frogdelay compares it with lastpickup later.
    myfrog->setcaught(false);
    isfrogged = false;
    theGMscript->changefrogholder(noSlot);
    start(&playerscript::frogdelay);
}

Routine playerscript::frogdelay() {
    cantpickupfrog = true;
    co_await wait(frogBlockSeconds);
    // Cleared only if it is still this frog; anything picked up in the meantime stays noted.
    if (myfrog && lastpickup == myfrog->object()) lastpickup = {};
    cantpickupfrog = false;
}

}  // namespace game
