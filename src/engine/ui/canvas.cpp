/*
 * Fits canvases to the camera, sizes bars and turns touches into button presses. When touch 0
 * begins, the first button to run its frame searches for the topmost one under the finger, and the
 * others reuse that result. The button found holds the touch until it ends, and a release inside
 * it calls `press`. That runs the code callback first, then the handler bound in the content or a
 * gem offer through the services.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/services/services.h"
#include "engine/ui/text.h"

namespace engine {

REGISTER_COMPONENT(Canvas, .early = true);
REGISTER_COMPONENT(Picture, .early = true);
REGISTER_COMPONENT(Slider, .early = true);
REGISTER_COMPONENT(Button, .frame = -1000, .early = true);

void Canvas::describe(Fields& fields) { fields.optional("order", order); }

// Only the width decides the scale: a view 20 units wide gives 20 / 1000 = 0.02, so 563 canvas
// units cover 11.26 in height. Without a camera the canvas stays as it is.
void Canvas::fit() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    setPosition(camera->position());
    setScale(camera->view().size().x / size.x);
}

void Slider::describe(Fields& fields) {
    fields.required("fill", fill_);
    fields.optional("maximum", maximum_);
    fields.optional("value", value_);
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, 0.f, maximum_);
    show();
}

// The value is clamped again under the new limit: at value 8, lowering the maximum from 10 to 5
// leaves 5 and a full bar.
void Slider::setMaximum(float maximum) {
    maximum_ = std::max(maximum, 0.f);
    setValue(value_);
}

void Slider::show() {
    const Vec2 size = fill_->localBounds().size();
    // The full width is kept from the first call, before the fill is cut; measuring it later would
    // shrink an already shortened bar. With a width of 200 and a maximum of 4, value 3 gives 150
    // and value 1 then gives 50. A maximum of 0 gives no width and avoids the division.
    if (!fullWidth_) fullWidth_ = size.x;
    fill_->size = Vec2{maximum_ > 0 ? *fullWidth_ * value_ / maximum_ : 0, size.y};
}

void Button::describe(Fields& fields) {
    fields.required("size", size, notNegative);
    fields.binding(binding);
}

bool Button::contains(Vec2 pixel) const {
    const Ref<Camera> camera = Camera::main();
    // An object scaled to zero on either axis has no usable inverse for `toLocal`, so it is ruled
    // out first.
    return camera && owner().worldScale().x != 0 && owner().worldScale().y != 0 &&
           Bounds::around({0, 0}, size / 2.f).contains(owner().toLocal(camera->screenToWorld(pixel)));
}

namespace {

/// The button that touch 0 began on in this frame, found once for all of them.
struct ButtonHit {
    std::int64_t frame = -1;
    Ref<Button> topmost;
};

// An object's own buttons come before those of its children, so the last match is the one drawn on
// top. Inactive branches are skipped whole.
void visitDrawn(const Object& object, const std::function<void(Button&)>& visit) {
    for (const auto& component : object.components())
        if (auto* button = componentAs<Button>(component.get()); button && button->isLive()) visit(*button);
    for (const Object* child : object.childPointers())
        if (child->isActive()) visitDrawn(*child, visit);
}

}  // namespace

/// Canvases are drawn by their order, then oldest first, each in tree order; buttons outside them lie below.
Ref<Button> Button::topmostAt(Vec2 pixel) {
    Ref<Button> found;
    forEachLive<Button>([&](Button& button) {
        if (!button.getInParents<Canvas>() && button.contains(pixel)) found = &button;
    });
    std::vector<const Canvas*> canvases;
    forEachLive<Canvas>([&](const Canvas& canvas) { canvases.push_back(&canvas); });
    // The sort must be stable, so that canvases of equal order keep the sequence in which they
    // were collected. Each later match then overwrites the earlier one.
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    for (const Canvas* canvas : canvases)
        visitDrawn(canvas->owner(), [&](Button& button) {
            if (button.contains(pixel)) found = &button;
        });
    return found;
}

void Button::onFrame() {
    if (touches().empty()) {
        isHeld_ = false;
        return;
    }
    const Touch& touch = touches()[0];
    if (touch.phase == Touch::Phase::Began) {
        auto& hit = appState<ButtonHit>();
        if (hit.frame != World::current().frameCount())
            hit = {World::current().frameCount(), topmostAt(touch.position)};
        // The search ignores `firstTouchFrame_`, so a refusing button still counts as topmost and
        // shields those beneath it.
        isHeld_ = hit.topmost.get() == this && World::current().frameCount() >= firstTouchFrame_;
    }
    if (touch.phase == Touch::Phase::Cancelled) isHeld_ = false;
    // The hold is cleared whether or not the release lies inside, and before `press` runs any
    // handler.
    if (touch.phase == Touch::Phase::Ended && std::exchange(isHeld_, false) && contains(touch.position)) press();
}

void Button::refuseTouchesFor(float seconds) {
    const std::int64_t now = World::current().frameCount();
    // Written as a negation so that NaN also refuses without end. A finite span is rounded up to
    // whole frames: 2.5 frames refuse until `now` + 3, while zero or less gives `now`, which this
    // frame's touch already meets.
    if (!(seconds < std::numeric_limits<float>::infinity())) {
        firstTouchFrame_ = std::numeric_limits<std::int64_t>::max();
    } else {
        firstTouchFrame_ = now + static_cast<std::int64_t>(std::ceil(std::max(seconds, 0.f) / frameSeconds));
    }
}

void Button::press() {
    if (onPress) onPress();
    // Without a bound handler name nothing more happens, even if `gems` is set.
    if (binding.handler.empty()) return;
    if (binding.gems > 0) {
        // The answer may come long after the press, so the owner and the amount are copied rather
        // than read through the button. The reference is tested again when the answer arrives, and
        // the handler is looked up only then.
        const Ref<Component> owner = binding.owner;
        const int gems = binding.gems;
        // The press itself sounds, before the store answers.
        if (owner)
            if (const PressHandler pressed = findPressHandler(*owner, "buttonpress_purchase")) pressed(0);
        const auto answer = [owner, gems](std::string_view handler) {
            if (!owner) return;
            if (const PressHandler call = findPressHandler(*owner, handler)) call(gems);
        };
        return offerGems(
            gems, [answer] { answer("purchaseGems_success"); }, [answer] { answer("purchaseGems_fail"); });
    }
    const PressHandler call = findPressHandler(*binding.owner, binding.handler);
    if (call) call(binding.value);
}

std::string Button::words() const {
    std::string words;
    // Texts are joined with single spaces in tree order, so "Buy" above "50" reads "Buy 50". The
    // starting object is not itself tested for a button, or nothing would be gathered.
    const std::function<void(const Object&)> gather = [&](const Object& object) {
        for (const auto& component : object.components())
            if (const Text* text = componentAs<Text>(component.get()); text && text->isLive()) {
                if (!words.empty()) words += ' ';
                words += text->text;
            }
        // A button inside this one speaks for itself: a card's Yes is not part of the card's own words.
        for (const Object* child : object.childPointers())
            if (child->isActive() && !child->has<Button>()) gather(*child);
    };
    gather(owner());
    return words;
}

}  // namespace engine
