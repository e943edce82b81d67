#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;
using glm::distance;
using glm::dot;
using glm::length;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180;
inline constexpr float radiansToDegrees = 180 / pi;

inline float clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// 1 for zero and above, else -1.
inline float sign(float value) { return value < 0 ? -1.f : 1.f; }

/// Blends clamp their factor to 0..1.
inline float lerp(float from, float to, float factor) { return from + (to - from) * clamp01(factor); }
inline Vec2 lerp(Vec2 from, Vec2 to, float factor) { return from + (to - from) * clamp01(factor); }

/// Zero stays zero.
inline Vec2 normalized(Vec2 vector) {
    const float size = length(vector);
    return size > 1e-5f ? vector / size : Vec2{0, 0};
}

/// Lands exactly on the target when that is within reach.
inline float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + sign(to - from) * maxStep;
}
inline Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float gap = distance(from, to);
    return gap <= maxStep || gap == 0 ? to : from + (to - from) / gap * maxStep;
}

// Angles are degrees, counter-clockwise from the x axis.

/// The same angle in [0, 360).
inline float wrapAngle(float angle) {
    if (angle > 0 && angle < 360) return angle;
    const float wrapped = angle - 360 * std::floor(angle / 360);
    return wrapped > 0 && wrapped < 360 ? wrapped : 0;
}

/// The same angle in (-180, 180].
inline float signedAngle(float angle) {
    if (angle > -180 && angle <= 180) return angle;
    const float wrapped = wrapAngle(angle);
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

/// Takes the short way round.
inline float lerpAngle(float from, float to, float factor) {
    return wrapAngle(from + signedAngle(to - from) * clamp01(factor));
}

/// How far a rotation leans: 0 upright, ±1 upside down, positive to the left. It is sin(angle / 2).
inline float tiltOf(float angle) { return std::sin(signedAngle(angle) * degreesToRadians / 2); }

inline float angleOf(Vec2 vector) { return std::atan2(vector.y, vector.x) * radiansToDegrees; }
inline float angleBetween(Vec2 from, Vec2 to) { return signedAngle(angleOf(to) - angleOf(from)); }
inline Vec2 directionAt(float angle) {
    return {std::cos(angle * degreesToRadians), std::sin(angle * degreesToRadians)};
}

inline Vec2 rotated(Vec2 vector, float angle) {
    const Vec2 turn = directionAt(angle);
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

/// An axis-aligned box.
struct Bounds {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Bounds around(Vec2 center, Vec2 extents) { return {center - extents, center + extents}; }

    Vec2 center() const { return (min + max) / 2.f; }
    Vec2 size() const { return max - min; }
    Vec2 extents() const { return size() / 2.f; }
    Vec2 closestPoint(Vec2 to) const { return {std::clamp(to.x, min.x, max.x), std::clamp(to.y, min.y, max.y)}; }
    bool contains(Vec2 point) const { return closestPoint(point) == point; }
    bool overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// Maps one space into another: where its two axes and its origin lie there.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }
    /// The box around the mapped box.
    Bounds apply(const Bounds& box) const {
        const Vec2 extents = box.extents();
        return Bounds::around(apply(box.center()), glm::abs(xAxis * extents.x) + glm::abs(yAxis * extents.y));
    }
    Affine operator*(const Affine& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }

    /// The point that maps onto `point`; zero in a space that is scaled flat.
    Vec2 unapply(Vec2 point) const {
        const float area = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
        if (std::abs(area) < 1e-20f) return {0, 0};
        const Vec2 offset = point - origin;
        return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / area;
    }
};

/// Components are 0..1 and not premultiplied. They may leave that range; drawing clamps them.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;

    static const Color white, black, clear;
};
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

inline Color lerp(Color from, Color to, float factor) {
    return {lerp(from.r, to.r, factor), lerp(from.g, to.g, factor), lerp(from.b, to.b, factor),
            lerp(from.a, to.a, factor)};
}

}  // namespace engine
