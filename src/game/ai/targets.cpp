// Whom a computer player attacks.

#include "game/ai/scout_zones.h"
#include "game/ai/tactics/tactics.h"
#include "game/bosses/nearest.h"
#include "game/bosses/weak_spot.h"
#include "game/match/director.h"
#include "game/match/modes/frog.h"

namespace game {

namespace {

// Added to the base weight of 1: at level 3 a baby weighs 1 + 30 + 5 * 3 = 46.
constexpr int babyWeight = 30;
constexpr int babyWeightPerLevel = 5;

/// In a free-for-all it gangs up on the strongest; against one team it picks off a weaker member.
Ref<playerscript> favouredOf(const List<Ref<Object>>& candidates) {
    // The list must not be empty. `drawTarget`, which calls this, is itself called with two or
    // more candidates.
    const Ref<playerscript> first = candidates[0]->get<playerscript>();
    const int firstTeam = first ? first->getteam() : noTeam;
    Ref<playerscript> strongest;
    Ref<playerscript> weaker;
    bool areSeveralTeams = false;
    for (const Ref<Object>& candidate : candidates) {
        const Ref<playerscript> rival = candidate->get<playerscript>();
        if (!rival) continue;
        areSeveralTeams = areSeveralTeams || rival->getteam() != firstTeam;
        // The first rival becomes `strongest`, fails to beat itself and so becomes `weaker` too.
        // After that `weaker` is the latest rival that did not beat the highest so far, not the
        // lowest of all: health of 80, 30, 50 leaves the one with 50.
        if (!strongest) strongest = rival;
        (rival->getHP() > strongest->getHP() ? strongest : weaker) = rival;
    }
    return areSeveralTeams ? strongest : weaker;
}

}  // namespace

Ref<Object> ComputerPlayer::evaluateAttackTarget(const AIscoutzone& myscoutzone) const {
    if (fighter->isBaby) return {};
    const Ref<GMscript> director = fighter->getGM();
    // Whoever holds the frog for another team comes before everything else, in sight or not.
    if (isMode(GameMode::CaptureTheFrog)) {
        const Ref<frogScript> frog = find<frogScript>();
        if (frog && frog->getIsCaught() && frog->getOwnerPteam() != fighter->myteam)
            if (const Ref<Object> holder = director->getPlayer(frog->getOwnerPplayer())) return holder;
    }
    const int leadingSlot = isMode(GameMode::Score) || isMode(GameMode::EggHunt) ? director->findScoreWinner() : noSlot;
    const Ref<Object> leader = leadingSlot != noSlot ? director->getPlayer(leadingSlot) : nullptr;

    // Every creature shortlists as a Dragon would: whoever is in plain sight and roughly level.
    List<Ref<Object>> candidates;
    for (const Ref<Object>& enemy : myscoutzone.getListOfObjects(AIscoutzone::Sighting::Enemy)) {
        if (enemy->layer() != Layer::Enemy && !tactics->isPossibleTargetAsDragon(enemy)) continue;
        // The leader is preferred only once it has been sighted and has passed the shortlist test.
        if (enemy == leader) return leader;
        candidates.push_back(enemy);
    }
    if (candidates.empty()) return AIfindFarTarget();
    // A lone candidate skips the weighting, so even a weak spot that would weigh 0 is chosen here.
    return candidates.count() == 1 ? candidates[0] : drawTarget(candidates);
}

Ref<Object> ComputerPlayer::drawTarget(const List<Ref<Object>>& candidates) const {
    const int level = fighter->AI_diff;
    const Ref<playerscript> favoured = favouredOf(candidates);
    List<Ref<Object>> pool;
    for (const Ref<Object>& candidate : candidates) {
        int weight = 1;
        if (const Ref<playerscript> rival = candidate->get<playerscript>()) {
            if (rival == favoured) weight += level + 1;
            if (rival->GetInvincible()) weight -= level;
            if (rival->isBaby) weight += babyWeight + babyWeightPerLevel * level;
            // At level 3 an invincible rival who is not favoured comes to 1 - 3 = -2. Without this
            // floor the cast to an unsigned size below would turn that into a huge count.
            weight = std::max(weight, 1);
        } else {
            // A weak spot weighs as much as its type, and one of type 0 or without its damage spot cannot be picked.
            const Ref<enemyDamageSpotScript> spot = candidate->get<enemyDamageSpotScript>();
            weight = spot ? std::max(spot->getEnemyType(), 0) : 0;
        }
        // One entry per unit of weight: weights of 5 and 1 fill five entries and one.
        pool.insert(pool.end(), static_cast<std::size_t>(weight), candidate);
    }
    // The pool is empty only if every candidate was a weak spot of weight 0.
    return pool.empty() ? AIfindFarTarget() : randomOf(pool);
}

Ref<Object> ComputerPlayer::AIfindFarTarget() const {
    return nearestTo(position(), fighter->getGM()->getEnemyPlayers(fighter->myteam));
}

}  // namespace game
