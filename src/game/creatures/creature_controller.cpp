#include "game/creatures/creature_controller.h"

#include "game/ai/computer_player.h"
#include "game/effects/sparks.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"

namespace game {

namespace {

constexpr float deadZone = 0.1f;
constexpr float fastFallPush = 0.5f;
constexpr float fastFallTopSpeed = 15;
constexpr float platformProbeDepth = 0.5f;
constexpr float chargeParticleSeconds = 2;
/// A strong charge gathers motes from this far, in units, and swirls them this hard.
constexpr float strongChargeReach = 3;
constexpr float strongChargeSwirl = 3;
constexpr int strongChargeMotesPerTick = 2;

/// Creatures move at full speed as soon as the stick leaves its dead zone.
int stickValue(float axis) { return std::abs(axis) > deadZone ? static_cast<int>(sign(axis)) : 0; }

}  // namespace

void CreatureController::describe(Fields& fields) {
    // `setACTRL` takes the skin of a colour number, 1 to 9, from the entry before it.
    fields.required("animlist", animlist, Entries{darkColorNumber, "one for each colour number, 1 to 9"});
}

void CreatureController::onCreate() {
    myplayer = get<playerscript>();
    rb = get<Body>();
    asource = get<SoundSource>();
    myanim = myplayer->anim;
    mysprite = myplayer->mysprite;
}

void CreatureController::onFirstFrame() {
    playernumber = myplayer->Getpnumber();
    if (isBaby) spell2manacost = 0;
}

void CreatureController::onFrame() {
    if (Paused) return;
    if (myplayer->rb) rb = myplayer->rb;  // a merged pair shares one body
    mystate = myplayer->Getstate();
    canmove = myplayer->Getcanmove();
    grounded = myplayer->getGrounded() || swimming;
    if (mystate == FighterState::Dead) return;

    upkeep();
    if (typeofctrl != ControlType::Human) return;
    hspeed = stickValue(inputPlayer(playernumber).horizontal());
    vspeed = stickValue(inputPlayer(playernumber).vertical());
    readButtons();
}

void CreatureController::onPhysicsStep() {
    move();
    if (typeofctrl != ControlType::Human || !stickIsDown() || !canDive()) return;
    fastfall();
    if (getHoldingButton(Action::Jump)) tryGoThroughPlatforms();
}

void CreatureController::setACTRL(int colorNumber) { myanim->useSet(animlist[colorNumber - 1]); }

void CreatureController::setPaused(bool isit) {
    Paused = isit;
    if (isit) hspeed = vspeed = 0;
}

void CreatureController::setIsBoss(bool isit, float scale) {
    isBoss = isit;
    specScale = scale;
}

void CreatureController::setIsBaby(float scale) {
    isBaby = true;
    specScale = scale;
}

void CreatureController::setBabyList(const List<Ref<Object>>& babies) {
    myBabies.clear();
    for (const Ref<Object>& baby : babies) myBabies.push_back(baby ? baby->get<CreatureController>() : nullptr);
}

void CreatureController::babyDeath(Ref<Object> deadBaby) {
    for (Ref<CreatureController>& baby : myBabies)
        if (baby && baby->object() == deadBaby) baby = nullptr;
}

List<Ref<CreatureController>> CreatureController::availableBabies() const {
    List<Ref<CreatureController>> available;
    if (isBaby) return available;
    for (const Ref<CreatureController>& baby : myBabies)
        if (baby && !baby->myplayer->getBabyIsUnavailable()) available.push_back(baby);
    return available;
}

void CreatureController::leadBabyAbility(CreatureController& baby) const {
    baby.myplayer->ai->changeSubHspeed(hspeed);
    baby.myplayer->ai->changeSubVspeed(vspeed);
    baby.AIpressatk2 = true;
}

void CreatureController::powerup() {
    if (poweruplvl < topPowerLevel) {
        ++poweruplvl;
    } else {
        myplayer->changeMANA(playerscript::maxMANA);
    }
}

void CreatureController::ultimate() {
    isUlting = true;
    onUltraStart();
    restart(&CreatureController::ultimateCD);
}

Routine CreatureController::ultimateCD() {
    co_await wait(ultduration);
    isUlting = false;
    onUltraEnd();
    myplayer->stopUlting();
}

void CreatureController::die() { stopAllRoutines(); }

void CreatureController::setstate(FighterState state) {
    mystate = state;
    myplayer->setstate(state);
}

void CreatureController::setcanmove(bool can) {
    canmove = can;
    myplayer->Setcanmove(can);
}

void CreatureController::endMove() {
    setstate(FighterState::Idle);
    setcanmove(true);
}

void CreatureController::holdInMidair() {
    setcanmove(false);
    myplayer->stopvelocity();
    myplayer->SetFreezeDir(true);
    myplayer->SetGravity(0);
}

void CreatureController::beginDash() {
    myplayer->stopvelocity();
    setstate(FighterState::Attack);
    setcanmove(false);
    myplayer->SetGravity(0);
}

bool CreatureController::getHoldingButton(Action button) const {
    if (typeofctrl == ControlType::Human) return inputPlayer(playernumber).held(button);
    return (button == Action::Attack && AIpressatk1) || (button == Action::Jump && AIpressjump) ||
           (button == Action::Ability && AIpressatk2);
}

bool CreatureController::pressed(Action button) const {
    return typeofctrl == ControlType::Human && inputPlayer(playernumber).pressed(button);
}

bool CreatureController::released(Action button) const {
    return typeofctrl == ControlType::Human && inputPlayer(playernumber).released(button);
}

void CreatureController::tryHMove(float speed, float cap) {
    const auto direction = static_cast<float>(hspeed);
    if (myplayer->getxvelocity() * direction < cap * myplayer->getslowfactor()) myplayer->Setnewsx(direction * speed);
}

void CreatureController::fastfall() {
    if (!onLand() && rb->velocity().y > -fastFallTopSpeed) myplayer->Setnewsy(-fastFallPush);
}

void CreatureController::tryGoThroughPlatforms() {
    const Vec2 foot = myplayer->getColliderBounds(BoundsCorner::BottomLeft);
    for (const CastHit& hit : lineCastAll(foot, foot - Vec2{0, platformProbeDepth}, Layer::Ground)) {
        if (hit.object == lastPassThroughplatformignored || !hit.object->has<OneWayPlatform>()) continue;
        lastPassThroughplatformignored = hit.object;
        start(&CreatureController::gothroughplatform, hit.collider);
        return;
    }
}

/// The platform stays passable until the creature next moves upward, however far it falls.
Routine CreatureController::gothroughplatform(Ref<Collider> platform) {
    myplayer->toggleCollIgnore(true, platform);
    while (rb->velocity().y <= 0) co_await nextFrame();
    myplayer->toggleCollIgnore(false, platform);
    lastPassThroughplatformignored = nullptr;
}

bool CreatureController::wiggleIfHeld(int buttonDirection) {
    if (mystate != FighterState::Stunned || !myplayer->getMustWiggle()) return false;
    if (hspeed != 0 && hspeed == -prevhspeed) {
        myplayer->wiggle(hspeed);
    } else if (pressed(Action::Attack) || pressed(Action::Jump) || pressed(Action::Ability) || pressed(Action::Throw)) {
        myplayer->wiggle(buttonDirection);
    }
    if (hspeed != 0) prevhspeed = hspeed;
    return true;
}

bool CreatureController::canAffordAbility() const {
    return isDisplayFigure() || (!abilitylocked && myplayer->getMana() >= spell2manacost);
}

bool CreatureController::hasMagicForAbility() const {
    return isDisplayFigure() || myplayer->getMana() >= spell2manacost;
}

void CreatureController::payForAbility() {
    if (!isDisplayFigure()) myplayer->changeMANA(-spell2manacost);
}

void CreatureController::sortForDisplay(Ref<Object> made) {
    if (isDisplayFigure()) myplayer->changeObjectSortingOrder(made);
}

Ref<Object> CreatureController::spawnAbility(Template source, Vec2 position, float angle) {
    const Ref<Object> made = spawn(source, position, angle);
    sortForDisplay(made);
    if (specScale != 0) made->setScale(made->scale() * specScale);
    if (const Ref<PPROJscript> hitbox = made->get<PPROJscript>()) hitbox->setPlayer(myplayer);
    return made;
}

void CreatureController::spawnChargeParticle(Template source, float radius, float swirl, Ref<Object> target) {
    // Each axis has an angle of its own, which fills a square rather than a ring.
    const Vec2 offset = radius * Vec2{std::cos(randomFloat(0, 2 * pi)), std::sin(randomFloat(0, 2 * pi))};
    const Ref<Object> particle = spawnAbility(source, position() + offset);
    particle->destroyAfter(chargeParticleSeconds);
    particle->get<Body>()->addImpulse(swirl * Vec2{offset.y, -offset.x});
    particle->get<destroyOnArrivalScript>()->settarget(target);
}

void CreatureController::spawnStrongChargeParticles(Template source, Ref<Object> target) {
    for (int i = 0; i < strongChargeMotesPerTick; ++i)
        spawnChargeParticle(source, strongChargeReach, strongChargeSwirl, target);
}

Routine CreatureController::chargeWhileHeld(float* charge, float step, float full, Template motes, Ref<Object> target) {
    while (canmove && getHoldingButton(Action::Attack)) {
        if (*charge < full) {
            *charge = std::min(*charge + step, full);
            spawnStrongChargeParticles(motes, target);
        }
        co_await wait(0.1f);
    }
}

}  // namespace game
