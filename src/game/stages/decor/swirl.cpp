#include "game/shared/prelude.h"

namespace game {

/// Drives a particle outwards with ever stronger pushes that go round the compass, then removes it.
class swirlMovementScript final : public Component {
public:
    void describe(Fields& fields) override {
        fields.required("swirldir", swirldir);
        fields.required("swirlstr", swirlstr);
        fields.required("swirllength", swirllength);
    }

    void onFirstFrame() override { start(&swirlMovementScript::swirl); }

private:
    Routine swirl() {
        co_await endOfFrame();
        const auto rb = get<Body>();
        // It counts to 359 but is read as radians, so each push turns by about 57 degrees: a tight curl.
        int anglecheck = randomInt(0, 360);
        for (float strength = swirlstr;;) {
            rb->addImpulse(strength * directionAt(static_cast<float>(anglecheck) * radiansToDegrees));
            strength += swirlstr;
            anglecheck += swirldir;
            if (anglecheck > 359) anglecheck = 0;
            if (anglecheck < 0) anglecheck = 359;
            if (strength >= static_cast<float>(swirllength)) break;
            co_await wait(0.1f);
        }
        destroyObject();
    }

    int swirldir = 1;
    float swirlstr = 1;   ///< the first push, and what each adds
    int swirllength = 0;  ///< the push at which it ends
};

REGISTER_COMPONENT(swirlMovementScript);

}  // namespace game
