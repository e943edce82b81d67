#pragma once

#include <optional>

#include "engine/physics/body.h"

class b2Joint;
class b2World;

namespace engine {

/// Ties the body on its object to another, as they stand when it is connected or enabled. It lapses with either.
/// Fields: `connected` (a body), `anchor` (a point of its own object).
class Joint : public Component {
public:
    void describe(Fields& fields) override;
    void onDisable() override { release(); }

    Ref<Body> connected() const { return connected_; }
    /// Empty lets go.
    void connect(Ref<Body> other);
    void onEnable() override { connect(connected_); }

    Vec2 anchor{0, 0};

protected:
    virtual b2Joint* make(b2World& solver, b2Body& own, b2Body& other, Vec2 worldAnchor) const = 0;
    /// Passes changed fields on to the solver.
    virtual void retune(b2Joint& /*joint*/) const {}

private:
    friend class Physics;

    void beforeStep();
    void tie();
    void release();

    Ref<Body> connected_;
    b2Joint* solverJoint_ = nullptr;
};

/// Pulls its anchor towards `distance` from the other body's origin. Fields: `distance` (without it, the distance
/// when connected), `frequency` (Hz; 0 is a rigid rod), `damping` (1 is critical).
class SpringJoint final : public Joint {
public:
    void describe(Fields& fields) override;

    std::optional<float> distance;
    float frequency = 1;
    float damping = 0;

private:
    b2Joint* make(b2World& solver, b2Body& own, b2Body& other, Vec2 worldAnchor) const override;
    void retune(b2Joint& joint) const override;
};

/// Holds the two bodies as one.
class FixedJoint final : public Joint {
    b2Joint* make(b2World& solver, b2Body& own, b2Body& other, Vec2 worldAnchor) const override;
};

/// Lets them turn about the anchor. Field: `limits`, [least, most] degrees from the angle when connected.
class HingeJoint final : public Joint {
public:
    void describe(Fields& fields) override;

    std::optional<Vec2> limits;

private:
    b2Joint* make(b2World& solver, b2Body& own, b2Body& other, Vec2 worldAnchor) const override;
};

}  // namespace engine
