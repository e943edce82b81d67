// Arachne's set-up, buttons, walking, jumping and Frost Web.

#include "game/creatures/arachne/arachne.h"

#include "game/creatures/arachne/web.h"
#include "game/player/fighter.h"
#include "game/player/hit_receiver.h"
#include "game/player/hitbox.h"

namespace game {

REGISTER_COMPONENT(spiderCTRL);

namespace {

constexpr float walkspeed = 15;
constexpr float jumpspeed = 20;
constexpr float threadCostPerTick = 2;
constexpr float frostWebCooldown = 2;
constexpr float bossOrBabyFrostWebCooldown = 4;

}  // namespace

spiderCTRL::spiderCTRL() : CreatureController(Creature::Arachne, threadCostPerTick) {}

void spiderCTRL::describe(Fields& fields) {
    CreatureController::describe(fields);
    REQUIRED_FIELDS(fields, myfang, presetweb, preiceweb, preicicle, prechargeparticle, material1, material2, jumpsound,
                    webShotSound, webHitSound, dashsound, icewebsound, powerchargeSound);
}

void spiderCTRL::onCreate() {
    CreatureController::onCreate();
    myjoint = get<SpringJoint>();
}

void spiderCTRL::die() {
    if (currenticeweb) stopIceThread();
    CreatureController::die();
    cancelWebThrow();
    destroy(myicicle);
    webbed = throwingWeb = false;
}

/// Plain water gives no new jump, but quicksand does.
void spiderCTRL::upkeep() {
    // Without this, a flag left over from quicksand would grant jumps in plain water on the next
    // swim.
    if (!swimming) inquicksand = false;
    // In the air canjump turns false at once, so a jump pressed while falling throws a web unless
    // webjump is set.
    canjump = grounded && (canjump || !swimming || inquicksand);
    if (onLand()) webjump = false;
    if (isReeling()) webbed = false;
}

// While she can move, several buttons can act in one frame. On the web the else chain allows one,
// attack before jump before ability, and the fang strikes there without a charge.
void spiderCTRL::readButtons() {
    if (canmove) {
        if (pressed(Action::Jump)) jump();
        if (pressed(Action::Attack)) start(&spiderCTRL::chargedash);
        if (pressed(Action::Ability)) startIceThread();
        if (pressed(Action::Throw)) myplayer->throwItem();
    } else if (!webbed) {
        wiggleIfHeld();
    } else if (pressed(Action::Attack)) {
        dodash();
    } else if (pressed(Action::Jump)) {
        cancelWeb();
    } else if (pressed(Action::Ability)) {
        startIceThread();
    }
}

void spiderCTRL::move() {
    if (canmove && hspeed != 0) tryHMove(walkspeed, walkspeed);
}

void spiderCTRL::jump() {
    if (!getCanHop()) {
        if (!myweb) throwWeb();
        return;
    }
    if (stickIsDown()) return;
    asource->playOnce(jumpsound);
    setstate(FighterState::Jump);
    // Without canjump it was webjump that let her through, so she may be in mid-air; her vertical
    // speed is cleared before the new push.
    if (!canjump) myplayer->resetyvelocity();
    myplayer->Setnewsy(jumpspeed);
    myplayer->bounceSprite(Bounce::Tall);
    // Both go together, so one hop uses up both jumps.
    canjump = webjump = false;
}

/// A boss's or a baby's threads are as thick as anybody's.
Ref<setIceWebScript> spiderCTRL::spinWeb(Template source) {
    const Ref<setIceWebScript> web = spawn<setIceWebScript>(source, position(), stickAngle());
    sortForDisplay(web->object());
    web->get<PPROJscript>()->setPlayer(myplayer);
    web->setmyspider(this);
    // The head starts out at her own position, where it could otherwise collide with her at once.
    myplayer->IgnoreColl(web->gethead()->get<Collider>());
    return web;
}

void spiderCTRL::startIceThread() {
    if ((!canmove && !webbed) || abilitylocked || canticeweb) return;
    // Babies go first, each through its own checks, so one still on cooldown spins nothing while
    // the others do.
    for (const Ref<CreatureController>& baby : availableBabies()) {
        leadBabyAbility(*baby);
        baby.as<spiderCTRL>()->startIceThread();
    }
    myplayer->bounceSprite(Bounce::WideThenTall);
    currenticeweb = spinWeb(preiceweb);
    if (specScale != 0) currenticeweb->setmaxscaleFactor(specScale);
    currenticeweb->get<dmgPPROJscript>()->setPlayerbynum(myplayer->Getpnumber(), myplayer->getteam());
    currenticeweb->setDirection(hspeed, vspeed);
    growingicethread = true;
    restart(&spiderCTRL::threadingIce);
}

Routine spiderCTRL::threadingIce() {
    // A boss pays two thirds: a cost of 3 becomes 2. A display figure pays nothing.
    const float cost = isDisplayFigure() ? 0 : isBoss ? spell2manacost / 3 * 2 : spell2manacost;
    // Mana is checked before each payment, so the thread cannot overdraw it: with 5 mana and a
    // cost of 2 she pays twice and keeps 1.
    while (myplayer->getMana() >= cost && getHoldingButton(Action::Ability) && !isReeling()) {
        if (!isDisplayFigure()) {
            myplayer->changeMANA(-cost);
            asource->stop();
            asource->playOnce(icewebsound);
        }
        co_await wait(tick);
    }
    stopIceThread();
}

void spiderCTRL::stopIceThread() {
    // The babies' threads are not cut here; each baby's own threadingIce has to end by itself.
    for (const Ref<CreatureController>& baby : availableBabies()) baby->AIpressatk2 = false;
    stop(&spiderCTRL::threadingIce);
    growingicethread = false;
    if (currenticeweb) currenticeweb->stopGrowth();
    start(&spiderCTRL::iceWebDelay);
}

// The cooldown runs from the end of the growth, not from the press: 4 seconds for a boss or a
// baby, 2 for others.
Routine spiderCTRL::iceWebDelay() {
    canticeweb = true;
    co_await wait(isBoss || isBaby ? bossOrBabyFrostWebCooldown : frostWebCooldown);
    canticeweb = false;
}

Vec2 spiderCTRL::getIceThreadEdge() const { return currenticeweb ? currenticeweb->gethead()->position() : position(); }

}  // namespace game
