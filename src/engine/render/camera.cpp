/*
 * Keeps track of the camera enabled last, and refits every canvas whenever a camera is enabled,
 * moved or resized through setSize, so that canvases follow the view.
 */
#include "engine/render/camera.h"

#include "engine/content/fields.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"

namespace engine {

REGISTER_COMPONENT(Camera, .early = true);

Ref<Camera> Camera::main() { return appState<Ref<Camera>>(); }

void Camera::describe(Fields& fields) {
    fields.optional("size", size_, notNegative);
    fields.optional("background", background);
}

void Camera::onEnable() {
    appState<Ref<Camera>>() = this;
    fitCanvases();
}

void Camera::setSize(float size) {
    if (!std::isfinite(size)) fault("a camera size that is not a number");
    // Zero and negative sizes become this, because worldToScreen divides by the view's size.
    constexpr float closest = 0.01f;
    size_ = std::max(size, closest);
    fitCanvases();
}

void Camera::fitCanvases() {
    for (Component* canvas : instancesOf(*classOf<Canvas>)) static_cast<Canvas*>(canvas)->fit();
}

}  // namespace engine
