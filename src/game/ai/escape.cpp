// Where a computer player runs to when it evades.

#include "game/ai/tactics/tactics.h"

namespace game {

namespace {

constexpr float escapeDistance = 3;
constexpr float babyFlightDistance = 10;

/// Slides along an obstacle that lies between `from` and `escape`.
Vec2 slideAlong(const CastHit& obstacle, Vec2 from, Vec2 escape) {
    const Bounds box = obstacle.collider->bounds();
    const auto across = [&](float side) { return from + Vec2{escapeDistance * sign(side), 0}; };
    const auto upOrDown = [&](float side) { return from + Vec2{0, escapeDistance * sign(side)}; };
    if (box.min.x < from.x && from.x < box.max.x) return across(escape.x - from.x);
    if (box.min.y < from.y && from.y < box.max.y) return upOrDown(escape.y - from.y);

    const Vec2 toHit = obstacle.point - from;
    if (toHit.x == 0 || toHit.y == 0) return escape;
    return isMoreAcrossThanUp(box.closestPoint(from) - from) ? upOrDown(toHit.y) : across(toHit.x);
}

/// Along one axis: at least `escapeDistance` outside the box, on the side that the value is on.
float keepClear(float value, float low, float high) {
    const float center = (low + high) / 2;
    if (value < center) return std::min(value, low - escapeDistance);
    return value > center ? std::max(value, high + escapeDistance) : value;
}

}  // namespace

Vec2 ComputerPlayer::AImoveAwayFromDangers() {
    const Vec2 here = position();
    Vec2 away = here;
    float referenceHeight = here.y;
    if (AI_listofdangers.count() != 1) {
        // The sum starts at the position, not at zero, which leans a crowded fighter away from the stage's middle.
        for (const Vec2 danger : AI_listofdangers) away += here - danger;
        if (fighter->isBaby) fighter->babyFearSource = {away.x, here.y};
        referenceHeight = away.y;
    } else if (fighter->babyIsFleeing) {
        const Vec2 fear = fighter->babyFearSource;
        return {here.x + (fear.x < here.x ? babyFlightDistance : -babyFlightDistance), fear.y};
    } else {
        // It sidesteps at a right angle: upwards if it can.
        const Vec2 gap = AI_listofdangers[0] - here;
        const bool goesUp = (AI_canJump && gap.y < escapeDistance) || !isMoreUpThanAcross(gap);
        away = gap == Vec2{0, 0} ? Vec2{0, 1} : Vec2{-gap.y, std::abs(gap.x)} * (goesUp ? 1.f : -1.f);
    }

    const Vec2 escape = here + normalized(away) * escapeDistance;
    for (const CastHit& hit : obstaclesBetween(here, escape, 10)) {
        if (isSolid(hit)) {
            const Bounds box = hit.collider->bounds();
            const Vec2 slid = slideAlong(hit, here, escape);
            return {keepClear(slid.x, box.min.x, box.max.x), keepClear(slid.y, box.min.y, box.max.y)};
        }
        if (isOneWay(hit) && referenceHeight < 0) AIgothroughplatform = true;
    }
    return escape;
}

}  // namespace game
