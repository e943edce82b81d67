/*
 * Follows each pair of colliders from first touch to parting and tells their components about it.
 * PreSolve() records solid pairs while the solver runs and findTriggerOverlaps() records trigger
 * pairs after it, both by stamping the pair with the current step. endPartedPairs() then ends the
 * pairs that have lapsed, and end() copies those already announced to ended_ for deliverEnds().
 * Handlers may end pairs in the middle of a delivery, so an ended pair stays in pairs_ with null
 * pointers until the next endPartedPairs().
 */
#include "engine/physics/physics.h"

namespace engine {
namespace {

/// Solids that were touching still count as touching within this distance, which steadies a resting contact.
constexpr float restingGap = 0.02f;
constexpr float triggerGap = 1e-5f;
/// A one-way platform carries what meets it within about 65 degrees of straight above.
constexpr float oneWayCosine = 0.42f;
/// What rises faster than this through the top of a one-way platform is not landing on it.
constexpr float oneWayRiseSpeed = 1;

ColliderState& stateOf(b2Fixture* fixture) { return *reinterpret_cast<ColliderState*>(fixture->GetUserData().pointer); }

std::uint64_t keyOf(const ColliderState& first, const ColliderState& second) {
    // The smaller id goes in the upper half, so ids 7 and 3 give the same key in either order.
    return std::uint64_t{std::min(first.id, second.id)} << 32 | std::max(first.id, second.id);
}

Material::Properties surfaceOf(const ColliderState& state) {
    // The collider's own material wins; the body's is used only when the collider has none.
    return (state.collider->material || !state.body ? state.collider->material : state.body->material).properties();
}

Vec2 velocityOf(const ColliderState& state) { return state.body ? state.body->velocity() : Vec2{0, 0}; }

/// `normal` points from the platform to the other collider.
bool passesThrough(const ColliderState& platform, const ColliderState& other, Vec2 normal, bool isNew) {
    if (!platform.isOneWay) return false;
    const Vec2 up = platform.collider->owner().up();
    // With up at (0, 1), a collider beside the platform gives 0 and passes, while one on top gives
    // 1 and is carried. The speed counts only for a new contact, so something already standing
    // there is not let through when it starts to rise.
    return dot(normal, up) < oneWayCosine ||
           (isNew && dot(velocityOf(other) - velocityOf(platform), up) > oneWayRiseSpeed);
}

void tell(Object& object, void (Component::*handler)(const Contact&), const Contact& contact) {
    // The count is taken beforehand, so components added by a handler are not told of this
    // contact. Delivery stops once a handler deactivates the object.
    for (std::size_t i = 0, count = object.components().size(); i < count && object.isActive(); ++i) {
        Component& component = *object.components()[i];
        if (component.isCreated()) World::current().guarded(component, [&] { (component.*handler)(contact); });
    }
}

}  // namespace

bool Physics::mayMeet(const ColliderState& first, const ColliderState& second) const {
    return meets_[static_cast<int>(first.collider->owner().layer())].contains(second.collider->owner().layer()) &&
           !first.collider->ignores(*second.collider);
}

bool Physics::ShouldCollide(b2Fixture* first, b2Fixture* second) { return mayMeet(stateOf(first), stateOf(second)); }

bool Physics::areTouching(const ColliderState& first, const ColliderState& second) const {
    return pairIndex_.contains(keyOf(first, second));
}

Physics::Pair& Physics::pairOf(ColliderState& first, ColliderState& second) {
    // The index is that of the entry about to be appended, and is used only if the key is new.
    // Appending can move the list, so the returned reference holds only until the next call.
    const auto [place, isNew] = pairIndex_.try_emplace(keyOf(first, second), pairs_.size());
    if (isNew) {
        ++first.pairCount;
        ++second.pairCount;
        pairs_.push_back({.first = &first,
                          .second = &second,
                          .firstCollider = first.collider,
                          .secondCollider = second.collider,
                          .isTrigger = first.collider->isTrigger() || second.collider->isTrigger()});
    }
    return pairs_[place->second];
}

void Physics::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    ColliderState& first = stateOf(contact->GetFixtureA());
    ColliderState& second = stateOf(contact->GetFixtureB());
    b2WorldManifold manifold{};
    contact->GetWorldManifold(&manifold);
    const Vec2 normal = fromSolver(manifold.normal);

    Pair& pair = pairOf(first, second);
    // At step 10, a pair last seen in step 9 goes on and one last seen in step 8 starts afresh.
    // One already stamped 10 has met through another of its pieces, and is not new either.
    const bool isNew = pair.seenInStep == 0 || pair.seenInStep < step_ - 1;
    pair.seenInStep = step_;
    pair.point = fromSolver(manifold.points[0]);
    // Box2D may name the two fixtures in the opposite order to the pair, whose normal runs from
    // its own first to its second.
    pair.normal = pair.first == &first ? normal : -normal;
    // Once let through, a pair stays so until it has lost contact, or the platform would turn
    // solid around a collider halfway through it.
    pair.isPassingThrough = (pair.isPassingThrough && !isNew) || passesThrough(first, second, normal, isNew) ||
                            passesThrough(second, first, -normal, isNew);
    // Box2D enables the contact again on its next update, so this must be repeated in every step.
    contact->SetEnabled(!pair.isPassingThrough);

    const Material::Properties one = surfaceOf(first);
    const Material::Properties other = surfaceOf(second);
    // Frictions of 0.4 and 0.9 mix to 0.6, the root of 0.36. Of two restitutions the larger one
    // counts.
    contact->SetFriction(b2MixFriction(one.friction, other.friction));
    contact->SetRestitution(b2MixRestitution(one.restitution, other.restitution));
}

void Physics::findTriggerOverlaps() {
    for (const auto& owned : colliders_) {
        ColliderState& trigger = *owned;
        if (!trigger.collider || !trigger.collider->isTrigger()) continue;
        const LayerMask layers = meets_[static_cast<int>(trigger.collider->owner().layer())];
        boxes_.forEachOverlap(layers, trigger.box, [&](ColliderState& other) {
            // Two triggers would find each other twice, so only the one with the lower id records
            // the pair. This also keeps a trigger from meeting itself.
            if (other.collider->isTrigger() && other.id <= trigger.id) return;
            // Colliders of one body never trigger each other. Two without a body do so only if at
            // least one of them has moved.
            if (other.body == trigger.body && (trigger.body || !(trigger.hasMoved || other.hasMoved))) return;
            if (!trigger.collider->ignores(*other.collider) && piecesMeet(trigger.pieces, other.pieces, triggerGap))
                pairOf(trigger, other).seenInStep = step_;
        });
    }
}

void Physics::endPartedPairs() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        Pair& pair = pairs_[i];
        // A solid pair that the solver did not report lives on while its pieces are within
        // restingGap; a trigger pair ends as soon as it goes unseen.
        if (pair.first && pair.seenInStep != step_ &&
            (pair.isTrigger || !piecesMeet(pair.first->pieces, pair.second->pieces, restingGap)))
            end(pair, false);
        if (!pair.first) continue;
        // Closes the gaps while keeping the order. If the second of three pairs has ended, the
        // third moves from index 2 to 1, and pairIndex_ must follow.
        if (kept != i) {
            pairIndex_[keyOf(*pair.first, *pair.second)] = kept;
            pairs_[kept] = pair;
        }
        ++kept;
    }
    pairs_.resize(kept);
}

void Physics::cutOff(ColliderState& state, bool all) {
    // Each end() lowers pairCount, so the search stops once the last pair of this state is gone.
    for (std::size_t i = 0; i < pairs_.size() && state.pairCount > 0; ++i) {
        Pair& pair = pairs_[i];
        if ((pair.first == &state || pair.second == &state) && (all || !mayMeet(*pair.first, *pair.second)))
            end(pair, true);
    }
}

void Physics::end(Pair& pair, bool wasCutOff) {
    // The key is made from both states, so it must be erased before the pointers are cleared.
    pairIndex_.erase(keyOf(*pair.first, *pair.second));
    --std::exchange(pair.first, nullptr)->pairCount;
    --std::exchange(pair.second, nullptr)->pairCount;
    pair.wasCutOff = wasCutOff;
    // A pair whose begin was never delivered gets no end.
    if (pair.isAnnounced) ended_.push_back(pair);
}

void Physics::deliverEnds() {
    // Handlers may end more pairs while these are delivered. Each round takes the whole list away
    // first, so new ends land in a fresh one and are picked up by the next round.
    while (!ended_.empty())
        for (const Pair& pair : std::exchange(ended_, {}))
            deliver(pair, pair.isTrigger ? &Component::onTriggerEnd : &Component::onCollisionEnd);
}

void Physics::deliverBeginsAndStays() {
    // Handlers can end pairs but never add one, so the list stays in place.
    for (Pair& pair : pairs_) {
        // An earlier handler in this same loop may have ended the pair.
        if (!pair.first) continue;
        const Handler begin = pair.isTrigger ? &Component::onTriggerBegin : &Component::onCollisionBegin;
        const Handler stay = pair.isTrigger ? &Component::onTriggerStay : &Component::onCollisionStay;
        // The pair is marked as announced before its handler runs, so if that handler ends it, the
        // end is still reported.
        deliver(pair, std::exchange(pair.isAnnounced, true) ? stay : begin);
    }
}

void Physics::deliver(const Pair& pair, Handler handler) {
    for (const bool toFirst : {true, false}) {
        const Ref<Collider>& own = toFirst ? pair.firstCollider : pair.secondCollider;
        const Ref<Collider>& other = toFirst ? pair.secondCollider : pair.firstCollider;
        // Checked for each side, since handlers of the first may have destroyed either collider.
        if (!own || !other) return;

        const Ref<Body> otherBody = other->body();
        // The normal points towards the one being told: a ball resting on a floor receives (0, 1),
        // and the floor (0, -1).
        const Contact contact{.object = other->object(),
                              .collider = other,
                              .body = otherBody,
                              .bodyObject = otherBody ? otherBody->object() : other->object(),
                              .own = own,
                              .point = pair.point,
                              .normal = toFirst ? -pair.normal : pair.normal,
                              .wasCutOff = pair.wasCutOff};
        const Ref<Body> ownBody = own->body();
        tell(own->owner(), handler, contact);
        // A collider on a child object also reports to the object of its body; if both are the
        // same object, it is told once.
        if (ownBody && ownBody->object() != own->object()) tell(ownBody->owner(), handler, contact);
    }
}

}  // namespace engine
