#include "game/shared/prelude.h"

namespace game {

/// A pad that flings up whatever comes down on it, one body at a time.
class springplatformScript final : public Component {
public:
    void describe(Fields& fields) override { REQUIRED_FIELDS(fields, pospoint, springsprite, mylayermask); }

    void onFrame() override {
        if (position() != pospoint->position()) setPosition(pospoint->position());
    }

    void onTriggerBegin(const Contact& contact) override {
        const auto body = contact.object->get<Body>();
        if (springing || !body || !mylayermask.contains(contact.object->layer())) return;
        if (contact.object->position().y <= position().y) return;
        get<SoundSource>()->play();
        start(&springplatformScript::springup);
        body->addImpulse({0, springpower});
    }

private:
    static constexpr float springpower = 40;

    Routine springup() {
        static constexpr auto heights = arrayOf<float>(
            {1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.4f, 1.3f, 1.2f, 1.1f, 1, 0.9f, 0.8f, 0.75f, 0.85f, 0.95f});
        springing = true;
        for (const float height : heights) {
            springsprite->setScale({scale().x, height});
            co_await wait(tick);
        }
        springsprite->setScale(1);
        springing = false;
    }

    Ref<Object> pospoint;  ///< which it follows, so that it can ride a moving part
    Ref<Object> springsprite;
    LayerMask mylayermask;
    bool springing = false;
};

REGISTER_COMPONENT(springplatformScript);

}  // namespace game
