/*
 * Builds a child object holding a tinted copy of the sprite, one drawing order behind it. Creation
 * makes and colours the child, so setOutlineColor can only be called after that; the first frame
 * settles its masking, and later frames copy just the image.
 */
#include "game/effects/outline.h"

namespace game {

// After the animators.
REGISTER_COMPONENT(SpriteOutlineScript, .frame = 1001);

void SpriteOutlineScript::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, OutlineSize, xonly, yonly, custMaskInteraction, specColors, awaitSetup, myR, myG, myB);
    fields.check(OutlineSize > 0, "OutlineSize must be above 0");
}

void SpriteOutlineScript::onCreate() {
    mysprite = get<Sprite>();
    parentAlpha = mysprite->color.a;

    const Ref<Object> copy = createObject("outline");
    copy->attachTo(object());
    // One axis alone takes precedence over OutlineSize, and xonly over yonly: an xonly of 1.2
    // gives a scale of 1.2 by 1, whatever the other two hold.
    copy->setScale(xonly != 0 ? Vec2{xonly, 1} : yonly != 0 ? Vec2{1, yonly} : Vec2(OutlineSize));
    newspriterd = copy->add<Sprite>();
    newspriterd->image = mysprite->image;
    newspriterd->size = mysprite->size;
    newspriterd->mode = mysprite->mode;
    newspriterd->flipX = mysprite->flipX;
    newspriterd->flipY = mysprite->flipY;
    newspriterd->order = mysprite->order - 1;
    newspriterd->masking = custMaskInteraction;

    if (specColors) {
        setOutlineColor({myR, myG, myB});
    } else if (!awaitSetup) {
        setOutlineColor(Color::black);
    }
}

void SpriteOutlineScript::onFirstFrame() {
    // Masking on the sprite itself overrides custMaskInteraction, which stands only where the
    // sprite has none.
    if (mysprite->masking != Masking::None) newspriterd->masking = mysprite->masking;
}

void SpriteOutlineScript::setOutlineColor(Color color) {
    newspriterd->color = color.withAlpha(parentAlpha);
    // A black tint is a silhouette by itself; any other colour needs the flash.
    newspriterd->flashColor = color.withAlpha(1);
    if (newspriterd->flashColor != Color::black) newspriterd->flashAmount = 1;
}

}  // namespace game
