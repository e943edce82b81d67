#pragma once

#include "engine/core/component.h"

namespace engine {

class Prototype;
struct Value;

/// An object tree from a content file, ready to be copied by `spawn`. Spawning an empty one is a fault.
class Template {
public:
    Template() = default;
    explicit Template(const Prototype* prototype) : prototype_(prototype) {}

    /// For a field. Every asset handle has such a function; it reports an unknown name through `name.fail`.
    static Template load(const Value& name);
    /// For tools and tests; the game gets its templates from fields. Throws `ContentError`.
    static Template named(std::string_view name);

    explicit operator bool() const { return prototype_ != nullptr; }
    bool operator==(const Template&) const = default;

    const Prototype& prototype() const;
    Vec2 scale() const;
    /// The fields of the root's `T` as the file gives them, or null. It is on no object.
    template <class T>
    const T* peek() const {
        return static_cast<const T*>(peek(classOf<T>));
    }

private:
    const Component* peek(const ComponentClass* type) const;

    const Prototype* prototype_ = nullptr;
};

}  // namespace engine
