#pragma once

#include "engine/core/component.h"
#include "engine/input/input.h"

namespace engine {

/// The view: always 16:9, centred on its object. Fields: `size` (half its height), `background`.
class Camera final : public Component {
public:
    static constexpr float aspect = 16.f / 9;
    /// The screen as the game measures it, in pixels, whatever the window's size.
    static constexpr Vec2 screenSize = screenPixels;

    /// The one enabled last, or empty.
    static Ref<Camera> main();

    void describe(Fields& fields) override;
    void onEnable() override;
    void onPoseChanged(PoseChange /*change*/) override { fitCanvases(); }

    float size() const { return size_; }
    void setSize(float size);
    Bounds view() const { return Bounds::around(position(), {size_ * aspect, size_}); }
    /// The screen's origin is its lower left corner.
    Vec2 screenToWorld(Vec2 pixel) const { return view().min + pixel / screenSize * view().size(); }
    /// Its inverse: where a point of the world shows, in pixels from the lower left corner.
    Vec2 worldToScreen(Vec2 point) const { return (point - view().min) / view().size() * screenSize; }

    Color background{0.17f, 0.11f, 0.24f};

private:
    static void fitCanvases();

    float size_ = 10;
};

}  // namespace engine
