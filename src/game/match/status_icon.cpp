/*
 * Keeps an icon above its target frame by frame and removes it once the target is gone. The
 * swaying type also runs an endless routine that moves both arrows, so it needs both arrow fields
 * set.
 */
#include "game/match/status_icon.h"

namespace game {

REGISTER_COMPONENT(effectsIconScript, .frame = 100);

void effectsIconScript::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, iconType, posoffset, leftarrow, rightarrow);
}

// The direct call places the icon at once, so settarget must come before the first frame; without
// a target the icon removes itself.
void effectsIconScript::onFirstFrame() {
    if (iconType == swayingArrows) start(&effectsIconScript::stunarrowsdisplay);
    onFrame();
}

void effectsIconScript::onFrame() {
    if (!mytarget) return destroyObject();
    setPosition(mytarget->position() + Vec2{0, posoffset});
}

Routine effectsIconScript::stunarrowsdisplay() {
    struct Phase {
        int steps;
        float left, right;  ///< the way that each arrow moves
    };
    // The strides of a four-step phase add up to 0 + 0.05 + 0.10 + 0.15 = 0.30, those of a
    // two-step phase to 0.05. In one round each arrow goes 0.35 left and 0.35 right, so it does
    // not drift.
    static constexpr Array<Phase, 6> phases{Phase{4, 0, -1}, Phase{2, -1, -1}, Phase{4, -1, 0},
                                            Phase{4, 1, 0},  Phase{2, 1, 1},   Phase{4, 0, 1}};
    for (;;) {
        for (const Phase& phase : phases) {
            for (int step = 0; step < phase.steps; ++step) {
                const float stride = 0.05f * static_cast<float>(step);
                leftarrow->translate({phase.left * stride, 0});
                rightarrow->translate({phase.right * stride, 0});
                co_await wait(0.01f);
            }
        }
    }
}

}  // namespace game
