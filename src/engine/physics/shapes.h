#pragma once

#include <variant>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace engine {

inline b2Vec2 toSolver(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 fromSolver(b2Vec2 vector) { return {vector.x, vector.y}; }

/// A collider's shape once scaled: a circle about its one point, a convex polygon or a loop of edges.
struct Outline {
    enum class Kind { Circle, Polygon, Loop };
    Kind kind;
    std::vector<Vec2> points;
    float radius = 0;
};

/// One convex piece of an outline.
using Piece = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

const b2Shape& shapeOf(const Piece& piece);
/// Replaces `pieces` by those of `outline`, turned by `angle` and moved to `position`.
void placePieces(const Outline& outline, Vec2 position, float angle, std::vector<Piece>& pieces);
b2AABB boxAround(const std::vector<Piece>& pieces);
/// Whether any two pieces come closer than `margin`.
bool piecesMeet(const std::vector<Piece>& first, const std::vector<Piece>& second, float margin);

}  // namespace engine
