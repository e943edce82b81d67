/*
 * Chooses the tactics object for a computer player's creature and supplies the sight, distance and
 * aiming helpers that the creature classes build on. A derived class says whether a target is
 * reachable and where to attack it from, and `AImoveInRangeOfTarget` combines the two answers. The
 * sight tests cast lines from the fighter's current position and change nothing. The aim helpers
 * write to the owner's stick and set `blockMovementChanges`.
 */
#include "game/ai/tactics/tactics.h"

#include "game/creatures/dragon/dragon.h"

namespace game {

namespace {

/// A diagonal line is about as long as a straight one.
constexpr float diagonalShare = 0.75f;
constexpr int hitsPerSightTest = 5;

}  // namespace

std::shared_ptr<Tactics> makeTactics(ComputerPlayer& owner) {
    // The creature's code is the index, so the makers must stand in the order of the codes. Casts
    // such as the Unicorn's, from the shared controller to its own type, rely on this match.
    static constexpr Array<std::shared_ptr<Tactics> (*)(ComputerPlayer&), creatureCount> makers{
        makeDragonTactics,  makeUnicornTactics, makeNineTailsTactics,
        makePhoenixTactics, makeArachneTactics, makeManticoreTactics};
    return makers[code(owner.get<CreatureController>()->creature())](owner);
}

Tactics::Tactics(ComputerPlayer& owner)
    : ai(owner), fighter(*owner.get<playerscript>()), controller(*owner.get<CreatureController>()) {}

Vec2 Tactics::AImoveInRangeOfTarget(Ref<Object> target) const {
    const bool canTakeAim = isPossibleTarget(target);
    return canTakeAim ? attackSpot(target) : target->position();
}

bool Tactics::isInLineOfFire(Ref<Object> target) const {
    return isInLineOfFire(target, dragonCTRL::averageAttackRange);
}

bool Tactics::isInLineOfFire(Ref<Object> target, float reach) const {
    const Vec2 offset = target->position() - here();
    return isMoreAcrossThanUp(offset) && length(offset) < reach && hasClearLineTo(target);
}

bool Tactics::isDangerWithin(float reach) const {
    return std::ranges::any_of(ai.AI_listofdangers, [&](Vec2 danger) { return distanceTo(danger) < reach; });
}

bool Tactics::hasClearLineTo(Ref<Object> target) const {
    // No hits at all counts as clear. A one-way platform blocks here unless its collider is a
    // trigger, unlike under `Cover::Solids` below.
    return std::ranges::all_of(lineCastAll(here(), target->position(), fighter.obstaclesLayerMask),
                               [&](const CastHit& hit) { return hit.object == target || hit.collider->isTrigger(); });
}

bool Tactics::checkLinecastCardinal(Ref<Object> target, float distToTest, Cover cover) const {
    const Vec2 step = stepOf(getCardinalAngle(here(), target->position()));
    const float reach = step.x != 0 && step.y != 0 ? distToTest * diagonalShare : distToTest;
    int tested = 0;
    for (const CastHit& hit : lineCastAll(here(), here() + step * reach)) {
        if (++tested > hitsPerSightTest) break;
        // Tested before cover, so a target that is itself on an obstacle layer still counts as
        // seen.
        if (hit.object == target) return true;
        const bool hides = cover == Cover::AnyObstacle || isSolid(hit);
        if (hides && fighter.obstaclesLayerMask.contains(hit.object->layer())) break;
    }
    return false;
}

Vec2 Tactics::pullBack(Ref<Object> target, Vec2 spot, int hitsToTest) const {
    const Vec2 from = target->position();
    // The line runs outwards from the target, so an obstacle 4 units away from it gives a spot 3
    // units away.
    for (const CastHit& hit : ai.obstaclesBetween(from, spot, hitsToTest))
        if (hit.object != target) return from + normalized(hit.point - from) * (hit.distance - 1);
    return spot;
}

void Tactics::aimHorizontally(int hspeed) {
    ai.changeSubHspeed(hspeed);
    ai.blockMovementChanges = true;
}

void Tactics::aim(int hspeed, int vspeed) {
    aimHorizontally(hspeed);
    ai.changeSubVspeed(vspeed);
}

void Tactics::aimCardinal(Vec2 from, Vec2 to) {
    ai.AIaimAtCardDir(getCardinalAngle(from, to));
    ai.blockMovementChanges = true;
}

}  // namespace game
