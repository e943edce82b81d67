/*
 * Plays out the stab and the vortex, from the approach to the state Done that lets myBehavior
 * count again. Both bring the body to a height and steer the tentacles by entering states on them.
 * The stab sends its orders to one tentacle after another and waits for all of them, while the
 * vortex takes only the idle ones and runs on a timer.
 */
#include "game/bosses/kraken/kraken.h"
#include "game/bosses/nearest.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/stages/water/water_body.h"

namespace game {

/// It levels with the nearest fighter in front of it, or keeps its height if there is none.
Routine enemy_BOSS_Kraken::attack_stab() {
    logDebug("starting stab attack");
    mystate = State::Stabbing;
    List<Ref<Object>> inFront;
    for (const Ref<playerscript>& fighter : fighters())
        if (fighter->position().x > position().x) inFront.push_back(fighter->object());
    if (const auto nearest = nearestTo(position(), inFront))
        krakenTargetPosition.y = std::clamp(nearest->position().y, -15.f, 15.f);

    // Not awaited, so the tentacles line up while the body is still gliding.
    start(&enemy_BOSS_Kraken::initiateDelayedTentacleOrder, TentacleState::OrderedToLineUp);
    co_await glideToTarget();
    co_await untilAllTentacles(TentacleState::Poised);
    start(&enemy_BOSS_Kraken::initiateDelayedTentacleOrder, TentacleState::OrderedToStab);
    co_await untilAllTentacles(TentacleState::Wandering);
    mystate = State::Done;
}

Routine enemy_BOSS_Kraken::attack_vortex() {
    mystate = State::NearingVortex;
    if (const auto director = GMscript::mainInstance()) krakenTargetPosition.y = director->getmiddle().y;
    co_await glideToTarget();

    orderIdleTentacles(TentacleState::OrderedToSpread);
    setMawsOpen(true);
    mystate = State::Vortex;
    get<SoundSource>()->playOnce(vortexSound);
    theBubbleScript->startVortexBubbles(gullet());
    co_await wait(8);

    theBubbleScript->stopVortexBubbles();
    setMawsOpen(false);
    // Relies on the spread states being the last in the enum, so that grabbing tentacles are left
    // alone.
    for (Tentacle& tentacle : tentacles)
        if (tentacle.state >= TentacleState::OrderedToSpread) tentacle.enter(TentacleState::Returning);
    mystate = State::Done;
}

Routine enemy_BOSS_Kraken::initiateDelayedTentacleOrder(TentacleState order) {
    for (Tentacle& tentacle : tentacles) {
        if (!tentacle.exists()) continue;
        tentacle.enter(order);
        // The gap is 0.3 seconds at difficulty 0 and 0.05 at 5.
        co_await wait(0.3f - 0.05f * static_cast<float>(difficulty));
    }
}

void enemy_BOSS_Kraken::orderIdleTentacles(TentacleState order) {
    for (Tentacle& tentacle : tentacles)
        if (tentacle.exists() && tentacle.state == TentacleState::Wandering) tentacle.enter(order);
}

Routine enemy_BOSS_Kraken::untilAllTentacles(TentacleState state) {
    // Limbs without segments are skipped, as they are given no orders. The others must all be in
    // the state at the same check, so it has to be one they stay in.
    const auto isElsewhere = [state](const Tentacle& tentacle) { return tentacle.exists() && tentacle.state != state; };
    while (std::ranges::any_of(tentacles, isElsewhere)) co_await wait(tick);
}

}  // namespace game
