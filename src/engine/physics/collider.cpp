/*
 * Turns each collider's fields and its object's scale into an `Outline`, and tells `Physics` when
 * that shape or its place is out of date. Changes mostly set flags on `state_` and mark it stale,
 * so the work is put off until physics refreshes. `state_` is null while a collider is not live;
 * setters then just store their value, and `bounds` and `body` work out their answers directly.
 */
#include "engine/physics/collider.h"

#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

/// No shape gets thinner than this, whatever its scale.
constexpr float leastExtent = 0.005f;

Outline scaledOutline(Outline::Kind kind, const List<Vec2>& points, Vec2 offset, Vec2 scale) {
    scale = {sign(scale.x) * std::max(std::abs(scale.x), leastExtent),
             sign(scale.y) * std::max(std::abs(scale.y), leastExtent)};
    Outline outline{kind, {}};
    // The offset scales along with the point: point 1 and offset 2 at scale 3 land on 9.
    for (const Vec2 point : points) outline.points.push_back((point + offset) * scale);
    // Mirroring one axis turns the corners clockwise, and reversing them restores the order.
    // Mirroring both is a half turn and needs nothing.
    if (scale.x * scale.y < 0) std::ranges::reverse(outline.points);
    return outline;
}

// Asks for a left turn at each corner, by the cross product of the edges that meet there. From
// (0,0) over (2,0) to (2,1) it is 2 and passes; three points in a row give 0 and fail, as does
// clockwise order.
bool isConvex(const List<Vec2>& points) {
    for (int i = 0; i < points.count(); ++i) {
        const Vec2 in = points[(i + 1) % points.count()] - points[i];
        const Vec2 out = points[(i + 2) % points.count()] - points[(i + 1) % points.count()];
        if (in.x * out.y - in.y * out.x <= 0) return false;
    }
    return true;
}

}  // namespace

REGISTER_COMPONENT(CircleCollider, .early = true);
REGISTER_COMPONENT(BoxCollider, .early = true);
REGISTER_COMPONENT(PolygonCollider, .early = true);
REGISTER_COMPONENT(EdgeCollider, .early = true);
REGISTER_COMPONENT(OneWayPlatform, .early = true);

void Collider::describe(Fields& fields) {
    fields.optional("trigger", trigger_);
    fields.optional("offset", offset_);
    fields.optional("material", material);
}

void Collider::onEnable() { service<Physics>().add(*this); }
void Collider::onDisable() { service<Physics>().remove(*this); }

void Collider::onPoseChanged(PoseChange change) {
    if (!state_) return;
    // Set even if the state is already stale, since it may be so for another reason.
    state_->hasMoved = true;
    // When physics carries the whole body, the collider keeps its place on it.
    state_->needsFixtureCheck = state_->needsFixtureCheck || !change.simulated;
    if (!state_->isStale) service<Physics>().markStale(*state_);
}

void Collider::onLayerChanged() {
    if (state_) service<Physics>().refilter(*state_);
}

void Collider::reshape() {
    if (!state_) return;
    state_->needsOutline = true;
    service<Physics>().markStale(*state_);
}

void Collider::setTrigger(bool trigger) {
    // The exchange comes first so that the new value is stored even when the collider is not live.
    if (std::exchange(trigger_, trigger) == trigger || !state_) return;
    // Leaving and entering again makes physics take the collider in anew with its changed kind.
    onDisable();
    onEnable();
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    reshape();
}

Ref<Body> Collider::body() const {
    // The remembered body holds only until the outline is due again; a new parent causes that
    // through `reshape`. After that the search climbs from the collider's own object and passes
    // over bodies that are not live.
    if (state_ && !state_->needsOutline) return state_->body;
    for (Ref<Object> holder = object(); holder; holder = holder->parent())
        if (const Ref<Body> found = holder->get<Body>(); found && found->isLive()) return found;
    return {};
}

Bounds Collider::bounds() const {
    b2AABB box{};
    if (state_ && !state_->isStale) {
        box = state_->box;
    } else {
        // Builds the pieces in a local list and leaves the state alone, so asking for bounds does
        // not count as a refresh.
        std::vector<Piece> pieces;
        placePieces(outline(owner().worldScale()), position(), angle(), pieces);
        box = boxAround(pieces);
    }
    return {fromSolver(box.lowerBound), fromSolver(box.upperBound)};
}

bool Collider::isTouching(Ref<Collider> other) const {
    return state_ && other && other->state_ && service<Physics>().areTouching(*state_, *other->state_);
}

bool Collider::ignores(const Collider& other) const {
    // An ignored pair stands in both lists, so the shorter one is enough to search. The strict
    // comparison keeps two equal lists from handing the question back and forth.
    if (other.ignored_.size() < ignored_.size()) return other.ignores(*this);
    return std::find(ignored_.begin(), ignored_.end(), &other) != ignored_.end();
}

void ignoreContacts(Ref<Collider> first, Ref<Collider> second, bool ignore) {
    if (!first || !second || first == second || first->ignores(*second) == ignore) return;
    for (const auto& [own, other] : {std::pair(first, second), std::pair(second, first)}) {
        // Also drops handles that have become empty, so the lists do not fill up with colliders
        // long gone.
        std::erase_if(own->ignored_, [gone = other](const Ref<Collider>& entry) { return !entry || entry == gone; });
        if (ignore) own->ignored_.push_back(other);
    }
    // Contacts exist only between two live colliders, and refiltering one side covers the pair.
    if (first->state_ && second->state_) service<Physics>().refilter(*first->state_);
}

void CircleCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields.required("radius", radius_, notNegative);
}

Outline CircleCollider::outline(Vec2 worldScale) const {
    // A circle cannot become an ellipse: radius 0.5 at scale (2, -3) gives 1.5. The offset still
    // scales by each axis.
    const float scaled = radius_ * std::max(std::abs(worldScale.x), std::abs(worldScale.y));
    return {Outline::Kind::Circle, {offset() * worldScale}, std::max(scaled, leastExtent)};
}

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    reshape();
}

void BoxCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields.optional("size", size_, notNegative);
}

void BoxCollider::onCreate() {
    // A size of exactly zero both ways stands for "not given"; a zero in just one direction is
    // kept and thickened in `outline`.
    if (size_ == Vec2{0, 0}) fitSprite();
}

void BoxCollider::fitSprite() {
    const Ref<Sprite> sprite = get<Sprite>();
    // Without a sprite the box is a unit square about the origin. Either way the offset from
    // content is replaced.
    const Bounds area = sprite ? sprite->localBounds() : Bounds{{-0.5f, -0.5f}, {0.5f, 0.5f}};
    setOffset(area.center());
    setSize(area.size());
}

Outline BoxCollider::outline(Vec2 worldScale) const {
    const Vec2 middle = offset() * worldScale;
    // Half sizes are positive whatever the mirroring, so the corners below stay counter-clockwise
    // and only `middle` moves across. Width 2 and offset 1 at scale -3 give a middle of -3 and a
    // half width of 3.
    const float x = std::max(std::abs(size_.x * worldScale.x) / 2, leastExtent);
    const float y = std::max(std::abs(size_.y * worldScale.y) / 2, leastExtent);
    return {Outline::Kind::Polygon,
            {middle + Vec2{-x, -y}, middle + Vec2{x, -y}, middle + Vec2{x, y}, middle + Vec2{-x, y}}};
}

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    reshape();
}

void PolygonCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields.required("points", points_);
    fields.check(points_.count() >= 3 && points_.count() <= b2_maxPolygonVertices && isConvex(points_),
                 "points must be 3 to 8 corners of a convex shape, counter-clockwise");
}

Outline PolygonCollider::outline(Vec2 worldScale) const {
    return scaledOutline(Outline::Kind::Polygon, points_, offset(), worldScale);
}

void EdgeCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields.required("points", points_);
    // Convexity is not asked for, so a loop may bend inwards.
    fields.check(points_.count() >= 3, "a loop needs at least 3 points");
}

Outline EdgeCollider::outline(Vec2 worldScale) const {
    return scaledOutline(Outline::Kind::Loop, points_, offset(), worldScale);
}

}  // namespace engine
