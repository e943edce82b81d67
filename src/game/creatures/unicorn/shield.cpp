/*
 * Colours two half-transparent shields, each from an endless routine started on the component's
 * first frame. One jumps to a random colour every tick, while the other fades round the rainbow
 * and copies its target's position every frame for as long as it has a target.
 */
#include "game/creatures/unicorn/shield.h"

namespace game {

REGISTER_COMPONENT(unishieldScript);
REGISTER_COMPONENT(uniUltiShieldScript);

namespace {

constexpr float shieldAlpha = 0.5f;
constexpr Color red{1, 0, 0}, yellow{1, 1, 0}, green{0, 1, 0}, cyan{0, 1, 1}, blue{0, 0, 1}, magenta{1, 0, 1};
constexpr Array<Color, 8> flickerColors{red, yellow, Color::white, magenta, cyan, green, blue, blue};
constexpr Array<Color, 6> rainbow{red, yellow, green, cyan, blue, magenta};
constexpr float ticksBetweenColors = 10;

}  // namespace

Routine unishieldScript::rdmColor() {
    for (const Ref<Sprite> mysprite = get<Sprite>();;) {
        mysprite->color = randomOf(flickerColors).withAlpha(shieldAlpha);
        co_await wait(tick);
    }
}

void uniUltiShieldScript::onFrame() {
    if (mytarget) setPosition(mytarget->position());
}

Routine uniUltiShieldScript::colorChange() {
    const Ref<Sprite> mysprite = get<Sprite>();
    for (int colorstate = 0;;) {
        const Color from = rainbow[colorstate];
        colorstate = (colorstate + 1) % rainbow.count();
        // Counting from 1 makes the last step a full blend (10 / 10), which is the colour the next
        // pass starts from, so there is no jump between passes.
        for (float ticks = 1; ticks <= ticksBetweenColors; ++ticks) {
            mysprite->color = lerp(from, rainbow[colorstate], ticks / ticksBetweenColors).withAlpha(shieldAlpha);
            co_await wait(tick);
        }
    }
}

}  // namespace game
