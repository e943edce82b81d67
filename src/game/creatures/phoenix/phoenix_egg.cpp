/*
 * Runs the egg from closing to bursting. inegg() shuts the fighter in and pays for each tick,
 * while eggheal() counts ticks of the same length towards the next heal. Running short of mana, a
 * second press or breaking the shell leads to stopegg(), which takes back what inegg() set and
 * starts the wait before the next egg. The egged flag joins the two: it refuses a second egg and
 * lets stopegg() burst the shell just once.
 */
#include "game/creatures/phoenix/egg_shell.h"
#include "game/creatures/phoenix/phoenix.h"
#include "game/player/fighter.h"

namespace game {

namespace {

constexpr float eggTick = 0.1f;
constexpr int eggHealMax = 20;  ///< ticks for each heal
constexpr float maxeggHP = 5;
constexpr float breathDelayAfterEgg = 0.5f;

}  // namespace

Routine phoenixCTRL::inegg() {
    if (egged || cantegg || !canAffordAbility()) co_return;
    for (const Ref<CreatureController>& baby : availableBabies()) baby.as<phoenixCTRL>()->start(&phoenixCTRL::inegg);

    setstate(FighterState::Ability);
    myplayer->bounceSprite(Bounce::TallThenWide);
    setcanmove(false);
    myplayer->toggleinvincible(true);
    myplayer->phoenixatk2(true);
    myplayer->setMaterial(true);
    asource->playOnce(sfxegg);
    egged = true;
    eggHP = maxeggHP;
    start(&phoenixCTRL::eggheal);

    while (mystate == FighterState::Ability && canAffordAbility()) {
        payForAbility();
        co_await wait(eggTick);
    }
    stopegg();
}

Routine phoenixCTRL::eggheal() {
    eggHealcount = 0;
    while (mystate == FighterState::Ability) {
        // The first tick counts at once, so the first heal comes after 19 waits, about 1.9
        // seconds, and later ones every 2 seconds.
        if (++eggHealcount == eggHealMax) {
            myplayer->heal(isBaby ? 0.5f : 1);
            eggHealcount = 0;
        }
        co_await wait(eggTick);
    }
}

bool phoenixCTRL::getIsHealPossible() const {
    // With 5 ticks counted, the mana must cover the 15 still to go.
    return myplayer->getMana() >= spell2manacost * static_cast<float>(eggHealMax - eggHealcount);
}

void phoenixCTRL::takeeggdmg(float dmg) {
    // For 0.15 seconds after a hit, further damage is ignored.
    if (eggdmgdelay) return;
    eggHP -= dmg;
    if (eggHP <= 0) {
        asource->playOnce(sfxeggbreak);
        stopegg();
        endMove();
        return;
    }
    if (eggHP <= maxeggHP / 2) {
        asource->playOnce(sfxeggcrack);
        myanim->setState(Pose::CrackedEgg);
    }
    start(&phoenixCTRL::eggdmgdelayco);
}

Routine phoenixCTRL::eggdmgdelayco() {
    eggdmgdelay = true;
    co_await wait(0.15f);
    eggdmgdelay = false;
}

void phoenixCTRL::stopegg() {
    // inegg() calls this as its last step, so stopping it here cuts nothing short.
    stop(&phoenixCTRL::inegg);
    stop(&phoenixCTRL::eggheal);
    if (!egged) return;
    for (const Ref<CreatureController>& baby : availableBabies()) baby.as<phoenixCTRL>()->stopegg();

    // If something else has already changed the state, that state is left alone.
    if (mystate == FighterState::Ability) {
        endMove();
        myplayer->bounceSprite(Bounce::TallThenWide);
    }
    mysprite->setLocalAngle(0);
    burstShell();
    egged = false;
    myplayer->toggleinvincible(false);
    myplayer->phoenixatk2(false);
    // A fighter that died keeps the material set by inegg().
    if (!myplayer->isDead()) myplayer->setMaterial(false);
    start(&phoenixCTRL::eggdelay);
    if (!isUlting) start(&phoenixCTRL::fireballcooldown, breathDelayAfterEgg);
}

void phoenixCTRL::burstShell() {
    const Ref<eggpiecespawnScript> shell = spawnAbility(preeggpieceFX, position())->get<eggpiecespawnScript>();
    shell->isDemoFX = isDisplayFigure();
    shell->explode(mycolor);
    asource->playOnce(sfxhatch);
}

Routine phoenixCTRL::eggdelay() {
    cantegg = true;
    const float seconds = isBaby ? 4 : 2;
    co_await wait(seconds);
    cantegg = false;
}

}  // namespace game
