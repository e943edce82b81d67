/*
 * Runs a block from its growth to its drop. Its content is drawn at creation, and growup then
 * scales it up, tints it to match and sets breakable. From then on the first damaging hit makes
 * hurt scatter debris, drop a pickup through PUdrop and remove the block.
 */
#include "game/player/items/block.h"

namespace game {

REGISTER_COMPONENT(dblockscript);

void dblockscript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, mycrysdrop, prehpdrop, premanadrop);
    fields.optional("customDrop", customDrop);
    REQUIRED_FIELDS(fields, prebonepiece, burstsfx);
    fields.optional("isStar", isStar);
}

void dblockscript::onCreate() { putype = static_cast<BlockContent>(randomInt(0, blockContentCount)); }

void dblockscript::onFirstFrame() {
    // A star never runs growup, so it keeps its size and stays unbreakable until setBreakable is
    // called.
    if (!isStar) start(&dblockscript::growup);
}

Routine dblockscript::growup() {
    constexpr float stepSeconds = 0.1f;
    constexpr float growthSteps = 16;
    constexpr float tintSteps = 20;
    const Vec2 fullSize = scale();
    for (float step = 1; step <= growthSteps; ++step) {
        // Goes from 0.25 of full size at step 1 to exactly 1 at step 16.
        setScale(fullSize * (0.2f + step / 20));
        co_await wait(stepSeconds);
    }
    // Custom drops skip the tint, so such a block can break after about 1.6 seconds instead of
    // 3.6.
    if (customDrop.empty()) {
        const Ref<Sprite> mysprite = getInChildren<Sprite>();
        const Color unripe = mysprite->color.withAlpha(1);
        for (float step = 1; step <= tintSteps; ++step) {
            mysprite->color = lerp(unripe, ripened(unripe), step / tintSteps);
            co_await wait(stepSeconds);
        }
    }
    breakable = true;
}

/// Yellow, red or violet, for a white block.
Color dblockscript::ripened(Color unripe) const {
    if (putype == BlockContent::Crystal) return {unripe.r, unripe.g, 0};
    if (putype == BlockContent::Health) return {unripe.r, 0, 0};
    return {0.6f, 0, unripe.b};
}

void dblockscript::hurt(const Hit& hit) {
    constexpr int debrisCount = 4;
    // The removal check keeps a second hit from dropping twice.
    if (!breakable || hit.damage <= 0 || object()->isBeingRemoved()) return;
    for (int made = 0; made < debrisCount; ++made) spawn(prebonepiece, position());
    PUdrop();
    spawn(burstsfx, position())->destroyAfter(2);
    destroyObject();
}

void dblockscript::PUdrop() const {
    // In the order of BlockContent, whose number is the index.
    const Array<Template, blockContentCount> drops{mycrysdrop, prehpdrop, premanadrop};
    spawn(customDrop.empty() ? drops[code(putype)] : randomOf(customDrop), position());
}

}  // namespace game
