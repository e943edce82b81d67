/*
 * Two endless routines start on the first frame and run side by side: one cycles the sprite's
 * tint, the other throws up tinted bubbles. They share no changing state, so either can be altered
 * alone.
 */
#include "game/shared/prelude.h"

namespace game {

/// The chamber under the volcano's pit: it pulses between fire and ice, and bubbles.
class lavaicepoolScript final : public Component {
public:
    void describe(Fields& fields) override { fields.required("prebubble", prebubble); }

    void onFirstFrame() override {
        start(&lavaicepoolScript::poolcolor);
        start(&lavaicepoolScript::spawnbubbles);
    }

private:
    static constexpr float neckHeight = 12.5f;  ///< above the pool's centre

    Routine poolcolor() {
        static constexpr auto cycle = arrayOf<Color>({{1, 0, 1}, {1, 0, 0.6f}, {0.6f, 0, 0.6f}, {0.6f, 0, 1}});
        constexpr int stepsPerLeg = 8;
        const auto mysprite = get<Sprite>();
        // Read once, before the tint is overwritten, so the fades keep the sprite's own
        // transparency.
        const float alpha = mysprite->color.a;
        for (int leg = 0;; leg = (leg + 1) % cycle.count()) {
            // Both ends are included: step 8 gives the next leg's first colour, so each corner
            // colour is set twice in a row.
            for (int step = 0; step <= stepsPerLeg; ++step) {
                const float done = static_cast<float>(step) / stepsPerLeg;
                mysprite->color = lerp(cycle[leg], cycle[(leg + 1) % cycle.count()], done).withAlpha(alpha);
                co_await wait(0.01f);
            }
        }
    }

    Routine spawnbubbles() {
        static constexpr Array<Color, 3> colors{{{{1, 0.3f, 0.3f}, {0.3f, 0.3f, 1}, {1, 0.3f, 1}}}};
        while (true) {
            // The height follows the pool, but x is 0 wherever the pool stands.
            const auto bubble = spawn(prebubble, {0, position().y + neckHeight});
            bubble->get<Sprite>()->color = randomOf(colors);
            bubble->get<Body>()->addImpulse({randomFloat(-15, 15), randomFloat(-25, 3)});
            // At ten bubbles a second, this keeps about 30 alive.
            bubble->destroyAfter(3);
            co_await wait(0.1f);
        }
    }

    Template prebubble;
};

REGISTER_COMPONENT(lavaicepoolScript);

}  // namespace game
