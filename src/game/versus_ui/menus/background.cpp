/*
 * The wallpaper scrolls and changes tint in one routine, which setstatus() starts and stops. The
 * sun and the star each run an endless loop over two pictures and swap the references after every
 * pass, so that one loop body serves both directions.
 */
#include "game/versus_ui/menus/background.h"

#include "game/effects/hue_wheel.h"

namespace game {

REGISTER_COMPONENT(menuBGScript);
REGISTER_COMPONENT(sunSpriteScript);
REGISTER_COMPONENT(bgStarScript);

void menuBGScript::setstatus(bool activating) {
    // Asking for the present state changes nothing, so a repeated call does not make the scroll
    // jump back to the start.
    if (std::exchange(isActive, activating) == activating) return;
    stopAllRoutines();
    setPosition({0, 0});
    get<Sprite>()->setEnabled(activating);
    if (activating) start(&menuBGScript::movebgSprite);
}

Routine menuBGScript::movebgSprite() {
    constexpr float despawnedgeSprite = 14;
    constexpr float colorframe = 0.01f;
    Color& tint = get<Sprite>()->color;
    while (true) {
        // Moving 0.14 a tick, it jumps from about -14 to 14.08. Testing x is enough, as both axes
        // move alike.
        if (position().x <= -despawnedgeSprite) object()->translate(Vec2(wrapDistance));
        object()->translate(Vec2(-despawnedgeSprite / 100));
        while (pastelLegs[colorstep].isDone(tint, palestChannel)) colorstep = (colorstep + 1) % pastelLegs.count();
        // Finished legs have just been skipped, so this works on one that still has some way to
        // go.
        pastelLegs[colorstep].advance(tint, colorframe);
        co_await wait(tick);
    }
}

void sunSpriteScript::describe(Fields& fields) { REQUIRED_FIELDS(fields, mysprite, mysprite2); }

Routine sunSpriteScript::sunco() {
    // A pass ends with the alphas near 0 and 1; after the swap the next one starts from 1 and 0,
    // so no jump shows.
    for (;; std::swap(mysprite, mysprite2)) {
        for (float alpha = 1; alpha > 0; alpha -= 0.03f) {
            mysprite->setAlpha(alpha);
            mysprite2->setAlpha(1 - alpha);
            co_await wait(tick);
        }
    }
}

void bgStarScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, mysprite1, mysprite2);
    fields.optional("fireworks", fireworks);
}

Routine bgStarScript::starsize() {
    // So that stars do not pulse in step.
    co_await wait(randomFloat(0, 0.2f));
    for (;; std::swap(mysprite1, mysprite2)) {
        // A pass takes 4 steps or 0.2 s with fireworks, otherwise about a second.
        for (float growth = 0; growth < 1; growth += fireworks ? 0.25f : 0.05f) {
            mysprite1->setScale(0.5f + growth);
            mysprite2->setScale(1.5f - growth);
            co_await wait(0.05f);
        }
    }
}

}  // namespace game
