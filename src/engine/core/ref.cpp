#include "engine/core/ref.h"

#include <vector>

namespace engine {
namespace {

/// Shared by all worlds of a process, so that a handle never comes back to life.
struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> unused;
};

Slots& slots() {
    static Slots all;
    return all;
}

}  // namespace

const std::uint32_t* Entity::generations = nullptr;

Entity::Entity() {
    Slots& all = slots();
    if (all.unused.empty()) {
        all.unused.push_back(static_cast<std::uint32_t>(all.generations.size()));
        all.generations.push_back(1);
        generations = all.generations.data();
    }
    slot_ = all.unused.back();
    all.unused.pop_back();
}

Entity::~Entity() {
    ++slots().generations[slot_];
    slots().unused.push_back(slot_);
}

}  // namespace engine
