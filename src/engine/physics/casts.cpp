/*
 * Answers line and point queries in two passes: the box index picks the colliders whose boxes meet
 * the line's, then `firstHit` tests their exact pieces. Each collider yields at most one hit, and
 * `lineCast` takes the first of the sorted list.
 */
#include "engine/physics/casts.h"

#include "engine/physics/physics.h"

namespace engine {
namespace {

/// Shorter lines are point tests; the solver aborts on a ray without length.
constexpr float shortestLine = 1e-4f;

std::optional<CastHit> firstHit(const ColliderState& state, Vec2 from, Vec2 to) {
    // The pieces already lie in world coordinates, hence a transform that changes nothing.
    const b2Transform inPlace{{0, 0}, b2Rot(0)};
    const float reach = distance(from, to);
    b2RayCastInput ray{toSolver(from), toSolver(to), 1};
    std::optional<CastHit> nearest;
    for (const Piece& piece : state.pieces) {
        // A start inside any piece wins at distance 0, even if an earlier piece was hit farther
        // along.
        if (shapeOf(piece).TestPoint(inPlace, ray.p1)) return CastHit{{}, {}, from, normalized(from - to), 0};
        b2RayCastOutput hit{};
        if (reach < shortestLine || !shapeOf(piece).RayCast(&hit, ray, inPlace, 0)) continue;
        // Shortens the ray so that later pieces count only if nearer. A fraction of 0.25 on a line
        // of length 8 is a distance of 2.
        ray.maxFraction = hit.fraction;
        nearest = CastHit{{}, {}, lerp(from, to, hit.fraction), fromSolver(hit.normal), reach * hit.fraction};
    }
    return nearest;
}

}  // namespace

List<CastHit> Physics::cast(Vec2 from, Vec2 to, LayerMask mask) {
    if (!std::isfinite(from.x + from.y + to.x + to.y)) fault("a cast that is not a number");
    refreshStale();
    List<CastHit> hits;
    const b2AABB box{b2Min(toSolver(from), toSolver(to)), b2Max(toSolver(from), toSolver(to))};
    boxes_.forEachOverlap(mask, box, [&](const ColliderState& state) {
        if (std::optional<CastHit> hit = firstHit(state, from, to)) {
            hit->collider = state.collider;
            hit->object = state.collider->object();
            hits.push_back(*hit);
        }
    });
    // The id settles equal distances, because removals from the box index shuffle its order.
    std::ranges::sort(hits, {}, [](const CastHit& hit) { return std::pair(hit.distance, hit.collider->state_->id); });
    return hits;
}

LayerMask defaultCastMask() { return service<Physics>().castMask(); }

List<CastHit> lineCastAll(Vec2 from, Vec2 to, LayerMask mask) { return service<Physics>().cast(from, to, mask); }

CastHit lineCast(Vec2 from, Vec2 to, LayerMask mask) {
    const List<CastHit> hits = lineCastAll(from, to, mask);
    return hits.empty() ? CastHit{} : hits[0];
}

}  // namespace engine
