/*
 * Takes a figure through its three moves in an endless loop by giving its controller the stick
 * values, button states and calls listed in a script. pselectScreenBehavior first stores the
 * screen, figure and controller that the other methods rely on, then walks the steps and passes
 * each cue to perform. The cues for moves go on to methods that choose the call by the
 * controller's type. The current move is kept in a member because perform needs it to put out the
 * right indicator.
 */
#include "game/versus_ui/select/demonstration.h"

#include "game/creatures/arachne/arachne.h"
#include "game/creatures/dragon/dragon.h"
#include "game/creatures/dragon/fireball.h"
#include "game/creatures/manticore/manticore.h"
#include "game/creatures/ninetails/ninetails.h"
#include "game/creatures/phoenix/phoenix.h"
#include "game/creatures/unicorn/unicorn.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"
#include "game/versus_ui/select/character_select.h"

namespace game {

REGISTER_COMPONENT(Demonstration);

Routine Demonstration::pselectScreenBehavior(Ref<pselectScript> screen) {
    thepselect = screen;
    figure = get<playerscript>();
    controller = figure->controller;
    figure->asource->volume = 0.25f;
    co_await wait(1);

    // A shot that lands makes it flinch, and no more.
    figure->myHP = figure->maxHP;
    figure->takeNoDamage = true;
    // The figure returns here after each move, so what it drifts in one move doesn't add up over
    // the rounds.
    const Vec2 home = position();
    for (;;) {
        for (phase = 0; phase < moveCount; ++phase) {
            // The loop only lights the indicator; putting it out is left to a LightOff cue in the
            // script.
            thepselect->setAbilityImageState(true, static_cast<Move>(phase), figure->playernumber);
            for (const Step& step : scriptOf(figure->creaturetype)[phase]) {
                // The cues of a step are performed together, before its wait: with 0.5 seconds and
                // 3 times they are given three times and the step lasts 1.5 seconds.
                for (int done = 0; done < step.times; ++done) {
                    for (const Cue cue : step.cues) perform(cue);
                    co_await wait(step.seconds);
                }
            }
            setPosition(home);
        }
        pselectScript::destroyAllDisplayProjectiles(figure->playernumber);
        // Gives up control at least once a round, even for a script without steps, which would
        // otherwise loop here without end.
        co_await nextFrame();
    }
}

void Demonstration::perform(Cue cue) {
    switch (cue) {
        case Cue::Left: return controller->changeHspeed(-1);
        case Cue::Right: return controller->changeHspeed(1);
        case Cue::Stay: return controller->changeHspeed(0);
        case Cue::Up: return controller->changeVspeed(-1);
        case Cue::Down: return controller->changeVspeed(1);
        case Cue::Level: return controller->changeVspeed(0);
        case Cue::HoldJump:
        // Both cues share one assignment: the comparison is true for the holding cue and false for
        // the freeing one. The value stays until the opposite cue comes.
        case Cue::FreeJump: controller->AIpressjump = cue == Cue::HoldJump; return;
        case Cue::HoldAttack:
        case Cue::FreeAttack: controller->AIpressatk1 = cue == Cue::HoldAttack; return;
        case Cue::HoldAbility:
        case Cue::FreeAbility: controller->AIpressatk2 = cue == Cue::HoldAbility; return;
        case Cue::Jump: return jump();
        case Cue::Attack: return attack();
        case Cue::Ability: return useAbility();
        case Cue::LetFly: return letFly();
        case Cue::Glide:
        // Unlike in jump(), the result of the cast isn't tested here or in the next two cases, so
        // a script may use these cues only for a creature whose controller has that type.
        case Cue::StopGliding: return controller.as<GlidingController>()->glide(cue == Cue::Glide);
        case Cue::Hatch: return controller.as<phoenixCTRL>()->stopegg();
        case Cue::CutWeb: return controller.as<spiderCTRL>()->cancelWeb();
        case Cue::ShotFromLeft: return shootFrom(-4.5f);
        case Cue::ShotFromRight: return shootFrom(5);
        case Cue::LightOff:
            return thepselect->setAbilityImageState(false, static_cast<Move>(phase), figure->playernumber);
    }
}

// A cast to a type the controller doesn't have gives an empty result, so only the matching calls
// are made. A new creature needs a line here unless its controller is a GlidingController.
void Demonstration::jump() {
    if (const auto glider = controller.as<GlidingController>()) glider->fly();
    if (const auto unicorn = controller.as<UnicornCTRL>()) unicorn->jump();
    if (const auto fox = controller.as<ninetailsCTRL>()) fox->jump();
    if (const auto phoenix = controller.as<phoenixCTRL>()) phoenix->fly();
    if (const auto spider = controller.as<spiderCTRL>()) spider->jump();
}

// Moves that are routines are started on the controller and run on beside the script, so the
// seconds of the steps must leave them time to play out.
void Demonstration::attack() {
    if (const auto dragon = controller.as<dragonCTRL>()) dragon->start(&dragonCTRL::breathefire);
    if (const auto unicorn = controller.as<UnicornCTRL>()) unicorn->startCharge();
    if (const auto fox = controller.as<ninetailsCTRL>()) fox->start(&ninetailsCTRL::chargedash);
    if (const auto phoenix = controller.as<phoenixCTRL>()) phoenix->start(&phoenixCTRL::breathefire);
    if (const auto spider = controller.as<spiderCTRL>()) spider->start(&spiderCTRL::chargedash);
    if (const auto manticore = controller.as<manticoreCTRL>()) manticore->usestinger();
}

void Demonstration::useAbility() {
    if (const auto dragon = controller.as<dragonCTRL>()) dragon->tornado();
    if (const auto unicorn = controller.as<UnicornCTRL>()) unicorn->rainbowBeam();
    if (const auto fox = controller.as<ninetailsCTRL>()) fox->start(&ninetailsCTRL::ability2);
    if (const auto phoenix = controller.as<phoenixCTRL>()) phoenix->start(&phoenixCTRL::inegg);
    if (const auto spider = controller.as<spiderCTRL>()) spider->startIceThread();
    if (const auto manticore = controller.as<manticoreCTRL>()) manticore->start(&manticoreCTRL::growbubble);
}

// Has an effect on two controller types only; for the others the cue passes without a call.
void Demonstration::letFly() {
    if (const auto dragon = controller.as<dragonCTRL>()) dragon->releaseFireball();
    if (const auto spider = controller.as<spiderCTRL>()) spider->dodash();
}

void Demonstration::shootFrom(float offset) {
    const Ref<Object> shot = spawn(thepselect->getDemoProj(), position() + Vec2{offset, 0}, 0);
    // The shot bears a number of its own, such as 102 for box 2, from which
    // destroyAllDisplayProjectiles can still tell the box.
    const int attacker = figure->playernumber + attackerOffset;
    shot->get<s_fireball>()->settarget(position());
    shot->get<PPROJscript>()->setPlayerbynum(attacker, attacker, {0.5f, 0.5f, 0.5f});
    figure->changeObjectSortingOrder(shot);
}

}  // namespace game
