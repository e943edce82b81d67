#pragma once

#include "engine/content/asset_handle.h"
#include "engine/core/component.h"

namespace engine {

class Prototype;
struct Value;

/// An object tree from a content file, ready to be copied by `spawn`. Spawning an empty one is a fault.
class Template : public AssetHandle<Prototype> {
public:
    Template() = default;
    explicit Template(const Prototype* prototype) : AssetHandle(prototype) {}

    static Template load(const Value& name);
    /// For tools and tests; the game gets its templates from fields. Throws `ContentError`.
    static Template named(std::string_view name);

    const Prototype& prototype() const;
    Vec2 scale() const;
    /// The fields of the root's `T` as the file gives them, or null. It is on no object.
    template <class T>
    const T* peek() const {
        return static_cast<const T*>(peek(classOf<T>));
    }

private:
    const Component* peek(const ComponentClass* type) const;
};

}  // namespace engine
