/*
 * The cloud's behaviour is split into routines that run side by side and meet only in the object's
 * position: movingcloud drives it, while raining and cameraco read where it has got to. Rain and
 * the change of shape begin at the first frame, but the sailing waits for the match. A drop looks
 * after itself once spawned, and ends on the ground or when its time is up.
 */
#include "game/match/director.h"
#include "game/stages/hazard_helpers.h"

namespace game {

/// A cloud that rains molten gold, and during the match sails to and fro far past both ends of the stage.
class goldCloudScript final : public Component {
public:
    void describe(Fields& fields) override { fields.required("predrop", predrop); }

    void onFirstFrame() override {
        start(&goldCloudScript::sizecloud);
        start(&goldCloudScript::raining);
        start(&goldCloudScript::movingcloud);
        if (const auto director = GMscript::mainInstance())
            start(&goldCloudScript::cameraco, director->gettransfmax()->position().x);
    }

private:
    static constexpr float myspeed = 5;
    static constexpr float turningX = 80;

    Routine movingcloud() {
        co_await untilMatchIsOn();
        const auto rb = get<Body>();
        for (float heading = -1;; heading = -heading) {
            // Multiplying by heading lets one test serve both ways: with heading -1 the cloud
            // sails on until x is -80 or less, with 1 until x is 80 or more.
            while (position().x * heading < turningX) {
                rb->setVelocity({heading * myspeed, 0});
                co_await wait(0.01f);
            }
        }
    }

    Routine raining() {
        while (true) {
            spawn<Body>(predrop, position() + Vec2{randomFloat(-2, 2), 0}, 0.f)->setVelocity({0, -5});
            co_await wait(randomFloat(0.05f, 0.1f));
        }
    }

    Routine sizecloud() {
        constexpr int steps = 20;
        for (int step = 0;; step = (step + 1) % (2 * steps)) {
            // The distance from the middle of a 40-step cycle: step 0 gives 2 and a scale of 7 by
            // 9, step 20 gives 0 and 9 by 7, and step 39 gives 1.9, so the cycle closes without a
            // jump.
            const float narrowing = 0.1f * static_cast<float>(std::abs(step - steps));
            setScale({9 - narrowing, 7 + narrowing});
            co_await wait(tick);
        }
    }

    Routine cameraco(float xlimit) {
        bool incamera = false;
        while (true) {
            // Negative while the cloud is within 5 units of the limit on either side: with a limit
            // of 20 it is framed inside 25 and let go beyond. Tracking incamera makes each
            // crossing add or remove it once.
            const float beyondStage = std::abs(position().x) - (xlimit + 5);
            if (incamera ? beyondStage > 0 : beyondStage < 0) {
                incamera = !incamera;
                (incamera ? frameHazard : unframeHazard)(object());
            }
            co_await wait(0.5f);
        }
    }

    Template predrop;
};

/// A drop of gold: it glitters as it falls and splashes on the ground. It hurts through its hitbox.
class goldDropScript final : public Component {
public:
    void describe(Fields& fields) override { fields.required("myspark", myspark); }

    void onFirstFrame() override {
        // Ends a drop that never meets the ground.
        destroyObjectAfter(8);
        start(&goldDropScript::startDripping);
    }

    void onTriggerBegin(const Contact& contact) override {
        if (contact.object->layer() != Layer::Ground) return;
        strewSparks(myspark, 20, position(), 0.3f);
        destroyObject();
    }

private:
    Routine startDripping() {
        while (true) {
            strewSparks(myspark, 1, position(), 0);
            co_await wait(randomFloat(0.03f, 0.6f));
        }
    }

    Template myspark;
};

REGISTER_COMPONENT(goldCloudScript);
REGISTER_COMPONENT(goldDropScript);

}  // namespace game
