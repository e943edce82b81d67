/*
 * Keeps a tree of objects in which the local pose is stored and the world pose is a cache worked
 * out on demand. Writers change local fields and then call poseChanged, which marks the object and
 * its descendants stale and tells watching components. Readers of the world pose go through
 * refreshPose, which pulls fresh values from the parent. Tags, activity and removal are handed to
 * the current World.
 */
#include "engine/core/object.h"

#include "engine/core/world.h"

namespace engine {
namespace {

void requireFinite(Vec2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) fault("a pose that is not a number");
}

/// One axis of `whole / part`; under a flat parent no local scale can give the old size, so it stays.
float unscaled(float whole, float part, float fallback) { return part == 0 ? fallback : whole / part; }

}  // namespace

Object::Object() = default;
Object::~Object() = default;

void Object::setLayer(LayerId layer) {
    if (layer == layer_) return;
    layer_ = layer;
    for (const auto& component : components_)
        if (component->isCreated()) component->onLayerChanged();
}

// The world looks objects up by tag in its own table, so a tag changed only here would leave that
// table out of step.
void Object::setTag(std::string_view tag) { World::current().retag(*this, tag); }

void Object::setActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    World::current().refreshActivity(*this);
}

void Object::destroy() { World::current().removeAtFrameEnd(*this); }

void Object::destroyAfter(float seconds) {
    if (seconds <= 0) return destroy();
    World::current().removeLater(*this, seconds);
}

bool Object::isBeingRemoved() const { return doomed_ || retired_ || (parent_ && parent_->isBeingRemoved()); }

void destroy(Ref<Object> object) {
    if (object) object->destroy();
}

void destroyAfter(Ref<Object> object, float seconds) {
    if (object) object->destroyAfter(seconds);
}

// Pose

bool Object::parentIsMirrored() const {
    if (!parent_) return false;
    const Vec2 scale = parent_->worldScale();
    // Just one negative axis makes a mirror: (-1, 1) flips, while (-1, -1) is a half turn. Two
    // mirrored ancestors cancel out, since the world scale is a product.
    return (scale.x < 0) != (scale.y < 0);
}

// Inverse of the angle step in refreshPose. With the parent at 30 and 50 wanted, the turn is 20;
// under a mirrored parent it is -20, and 30 - (-20) gives 50 again. The result is not wrapped, so
// callers do that.
float Object::localAngleFor(float worldAngle) const {
    const float turn = worldAngle - (parent_ ? parent_->angle() : 0);
    return parentIsMirrored() ? -turn : turn;
}

void Object::refreshPose() const {
    const Vec2 turn = localAngle_ == 0 ? Vec2{1, 0} : directionAt(localAngle_);
    const Affine local{turn * localScale_.x, Vec2{-turn.y, turn.x} * localScale_.y, localPosition_};
    if (parent_) {
        // Must come first: worldMatrix() refreshes a stale parent, and the next lines read the
        // parent's cached scale and angle directly.
        worldMatrix_ = parent_->worldMatrix() * local;
        worldScale_ = parent_->worldScale_ * localScale_;
        worldAngle_ = wrapAngle(parent_->worldAngle_ + (parentIsMirrored() ? -localAngle_ : localAngle_));
    } else {
        worldMatrix_ = local;
        worldScale_ = localScale_;
        worldAngle_ = localAngle_;
    }
    poseIsStale_ = false;
}

void Object::poseChanged(PoseChange change) {
    // Set before the callbacks, so that a component reading this object's world pose gets the new
    // one. An object that is already stale still goes through the rest, because watchers need to
    // hear of this change too.
    poseIsStale_ = true;
    if (poseIsWatched_)
        for (const auto& component : components_)
            if (component->class_->watchesPose && component->isCreated()) component->onPoseChanged(change);

    // A turn or a resize also moves the children, and a mirror turns them.
    const PoseChange below{true, change.angle || change.scale, change.scale, true, change.simulated};
    for (Object* child : children_) child->poseChanged(below);
}

float Object::angle() const {
    if (poseIsStale_) refreshPose();
    return worldAngle_;
}

Vec2 Object::worldScale() const {
    if (poseIsStale_) refreshPose();
    return worldScale_;
}

void Object::setPosition(Vec2 position) { setLocalPosition(parent_ ? parent_->toLocal(position) : position); }

void Object::setLocalPosition(Vec2 position) {
    requireFinite(position);
    if (position == localPosition_) return;
    localPosition_ = position;
    poseChanged({.position = true});
}

void Object::setAngle(float angle) { setLocalAngle(localAngleFor(angle)); }

void Object::setLocalAngle(float angle) {
    requireFinite({angle, 0});
    // Wrapped before the comparison, so 450 on an object at 90 counts as no change.
    angle = wrapAngle(angle);
    if (angle == localAngle_) return;
    localAngle_ = angle;
    poseChanged({.angle = true});
}

// The angle is that of the right-hand axis, a quarter turn clockwise from up: up (-1, 0) gives
// right (0, 1), which is 90 degrees.
void Object::setUp(Vec2 direction) { setAngle(direction == Vec2{0, 0} ? 0 : angleOf({direction.y, -direction.x})); }

void Object::setScale(Vec2 scale) {
    requireFinite(scale);
    if (scale == localScale_) return;
    localScale_ = scale;
    poseChanged({.scale = true});
}

void Object::setSimulatedPose(Vec2 position, float angle) {
    const Vec2 local = parent_ ? parent_->toLocal(position) : position;
    const float localAngle = wrapAngle(localAngleFor(angle));
    // Compared before the fields are overwritten. A move and a turn go out as one notice, and an
    // unchanged pose sends none.
    const PoseChange change{.position = local != localPosition_, .angle = localAngle != localAngle_, .simulated = true};
    localPosition_ = local;
    localAngle_ = localAngle;
    if (change.position || change.angle) poseChanged(change);
}

// Tree

Ref<Object> Object::root() { return parent_ ? parent_->root() : Ref<Object>(this); }

bool Object::isWithin(Ref<Object> ancestor) const {
    return ancestor == this || (parent_ && parent_->isWithin(ancestor));
}

// Keeps both ends of the link in step, but leaves the pose and the cycle check to the caller. A
// cycle would make the recursive walks endless.
void Object::relink(Object* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
}

void Object::setParent(Ref<Object> parent) {
    if (parent == parent_) return;
    if (parent && parent->isWithin(this)) fault("an object cannot be its own ancestor");
    // World values are read while the old parent still holds, then turned into local ones against
    // the new parent. World size 2 under a parent of scale 4 becomes local scale 0.5.
    const Vec2 place = position();
    const Vec2 size = worldScale();
    const float turn = angle();

    relink(parent.get());
    const Vec2 parentSize = parent_ ? parent_->worldScale() : Vec2{1, 1};
    localPosition_ = parent_ ? parent_->toLocal(place) : place;
    localScale_ = {unscaled(size.x, parentSize.x, localScale_.x), unscaled(size.y, parentSize.y, localScale_.y)};
    localAngle_ = wrapAngle(localAngleFor(turn));
    parentChanged();
}

void Object::attachTo(Ref<Object> parent) {
    if (parent == parent_) return;
    if (parent && parent->isWithin(this)) fault("an object cannot be its own ancestor");
    relink(parent.get());
    parentChanged();
}

void Object::parentChanged() {
    poseChanged({.position = true, .angle = true, .scale = true});
    for (const Ref<Object>& object : subtree(Search::IncludeInactive))
        for (const auto& component : object->components_)
            if (component->isCreated()) component->onParentChanged();
    World::current().refreshActivity(*this);
}

Ref<Object> Object::findChild(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Object::name_);
    return found == children_.end() ? nullptr : *found;
}

List<Ref<Object>> Object::subtree(Search search) {
    List<Ref<Object>> found;
    // The lambda receives itself in order to recurse. The starting object is listed even when
    // inactive, but a skipped child hides its whole branch.
    const auto walk = [&](const auto& self, Object& object) -> void {
        found.push_back(&object);
        for (Object* child : object.children_)
            if (child->isSearched(search)) self(self, *child);
    };
    walk(walk, *this);
    return found;
}

// Components

Component* Object::adopt(std::unique_ptr<Component> component, const ComponentClass* type) {
    // The back links are set before the world sees the component. Moving the unique_ptr into the
    // list leaves the component where it is, so pointers to it stay valid.
    component->object_ = this;
    component->class_ = type;
    poseIsWatched_ = poseIsWatched_ || type->watchesPose;
    World::current().enrol(*component);
    return components_.emplace_back(std::move(component)).get();
}

Component* Object::add(const ComponentClass* type) {
    if (!type) fault("adding a component whose class is not registered");
    if (retired_) fault("adding a component to an object that is being destroyed");
    Component* added = adopt(type->create(), type);
    World::current().refreshActivity(*added);
    return added;
}

}  // namespace engine
