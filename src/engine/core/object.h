#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component_class.h"
#include "engine/core/layer.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class World;

/// Tree searches skip inactive objects unless asked.
enum class Search { ActiveOnly, IncludeInactive };

/// What changed about an object's world pose.
struct PoseChange {
    bool position = false;
    bool angle = false;
    bool scale = false;
    bool inherited = false;  ///< it was an ancestor that changed
    bool simulated = false;  ///< physics moved it (or the ancestor), not the game
};

/// `component` as a `T`, or null. `T` may be a message interface.
template <class T>
T* componentAs(Component* component);

/// A node of the scene: a name, a pose, components and children.
class Object final : public Entity {
public:
    Object();
    ~Object() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    LayerId layer() const { return layer_; }
    void setLayer(LayerId layer);
    const std::string& tag() const { return tag_; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    void setTag(std::string_view tag);

    // Life

    /// Active itself, and so are all its ancestors.
    bool isActive() const { return activeInTree_; }
    bool isActiveSelf() const { return activeSelf_; }
    /// Deactivating ends the routines of the whole subtree.
    void setActive(bool active);
    /// Removes the object and its children at the end of this frame.
    void destroy();
    /// In game seconds. Of several delayed removals the earliest holds.
    void destroyAfter(float seconds);
    /// It, or an ancestor, goes at the end of this frame.
    bool isBeingRemoved() const;

    // Pose. Angles are degrees and read back in 0..360; writing a NaN is a fault.

    Vec2 position() const { return worldMatrix().origin; }
    void setPosition(Vec2 position);
    void translate(Vec2 worldOffset) { setPosition(position() + worldOffset); }
    Vec2 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec2 position);

    float angle() const;
    void setAngle(float angle);
    float localAngle() const { return localAngle_; }
    void setLocalAngle(float angle);
    /// Adds to the local angle.
    void rotate(float degrees) { setLocalAngle(localAngle_ + degrees); }
    /// The world directions of the object's axes, whatever its scale and mirror.
    Vec2 up() const { return rotated({0, 1}, angle()); }
    Vec2 right() const { return directionAt(angle()); }
    /// A zero direction stands it upright.
    void setUp(Vec2 direction);

    /// Relative to the parent. Facing left is a negative x.
    Vec2 scale() const { return localScale_; }
    void setScale(Vec2 scale);
    void setScale(float both) { setScale({both, both}); }
    void mirror() { setScale({-localScale_.x, localScale_.y}); }
    /// The product of the scales down from the root.
    Vec2 worldScale() const;

    const Affine& worldMatrix() const {
        if (poseIsStale_) refreshPose();
        return worldMatrix_;
    }
    Vec2 toWorld(Vec2 localPoint) const { return worldMatrix().apply(localPoint); }
    Vec2 toLocal(Vec2 worldPoint) const { return worldMatrix().unapply(worldPoint); }
    /// For physics: sets the world pose and marks the change as `simulated`.
    void setSimulatedPose(Vec2 position, float angle);

    // Tree

    Ref<Object> parent() const { return parent_; }
    Ref<Object> root();
    /// Keeps the world pose and makes this the last child. Empty makes it a root.
    void setParent(Ref<Object> parent);
    /// The same, but keeps the local pose.
    void attachTo(Ref<Object> parent);
    /// True for the object itself too.
    bool isWithin(Ref<Object> ancestor) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Ref<Object> child(int index) const { return children_[checkedIndex(index, children_.size())]; }
    /// The direct child of that name, or empty.
    Ref<Object> findChild(std::string_view name) const;
    /// A copy, so the tree may change during a loop over it.
    List<Ref<Object>> children() const { return {children_.begin(), children_.end()}; }
    /// This object and everything below it, depth first.
    List<Ref<Object>> subtree(Search search = Search::ActiveOnly);
    /// The live list, for walks that change nothing.
    const std::vector<Object*>& childPointers() const { return children_; }

    // Components. Searches take the own object first, then go depth first in child order.

    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_)
            if (T* found = componentAs<T>(component.get())) return found;
        return {};
    }
    template <class T>
    bool has() const {
        return static_cast<bool>(get<T>());
    }
    template <class T>
    List<Ref<T>> getAll() const {
        List<Ref<T>> found;
        collect(found);
        return found;
    }
    template <class T>
    Ref<T> getInChildren(Search search = Search::ActiveOnly) const {
        if (const Ref<T> own = get<T>()) return own;
        for (const Object* child : children_)
            if (child->isSearched(search))
                if (const Ref<T> found = child->getInChildren<T>(search)) return found;
        return {};
    }
    template <class T>
    List<Ref<T>> getAllInChildren(Search search = Search::ActiveOnly) const {
        List<Ref<T>> found;
        collectInChildren(found, search);
        return found;
    }
    template <class T>
    Ref<T> getInParents() const {
        for (const Object* object = this; object; object = object->parent_)
            if (const Ref<T> found = object->get<T>()) return found;
        return {};
    }
    template <class T>
    List<Ref<T>> getAllInParents() const {
        List<Ref<T>> found;
        for (const Object* object = this; object; object = object->parent_) object->collect(found);
        return found;
    }

    /// On an active object the creation step runs before this returns.
    template <class T>
    Ref<T> add() {
        return static_cast<T*>(add(classOf<T>));
    }
    Component* add(const ComponentClass* type);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Delivers a message to each component that implements its interface: `send(&Hurtable::hurt, hit)`.
    template <class Interface, class... Params, class... Args>
    void send(void (Interface::*message)(Params...), const Args&... args) {
        for (std::size_t i = 0, count = components_.size(); i < count; ++i)
            if (auto* receiver = componentAs<Interface>(components_[i].get())) (receiver->*message)(args...);
    }

private:
    friend class World;
    friend class Prototype;

    bool isSearched(Search search) const { return activeSelf_ || search == Search::IncludeInactive; }
    bool parentIsMirrored() const;
    float localAngleFor(float worldAngle) const;
    void refreshPose() const;
    void poseChanged(PoseChange change);
    void relink(Object* parent);
    void parentChanged();
    Component* adopt(std::unique_ptr<Component> component, const ComponentClass* type);

    template <class T>
    void collect(List<Ref<T>>& found) const {
        for (const auto& component : components_)
            if (T* match = componentAs<T>(component.get())) found.push_back(match);
    }
    template <class T>
    void collectInChildren(List<Ref<T>>& found, Search search) const {
        collect(found);
        for (const Object* child : children_)
            if (child->isSearched(search)) child->collectInChildren(found, search);
    }

    Vec2 localPosition_{0, 0};
    Vec2 localScale_{1, 1};
    float localAngle_ = 0;
    mutable float worldAngle_ = 0;
    mutable Vec2 worldScale_{1, 1};
    mutable Affine worldMatrix_;
    mutable bool poseIsStale_ = true;
    bool poseIsWatched_ = false;

    bool activeSelf_ = true;
    bool activeInTree_ = false;
    bool doomed_ = false;   ///< goes at the end of this frame
    bool retired_ = false;  ///< its destroy steps have begun
    LayerId layer_{};
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
};

/// These pass over an empty handle.
void destroy(Ref<Object> object);
void destroyAfter(Ref<Object> object, float seconds);

}  // namespace engine
