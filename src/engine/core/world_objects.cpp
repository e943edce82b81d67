// How objects and components come to life and leave it.

#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace engine {

Object& World::newObject() { return *objects_.emplace_back(std::make_unique<Object>()); }

void World::enrol(Component& component) { instances_[component.class_->index].push_back(&component); }

// Keeps tagged_ in step with the object's tag. An empty tag has no list, which is how
// deleteRetiredObjects takes an object out.
void World::retag(Object& object, std::string_view tag) {
    if (!object.tag_.empty()) std::erase(tagged_[object.tag_], &object);
    object.tag_ = tag;
    if (!object.tag_.empty()) tagged_[object.tag_].push_back(&object);
}

void World::refreshActivity(Object& root) {
    std::vector<Component*> affected;
    spreadActivity(root, affected);
    refreshAll(affected);
}

// All the trees get their flags before any handler runs, so handlers see the final activity, and
// early classes in every tree come before the rest.
void World::refreshActivity(const std::vector<Object*>& roots) {
    std::vector<Component*> affected;
    for (Object* root : roots) spreadActivity(*root, affected);
    refreshAll(affected);
}

void World::spreadActivity(Object& object, std::vector<Component*>& affected) {
    const bool active = object.activeSelf_ && (!object.parent_ || object.parent_->activeInTree_);
    // What lies below depends on this object's result, so if that is unchanged the subtree can be
    // skipped.
    if (active == object.activeInTree_) return;
    object.activeInTree_ = active;
    for (const auto& component : object.components_) {
        if (!active) scheduler_->stop(*component, nullptr);
        affected.push_back(component.get());
    }
    for (Object* child : object.children_) spreadActivity(*child, affected);
}

void World::refreshAll(const std::vector<Component*>& components) {
    for (const bool early : {true, false})
        for (Component* component : components)
            if (component->class_->order.early == early) refreshActivity(*component);
}

void World::refreshActivity(Component& component) {
    if (!component.created_ && !component.retired_ && component.object_->activeInTree_) {
        // Set before the call, so that a refresh made from inside onCreate does not run it a
        // second time.
        component.created_ = true;
        guarded(component, [&] { component.onCreate(); });
    }
    // Worked out after onCreate, which may have switched the component or its object off.
    const bool live = component.isCreated() && component.enabled_ && component.object_->activeInTree_;
    if (live == component.live_) return;
    component.live_ = live;
    if (live && !component.started_) firstFramesDue_.emplace_back(&component);
    guarded(component, [&] { live ? component.onEnable() : component.onDisable(); });
}

void World::removeAtFrameEnd(Object& object) {
    if (!std::exchange(object.doomed_, true)) doomedObjects_.push_back(&object);
}

void World::removeAtFrameEnd(Component& component) { doomedComponents_.push_back(&component); }

// Counts in game time, so a clock scale of 0 holds the removal back.
void World::removeLater(Object& object, float seconds) {
    delayedRemovals_.emplace(clock.game + toTicks(seconds), &object);
}

// Works in rounds. Each one retires what is doomed, stops its routines and disables it, gives
// services their look, and only then runs onDestroy; a further round handles whatever those steps
// doomed.
void World::runRemovals() {
    // Removals due exactly now are included: one asked for at tick 1000 with 0.5 seconds has key
    // 6000 and goes in the first frame whose game clock is at least 6000.
    const auto notYetDue = delayedRemovals_.upper_bound(clock.game);
    for (auto next = delayedRemovals_.begin(); next != notYetDue; ++next) destroy(next->second);
    delayedRemovals_.erase(delayedRemovals_.begin(), notYetDue);

    // Nothing is freed until the last destroy step has run, and each round of them may doom more.
    std::vector<Component*> leaving;
    do {
        const std::size_t first = leaving.size();
        for (Object* object : std::exchange(doomedObjects_, {})) retire(*object, leaving);
        for (Component* component : std::exchange(doomedComponents_, {}))
            if (!std::exchange(component->retired_, true)) leaving.push_back(component);

        for (std::size_t i = first; i < leaving.size(); ++i) {
            scheduler_->stop(*leaving[i], nullptr);
            refreshActivity(*leaving[i]);
        }
        notifyServices(&Service::beforeRemovals);
        // A component whose object was never active has not had onCreate, so it gets no onDestroy.
        for (std::size_t i = first; i < leaving.size(); ++i)
            if (leaving[i]->created_) guarded(*leaving[i], [&] { leaving[i]->onDestroy(); });

        doomLateChildren();
    } while (!doomedObjects_.empty() || !doomedComponents_.empty());

    deleteComponents(leaving);
    deleteRetiredObjects();
}

void World::retire(Object& object, std::vector<Component*>& leaving) {
    // An object doomed together with its parent is reached twice; the flag keeps it from being
    // listed again.
    if (std::exchange(object.retired_, true)) return;
    retiredObjects_.push_back(&object);
    for (const auto& component : object.components_)
        if (!std::exchange(component->retired_, true)) leaving.push_back(component.get());
    for (Object* child : object.children_) retire(*child, leaving);
}

void World::doomLateChildren() {
    // Left alone, such a child would keep a pointer to a freed parent.
    for (const Object* object : retiredObjects_)
        for (Object* child : object->children_)
            if (!child->retired_) removeAtFrameEnd(*child);
}

void World::deleteComponents(const std::vector<Component*>& leaving) {
    const auto isRetired = [](const auto& component) { return component->retired_; };
    std::vector<int> classes;
    std::vector<Object*> survivors;
    for (const Component* component : leaving) {
        if (std::ranges::find(classes, component->class_->index) == classes.end())
            classes.push_back(component->class_->index);
        if (!component->object_->retired_) survivors.push_back(component->object_);
    }
    // The class lists hold plain pointers, so they are swept while the retired components still
    // exist. The next line frees those on surviving objects; the rest go with their objects.
    for (const int index : classes) std::erase_if(instances_[index], isRetired);
    for (Object* object : survivors) std::erase_if(object->components_, isRetired);
}

void World::deleteRetiredObjects() {
    if (retiredObjects_.empty()) return;
    for (Object* object : std::exchange(retiredObjects_, {})) {
        // tagged_ and a surviving parent both point to the object, so they must let go before it
        // is freed. A parent that is itself retired needs no unlinking.
        retag(*object, "");
        if (object->parent_ && !object->parent_->retired_) object->relink(nullptr);
    }
    std::erase_if(objects_, [](const auto& object) { return object->retired_; });
}

}  // namespace engine
