/*
 * Turns outlines into Box2D shapes and tests these for overlap. placePieces() works the position
 * and angle into the points themselves, so everything after it uses the identity transform.
 * Circles and polygons become one piece, while a loop becomes one edge for each of its points.
 */
#include "engine/physics/shapes.h"

#include <box2d/b2_distance.h>

namespace engine {
namespace {

const b2Transform inPlace{{0, 0}, b2Rot(0)};

/// Filled in by hand: the solver's own builder aborts on a sliver, and shapes here are scaled through zero.
void fillPolygon(b2PolygonShape& polygon, const Outline& outline, const b2Transform& pose) {
    // The shape's arrays are of fixed size, so an outline may have at most b2_maxPolygonVertices
    // points.
    polygon.m_count = static_cast<int>(outline.points.size());
    polygon.m_centroid.SetZero();
    for (int i = 0; i < polygon.m_count; ++i) {
        // The normal is the edge turned clockwise, which points outwards only if the points run
        // counter-clockwise: a bottom edge (1, 0) gives (0, -1).
        const Vec2 edge = outline.points[(i + 1) % polygon.m_count] - outline.points[i];
        polygon.m_vertices[i] = b2Mul(pose, toSolver(outline.points[i]));
        polygon.m_normals[i] = b2Mul(pose.q, toSolver(normalized({edge.y, -edge.x})));
        // The mean of the corners, not the centre of area; it lies inside a convex polygon, which
        // is what pointOf() needs.
        polygon.m_centroid += (1.f / static_cast<float>(polygon.m_count)) * polygon.m_vertices[i];
    }
}

b2Vec2 pointOf(const Piece& piece) {
    if (const auto* circle = std::get_if<b2CircleShape>(&piece)) return circle->m_p;
    if (const auto* polygon = std::get_if<b2PolygonShape>(&piece)) return polygon->m_centroid;
    return std::get<b2EdgeShape>(piece).m_vertex1;
}

bool meet(const Piece& first, const Piece& second, float margin) {
    const auto* firstCircle = std::get_if<b2CircleShape>(&first);
    const auto* secondCircle = std::get_if<b2CircleShape>(&second);
    // Circles of radius 1 and 2 with a margin of 0.02 meet while their centres are less than 3.02
    // apart.
    if (firstCircle && secondCircle)
        return b2Distance(firstCircle->m_p, secondCircle->m_p) <
               firstCircle->m_radius + secondCircle->m_radius + margin;
    // Most of what a sensing zone meets lies well inside it.
    if (shapeOf(first).TestPoint(inPlace, pointOf(second))) return true;

    b2DistanceInput input{.transformA = inPlace, .transformB = inPlace, .useRadii = true};
    input.proxyA.Set(&shapeOf(first), 0);
    input.proxyB.Set(&shapeOf(second), 0);
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    // Overlapping shapes have a distance of 0, so the margin must be above 0 for them to count
    // here.
    return output.distance < margin;
}

}  // namespace

const b2Shape& shapeOf(const Piece& piece) {
    return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, piece);
}

void placePieces(const Outline& outline, Vec2 position, float angle, std::vector<Piece>& pieces) {
    const b2Transform pose{toSolver(position), b2Rot(angle * degreesToRadians)};
    const std::vector<Vec2>& points = outline.points;
    pieces.resize(outline.kind == Outline::Kind::Loop ? points.size() : 1);
    if (outline.kind == Outline::Kind::Circle) {
        auto& circle = pieces[0].emplace<b2CircleShape>();
        circle.m_p = b2Mul(pose, toSolver(points[0]));
        circle.m_radius = outline.radius;
    } else if (outline.kind == Outline::Kind::Polygon) {
        fillPolygon(pieces[0].emplace<b2PolygonShape>(), outline, pose);
    } else {
        // The last edge wraps round to the first point: four points give 0-1, 1-2, 2-3 and 3-0.
        for (std::size_t i = 0; i < points.size(); ++i)
            pieces[i].emplace<b2EdgeShape>().SetTwoSided(b2Mul(pose, toSolver(points[i])),
                                                         b2Mul(pose, toSolver(points[(i + 1) % points.size()])));
    }
}

b2AABB boxAround(const std::vector<Piece>& pieces) {
    b2AABB whole{};
    // Needs at least one piece. Starting from the first, and not from a zero box, keeps the origin
    // from being drawn in.
    shapeOf(pieces[0]).ComputeAABB(&whole, inPlace, 0);
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        b2AABB box{};
        shapeOf(pieces[i]).ComputeAABB(&box, inPlace, 0);
        whole.Combine(box);
    }
    return whole;
}

bool piecesMeet(const std::vector<Piece>& first, const std::vector<Piece>& second, float margin) {
    // The edges of a loop enclose nothing, so a piece wholly inside a loop does not meet it until
    // it comes within the margin of an edge.
    for (const Piece& one : first)
        for (const Piece& other : second)
            if (meet(one, other, margin)) return true;
    return false;
}

}  // namespace engine
