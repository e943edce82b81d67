// What a computer player finds worth going for.

#include "game/ai/scout_zones.h"
#include "game/ai/tactics/tactics.h"
#include "game/bosses/nearest.h"
#include "game/effects/breakable.h"
#include "game/match/director.h"
#include "game/match/modes/frog.h"
#include "game/match/modes/prison.h"
#include "game/player/items/block.h"
#include "game/player/pickup.h"
#include "game/stages/forest/bust_plant.h"

namespace game {

namespace {

constexpr float handyDistance = 5;
/// A parent leaves its errand for a rival's baby that is no more than this much farther away.
constexpr float babyHuntMargin = 5;
constexpr auto lastItemOrShield = static_cast<PickupType>(59);

bool isBox(Ref<Object> thing) { return thing->has<dblockscript>() || thing->has<bustplantParentScript>(); }

}  // namespace

/// Best first.
enum class ComputerPlayer::Priority {
    // The order is the ranking, as `bestObjective` compares these values. It also tests the range
    // from `OwnPrison` to `ChallengeTarget`, so whatever is put between those two becomes
    // something to hit.
    HandyBreakable,
    OwnPrison,
    OtherPrison,
    ChallengeTarget,
    Urgent,
    Egg,
    PowerUp,
    UltraPoints,
    Item,
    Magic,
    Cow,
    Never,
};

// The mode's own goal and a baby's parent are settled before the scouted things are looked at. An
// empty result means that there is nothing to go for now. Besides returning the objective, this
// may set `AI_attackTarget` and `AI_objectiveIsDestroyableTarget`.
Ref<Object> ComputerPlayer::evaluateObjectives(const AIscoutzone& myscoutzone) {
    if (isMode(GameMode::CaptureTheFrog)) {
        const Ref<frogScript> frog = find<frogScript>();
        // Once the frog is caught, or while the fighter is the frogged one, the choice falls
        // through to the ordinary objectives.
        if (frog && !frog->getIsCaught() && !fighter->isfrogged) return frog->object();
    }
    if (isMode(GameMode::RainbowRace)) {
        // Racers "attack" the finish line, which makes them use their dashes on the way.
        const Ref<Object> line = fighter->raceFinishLine;
        // This holds only while the racer is left of the line. Past it, the attack target is
        // cleared, though the line is still returned.
        AI_objectiveIsDestroyableTarget = line && position().x < line->position().x;
        AI_attackTarget = AI_objectiveIsDestroyableTarget ? line : nullptr;
        return line;
    }
    if (fighter->babyParentObj) return fighter->babyParentObj;
    // One time in five it lets an objective be, except where the objective is the whole game.
    if (!isMode(GameMode::BiggestOne) && !isMode(GameMode::Babysitting) && randomInt(0, 5) == 4) return {};

    const List<Ref<Object>> things = myscoutzone.getListOfObjects(AIscoutzone::Sighting::Objective);
    if (things.empty()) return {};
    if (const Ref<Object> baby = nearestFleeingBaby()) return baby;
    return bestObjective(things, myscoutzone);
}

Ref<Object> ComputerPlayer::nearestFleeingBaby() const {
    if (!isMode(GameMode::Babysitting) || fighter->isBaby) return {};
    List<Ref<Object>> babies = fighter->getGM()->getBabiesList(fighter->playernumber);
    // The null test has to come first, as the other two look inside the baby.
    std::erase_if(babies, [](const Ref<Object>& baby) {
        return !baby || !baby->get<playerscript>()->babyIsFleeing || baby->get<playerscript>()->isDead();
    });
    return nearestTo(position(), babies);
}

Ref<Object> ComputerPlayer::bestObjective(const List<Ref<Object>>& things, const AIscoutzone& zone) {
    Ref<Object> best;
    // Nothing ranked `Never` can beat this start, because no distance is below 0.
    std::pair bestRank{Priority::Never, 0.f};
    for (const Ref<Object>& thing : things) {
        // Pairs compare by priority first and by distance only on a tie. An egg 9 away beats an
        // item 2 away, while of two items at 4 and 6 the one at 4 wins. On a full tie the earlier
        // thing stays.
        const std::pair rank{priorityOf(thing), distance(position(), thing->position())};
        if (rank >= bestRank) continue;
        best = thing;
        bestRank = rank;
    }
    if (!best) return {};
    const auto [priority, gap] = bestRank;

    if (isMode(GameMode::Babysitting) && !fighter->isBaby) {
        for (const Ref<Object>& enemy : zone.getListOfObjects(AIscoutzone::Sighting::Enemy)) {
            const Ref<playerscript> rival = enemy->get<playerscript>();
            // With the best thing 4 away, a rival's baby 8.5 away is under 4 + 5, so the errand is
            // dropped before any attack target is set.
            if (rival && rival->isBaby && distance(position(), enemy->position()) < gap + babyHuntMargin) return {};
        }
    }
    // Boxes are named separately because their rank may come from their content: one with health
    // can be `Urgent`, yet has to be hit to be opened.
    const bool isToBeHit = (priority >= Priority::OwnPrison && priority <= Priority::ChallengeTarget) ||
                           priority == Priority::Cow || isBox(best);
    if (isToBeHit) {
        // With this set, `aimForBehavior` asks the tactics for a point in range instead of heading
        // for the thing's own position.
        AI_objectiveIsDestroyableTarget = true;
        AI_attackTarget = best;
    }
    return best;
}

// The first match wins, so the order of the tests matters as well as that of the enum. A box
// within 5 that the tactics accept is `HandyBreakable` whatever it holds; farther off, it is
// ranked by its content.
ComputerPlayer::Priority ComputerPlayer::priorityOf(Ref<Object> thing) const {
    using enum PickupType;
    const Ref<collCryAppearScript> pickup = thing->get<collCryAppearScript>();
    const Ref<dblockscript> block = thing->get<dblockscript>();
    const auto is = [&](PickupType first, PickupType last) {
        return pickup && isWithin(pickup->getType(), first, last);
    };
    const auto holds = [&](BlockContent content) { return block && block->getputype() == content; };

    const bool isBreakable = isBox(thing) || thing->hasTag(Tag::breakable) || thing->hasTag(Tag::specialEnvironment);
    if (isBreakable && distance(position(), thing->position()) < handyDistance && tactics->isPossibleTarget(thing))
        return Priority::HandyBreakable;
    if (isMode(GameMode::BiggestOne) && thing->has<hurtableObjectScript>()) return Priority::ChallengeTarget;
    if (isMode(GameMode::Vuzezozevavi) && thing->hasTag(Tag::poop)) return Priority::ChallengeTarget;

    if (is(FirstExtraItem, LastExtraItem)) return Priority::Urgent;
    // With a maximum of 100, health is urgent at 49 but not at 50.
    if ((is(Health1, LastHealth) || holds(BlockContent::Health)) && fighter->myHP < fighter->maxHP / 2)
        return Priority::Urgent;
    if (is(Egg, Egg)) return Priority::Egg;
    if (is(PowerUp, PowerUp)) return Priority::PowerUp;
    // `isulting` rules out loose crystals only; a block that holds one keeps this rank.
    if ((is(Crystal1, LastCrystal) && !fighter->isulting) || holds(BlockContent::Crystal)) return Priority::UltraPoints;
    if (is(FirstItem, lastItemOrShield)) return Priority::Item;
    if ((is(Magic40, LastMagic) || holds(BlockContent::Magic)) && fighter->myMANA < playerscript::maxMANA / 4)
        return Priority::Magic;

    if (const Ref<babyPrisonScript> prison = thing->get<babyPrisonScript>())
        return prison->getIDnumber() == fighter->myteam ? Priority::OwnPrison : Priority::OtherPrison;
    return isMode(GameMode::Vuzezozevavi) && thing->hasTag(Tag::cow) ? Priority::Cow : Priority::Never;
}

}  // namespace game
