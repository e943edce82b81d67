/*
 * Runs the grab attack, in which each tentacle moves through Reaching, Caught, Lifting, WindingUp
 * and Slamming. attack_grab gives the order and waits, while the tip routines call chooseFighter
 * and then steerGrab tick by tick. A tentacle's companion holds one helper routine at a time: the
 * give-up timer while it reaches, then the watch on the held fighter once it lifts.
 */
#include "game/bosses/kraken/kraken.h"
#include "game/bosses/nearest.h"
#include "game/player/fighter.h"

namespace game {

Routine enemy_BOSS_Kraken::attack_grab() {
    logDebug("starting grab attack");
    mystate = State::Grabbing;
    get<SoundSource>()->playOnce(grabSound);
    orderIdleTentacles(TentacleState::Choosing);
    co_await untilAllTentacles(TentacleState::Wandering);
    mystate = State::Done;
}

/// A dead fighter hides those in later slots, which gives the survivors a breather.
void enemy_BOSS_Kraken::chooseFighter(Tentacle& tentacle) {
    logDebug("tentacle {} starting grab, looking for player..", tentacle.index);
    List<Ref<Object>> candidates;
    for (const Ref<playerscript>& fighter : fighters()) {
        if (fighter->isDead()) break;
        const std::string& name = fighter->object()->name();
        const auto pursuer = std::ranges::find_if(
            tentacles, [&](const Tentacle& other) { return &other != &tentacle && other.target == fighter; });
        if (pursuer != tentacles.end()) {
            logDebug("not taking {} beacause it's taken by tentacle {}", name, pursuer->index);
        } else {
            logDebug("adding {} to possible targets ", name);
            candidates.push_back(fighter->object());
        }
    }
    // With no candidate the target from before stays, so the next check has to cover an old target
    // as well as a new one.
    if (const auto nearest = nearestTo(tentacle.tip->position(), candidates))
        tentacle.target = nearest->get<playerscript>();
    if (!tentacle.target || tentacle.target->isDead()) return tentacle.enter(TentacleState::Returning);

    tentacle.enter(TentacleState::Reaching);
    // A timer left from an earlier reach could otherwise run out during this one and cut it short.
    stop(tentacle.companion);
    tentacle.companion = start(&enemy_BOSS_Kraken::tentacleGrabGiveUpDelay, tentacle.index);
}

Routine enemy_BOSS_Kraken::tentacleGrabGiveUpDelay(int limb) {
    co_await wait(10);
    if (tentacles[limb].state != TentacleState::Reaching) co_return;
    logDebug("resetting because too long tentacle number {}", limb);
    resetTentacle(limb);
}

// Clearing the target frees that fighter for other tentacles, since chooseFighter passes over
// anyone already targeted. The give-up timer calls this from within itself, so stopping the
// companion comes last.
void enemy_BOSS_Kraken::resetTentacle(int limb) {
    Tentacle& tentacle = tentacles[limb];
    tentacle.enter(TentacleState::Returning);
    tentacle.target = {};
    stop(tentacle.companion);
}

void enemy_BOSS_Kraken::catchPlayer(int limb, Ref<Object> newplayer) {
    const auto fighter = newplayer->get<playerscript>();
    if (!fighter || fighter->GetInvincible()) return;
    Tentacle& catcher = tentacles[limb];
    if (catcher.state == TentacleState::Reaching) {
        for (Tentacle& other : tentacles) {
            if (&other == &catcher || other.target != fighter) continue;
            if (other.state != TentacleState::Reaching) return;
            // The two trade targets, so that no fighter is pursued twice: if tentacle 2 reaches
            // for A but touches B, whom tentacle 5 wants, 2 keeps B and 5 goes on to A.
            other.target = std::exchange(catcher.target, fighter);
        }
    }
    catcher.enter(TentacleState::Caught);
}

// Returns true only in the tick in which the lift arrives, which tells the tip routine to pause
// before the wind-up. A missing or dead target turns any grab state into Returning first, so the
// branches below can use the target unchecked.
bool enemy_BOSS_Kraken::steerGrab(Tentacle& tentacle) {
    using enum TentacleState;
    if (!tentacle.target || tentacle.target->isDead()) tentacle.enter(Returning);
    if (tentacle.state == Caught) lift(tentacle);

    if (tentacle.state == Reaching) {
        tentacle.goal = tentacle.target->position();
        tentacle.swim(1);
    } else if (tentacle.state == Lifting && tentacle.swim(3)) {
        tentacle.tip->halt();
        return true;
    } else if (tentacle.state == WindingUp && tentacle.swim(0.5f)) {
        tentacle.goal = {tentacle.tip->position().x + 3, coralPositions[0]->position().y};
        tentacle.enter(Slamming);
    } else if (tentacle.state == Slamming && tentacle.swim(4)) {
        slam(tentacle);
    }
    return false;
}

void enemy_BOSS_Kraken::lift(Tentacle& tentacle) {
    tentacle.goal = coralPositions[position().x < 0 ? 0 : 1]->position() + Vec2{0, 20};
    tentacle.enter(TentacleState::Lifting);
    stop(tentacle.companion);
    tentacle.companion = start(&enemy_BOSS_Kraken::checkIfPlayerBreaksFree, tentacle.index);
}

void enemy_BOSS_Kraken::slam(Tentacle& tentacle) {
    const Vec2 tip = tentacle.tip->position();
    logDebug("stopping state 15 because tiptransform position is now ({}, {}) and targetposition was ({}, {})", tip.x,
             tip.y, tentacle.goal.x, tentacle.goal.y);
    get<SoundSource>()->playOnce(slamSound);
    tentacle.target->SetUnstunned();
    tentacle.target->hurt(3, 1, false, noSlot);
    tentacle.enter(TentacleState::Returning);
}

// Polls every tick until the grab ends. The fighter must be stunned by the first check, or the
// tentacle lets go at once.
Routine enemy_BOSS_Kraken::checkIfPlayerBreaksFree(int limb) {
    Tentacle& tentacle = tentacles[limb];
    const Ref<playerscript> held = tentacle.target;
    while (tentacle.isGrabbing()) {
        if (!held || held->Getstate() != FighterState::Stunned) {
            logDebug("resetting tentatcle {} because player isn't stunned anymore", limb);
            tentacle.enter(TentacleState::Returning);
        }
        co_await wait(tick);
    }
}

}  // namespace game
