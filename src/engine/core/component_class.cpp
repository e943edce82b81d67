/*
 * Keeps the registered component classes in a list sorted by name, which `findComponentClass`
 * searches by halves.
 */
#include "engine/core/component_class.h"

#include <algorithm>
#include <deque>

namespace engine {
namespace {

struct Registry {
    // A deque, since growing at its end moves no element: `byName` and `classOf` point into it.
    std::deque<ComponentClass> storage;
    std::vector<const ComponentClass*> byName;
};

Registry& registry() {
    // Built on first use, because `REGISTER_COMPONENT` adds classes while statics are still being
    // set up.
    static Registry classes;
    return classes;
}

auto placeOf(std::string_view name) {
    return std::ranges::lower_bound(registry().byName, name, {}, &ComponentClass::name);
}

}  // namespace

const std::vector<const ComponentClass*>& componentClasses() { return registry().byName; }

const ComponentClass* findComponentClass(std::string_view name) {
    const auto place = placeOf(name);
    return place != registry().byName.end() && (*place)->name == name ? *place : nullptr;
}

const ComponentClass* addComponentClass(const ComponentClass& description) {
    ComponentClass& added = registry().storage.emplace_back(description);
    added.index = static_cast<int>(registry().byName.size());
    registry().byName.insert(placeOf(added.name), &added);
    return &added;
}

}  // namespace engine
