#include "game/shared/prelude.h"

namespace game {

/// Makes a body bob to and fro about where it starts.
class waveMovementScript final : public Component {
public:
    void describe(Fields& fields) override {
        OPTIONAL_FIELDS(fields, waveLengthx, waveLengthy);
        fields.required("frequency", frequency);
        fields.optional("stopWhenHitGround", stopWhenHitGround);
    }

    void onFirstFrame() override { start(&waveMovementScript::startwave); }

    void onCollisionBegin(const Contact& contact) override {
        if (contact.object->layer() != Layer::Ground) return;
        if (stopWhenHitGround == OnGround::Stop) stop(&waveMovementScript::startwave);
        if (stopWhenHitGround == OnGround::Vanish) destroyObject();
    }

private:
    enum class OnGround { GoOn, Stop, Vanish };

    Routine startwave() {
        const auto rb = get<Body>();
        Vec2 swing{waveLengthx, waveLengthy};
        rb->addImpulse(-swing / 2.f);  // so that it is as fast one way as the other
        for (;; swing = -swing) {
            rb->addImpulse(swing);
            co_await wait(frequency);
        }
    }

    float waveLengthx = 0;  ///< the impulse of a swing
    float waveLengthy = 0;
    float frequency = 1;  ///< seconds between swings
    OnGround stopWhenHitGround = OnGround::GoOn;
};

/// Sways an alga in the current: a long swing and a short one.
class algaeScript final : public Component {
public:
    void onFirstFrame() override { start(&algaeScript::algaemove); }

private:
    Routine algaemove() {
        constexpr float least = -10;
        constexpr float most = 20;
        co_await wait(randomFloat(0.02f, 1));
        float step = 0.25f;
        for (float phase = least;; phase += step) {
            setAngle(std::abs(phase) - most);
            if (phase == (step > 0 ? most : least)) step = -step;
            co_await wait(tick);
        }
    }
};

REGISTER_COMPONENT(waveMovementScript);
REGISTER_COMPONENT(algaeScript);

}  // namespace game
