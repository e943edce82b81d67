// Choosing the point to head for. There is no map: the computer player feels its way round what it cannot see past.

#include "game/ai/scout_zones.h"
#include "game/ai/tactics/tactics.h"
#include "game/stages/desert/quicksand.h"

namespace game {

namespace {

constexpr float planningSeconds = 1;
constexpr float probeLength = 1.5f;
// A walk covers at most 50 * 1.5 = 75 units, and less when it turns at walls, since a blocked
// probe uses up a step without moving.
constexpr int mostProbes = 50;
constexpr int hitsPerProbe = 10;
constexpr float reachedDistance = 3;
constexpr float babyTrailDistance = 1.5f;
constexpr float hazardLookDown = 8;
/// Quicksand below this height lies on the floor, so the only way out is up.
constexpr float lowQuicksandHeight = -5;

bool isQuicksand(const CastHit& hit) { return hit.object->has<quicksandScript>(); }

/// The spot above a platform that is nearest to `x`.
Vec2 landingSpot(const Bounds& platform, float x) {
    // For a platform from x 2 to 8 with its top at y 1, an `x` of 10 gives {7, 2}, 0 gives {3, 2}
    // and 5 gives {5, 2}. The inset of 1 keeps the spot off the edge.
    if (x < platform.min.x)
        x = platform.min.x + 1;
    else if (x >= platform.max.x)
        x = platform.max.x - 1;
    return {x, platform.max.y + 1};
}

}  // namespace

List<CastHit> ComputerPlayer::obstaclesBetween(Vec2 from, Vec2 to, int most) const {
    List<CastHit> hits = lineCastAll(from, to, fighter->obstaclesLayerMask);
    if (hits.count() > most) hits.resize(static_cast<std::size_t>(most));
    return hits;
}

CastHit ComputerPlayer::firstObstacle(Vec2 from, Vec2 to) const {
    return lineCast(from, to, fighter->obstaclesLayerMask);
}

// Planning

Routine ComputerPlayer::AIpathingCo() {
    // Until the first plan picks a point the fighter should stay put; the field's initial {0, 0}
    // would draw it to the stage's origin.
    AI_targetpos = position();
    start(&ComputerPlayer::antiStuckCheck);
    while (true) {
        onePathingInstance();
        co_await wait(planningSeconds);
    }
}

// Each stage refines what the one before left in `AI_targetpos`: a goal, then a point in sight on
// the way to it, then a place to land if the goal can't be reached from the air. With no behavior
// the previous point is carried over.
void ComputerPlayer::onePathingInstance() {
    if (fighter->inQuicksand) {
        aimOutOfQuicksand();
    } else {
        aimForBehavior();
    }
    goRoundObstacles();
    AIcheckYReach(AI_targetpos);
}

void ComputerPlayer::aimOutOfQuicksand() {
    const List<CastHit> below = lineCastAll(position(), position() - Vec2{0, 2}, Layer::Ground);
    const auto sand = std::ranges::find_if(below, isQuicksand);
    if (sand == below.end()) return;
    const Bounds box = sand->collider->bounds();
    const bool climbs = box.center().y < lowQuicksandHeight || AI_targetpos.y < box.min.y;
    // The point keeps 1.5 from either edge: for sand from x 0 to 10, a fighter at 9.5 aims for
    // 8.5. If the sand is narrower than 3, the left margin wins.
    AI_targetpos.x = std::max(box.min.x + 1.5f, std::min(position().x, box.max.x - 1.5f));
    AI_targetpos.y = climbs ? box.max.y + 2 : box.min.y - 2;
}

void ComputerPlayer::aimForBehavior() {
    const bool hasObjective = AI_currentBehavior == Behavior::Objective;
    // The objective can vanish between two choices of behavior. This branch only switches the
    // behavior and leaves `AI_targetpos` as it was.
    if (hasObjective && !AI_objectiveTarget) {
        AI_currentBehavior = AI_attackTarget && !fighter->isBaby ? Behavior::Attack : Behavior::None;
    } else if (AI_currentBehavior == Behavior::Attack || (hasObjective && AI_objectiveIsDestroyableTarget)) {
        if (AI_attackTarget) AI_targetpos = tactics->AImoveInRangeOfTarget(AI_attackTarget);
    } else if (hasObjective) {
        const bool followsParent = AI_objectiveTarget == fighter->babyParentObj;
        AI_targetpos = followsParent ? spotBehindParent() : AI_objectiveTarget->position();
    } else if (AI_currentBehavior == Behavior::Evade) {
        AI_targetpos = AImoveAwayFromDangers();
    }
}

Vec2 ComputerPlayer::spotBehindParent() const {
    const Ref<playerscript> leader = fighter->babyParentObj->get<playerscript>();
    const auto facing = static_cast<float>(leader->mydirection);
    Vec2 spot = leader->position() - Vec2{babyTrailDistance * facing, 0};
    // If something stands right behind the parent, the trailing spot may be inside it, so the baby
    // heads for the parent itself.
    if (firstObstacle(leader->position(), spot)) return leader->position();
    // Once it is behind, it stops hopping up to its taller parent's height.
    if ((position().x - leader->position().x) * facing < 0) spot.y = leader->coll1->bounds().min.y + 0.1f;
    return spot;
}

void ComputerPlayer::goRoundObstacles() {
    for (const CastHit& hit : obstaclesBetween(position(), AI_targetpos, 2)) {
        // Neither quicksand nor the thing under attack is something to go round, so the next hit
        // is considered. The first other obstacle settles the matter, and the loop ends there.
        if (isQuicksand(hit) || hit.object == AI_attackTarget) continue;
        // When the obstacle is the objective itself, the direct way is kept.
        if (AI_currentBehavior == Behavior::Objective && hit.object != AI_objectiveTarget) {
            AI_targetpos = AIfindPath(AI_targetpos);
        } else if (AI_currentBehavior == Behavior::Attack && AI_attackTarget) {
            // The search goes to the target itself, not to the point in range that the tactics
            // chose, which may lie inside an obstacle.
            AI_targetpos = AIfindPath(AI_attackTarget->position());
        }
        return;
    }
}

// The search

struct ComputerPlayer::Walk {
    // Starts as the fighter's own position, so a walk that never gets anywhere in sight yields no
    // movement.
    Vec2 lastInSight;
    // The tip of the last probe, even if that probe was blocked.
    Vec2 end;
    int steps = 0;
    bool reached = false;
    bool dropsThroughPlatform = false;
};

/// `turn` is +1 to go clockwise round an obstacle. `direction` counts compass points and may pass a whole turn.
ComputerPlayer::Walk ComputerPlayer::walkRound(Vec2 target, int turn, int& direction) const {
    const auto hidesView = [](const CastHit& hit) { return !isOneWay(hit) && !isQuicksand(hit); };
    Walk walk{position(), position()};
    for (Vec2 here = position(); walk.steps < mostProbes; ++walk.steps) {
        walk.reached = distance(here, target) < reachedDistance;
        if (walk.reached) break;

        const Vec2 step = stepOf(static_cast<Compass>(direction % compassPoints));
        walk.end = here + step * probeLength;
        const List<CastHit> hits = obstaclesBetween(here, walk.end, hitsPerProbe);
        const auto wall = std::ranges::find_if(hits, isSolid);
        // Only platforms met before the wall count, and only on a downward probe that ends below
        // the fighter.
        if (step.y < 0 && walk.end.y < position().y && std::any_of(hits.begin(), wall, isOneWay))
            walk.dropsThroughPlatform = true;

        // A blocked probe turns by one compass point and tries again from the same place.
        if (wall != hits.end()) {
            direction += turn;
        } else {
            here = walk.end;
            // Sight is checked from the fighter, not from the walker, because the fighter has to
            // head straight for this point.
            if (std::ranges::none_of(obstaclesBetween(position(), here, hitsPerProbe), hidesView))
                walk.lastInSight = here;
            const int wanted = code(getAngleInInt(target, here)) + compassPoints;
            // In the open it turns back towards the target by one point per step, so it follows
            // the obstacle's outline: with `direction` at 9 and `wanted` at 12, the next probe
            // uses 10.
            direction += std::clamp(wanted - direction, -1, 1);
        }
        // In C++ the remainder of a negative number is negative or zero, which would not be a
        // proper compass point above.
        if (direction < 0) direction += compassPoints;
    }
    return walk;
}

Vec2 ComputerPlayer::AIfindPath(Vec2 initialTarget) {
    int direction = code(getAngleInInt(initialTarget, position())) + compassPoints;
    const Walk first = walkRound(initialTarget, 1, direction);
    const Walk second = walkRound(initialTarget, -1, direction);

    // The nearer end decides only if both walks failed or both arrived in equally many steps.
    // Otherwise the one that arrived wins, or the shorter of two that did: 12 steps beat 20.
    bool takesFirst = distance(first.end, initialTarget) < distance(second.end, initialTarget);
    if (first.reached != second.reached) {
        takesFirst = first.reached;
    } else if (first.reached && first.steps != second.steps) {
        takesFirst = first.steps < second.steps;
    }
    const Vec2 chosen = (takesFirst ? first : second).lastInSight;
    // A chosen point above the fighter clears the flag, as it need not drop then.
    AIgothroughplatform = (first.dropsThroughPlatform || second.dropsThroughPlatform) && chosen.y <= position().y;
    return chosen;
}

// Landing first

void ComputerPlayer::AIcheckYReach(Vec2 initTarget) {
    if (fighter->grounded || fighter->waterslow) return;
    // Without a jump, from y 0 with a rise of 2 to come, a target at y 3 is out of reach. While
    // falling the rise is negative and counts as 0.
    const bool isOutOfReach = !AI_canJump && initTarget.y > position().y + std::max(expectedRise(), 0.f);
    // `AIevaluateHazard` may begin a detour, so it is asked only about a target that is within
    // reach.
    if (isOutOfReach || AIevaluateHazard(initTarget - Vec2{0, hazardLookDown}, hazardLookDown))
        AIfindNearestGround(initTarget);
}

void ComputerPlayer::AIfindNearestGround(Vec2 initTarget) {
    const CastHit below = myplatformScoutZone->getBelowPos();
    // Less than 1.5 above the ground below it is about to land anyway, and keeps its target.
    if (below && position().y - below.collider->bounds().max.y < 1.5f) return;

    List<Vec2> spots;
    for (const Ref<Collider>& platform : myplatformScoutZone->getList())
        if (platform) spots.push_back(landingSpot(platform->bounds(), initTarget.x));
    if (spots.empty()) return;
    // The spot straight below only competes with scouted platforms; on its own it changes nothing.
    if (below) spots.push_back({position().x, below.point.y + 1});
    if (spots.count() == 1) AI_targetpos = spots[0];

    // Among several, the first only sets the distance to beat.
    float nearest = distance(position(), spots[0]);
    for (const Vec2 spot : spots) {
        // A spot must be strictly nearer and in plain view. With spots at 6, 4 and 3 where the
        // last is hidden, the one at 4 is taken. If none qualifies, `AI_targetpos` stays.
        if (distance(position(), spot) >= nearest || firstObstacle(position(), spot)) continue;
        nearest = distance(position(), spot);
        AI_targetpos = spot;
    }
}

}  // namespace game
