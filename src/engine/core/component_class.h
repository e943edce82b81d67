#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

/// Where a class takes its turn among the others: lower is earlier, and equals go by name.
struct Order {
    int firstFrame = 0;
    int frame = 0;
    /// For the engine's own components: created and enabled before the rest of the tree or scene.
    bool early = false;
};

/// What the engine knows of a registered component class.
struct ComponentClass {
    std::string_view name;
    Order order;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
    bool hasFrame = false;
    bool hasPhysicsStep = false;
    bool watchesPose = false;
    int index = 0;  ///< below the number of classes, and different for each
};

const std::vector<const ComponentClass*>& componentClasses();
const ComponentClass* findComponentClass(std::string_view name);
const ComponentClass* addComponentClass(const ComponentClass& description);

/// Set by `REGISTER_COMPONENT`.
template <class T>
inline const ComponentClass* classOf = nullptr;

}  // namespace engine
