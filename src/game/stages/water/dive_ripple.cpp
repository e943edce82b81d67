#include "game/shared/prelude.h"

namespace game {

/// The dent that a diver leaves in the surface. Its parent, which it removes, is scaled to the sea's diameter.
class diveMaskScript final : public Component {
public:
    void onFirstFrame() override { start(&diveMaskScript::ripple); }

private:
    Routine drift(float rise, Vec2 growth) {
        for (int step = 0; step < 9; ++step) {
            setLocalPosition(localPosition() + Vec2{0, rise});
            setScale(scale() + growth);
            co_await wait(0.01f);
        }
    }

    Routine ripple() {
        constexpr Vec2 flatten{0, -0.008f};
        constexpr Vec2 closeUp{-0.005f, 0.008f};
        co_await drift(0.002f, flatten);
        co_await drift(-0.002f, closeUp);
        parent()->destroy();
    }
};

/// Removes its object half a second after it appears.
class initialDiveScript final : public Component {
public:
    void onFirstFrame() override { destroyObjectAfter(0.5f); }
};

REGISTER_COMPONENT(diveMaskScript);
REGISTER_COMPONENT(initialDiveScript);

}  // namespace game
