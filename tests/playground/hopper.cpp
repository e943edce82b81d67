/*
 * Moves a small figure with the input of player 0 through its physics body, and shows its state in
 * the animator and its height on a slider. Each frame reads the input once and acts on it, while
 * the flash runs beside that as a routine.
 */
#include "engine/engine.h"

using namespace engine;

namespace {

/// The playground's dragon: it runs, hops, and flashes on attack or when the button is pressed.
class Hopper final : public Component {
public:
    void describe(Fields& fields) override { REQUIRED_FIELDS(fields, hop, height, button); }

    void onCreate() override {
        // Restarting instead of starting lets a press during a flash begin again at full strength.
        button->onPress = [this] { restart(&Hopper::flash); };
    }

    void onFrame() override {
        const InputPlayer& player = inputPlayer(0);
        const Ref<Body> body = get<Body>();
        const bool isStanding = body->velocity().y == 0;
        // Only the horizontal speed is replaced; the vertical one is handed back, or running would
        // cancel jumps and falls.
        body->setVelocity({player.horizontal() * runSpeed, body->velocity().y});
        // The product is negative only when the input points against the sign of the scale, so
        // without input the figure keeps its direction.
        if (player.horizontal() * scale().x < 0) object()->mirror();
        if (player.pressed(Action::Jump) && isStanding) {
            body->addImpulse({0, jumpImpulse + randomFloat(0, 0.1f)});
            get<SoundSource>()->playOnce(hop);
        }
        if (player.pressed(Action::Attack)) restart(&Hopper::flash);
        get<Animator>()->setState(!isStanding ? 2 : player.horizontal() != 0 ? 1 : 0);
        height->setValue(position().y + 4);
    }

private:
    static constexpr float runSpeed = 9;
    static constexpr float jumpImpulse = 20;

    Routine flash() {
        // Fades from 25/25 = 1 to 0 over 26 frames; ending at exactly 0 leaves no tint behind.
        for (int left = 25; left >= 0; --left) {
            get<Sprite>()->flashAmount = static_cast<float>(left) / 25;
            co_await nextFrame();
        }
    }

    Sound hop;
    Ref<Slider> height;
    Ref<Button> button;
};
REGISTER_COMPONENT(Hopper);

}  // namespace
