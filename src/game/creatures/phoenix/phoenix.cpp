/*
 * Steers the Phoenix and keeps its crest and tail in place on the figure. readButtons() turns
 * presses into wing beats, hops, the breath and the egg, and move() picks the speed; both decide
 * by canmove and mystate. onCreate() gathers the crest and tail sprites, which the egg's visuals
 * later hide and show again. A pose change moves both parts at once, and the Ability pose also
 * starts the hiding.
 */
#include "game/creatures/phoenix/phoenix.h"

#include "game/player/fighter.h"

namespace game {

REGISTER_COMPONENT(PhoenixTailSpriteListScript);
REGISTER_COMPONENT(phoenixCTRL);

namespace {

// The other sideways speeds follow from this one: 9.6 in the air, about 5.3 while breathing and 12
// in the egg.
constexpr float walkspeed = 8;
constexpr float airSpeed = walkspeed * 1.2f;
constexpr float breathSpeed = walkspeed / 3 * 2;
constexpr float eggSpeed = walkspeed * 1.5f;
constexpr float eggRollPerStep = -5;  ///< degrees; mirrored with the figure
constexpr float flightspeed = 10;
constexpr float eggCostPerTick = 4;
/// The picture of the closing egg that covers the crest.
constexpr int closedEggPicture = 3;

// The tail's angle comes before the crest's, so {..., 270, 90} turns the tail by 270 and the crest
// by 90. Angles left out are 0.
struct Plumage {
    Vec2 crest;
    Vec2 tail;
    float tailAngle = 0;
    float crestAngle = 0;
};

Plumage plumageOf(Pose pose) {
    switch (pose) {
        case Pose::Walk: return {{0.12f, 0.14f}, {-0.125f, -0.055f}};
        case Pose::Jump:
        case Pose::Fall:
        case Pose::Attack: return {{0.055f, 0.15f}, {0.06f, -0.3f}, 90};
        case Pose::Hurt:
        case Pose::Stunned: return {{0.12f, 0.15f}, {-0.115f, -0.045f}};
        case Pose::Ability: return {{0.015f, 0.18f}, {0, 0}};
        case Pose::DeadParts:
        case Pose::Dead: return {{-0.215f, -0.1f}, {0.17f, -0.14f}, 270, 90};
        default: return {{0.1f, 0.15f}, {-0.135f, -0.045f}};
    }
}

void show(const List<Ref<Sprite>>& sprites, bool shown) {
    for (const Ref<Sprite>& sprite : sprites) sprite->setEnabled(shown);
}

}  // namespace

void PhoenixTailSpriteListScript::describe(Fields& fields) { fields.required("spriteslist", spriteslist); }

phoenixCTRL::phoenixCTRL() : CreatureController(Creature::Phoenix, eggCostPerTick) {}

void phoenixCTRL::describe(Fields& fields) {
    CreatureController::describe(fields);
    REQUIRED_FIELDS(fields, mouthpos, myhairspot, mytailspot, mytailspritelist, prefireball, prechargeparticle,
                    preeggpieceFX, flysound, firesound, sfxegg, sfxhatch, sfxhop, sfxeggcrack, sfxeggbreak, sfxbounce);
}

void phoenixCTRL::onCreate() {
    CreatureController::onCreate();
    myplayer->setBounceSound(sfxbounce);
    hairSprites = myhairspot->getAllInChildren<Sprite>();
    tailSprites = mytailspot->getAllInChildren<Sprite>();
}

void phoenixCTRL::onFirstFrame() {
    CreatureController::onFirstFrame();
    // Runs from here on and watches fbCD by itself, so a cooldown only has to set the flag.
    start(&phoenixCTRL::fbCDanimation);
}

void phoenixCTRL::setACTRL(int colorNumber) {
    CreatureController::setACTRL(colorNumber);
    // Kept for burstShell() too, so that the shell matches the tail.
    mycolor = partsColorOf(colorNumber);
    for (const Ref<Sprite>& feather : tailSprites) feather->image = mytailspritelist->getsprite(mycolor);
}

void phoenixCTRL::changeSpriteVisualsPos(Pose pose) {
    const Plumage plumage = plumageOf(pose);
    myhairspot->setLocalPosition(plumage.crest);
    myhairspot->setLocalAngle(plumage.crestAngle);
    mytailspot->setLocalPosition(plumage.tail);
    mytailspot->setLocalAngle(plumage.tailAngle);
    // Restarted, so that two copies never hide and show the same sprites against each other.
    if (pose == Pose::Ability) restart(&phoenixCTRL::specialSpriteVisualsco1);
}

/// Keeps the tail and the crest out of sight while the shell is round them.
Routine phoenixCTRL::specialSpriteVisualsco1() {
    show(tailSprites, false);
    Image shown = mysprite->image;
    for (int changes = 0; mystate == FighterState::Ability;) {
        // Counts changes of picture, not time: the picture at the start doesn't count, and the
        // third change hides the crest.
        if (mysprite->image != shown && ++changes == closedEggPicture) show(hairSprites, false);
        shown = mysprite->image;
        co_await nextFrame();
    }
    show(tailSprites, true);
    // An egg that ends before the third change never hid the crest; showing it again does no harm.
    show(hairSprites, true);
}

void phoenixCTRL::readButtons() {
    const bool wantsLift = pressed(Action::Jump) && !stickIsDown();
    if (canmove) {
        if (wantsLift) fly();
        if (pressed(Action::Attack)) start(&phoenixCTRL::breathefire);
        if (pressed(Action::Ability)) start(&phoenixCTRL::inegg);
        if (pressed(Action::Throw)) myplayer->throwItem();
    } else if (mystate != FighterState::Ability) {
        wiggleIfHeld();
    } else if (pressed(Action::Ability)) {
        // Being in an else branch, this can't close the egg in the same call that opened it.
        stopegg();
    } else if (wantsLift) {
        fly();
    }
}

void phoenixCTRL::move() {
    if (hspeed == 0) return;
    if (canmove) {
        const float speed = grounded ? walkspeed : airSpeed;
        tryHMove(speed, speed);
    }
    if (mystate == FighterState::Attack) tryHMove(breathSpeed, breathSpeed);
    if (mystate == FighterState::Ability) {
        tryHMove(eggSpeed, eggSpeed);
        // Reached only with the stick held sideways, so an egg at rest doesn't roll. stopegg()
        // sets the angle back to 0.
        mysprite->object()->rotate(eggRollPerStep);
    }
}

void phoenixCTRL::fly() {
    if (canmove) {
        // At or above topRiseSpeed a beat adds no lift and plays no sound, yet the sprite still
        // bounces.
        if (rb->velocity().y < topRiseSpeed) {
            asource->playOnce(flysound);
            setstate(FighterState::Jump);
            myplayer->Setnewsy(flightspeed);
        }
        // In the egg a hop needs the ground, so repeated presses in the air do nothing.
        myplayer->bounceSprite(Bounce::Tall);
    } else if (canHop()) {
        asource->playOnce(sfxhop);
        myplayer->Setnewsy(flightspeed);
        myplayer->bounceSprite(Bounce::TallThenWide);
    }
}

}  // namespace game
