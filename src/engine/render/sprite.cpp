/*
 * Lists the fields that content can set on each kind of drawable, base fields first, and works out
 * the box an image fills, from its own space to the world, which decides whether a sprite is in
 * view.
 */
#include "engine/render/sprite.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"

namespace engine {

REGISTER_COMPONENT(Sprite, .early = true);
REGISTER_COMPONENT(SpriteMask, .early = true);

void Drawable::describe(Fields& fields) { OPTIONAL_FIELDS(fields, color, order); }

void ImageDrawable::describe(Fields& fields) {
    Drawable::describe(fields);
    OPTIONAL_FIELDS(fields, image, flipX, flipY);
    fields.optional("size", size, notNegative);
    fields.choice("mode", mode, {"simple", "sliced", "tiled"});
}

Bounds ImageDrawable::localBounds() const {
    if (!image) return size ? Bounds{-*size / 2.f, *size / 2.f} : Bounds{};
    const Bounds& cell = image.data()->cell;
    // Scaling both corners keeps the origin at the same fraction of the picture: a cell from (-1,
    // 0) to (1, 4) at size (4, 4) becomes (-2, 0) to (2, 4).
    const Vec2 factor = size ? *size / cell.size() : Vec2{1, 1};
    return {cell.min * factor, cell.max * factor};
}

Bounds ImageDrawable::bounds() const {
    const Bounds local = localBounds();
    // A flip mirrors about the object's origin, so only the centre changes sign: x from -1 to 3
    // becomes -3 to 1.
    return owner().worldMatrix().apply(
        Bounds::around(local.center() * Vec2{flipX ? -1 : 1, flipY ? -1 : 1}, local.extents()));
}

void Sprite::describe(Fields& fields) {
    ImageDrawable::describe(fields);
    fields.choice("masking", masking, {"none", "inside", "outside"});
    OPTIONAL_FIELDS(fields, flashColor, flashAmount);
}

bool Sprite::isOnScreen() const {
    const Ref<Camera> camera = Camera::main();
    // The camera is tested first, as its view is read through it; without one, no sprite is on
    // screen.
    return camera && isLive() && camera->view().overlaps(bounds());
}

void SpriteMask::describe(Fields& fields) {
    ImageDrawable::describe(fields);
    OPTIONAL_FIELDS(fields, backOrder, frontOrder);
}

}  // namespace engine
