#include "game/shared/prelude.h"

namespace game {

/// A rainbow of one or two arcs that swings up from behind the ground now and then, stays a while, and fades.
class rainbowScript final : public Component {
public:
    void describe(Fields& fields) override {
        fields.required("rainbow1", rainbow1);
        OPTIONAL_FIELDS(fields, rainbow2, randomRainbow, randomXrange, customDuration);
    }

    void onFirstFrame() override {
        if (customDuration == 0) customDuration = 5;
        start(&rainbowScript::rainbowco);
    }

private:
    /// A lone arc is a quarter of a circle; a pair are halves.
    int sweepDegrees() const { return rainbow2 ? 180 : 90; }

    void show(int degrees, float alpha) {
        for (const auto& arc : {rainbow1, rainbow2}) {
            if (!arc) continue;
            arc->setAngle(static_cast<float>(degrees));
            arc->get<Sprite>()->color = Color::white.withAlpha(alpha);
        }
    }

    Routine rainbowco() {
        while (true) {
            co_await wait(25);
            if (randomRainbow) setPosition({randomFloat(randomXrange[0], randomXrange[1]), position().y});
            const bool clockwise = !randomRainbow || position().x < 0;
            get<SoundSource>()->play();

            int degrees = 0;
            for (int swept = 0; swept <= sweepDegrees(); ++swept) {
                degrees = clockwise ? sweepDegrees() - swept : 180 + swept;
                show(degrees, 1);
                co_await wait(tick);
            }
            co_await wait(customDuration);
            for (float alpha = 1; alpha > 0.3f; alpha -= 0.02f) {
                show(degrees, alpha);
                co_await wait(tick);
            }
            show(sweepDegrees(), 1);
        }
    }

    Ref<Object> rainbow1;
    Ref<Object> rainbow2;
    bool randomRainbow = false;  ///< each show is somewhere else, and sweeps towards the middle
    Array<float, 2> randomXrange{};
    float customDuration = 0;  ///< seconds; 0 is five
};

REGISTER_COMPONENT(rainbowScript);

}  // namespace game
