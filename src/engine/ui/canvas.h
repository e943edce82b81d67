#pragma once

#include <functional>

#include "engine/render/drawable.h"

namespace engine {

/// Keeps its object fitted to the camera's view, so that its children lie in a space of 1000 x 563 units with the
/// origin in the middle of the screen. The texts and pictures below it are drawn together, in tree order.
/// Field: `order`, its place among the sprites; without one it lies above them all.
class Canvas final : public Component {
public:
    static constexpr Vec2 size{1000, 563};

    void describe(Fields& fields) override;
    void onCreate() override { fit(); }
    void fit();

    int order = std::numeric_limits<int>::max();
};

/// An image on a canvas. Without an image it is a plain rectangle of its size.
class Picture final : public ImageDrawable {};

/// A bar: it cuts the width of its `fill`, a picture with a size and its pivot at the left, to its value.
/// Fields: `fill`, `maximum`, `value`.
class Slider final : public Component {
public:
    void describe(Fields& fields) override;
    void onCreate() override { show(); }

    Ref<Picture> fill() const { return fill_; }
    float value() const { return value_; }
    /// Clamped to 0..maximum.
    void setValue(float value);
    float maximum() const { return maximum_; }
    void setMaximum(float maximum);

private:
    void show();

    Ref<Picture> fill_;
    std::optional<float> fullWidth_;
    float value_ = 1;
    float maximum_ = 1;
};

/// Calls `onPress` when a touch begins and ends inside it, also at time scale 0 and when nothing shows.
/// Field: `size`, about its object's origin.
class Button final : public Component {
public:
    void describe(Fields& fields) override;
    void onFrame() override;

    Vec2 size{0, 0};
    std::function<void()> onPress;

private:
    bool isHeld_ = false;
};

}  // namespace engine
