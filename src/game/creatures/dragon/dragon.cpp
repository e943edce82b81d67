/*
 * Carries out the Dragon's moves on top of the shared flap and glide code. breathefire() winds up
 * and charges, then hands over to releaseFireballCo(), which starts the cooldown and throws;
 * tornado() pays, spawns the whirl and leaves tornadoanim() to end the move. The coroutines watch
 * mystate, so a change of state during a charge or a tornado cuts the move short. The animator and
 * gravity are switched back on by the last coroutine even then.
 */
#include "game/creatures/dragon/dragon.h"

#include "game/ai/computer_player.h"
#include "game/creatures/dragon/fireball.h"
#include "game/player/fighter.h"

namespace game {

REGISTER_COMPONENT(dragonTailSpriteListScript);
REGISTER_COMPONENT(dragonCTRL);

namespace {

constexpr int flapsPerLanding = 3;
constexpr float flapLift = 20;
constexpr float walkspeed = 10;
constexpr float airSpeed = walkspeed * 1.3f;
constexpr float glideSpeed = walkspeed * 2;
constexpr float glideTilt = -20;

constexpr float chargeDriftSpeed = walkspeed * 0.5f;
// Each power-up adds this to the longest charge: the first cap of 0.5 gives a fireball of power 2,
// and 2.0 after three power-ups gives power 5.
constexpr float chargePerLevel = 0.5f;
/// The charge gained each tick of holding; a powered-up Dragon charges faster.
constexpr float chargeRate = 0.05f;
constexpr float chargeRatePerLevel = 0.1f;
constexpr float fireballCooldownSeconds = 0.9f;
/// How far ahead a fireball is aimed, and how far up or down with the stick.
constexpr Vec2 aimReach{60, 30};

constexpr float tornadoCost = 80;
constexpr float tornadoRecoil = walkspeed * 15;
constexpr float tornadoImpulse = 25;
constexpr float displayTornadoImpulse = 15;

struct TailPose {
    Vec2 position;
    float angle = 0;
};

TailPose tailPoseOf(Pose pose) {
    switch (pose) {
        case Pose::Idle: return {{-0.14f, -0.07f}};
        case Pose::Walk: return {{-0.14f, -0.05f}};
        case Pose::Attack:
        case Pose::Ability: return {{-0.02f, -0.08f}};
        case Pose::Hurt:
        case Pose::Stunned: return {{0.12f, -0.13f}, 120};
        case Pose::DeadParts:
        case Pose::Dead: return {{-0.15f, -0.05f}};
        default: return {{-0.11f, -0.06f}};
    }
}

}  // namespace

void dragonTailSpriteListScript::describe(Fields& fields) {
    for (int i = 0; i < spriteListList.count(); ++i)
        fields.required(fmt::format("colorSprites{}", i + 1), spriteListList[i]);
}

dragonCTRL::dragonCTRL() : GlidingController(Creature::Dragon, tornadoCost, flapsPerLanding, flapLift) {}

void dragonCTRL::describe(Fields& fields) {
    GlidingController::describe(fields);
    REQUIRED_FIELDS(fields, mouthpos, mytailspot, mytailspriteslist, prefireball, prechargeparticle, prefirespark,
                    pretornado, pretail, firesound, tornadosound, powerchargeSound);
}

void dragonCTRL::onCreate() {
    GlidingController::onCreate();
    mytail = spawnChild(pretail, mytailspot);
}

void dragonCTRL::setACTRL(int colorNumber) {
    GlidingController::setACTRL(colorNumber);
    // partsColorOf() turns the dark colour into 3, because the list has no entry for it and the
    // index would run past its end. The tail must already be spawned, with at least one sprite for
    // each image and in the same order.
    const auto& images = mytailspriteslist->getSpriteList(partsColorOf(colorNumber));
    const List<Ref<Sprite>> segments = mytail->getAllInChildren<Sprite>();
    for (int i = 0; i < images.count(); ++i) segments[i]->image = images[i];
}

void dragonCTRL::changeSpriteVisualsPos(Pose pose) {
    const TailPose tail = tailPoseOf(pose);
    mytailspot->setLocalPosition(tail.position);
    mytailspot->setLocalAngle(tail.angle);
}

void dragonCTRL::powerup() {
    if (poweruplvl < topPowerLevel) maxfirecount += chargePerLevel;
    GlidingController::powerup();
}

void dragonCTRL::die() {
    GlidingController::die();
    myanim->setEnabled(true);  // a charge holds the picture still
}

void dragonCTRL::readButtons() {
    // This runs even without control, since letting go of the button must end a glide and an
    // attack in the air may begin one.
    readFlightButton();
    if (!canmove) {
        wiggleIfHeld(0);
        return;
    }
    if (pressed(Action::Attack)) start(&dragonCTRL::breathefire);
    if (pressed(Action::Ability)) tornado();
    if (pressed(Action::Throw)) myplayer->throwItem();
}

void dragonCTRL::move() {
    if (!canmove || hspeed == 0) return;
    const float speed = grounded ? walkspeed : gliding ? glideSpeed : airSpeed;
    tryHMove(speed, speed);
}

void dragonCTRL::fly() {
    if (!hasFlapLeft() || rb->velocity().y >= topRiseSpeed) return;
    asource->playOnce(flysound);
    setstate(FighterState::Jump);
    beatWings();
}

void dragonCTRL::onGlideStart() {
    onGlidePose();
    // A gliding Dragon glances off walls instead of sliding down them.
    if (!isDisplayFigure()) myplayer->setMaterial(true);
}

void dragonCTRL::onGlidePose() { mysprite->setAngle(glideTilt * static_cast<float>(myplayer->Getdirection())); }

void dragonCTRL::onGlideEnd() {
    mysprite->setLocalAngle(0);
    myplayer->setMaterial(false);
}

Routine dragonCTRL::breathefire() {
    if (fbCD) co_return;
    setstate(FighterState::Attack);
    myplayer->Setcanmove(false);
    co_await wait(0.1f);
    // A change of state during the wind-up ends the move here, while the animator still runs, so
    // there is nothing to release and no cooldown.
    if (mystate != FighterState::Attack) co_return;

    myanim->setEnabled(false);
    firecount = 0;
    asource->playOnce(powerchargeSound);
    // A full charge does not end the loop, which goes on until the button is let go or the state
    // changes. On land the stick only turns the Dragon; in the air it drifts without turning.
    while (getHoldingButton(Action::Attack) && mystate == FighterState::Attack) {
        chargeFireball();
        if (hspeed != 0 && onLand()) {
            myplayer->setDirection(hspeed);
        } else if (hspeed != 0) {
            tryHMove(chargeDriftSpeed, chargeDriftSpeed);
        }
        co_await wait(tick);
    }
    releaseFireball();
}

void dragonCTRL::chargeFireball() {
    if (firecount < maxfirecount) {
        // At level 0 a tick adds 0.05, so the cap of 0.5 takes about ten ticks. At level 3 a tick
        // adds 0.35 and the cap of 2.0 takes six, the last one cut short by min().
        firecount =
            std::min(maxfirecount, firecount + chargeRate + chargeRatePerLevel * static_cast<float>(poweruplvl));
        spawnStrongChargeParticles(prechargeparticle, mouthpos);
        return;
    }
    // Sparks dribbling from the mouth show that the charge is full.
    const Ref<Object> spark = spawn(prefirespark, mouthpos->position());
    sortForDisplay(spark);
    spark->get<Body>()->addImpulse({randomFloat(-1, 1), 0});
    spark->destroyAfter(0.5f);
}

void dragonCTRL::releaseFireball() {
    // Callers may release in mid-charge, so the charging loop is stopped first, or it would
    // release a second time.
    stop(&dragonCTRL::breathefire);
    start(&dragonCTRL::releaseFireballCo);
}

Routine dragonCTRL::releaseFireballCo() {
    // The cooldown counts from the release, even when the charge was interrupted and nothing is
    // thrown. A throw takes 0.4 s of its 0.9 s, which leaves about 0.5 s after the move.
    start(&dragonCTRL::fireballcooldown);
    myanim->setEnabled(true);
    if (mystate == FighterState::Attack) {
        asource->stop();
        myplayer->bounceSprite(Bounce::Wide);
        co_await wait(0.2f);
        throwFireball();
        co_await wait(0.2f);
        if (mystate == FighterState::Attack) endMove();
    }
    // For a driver other than a person this flag is the held button, so leaving it set would make
    // the next charge look held.
    AIpressatk1 = false;
}

void dragonCTRL::throwFireball() {
    if (hspeed != 0) myplayer->setDirection(hspeed);
    asource->playOnce(firesound);
    // With the stick at rest the shot goes the way the Dragon faces. If Getfacing() is 1 and the
    // stick points straight up (vspeed -1), the aim is (1, 1) and the target lies 60 ahead and 30
    // up.
    const Vec2 aim{hspeed != 0 ? hspeed : myplayer->Getfacing(), -vspeed};
    const Ref<s_fireball> fireball = spawnAbility(prefireball, mouthpos->position())->get<s_fireball>();
    fireball->settarget(position() + aim * aimReach);
    fireball->setpower(firecount * 2 + 1, isUlting);
}

Routine dragonCTRL::fireballcooldown() {
    fbCD = true;
    co_await wait(fireballCooldownSeconds);
    fbCD = false;
}

void dragonCTRL::tornado() {
    if (!canAffordAbility()) return;
    if (hspeed != 0) myplayer->setDirection(hspeed);
    payForAbility();

    const auto direction = static_cast<float>(myplayer->Getdirection());
    setstate(FighterState::Ability);
    myplayer->bounceSprite(Bounce::Tall);
    holdInMidair();
    // The recoil has to follow holdInMidair(), which stops the creature and would cancel it.
    myplayer->Setnewsx(-direction * tornadoRecoil);
    start(&dragonCTRL::tornadoanim);

    const Ref<Object> twister = spawnAbility(pretornado, position() - Vec2{0, 1});
    twister->get<Body>()->addImpulse({direction * (isDisplayFigure() ? displayTornadoImpulse : tornadoImpulse), 0});
    asource->playOnce(tornadosound);

    // Each baby goes through its own tornado(), with its own check of the cost. The cast and the
    // ai call need every baby to be a Dragon with a computer player.
    for (const Ref<CreatureController>& baby : availableBabies()) {
        baby->myplayer->ai->changeSubHspeed(hspeed);
        baby.as<dragonCTRL>()->tornado();
    }
}

Routine dragonCTRL::tornadoanim() {
    co_await wait(0.5f);
    if (mystate == FighterState::Ability) {
        endMove();
        myplayer->stopvelocity();
    }
    // This stands outside the check because holdInMidair() took gravity away, and a glide that the
    // ability interrupts leaves its return to this line.
    myplayer->resetgravity();
}

}  // namespace game
