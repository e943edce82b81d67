#pragma once

#include <map>
#include <unordered_map>

#include "engine/core/world.h"
#include "engine/physics/box_index.h"
#include "engine/physics/casts.h"
#include "engine/physics/shapes.h"

namespace engine {

class Joint;

/// What physics keeps for a live collider.
struct ColliderState {
    Collider* collider = nullptr;
    std::uint32_t id = 0;  ///< never used twice
    Body* body = nullptr;

    Vec2 scale{0, 0};  ///< the world scale that `outline` was made for
    Outline outline;
    std::vector<Piece> pieces;  ///< in the world, for casts and triggers
    b2AABB box{};
    BoxIndex::Place place;

    // Only a solid collider is known to the solver; without a body it has a static one of its own.
    std::vector<b2Fixture*> fixtures;
    b2Body* staticBody = nullptr;
    Vec2 fixturePosition{0, 0};
    float fixtureAngle = 0;

    int pairCount = 0;
    bool isOneWay = false;
    bool hasMoved = false;
    bool isStale = false;
    bool needsOutline = true;
    bool needsFixtureCheck = true;
};

/// Steps the bodies with Box2D, finds trigger overlaps in an index of its own, and tracks contacts for each pair of
/// colliders so that they outlast any change of shape, body or body type.
class Physics final : public Service, b2ContactFilter, b2ContactListener, b2DestructionListener {
public:
    Physics();

    void stepPhysics() override;
    void beforeRemovals() override { deliverEnds(); }
    void endFrame() override;

    // physics.cpp: the settings, and keeping the solver in step with the objects.
    const Material::Properties* findMaterial(std::string_view name) const;
    LayerMask castMask() const { return castMask_; }
    b2World& solver() { return solver_; }
    void add(Body& body);
    void remove(Body& body);
    void add(Collider& collider);
    void remove(Collider& collider);
    void markStale(ColliderState& state);
    void refilter(ColliderState& state);

    // physics_contacts.cpp
    bool areTouching(const ColliderState& first, const ColliderState& second) const;
    /// Ends the contacts of `state`: all of them, or those that the layers and ignored pairs no longer allow.
    void cutOff(ColliderState& state, bool all);

    // casts.cpp
    List<CastHit> cast(Vec2 from, Vec2 to, LayerMask mask);

private:
    struct Pair {
        ColliderState* first = nullptr;  ///< both null once it has ended
        ColliderState* second = nullptr;
        Ref<Collider> firstCollider;
        Ref<Collider> secondCollider;
        Vec2 point{0, 0};
        Vec2 normal{0, 0};  ///< from first to second
        std::int64_t seenInStep = 0;
        bool isTrigger = false;
        bool isAnnounced = false;
        bool isPassingThrough = false;
        bool wasCutOff = false;
    };
    using Handler = void (Component::*)(const Contact&);

    void readSettings(const Value& settings);
    void markSubtreeStale(Object& object);
    void refreshStale();
    void refresh(ColliderState& state);
    void refreshFixtures(ColliderState& state, bool outlineChanged);
    void dropFixtures(ColliderState& state);
    void writeBackPoses();
    static bool isFree(const Body& body);
    static void flyFreely(Body& body);

    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* /*fixture*/) override {}

    bool mayMeet(const ColliderState& first, const ColliderState& second) const;
    Pair& pairOf(ColliderState& first, ColliderState& second);
    void findTriggerOverlaps();
    void endPartedPairs();
    void end(Pair& pair, bool wasCutOff);
    void deliverEnds();
    void deliverBeginsAndStays();
    static void deliver(const Pair& pair, Handler handler);

    std::array<LayerMask, layerCount> meets_{};
    LayerMask castMask_ = ~LayerMask();
    std::map<std::string, Material::Properties, std::less<>> materials_;

    b2World solver_;
    BoxIndex boxes_;
    std::vector<std::unique_ptr<ColliderState>> colliders_;
    std::vector<ColliderState*> stale_;
    std::uint32_t nextId_ = 1;
    bool hasRetiredStates_ = false;

    std::vector<Pair> pairs_;  ///< in the order in which they began
    std::unordered_map<std::uint64_t, std::size_t> pairIndex_;
    std::vector<Pair> ended_;
    std::int64_t step_ = 0;
};

}  // namespace engine
