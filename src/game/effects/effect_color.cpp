/*
 * Recolours, fades and swaps what an object shows. The coroutines repaint a sprite, text or
 * picture step by step, and several of them loop until that component is gone; the plain methods
 * make one change and return. They share general-purpose fields whose meaning shifts with the
 * effect: sizescale is an alpha step in transparencyChange, a blend step in shineSprite, a wait
 * per image in imageSwap and an x position in watchColor. Two effects on one object therefore
 * cannot be tuned apart through such a field.
 */
#include "game/effects/effect.h"
#include "game/effects/hue_wheel.h"
#include "game/match/director.h"

namespace game {

void effectsScript::describeColor(Fields& fields) {
    OPTIONAL_FIELDS(fields, delayBeforeTransparency, firstTransparencyTarget, secondTransparencyTarget,
                    dontLoopTransparency, destroyParent, parentObj, spritesList, T15colorValue, colorsList);
}

Routine effectsScript::rainbowColorsFX() {
    for (const Ref<Sprite> sprite = get<Sprite>(); sprite;) {
        for (const HueLeg leg : pastelLegs) {
            // The sprite is tested again after each wait, because it may be destroyed while the
            // coroutine sleeps.
            while (sprite && !leg.isDone(sprite->color, palestChannel)) {
                leg.advance(sprite->color, 0.01f);
                sprite->setAlpha(1);
                co_await wait(tick);
            }
        }
    }
}

Routine effectsScript::transparencyChange(Ref<Drawable> target) {
    if (!target) co_return;
    if (delayBeforeTransparency > 0) co_await wait(delayBeforeTransparency);
    while (true) {
        // Alpha first climbs from its present value, and is skipped if already at the target. With
        // alpha 0, a target of 1 and a step of 0.25 it shows 0, 0.25, 0.5 and 0.75, so the descent
        // below starts from 0.75.
        for (float alpha = target->color.a; alpha < firstTransparencyTarget; alpha += sizescale) {
            target->setAlpha(alpha);
            co_await wait(tick);
        }
        for (float alpha = target->color.a; alpha > secondTransparencyTarget; alpha -= sizescale) {
            target->setAlpha(alpha);
            co_await wait(tick);
        }
        // dontLoopTransparency wins over dontdestroy: it ends after one round and keeps the
        // object. Otherwise dontdestroy repeats the round, and without it the object or its
        // parentObj is destroyed.
        if (dontLoopTransparency) co_return;
        if (!dontdestroy) break;
        co_await nextFrame();
    }
    destroy(destroyParent ? parentObj : object());
}

Routine effectsScript::shineSprite(Ref<Sprite> sprite) {
    const Color base = sprite->color;
    while (sprite) {
        // A fresh random pause before each gleam keeps several shining sprites from pulsing in
        // step.
        co_await wait(randomValue());
        for (float glow = 0; glow < 1 && sprite; glow += sizescale) {
            sprite->color = lerp(base, particlesColor, glow);
            co_await wait(tick);
        }
        for (float glow = 1; glow > 0 && sprite; glow -= sizescale) {
            sprite->color = lerp(base, particlesColor, glow);
            co_await wait(tick);
        }
        co_await nextFrame();
    }
}

Routine effectsScript::watchColor() {
    const Ref<Sprite> sprite = getInChildren<Sprite>();
    const Color base = sprite ? sprite->color : Color::white;
    while (sprite) {
        // sizescale is the x at which the sprite keeps its base colour. With sizescale 2 and
        // maxvalue 8 the reach is 6, so at x 5 the sprite is halfway to colorsList[1]; left of 2
        // it blends towards colorsList[0]. A reach of 0 gives the full colour instead of a
        // division by zero.
        const float offset = position().x - sizescale;
        const float reach = std::abs((offset < 0 ? minvalue : maxvalue) - sizescale);
        sprite->color = lerp(base, colorsList[offset < 0 ? 0 : 1], reach > 0 ? std::abs(offset) / reach : 1);
        co_await wait(tick);
    }
}

Routine effectsScript::textRainbowHue() {
    constexpr Array<Color, 3> hues{Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 0, 1}};
    for (const Ref<Text> text = get<Text>(); text;) {
        for (int hue = 0; hue < hues.count(); ++hue) {
            for (float blend = 0; blend < 1; blend += 0.1f) {
                // The remainder wraps the last hue back to the first, so blue blends into red
                // without a jump.
                text->color = lerp(hues[hue], hues[(hue + 1) % hues.count()], blend);
                co_await pause(tick);
            }
        }
        co_await nextFrame();
    }
}

Routine effectsScript::imageSwap() {
    for (const Ref<Picture> picture = get<Picture>(); picture;) {
        for (const Image image : spritesList) {
            picture->image = image;
            co_await wait(sizescale);
        }
        // With an empty spritesList this is the loop's only suspension; without it the coroutine
        // would never yield.
        co_await nextFrame();
    }
}

Routine effectsScript::animationPlayRandom() {
    for (const Ref<Animator> animator = get<Animator>(); animator;) {
        co_await wait(randomValue());
        if (animator) animator->playAnim();
    }
}

// Needs a fadespeed above 0 to come to an end. Without a sprite of its own the object starts at
// alpha 0 and is destroyed at once, whatever its children show.
Routine effectsScript::fadesprite(float fadespeed, bool childrentoo) {
    const Ref<Sprite> own = get<Sprite>();
    const List<Ref<Sprite>> followers = childrentoo ? getAllInChildren<Sprite>() : List<Ref<Sprite>>();
    for (float alpha = own ? own->color.a : 0; alpha > 0; alpha -= fadespeed) {
        own->setAlpha(alpha);
        for (const Ref<Sprite>& sprite : followers)
            if (sprite) sprite->color = own->color;
        co_await wait(tick);
    }
    destroyObject();
}

void effectsScript::setColorToShader() {
    const Ref<Sprite> sprite = get<Sprite>();
    if (!sprite) return;
    sprite->flashColor = particlesColor;
    sprite->flashAmount = T15colorValue;
}

void effectsScript::setRandomColor() {
    const List<Ref<Sprite>> sprites = getAllInChildren<Sprite>();
    if (sprites.empty()) return;
    const Color base = sprites[0]->color;
    // Each channel gets its own random shift, but all sprites take the one result based on the
    // first, so differences in tint between them are lost.
    const Color shifted{base.r + randomValue(), base.g + randomValue(), base.b + randomValue()};
    for (const Ref<Sprite>& sprite : sprites) sprite->color = shifted;
}

void effectsScript::setRandomSprite() {
    if (const Ref<Sprite> sprite = getInChildren<Sprite>(); sprite && !spritesList.empty())
        sprite->image = randomOf(spritesList);
}

void effectsScript::setSequentialSO() {
    const List<Ref<Sprite>> sprites = getAllInChildren<Sprite>();
    // Multiplying by the sprite count gives each object a band of its own: with 3 sprites ordered
    // 0 to 2, number 2 yields 6 to 8 and number 3 yields 9 to 11. Adding keeps the order within
    // the object.
    const int lift = GMscript::getNextSequentialNum() * sprites.count();
    for (const Ref<Sprite>& sprite : sprites) sprite->order += lift;
}

void effectsScript::inheritParentSO() {
    const Ref<Sprite> own = get<Sprite>();
    const Ref<Sprite> above = parent() ? parent()->get<Sprite>() : nullptr;
    // targetAngle serves here as an offset in drawing order, not as an angle.
    if (own && above) own->order = above->order + targetAngle;
}

}  // namespace game
