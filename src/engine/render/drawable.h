#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/render/image.h"

namespace engine {

/// Something that the renderer draws. Fields: `color`, `order` (higher is in front; among equals, the newer).
class Drawable : public Component {
public:
    void describe(Fields& fields) override;
    void setAlpha(float alpha) { color.a = alpha; }

    Color color = Color::white;
    int order = 0;

private:
    friend class Renderer;

    // Its poses at the last two frames, which pictures drawn between frames blend.
    Affine previousPose_;
    Affine pose_;
    std::int64_t posedInFrame_ = -2;
};

enum class DrawMode {
    Simple,  ///< the image as it is, or stretched if a size is given
    Sliced,  ///< the borders keep their size and the middle stretches
    Tiled,   ///< the borders keep their size and the middle repeats
};

/// A drawable that shows an image. Fields: `image`, `flipX`, `flipY`, `size`, `mode` (simple, sliced, tiled).
class ImageDrawable : public Drawable {
public:
    void describe(Fields& fields) override;

    /// In the object's own space. A size keeps the image's pivot at the same fraction of it.
    Bounds localBounds() const;
    /// In the world.
    Bounds bounds() const;

    Image image;
    bool flipX = false;
    bool flipY = false;
    std::optional<Vec2> size;
    DrawMode mode = DrawMode::Simple;
};

}  // namespace engine
