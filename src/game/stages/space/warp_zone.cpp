/*
 * Spins four stars in opposing directions each frame, while one endless routine stretches the
 * third star's height.
 */
#include "game/shared/prelude.h"

namespace game {

/// The look of a warp zone: four stars that turn against each other, one of them throbbing.
class warpZoneScript final : public Component {
public:
    void describe(Fields& fields) override { REQUIRED_FIELDS(fields, rotstar1, rotstar2, rotstar3, rotstar4); }

    void onFirstFrame() override { start(&warpZoneScript::throb); }

    void onFrame() override {
        rotstar1->rotate(3);
        rotstar2->rotate(-3);
        rotstar3->rotate(5);
        rotstar4->rotate(-5);
    }

private:
    // Takes ten frames and leaves out the end value: from 0.5 upwards the heights run 0.5 to 1.4,
    // and from 1 downwards 1 to 0.1, so the height jumps at each changeover.
    Routine ramp(float from, float direction) {
        for (int tenths = 0; tenths < 10; ++tenths) {
            rotstar3->setScale({1, from + direction * static_cast<float>(tenths) / 10});
            co_await nextFrame();
        }
    }

    Routine throb() {
        while (true) {
            co_await ramp(0.5f, 1);
            co_await ramp(1, -1);
        }
    }

    Ref<Object> rotstar1;
    Ref<Object> rotstar2;
    Ref<Object> rotstar3;
    Ref<Object> rotstar4;
};

REGISTER_COMPONENT(warpZoneScript);

}  // namespace game
