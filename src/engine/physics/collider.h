#pragma once

#include "engine/physics/body.h"

namespace engine {

struct ColliderState;
struct Outline;

/// A shape that follows its object's position, angle, scale and mirror. It belongs to the nearest `Body` at or
/// above it, and is static without one. Fields: `trigger`, `offset`, `material`.
class Collider : public Component {
public:
    void describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;
    void onPoseChanged(PoseChange change) override;
    void onParentChanged() override { reshape(); }
    void onLayerChanged() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    Ref<Body> body() const;
    /// In the world; also while it is switched off.
    Bounds bounds() const;
    bool isTouching(Ref<Collider> other) const;
    bool ignores(const Collider& other) const;

    /// The shape at the object's world scale, about its origin.
    virtual Outline outline(Vec2 worldScale) const = 0;

    Material material;

protected:
    void reshape();

private:
    friend class Physics;
    friend void ignoreContacts(Ref<Collider> first, Ref<Collider> second, bool ignore);

    ColliderState* state_ = nullptr;  ///< while it is live
    List<Ref<Collider>> ignored_;
    Vec2 offset_{0, 0};
    bool trigger_ = false;
};

/// Makes two colliders pass through each other unnoticed, or meet again. Empty handles are passed over.
void ignoreContacts(Ref<Collider> first, Ref<Collider> second, bool ignore = true);

/// Field: `radius`. It scales by the larger of its object's two scales.
class CircleCollider final : public Collider {
public:
    void describe(Fields& fields) override;
    Outline outline(Vec2 worldScale) const override;
    float radius() const { return radius_; }
    void setRadius(float radius);

private:
    float radius_ = 0.5f;
};

/// Field: `size`. Without one it covers the sprite on its object.
class BoxCollider final : public Collider {
public:
    void describe(Fields& fields) override;
    void onCreate() override;
    Outline outline(Vec2 worldScale) const override;
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    /// Covers the sprite as it is drawn now.
    void fitSprite();

private:
    Vec2 size_{0, 0};
};

/// Field: `points`, 3 to 8 corners of a convex shape, counter-clockwise.
class PolygonCollider final : public Collider {
public:
    void describe(Fields& fields) override;
    Outline outline(Vec2 worldScale) const override;

private:
    List<Vec2> points_;
};

/// Field: `points`, a closed loop of two-sided edges with nothing inside.
class EdgeCollider final : public Collider {
public:
    void describe(Fields& fields) override;
    Outline outline(Vec2 worldScale) const override;

private:
    List<Vec2> points_;
};

/// Makes the colliders on its object solid only for what comes down on them. Passing through is still a contact.
class OneWayPlatform final : public Component {};

/// One side's view of two colliders touching.
struct Contact {
    Ref<Object> object;      ///< the other collider's
    Ref<Collider> collider;  ///< the other
    Ref<Body> body;          ///< the other's, if it has one
    Ref<Object> bodyObject;  ///< that body's object, or else `object`
    Ref<Collider> own;

    // Of a collision; its end repeats the last.
    Vec2 point{0, 0};
    Vec2 normal{0, 0};  ///< away from the other collider

    /// An end whose cause is that a collider was switched off, removed or ignored, not that the two parted.
    bool wasCutOff = false;
};

}  // namespace engine
