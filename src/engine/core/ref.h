#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "engine/core/log.h"

namespace engine {

/// Anything that a `Ref` can point at. Each one holds a slot whose generation changes when it dies.
class Entity {
public:
    Entity();
    Entity(const Entity& /*other*/) : Entity() {}
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

private:
    template <class T>
    friend class Ref;

    static const std::uint32_t* generations;
    std::uint32_t slot_;
};

/// A handle that reads as empty once its target is gone. Going through an empty one is a fault.
/// It can be stored, copied and tested where `T` is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (!target) return;
        slot_ = static_cast<const Entity*>(target)->slot_;
        generation_ = Entity::generations[slot_];
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.get())) {}

    /// Null when empty. Do not keep the pointer beyond the frame.
    T* get() const { return target_ && Entity::generations[slot_] == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const {
        T* target = get();
        if (!target) fault("use of an empty handle");
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a derived class, or empty.
    template <class Derived>
    Ref<Derived> as() const {
        return dynamic_cast<Derived*>(get());
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
