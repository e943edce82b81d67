#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Fields;
struct Contact;

/// A piece of behaviour on an object. A class lists its fields in `describe`, overrides the handlers that it
/// needs (publicly) and is named once in `REGISTER_COMPONENT`.
///
/// A template holds one loaded sample of each of its components, and a spawned object gets copies of those. So a
/// component must be copyable, and its constructor and destructor must not touch the world.
class Component : public Entity {
public:
    Component() = default;
    Component(const Component& sample) : Entity(sample), enabled_(sample.enabled_) {}

    /// Every component also has the field `enabled`.
    virtual void describe(Fields& /*fields*/) {}

    /// Inside the call that creates, adds or first activates it; also when it is disabled.
    virtual void onCreate() {}
    /// It has become, or ceased to be, both enabled and active. Removal disables it first.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, after its creator has returned and before its first update.
    virtual void onFirstFrame() {}
    virtual void onPhysicsStep() {}
    /// Also at time scale 0.
    virtual void onFrame() {}
    /// Only if `onCreate` ran. Everything that goes in the same frame can still be read.
    virtual void onDestroy() {}

    virtual void onCollisionBegin(const Contact& /*contact*/) {}
    virtual void onCollisionStay(const Contact& /*contact*/) {}
    virtual void onCollisionEnd(const Contact& /*contact*/) {}
    virtual void onTriggerBegin(const Contact& /*contact*/) {}
    virtual void onTriggerStay(const Contact& /*contact*/) {}
    virtual void onTriggerEnd(const Contact& /*contact*/) {}

    // For components that mirror their object elsewhere. They must not change their own tree from here.
    virtual void onPoseChanged(PoseChange /*change*/) {}
    /// The object, or an ancestor, has a new parent.
    virtual void onParentChanged() {}
    virtual void onLayerChanged() {}

    Ref<Object> object() const { return object_; }
    const ComponentClass& componentClass() const { return *class_; }

    /// A disabled component gets no updates, but keeps its routines, contacts and messages.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Between `onEnable` and `onDisable`.
    bool isLive() const { return live_; }
    /// Between `onCreate` and `onDestroy`.
    bool isCreated() const { return created_ && !retired_; }
    /// Switches this component off now and takes it off its object at the end of the frame.
    void remove();

    // Routines

    /// Runs the routine up to its first wait. Does nothing on an inactive object.
    template <class Class, class... Params, class... Args>
    RoutineHandle start(Routine (Class::*routine)(Params...), Args&&... args) {
        return start((static_cast<Class*>(this)->*routine)(std::forward<Args>(args)...), RoutineName::of(routine));
    }
    /// Stops every copy. One that is running goes on to its next wait and ends there.
    template <class Class, class... Params>
    void stop(Routine (Class::*routine)(Params...)) {
        stop(RoutineName::of(routine));
    }
    template <class Class, class... Params, class... Args>
    RoutineHandle restart(Routine (Class::*routine)(Params...), Args&&... args) {
        stop(routine);
        return start(routine, std::forward<Args>(args)...);
    }
    template <class Class, class... Params>
    bool isRunning(Routine (Class::*routine)(Params...)) const {
        return isRunning(RoutineName::of(routine));
    }
    /// For a routine that is no member function: it lives and dies with this component.
    RoutineHandle start(Routine routine, RoutineName name = {});
    void stop(RoutineHandle handle);
    void stop(RoutineName name);
    bool isRunning(RoutineName name) const;
    void stopAllRoutines();

    // The object's most used operations, for short.

    Vec2 position() const { return object_->position(); }
    void setPosition(Vec2 position) { object_->setPosition(position); }
    Vec2 localPosition() const { return object_->localPosition(); }
    void setLocalPosition(Vec2 position) { object_->setLocalPosition(position); }
    float angle() const { return object_->angle(); }
    void setAngle(float angle) { object_->setAngle(angle); }
    float localAngle() const { return object_->localAngle(); }
    void setLocalAngle(float angle) { object_->setLocalAngle(angle); }
    Vec2 scale() const { return object_->scale(); }
    void setScale(Vec2 scale) { object_->setScale(scale); }
    void setScale(float both) { object_->setScale(both); }
    Ref<Object> parent() const { return object_->parent(); }
    Ref<Object> child(int index) const { return object_->child(index); }
    void destroyObject() { object_->destroy(); }
    void destroyObjectAfter(float seconds) { object_->destroyAfter(seconds); }

    template <class T>
    Ref<T> get() const {
        return object_->get<T>();
    }
    template <class T>
    Ref<T> getInChildren(Search search = Search::ActiveOnly) const {
        return object_->getInChildren<T>(search);
    }
    template <class T>
    List<Ref<T>> getAllInChildren(Search search = Search::ActiveOnly) const {
        return object_->getAllInChildren<T>(search);
    }
    template <class T>
    Ref<T> getInParents() const {
        return object_->getInParents<T>();
    }

    /// The object without the handle's check, for the engine's inner loops.
    Object& owner() const { return *object_; }

private:
    friend class Object;
    friend class Prototype;
    friend class Scheduler;
    friend class World;
    template <class T>
    friend T* componentAs(Component*);

    Object* object_ = nullptr;
    const ComponentClass* class_ = nullptr;
    std::vector<std::uint32_t> tasks_;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool retired_ = false;
};

template <class T>
T* componentAs(Component* component) {
    if constexpr (std::is_final_v<T>) {
        return component->class_ == classOf<T> ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

template <class T>
bool registerComponent(std::string_view name, Order order) {
    classOf<T> = addComponentClass({
        .name = name,
        .order = order,
        .create = [] { return std::unique_ptr<Component>(new T()); },
        .copy =
            [](const Component& sample) { return std::unique_ptr<Component>(new T(static_cast<const T&>(sample))); },
        .hasFrame = !std::is_same_v<decltype(&T::onFrame), decltype(&Component::onFrame)>,
        .hasPhysicsStep = !std::is_same_v<decltype(&T::onPhysicsStep), decltype(&Component::onPhysicsStep)>,
        .watchesPose = !std::is_same_v<decltype(&T::onPoseChanged), decltype(&Component::onPoseChanged)>,
    });
    return true;
}

}  // namespace engine

/// Makes a class known to content files and lookups. Write it in one source file, in the class's namespace.
/// An `Order` may follow: `REGISTER_COMPONENT(Director, .firstFrame = -10);`
#define REGISTER_COMPONENT(Class, ...) \
    [[maybe_unused]] static const bool registered##Class = ::engine::registerComponent<Class>(#Class, {__VA_ARGS__})
