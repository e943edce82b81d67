/*
 * Winds an icon up around a fighter in five sideways crossings and a last half one, then destroys
 * its parent. The size given to setup is read when the animation starts, so setup has to come
 * before the first frame.
 */
#include "game/effects/pickup_pop.h"

namespace game {

REGISTER_COMPONENT(pickupAnimScript);

void pickupAnimScript::describe(Fields& fields) {
    fields.required("spritelist", spritelist);
    fields.optional("defaultSortingOrder", defaultSortingOrder);
}

void pickupAnimScript::setup(int putype, float newwidth, float newheight) {
    get<Sprite>()->image = spritelist[putype];
    animwidth = newwidth;
    animheight = newheight;
    setLocalPosition(localPosition() + Vec2{newwidth, -newheight} / 2.f);
}

void pickupAnimScript::onFirstFrame() { start(&pickupAnimScript::puanimation); }

Routine pickupAnimScript::puanimation() {
    constexpr int crossings = 5;
    const Ref<Sprite> mysprite = get<Sprite>();
    Vec2 crossing{-animwidth, animheight / 3.5f};
    for (int done = 0; done < crossings; ++done) {
        co_await glide(crossing, 0.1f);
        crossing.x = -crossing.x;
        const bool goesBehind = done % 2 == 0;
        // The order changes at the end of a crossing. The first runs left in front, the second
        // right and behind, and so on; the last half crossing ends near the middle, behind the
        // fighter.
        mysprite->order = goesBehind ? defaultSortingOrder - 2 : defaultSortingOrder;
    }
    crossing /= 2;
    co_await glide(crossing, 0.2f);
    destroy(parent());
}

/// Stops one step short of the end.
Routine pickupAnimScript::glide(Vec2 offset, float step) {
    const Vec2 startpoint = localPosition();
    for (float part = 0; part < 1; part += step) {
        setLocalPosition(startpoint + offset * part);
        co_await wait(0.01f);
    }
}

}  // namespace game
