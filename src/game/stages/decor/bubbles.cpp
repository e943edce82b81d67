#include "game/shared/prelude.h"

namespace game {

/// A bubble of some bright colour that wanders upwards until it is out of sight.
class bgbubbleScript final : public Component {
public:
    void onFirstFrame() override {
        const auto channel = [] { return static_cast<float>(randomInt(0, 3)) / 2; };
        const Color color{channel(), channel(), channel(), 1};
        get<Sprite>()->color = color == Color::black ? Color::white : color;
        start(&bgbubbleScript::bubblemove);
    }

    void onFrame() override {
        if (position().y > 60) destroyObject();
    }

private:
    Routine bubblemove() {
        const auto rb = get<Body>();
        while (true) {
            rb->addImpulse({randomFloat(-0.5f, 0.5f), 0});
            co_await wait(1.5f);
        }
    }
};

/// What is left of a burst bubble, for half a second.
class bubblepieceScript final : public Component {
public:
    void onFirstFrame() override {
        start(&bubblepieceScript::drift, Vec2{randomFloat(-0.1f, 0.1f), randomFloat(0.05f, 0.1f)});
        destroyObjectAfter(0.5f);
    }

private:
    Routine drift(Vec2 perStep) {
        while (true) {
            object()->translate(rotated(perStep, angle()));
            co_await wait(tick);
        }
    }
};

REGISTER_COMPONENT(bgbubbleScript);
REGISTER_COMPONENT(bubblepieceScript);

}  // namespace game
