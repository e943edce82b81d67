#pragma once

#include "game/shared/prelude.h"

namespace game {

/// The first of equals; empty if there are none.
inline Ref<Object> nearestTo(Vec2 point, const List<Ref<Object>>& objects) {
    if (objects.empty()) return {};
    return std::ranges::min(objects, {}, [&](Ref<Object> object) { return distance(object->position(), point); });
}

}  // namespace game
