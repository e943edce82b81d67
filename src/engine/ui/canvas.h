#pragma once

#include <functional>

#include "engine/content/fields.h"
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

/// Pressed when touch 0 begins and ends inside it, also at time scale 0 and when nothing shows. Where buttons
/// overlap, only the topmost under the finger (the one drawn last) is pressed. A press calls `onPress`, or the handler
/// that its file binds: `press` names a handler that a component lists, `on` where that component lives (without
/// it, the button's object and then those above it), `value` the number it gets. With `gems`, a store pack: the
/// press calls the component's `buttonpress_purchase` if it lists one, then offers that many gems, and its
/// `purchaseGems_success` or `purchaseGems_fail` hears the answer.
/// Field: `size`, about its object's origin.
class Button final : public Component {
public:
    void describe(Fields& fields) override;
    void onFrame() override;

    /// Whether a point of the screen, in pixels, lies inside it.
    bool contains(Vec2 pixel) const;
    /// What a press does.
    void press();
    /// The words on it, from the texts below it but not from those of buttons inside it, for scripts.
    std::string words() const;
    /// The button that a touch beginning there would press, or none.
    static Ref<Button> topmostAt(Vec2 pixel);
    /// Takes no press from a touch that comes down within the next `seconds` of real time; an infinite span refuses
    /// until the next call, and 0 takes presses again at once. A touch refused so stays refused when it lifts, and
    /// presses nothing beneath, so that a window that comes up under a busy finger waits for a fresh touch.
    void refuseTouchesFor(float seconds);

    Vec2 size{0, 0};
    std::function<void()> onPress;
    PressBinding binding;

private:
    bool isHeld_ = false;
    std::int64_t firstTouchFrame_ = 0;  ///< a touch that comes down before this frame presses nothing
};

}  // namespace engine
