#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

/// One of the 32 layers. The game names them; content finds the names under `layers:` in physics.yaml,
/// a map from name to number.
enum class LayerId : int {};
inline constexpr int layerCount = 32;

/// A set of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(LayerId layer) : bits(1u << static_cast<int>(layer)) {}
    constexpr LayerMask(std::initializer_list<LayerId> layers) {
        for (const LayerId layer : layers) bits |= LayerMask(layer).bits;
    }

    constexpr bool contains(LayerId layer) const { return (bits & LayerMask(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return fromBits(bits | other.bits); }
    constexpr LayerMask operator~() const { return fromBits(~bits); }

    static constexpr LayerMask fromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }
};

}  // namespace engine
