#include "engine/ui/canvas.h"

#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace engine {

REGISTER_COMPONENT(Canvas, .early = true);
REGISTER_COMPONENT(Picture, .early = true);
REGISTER_COMPONENT(Slider, .early = true);
REGISTER_COMPONENT(Button, .frame = -1000, .early = true);

void Canvas::describe(Fields& fields) { fields.optional("order", order); }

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

void Slider::setMaximum(float maximum) {
    maximum_ = std::max(maximum, 0.f);
    setValue(value_);
}

void Slider::show() {
    const Vec2 size = fill_->localBounds().size();
    if (!fullWidth_) fullWidth_ = size.x;
    fill_->size = Vec2{maximum_ > 0 ? *fullWidth_ * value_ / maximum_ : 0, size.y};
}

void Button::describe(Fields& fields) { fields.required("size", size); }

void Button::onFrame() {
    const Ref<Camera> camera = Camera::main();
    if (!camera || touches().empty()) {
        isHeld_ = false;
        return;
    }
    const Touch& touch = touches()[0];
    const bool isInside =
        owner().worldScale().x != 0 && owner().worldScale().y != 0 &&
        Bounds::around({0, 0}, size / 2.f).contains(owner().toLocal(camera->screenToWorld(touch.position)));
    if (touch.phase == Touch::Phase::Began) isHeld_ = isInside;
    if (touch.phase == Touch::Phase::Ended && std::exchange(isHeld_, false) && isInside && onPress) onPress();
}

}  // namespace engine
