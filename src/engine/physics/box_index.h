#pragma once

#include <array>
#include <bit>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/layer.h"

namespace engine {

struct ColliderState;

/// The boxes around all colliders, in a plain list for each layer. Nearly everything moves in every step and the
/// zones that ask are as wide as a stage, so scanning the layers that matter beats keeping up a tree.
class BoxIndex {
public:
    /// Where a collider is listed. It must stay at its address while it is.
    struct Place {
        int layer = -1;
        std::size_t index = 0;
    };

    /// Adds the collider, or brings its entry up to date.
    void put(ColliderState& state, Place& place, LayerId layer, const b2AABB& box) {
        if (place.layer != static_cast<int>(layer)) {
            remove(place);
            place = {static_cast<int>(layer), layers_[static_cast<int>(layer)].size()};
            layers_[place.layer].push_back({box, &state, &place});
        }
        layers_[place.layer][place.index].box = box;
    }

    void remove(Place& place) {
        if (place.layer < 0) return;
        std::vector<Entry>& entries = layers_[place.layer];
        entries.back().place->index = place.index;
        entries[place.index] = entries.back();
        entries.pop_back();
        place = {};
    }

    /// Calls `visit(ColliderState&)` for each collider on those layers whose box meets `box`.
    template <class Visit>
    void forEachOverlap(LayerMask mask, const b2AABB& box, Visit visit) const {
        for (std::uint32_t left = mask.bits; left != 0; left &= left - 1)
            for (const Entry& entry : layers_[std::countr_zero(left)])
                if (b2TestOverlap(entry.box, box)) visit(*entry.state);
    }

private:
    struct Entry {
        b2AABB box;
        ColliderState* state;
        Place* place;
    };

    std::array<std::vector<Entry>, layerCount> layers_;
};

}  // namespace engine
