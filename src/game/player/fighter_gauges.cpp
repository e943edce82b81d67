// The fighter's health, magic and Ultra gauges, and their bars.

#include "game/creatures/creature_controller.h"
#include "game/effects/effect.h"
#include "game/effects/pickup_pop.h"
#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/match/follow_target.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"
#include "game/shared/match_settings.h"

namespace game {

namespace {

constexpr float manaregen = 1;
// One point every 0.2 seconds makes 5 magic a second.
constexpr float manaRegenSeconds = 0.2f;
constexpr int magicPerPop = 5;
constexpr float secondsBetweenPops = 0.1f;
constexpr Color ultraBarColor{1, 1, 0};

}  // namespace

// Health

void playerscript::changeHP(float delta) {
    // Only the top is limited. Health may fall below zero, and dieOfHit reads how far it fell.
    myHP = std::min(myHP + delta, maxHP);
    if (bars.myhpslider) bars.myhpslider->setValue(myHP);
}

// Unlike changeHP this also stops at zero. It never calls die, even when the value is 0.
void playerscript::setHP(float value) {
    myHP = std::clamp(value, 0.f, maxHP);
    if (bars.myhpslider) bars.myhpslider->setValue(myHP);
}

// Also refills the fighter to the new maximum. The maximum and the bar's range are set first,
// because setHP clamps to maxHP.
void playerscript::setMaxHP(float value) {
    maxHP = value;
    if (bars.myhpslider) bars.myhpslider->setMaximum(value);
    setHP(value);
}

// A display fighter plays the sound and the pops but keeps its health. The pops count whole
// points, so 2.9 shows two.
void playerscript::heal(float amount) {
    if (typeofctrl != ControlType::Display) changeHP(amount);
    asource->stop();
    asource->playOnce(healsound);
    startPUanim(PopKind::Health, static_cast<int>(amount));
}

// Magic

void playerscript::changeMANA(float delta) {
    if (isBaby) return;
    // Spending more than is left ends at zero without any sign of failure, so a caller that needs
    // the full price must check myMANA beforehand.
    myMANA = std::clamp(myMANA + delta, 0.f, maxMANA);
    if (bars.mympslider) bars.mympslider->setValue(myMANA);
}

void playerscript::healmana(float amount) {
    changeMANA(amount);
    asource->stop();
    asource->playOnce(healsound);
    // The amount is cut to a whole number and then divided: 23 magic shows 4 pops, and 4 magic
    // shows none although the gauge still gains it.
    startPUanim(PopKind::Magic, static_cast<int>(amount) / magicPerPop);
}

Routine playerscript::regenmana() {
    while (!isDead()) {
        if (myMANA < maxMANA) changeMANA(manaregen);
        co_await wait(manaRegenSeconds);
    }
}

// Ultra points

void playerscript::changeULT(int points) {
    const MatchSettings& rules = settings();
    // The negative count from stopUlting shows no pops, since the loop in spawnpufx never starts.
    startPUanim(PopKind::UltraPoint, points);
    // Points count while they can still unlock something or fill the Ultra. With the ability open
    // and the Ultra locked they only pop.
    if (!ultlocked || abilitylocked) upgcryscount += points;

    const bool canBeUnlocked = rules.abilitylock != MatchSettings::abilitiesDisabled;
    if (abilitylocked && canBeUnlocked && upgcryscount >= rules.abilitylock) {
        abilitylocked = false;
        controller->setabilitylock(false);
        // With the Ultra locked, later points no longer count, so the gauge is set to full and
        // stays there.
        if (ultlocked) upgcryscount = maxupgcrys;
    }

    // Points gained during an Ultra are kept, but the bar holds still and no second Ultra starts.
    if (isulting) return;
    if (bars.myultslider) bars.myultslider->setValue(static_cast<float>(upgcryscount));
    if (!ultlocked && upgcryscount >= maxupgcrys) enterUltraState();
}

void playerscript::enterUltraState() {
    changeMANA(maxMANA);
    // One step per level, so even a creature at the lowest level is raised as far as topPowerLevel
    // steps go.
    for (int level = 0; level < CreatureController::topPowerLevel; ++level) powerUp();
    leadController()->ultimate();
    asource->playOnce(ultsound);
    myultsparks = spawn(preultsparks, position());
    myultsparks->get<followTargetScript>()->settarget(object());
    start(&playerscript::ultcameffect);
    // Must be set before flashultbar starts, as its loop runs only while this is true.
    isulting = true;
    if (bars.myultcolor) start(&playerscript::flashultbar);
}

void playerscript::stopUlting() {
    stop(&playerscript::flashultbar);
    destroy(myultsparks);
    // Cleared before changeULT, which would otherwise return without updating the bar. Only one
    // full gauge is taken off: with a maxupgcrys of 10, a count of 13 leaves 3 towards the next
    // Ultra.
    isulting = false;
    changeULT(-maxupgcrys);
    // The flashing may have been stopped on white, so the colour is put back by hand.
    if (bars.myultcolor) bars.myultcolor->color = ultraBarColor;
}

void playerscript::powerUp() {
    asource->playOnce(powerupsound);
    leadController()->powerup();
}

Routine playerscript::ultcameffect() {
    co_await wait(tick);
    if (const Ref<camerascript> thecam = find<camerascript>()) thecam->ulteffect(object());
}

/// The bar outlives this fighter, so a death must not leave it white.
Routine playerscript::flashultbar() {
    while (isulting && !isDead()) {
        bars.myultcolor->color = Color::white;
        co_await wait(0.1f);
        bars.myultcolor->color = ultraBarColor;
        co_await wait(0.1f);
    }
}

// Pops

void playerscript::startPUanim(PopKind kind, int count) {
    if (pufx) start(&playerscript::spawnpufx, kind, count);
}

Routine playerscript::spawnpufx(PopKind kind, int count) {
    for (int shown = 0; shown < count; ++shown) {
        // The wait comes before each pop, so five pops take half a second, and each appears where
        // the fighter is by then.
        co_await wait(secondsBetweenPops);
        const Ref<Object> holder = spawn(pufx, position());
        holder->get<followTargetScript>()->settarget(object());
        const Ref<pickupAnimScript> pop = holder->getInChildren<pickupAnimScript>();
        pop->setup(code(kind), mysprite->bounds().size().x, mysprite->image.size().y);
        if (isDisplayOnly) {
            drawInBoxOf(object(), holder);
            // One above the fighter's own sprite, so the pop is not hidden behind it.
            pop->defaultSortingOrder = mysprite->order + 1;
            holder->add<PPROJscript>()->setPlayer(this);
        }
    }
}

}  // namespace game
