// The pulsing of the orbs, and the flashes of a hit.

#include "game/bosses/hydra/hydra.h"

namespace game {

namespace {

constexpr float rampSteps = 10;
constexpr Color gutYellow{1, 235.f / 255, 4.f / 255};

/// The sprite may be blown up meanwhile.
Routine ramp(Ref<Sprite> sprite, Color from, Color to) {
    for (float step = 0; step < rampSteps && sprite; ++step) {
        // The last step is 9 / 10, so a ramp ends just short of `to`, and a caller that needs the
        // exact colour has to set it.
        sprite->color = lerp(from, to, step / rampSteps);
        co_await wait(tick);
    }
}

}  // namespace

void enemy_BOSS_Hydra::flashWhite() {
    // A flash already under way is left to finish, so rapid hits don't keep starting it over.
    if (!isRunning(&enemy_BOSS_Hydra::headHurtColor)) start(&enemy_BOSS_Hydra::headHurtColor);
}

Routine enemy_BOSS_Hydra::headHurtColor() {
    constexpr int flashes = 2;
    const List<Ref<Sprite>> sprites = getAllInChildren<Sprite>();
    for (int flash = 0; flash < flashes; ++flash) {
        for (float step = 0; step < rampSteps; ++step) {
            for (const Ref<Sprite>& sprite : sprites) sprite->flashAmount = step / rampSteps;
            co_await wait(tick);
        }
    }
    for (const Ref<Sprite>& sprite : sprites) sprite->flashAmount = 0;
}

Routine enemy_BOSS_Hydra::headOrbHurtColor() {
    // The pulse writes the same colour, so it has to rest until both ramps are done.
    stop(&enemy_BOSS_Hydra::constantOrbColorFlash);
    const Color before = myorb->color;
    co_await ramp(myorb, before, Color::white);
    co_await ramp(myorb, Color::white, headOrbColor);
    myorb->color = headOrbColor;
    if (!isHurt()) start(&enemy_BOSS_Hydra::constantOrbColorFlash);
}

Routine enemy_BOSS_Hydra::constantOrbColorFlash() { return pulse(myorb, headOrbColor, headOrbColor2); }

Routine enemy_BOSS_Hydra::constantGutOrbColorFlash() { return pulse(myGutOrb, gutYellow, Color::white); }

Routine enemy_BOSS_Hydra::pulse(Ref<Sprite> orb, Color first, Color second) const {
    // Checked once per cycle, so a pulse still finishes both ramps after the head starts to die.
    while (mystate != HydraState::Dying) {
        co_await ramp(orb, first, second);
        co_await ramp(orb, second, first);
        // Once the sprite is gone both ramps return without waiting; this wait keeps the loop from
        // spinning forever within one frame.
        co_await nextFrame();
    }
}

}  // namespace game
