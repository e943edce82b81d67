#pragma once

#include "engine/render/drawable.h"

namespace engine {

enum class Masking { None, Inside, Outside };

/// An image in the world. Further fields: `masking` (none, inside, outside), `flashColor`, `flashAmount`.
class Sprite final : public ImageDrawable {
public:
    void describe(Fields& fields) override;
    /// Whether the camera's view meets it; the same with or without a window.
    bool isOnScreen() const;

    Masking masking = Masking::None;
    /// The flash material: at amount 1 the sprite is a silhouette in this colour.
    Color flashColor = Color::white;
    float flashAmount = 0;
};

/// Its image's solid part shows or hides masked sprites with an order above `backOrder`, up to `frontOrder`.
class SpriteMask final : public ImageDrawable {
public:
    void describe(Fields& fields) override;
    bool covers(int spriteOrder) const { return backOrder < spriteOrder && spriteOrder <= frontOrder; }

    int backOrder = std::numeric_limits<int>::min();
    int frontOrder = std::numeric_limits<int>::max();
};

}  // namespace engine
