// The bubble that an ice head blows over a head orb: another head's, or its own.

#include "game/bosses/hydra/hydra.h"
#include "game/bosses/hydra/hydra_fight.h"
#include "game/effects/sparks.h"
#include "game/match/follow_target.h"

namespace game {

Ref<enemy_BOSS_Hydra> enemy_BOSS_Hydra::determineFrostShieldTarget() {
    if (!hydraMan) return this;
    List<Ref<enemy_BOSS_Hydra>> candidates;
    // Takes the heads for which getIsPossibleFrostShieldTarget() is false; this one may be among
    // them.
    for (const Ref<enemy_BOSS_Hydra>& head : hydraMan->getBossArray())
        if (head && !head->getIsPossibleFrostShieldTarget()) candidates.push_back(head);
    return candidates.empty() ? nullptr : randomOf(candidates);
}

void enemy_BOSS_Hydra::setFrostShielded(Ref<Object> newfrostshield) {
    // The new shield takes the old one's place and the old one is destroyed, so a head holds one
    // at most.
    destroy(std::exchange(myfrostShield, newfrostshield));
}

/// A hurt does not stop this routine but clears `shieldTarget`, so that it can take back an unfinished shield.
Routine enemy_BOSS_Hydra::frostBubbleShield() {
    constexpr int puffs = 16;
    constexpr int puffThatShields = 10;
    mystate = HydraState::FrostShield;
    if (!shieldTarget) {
        mystate = HydraState::ActionOver;
        co_return;
    }
    asource->playOnce(sfxWind);
    mouthAnimation(true, 2 * gapeTilt, gapeJaw);
    while (rotatingHead && mystate == HydraState::FrostShield) co_await wait(pollSeconds);
    if (mystate != HydraState::FrostShield) co_return;

    bounceSprite(Bounce::EndlessWide, 0.1f);
    Ref<Object> tempfrostshield;
    for (int puff = 0; puff < puffs && shieldTarget && shieldTarget->mystate != HydraState::Dying; ++puff) {
        const Ref<Object> shieldTargetOrb = shieldTarget->getOrb();
        // The angle is 0 for facing 1 and 180 for facing -1.
        const Ref<Object> mist = spit(frostmistcloud, 90 - 90 * facing(), 5, static_cast<float>(randomInt(0, 360)));
        mist->get<destroyOnArrivalScript>()->settarget(shieldTargetOrb);
        // Counting from 0 this is the eleventh puff, some 2.5 seconds in; a hurt before it leaves
        // no shield to take back.
        if (puff == puffThatShields) {
            tempfrostshield = spawn(frostbubbleShield, shieldTargetOrb->position());
            tempfrostshield->get<followTargetScript>()->settarget(shieldTargetOrb);
            shieldTarget->setFrostShielded(tempfrostshield);
        }
        co_await wait(0.25f);
    }

    // Reads and clears the target in one go: empty here means that the puffs were cut short, so
    // the bubble goes, while a target that is still set keeps its shield.
    if (!std::exchange(shieldTarget, nullptr)) destroy(tempfrostshield);
    if (mystate != HydraState::FrostShield) co_return;
    co_await endBreath();
    // endBreath is awaited, so the state is checked again; otherwise this could overwrite
    // OrbBroken or Dying.
    if (mystate == HydraState::FrostShield) mystate = HydraState::ActionOver;
}

}  // namespace game
