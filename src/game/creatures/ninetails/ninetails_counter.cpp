// The Counter Trick: a stance in which a hit does no harm and is answered with foxfires.

#include "game/creatures/ninetails/foxfire.h"
#include "game/creatures/ninetails/ninetails.h"
#include "game/effects/destroy_on_ground.h"
#include "game/player/fighter.h"
#include "game/player/hit_receiver.h"

namespace game {

namespace {

constexpr float windUpSeconds = 0.3f;
constexpr float secondsPerPayment = 0.1f;
constexpr float safeSecondsAfterStance = 0.6f;
constexpr float cooldownSeconds = 2;
constexpr float babyCooldownSeconds = 4;
constexpr float foxfireSeconds = 3;
constexpr float displayFoxfireSeconds = 0.3f;

/// With nobody to answer, the foxfires fan out overhead.
constexpr Vec2 overhead{0, 15};
constexpr Vec2 overheadSpread{10, 0};
constexpr Vec2 aimedSpread{0, 1};

}  // namespace

Routine ninetailsCTRL::ability2() {
    if (cantnine || !canAffordAbility()) co_return;
    for (const Ref<CreatureController>& baby : availableBabies()) {
        // cancelninetails() lowers this flag again.
        baby->AIpressatk2 = true;
        baby.as<ninetailsCTRL>()->start(&ninetailsCTRL::ability2);
    }
    myplayer->stopvelocity();
    setstate(FighterState::Ability);
    myplayer->bounceSprite(Bounce::Wide);
    setcanmove(false);
    fanTailsForStance();
    // This routine neither pays nor arms the counter until the wind-up is over, so a quick tap
    // costs no magic but still starts the cooldown.
    co_await wait(windUpSeconds);

    // State, button and magic are tested before each payment, so the stance can last up to 0.1 s
    // after the release.
    while (mystate == FighterState::Ability && getHoldingButton(Action::Ability) && hasMagicForAbility()) {
        armCounter(true);
        payForAbility();
        co_await wait(secondsPerPayment);
    }
    cancelninetails();
}

void ninetailsCTRL::armCounter(bool armed) {
    myplayer->ninetailsatk2(armed);
    if (const Ref<dmgPPROJscript> receiver = get<dmgPPROJscript>()) receiver->ninereflection(armed);
}

void ninetailsCTRL::triggerflame() {
    asource->playOnce(sfxreflect);
    // Ends the stance before the tails lash back, since it also cancels the tails' animation.
    cancelninetails();
    myplayer->bounceSprite(Bounce::Tall);
    // A baby's stance ends too, but it throws nothing.
    if (isBaby) return;

    const Vec2 target = ftargpos ? ftargpos->position() : position() + overhead;
    // For an attacker at {10, 2} the targets are {10, 1}, {10, 2} and {10, 3}. Without one they
    // lie 15 above the Nine-Tails: 10 to the left, straight up and 10 to the right.
    for (const float side : {-1.f, 0.f, 1.f}) throwFoxfire(target + side * (ftargpos ? aimedSpread : overheadSpread));
    start(&ninetailsCTRL::lashbackAnim, target);
}

void ninetailsCTRL::throwFoxfire(Vec2 target) {
    const Ref<Object> foxfire = spawnAbility(pre_foxfire, position());
    foxfire->get<foxfireScript>()->settarget(target);
    foxfire->destroyAfter(isDisplayFigure() ? displayFoxfireSeconds : foxfireSeconds);
    if (isDisplayFigure()) foxfire->add<DestroyOnGroundScript>();
}

/// A stance that a hit has already broken leaves no cooldown.
void ninetailsCTRL::cancelninetails() {
    // triggerflame() can come while ability2() waits between payments; stopping it keeps it from
    // arming the counter again.
    stop(&ninetailsCTRL::ability2);
    for (const Ref<CreatureController>& baby : availableBabies()) baby->AIpressatk2 = false;
    cancelTailsAnimation();
    // Disarms before the state test, so that a stance broken by another state does not stay armed.
    armCounter(false);
    if (mystate != FighterState::Ability) return;
    myplayer->beinvincible(safeSecondsAfterStance);
    endMove();
    restart(&ninetailsCTRL::nineCD);
}

Routine ninetailsCTRL::nineCD() {
    cantnine = true;
    co_await wait(isBaby ? babyCooldownSeconds : cooldownSeconds);
    cantnine = false;
}

}  // namespace game
