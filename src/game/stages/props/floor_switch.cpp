#include "game/shared/prelude.h"

namespace game {

/// A switch that the first fighter to touch it presses flat, which removes a gate for good.
class pswitctScript final : public Component {
public:
    void describe(Fields& fields) override { fields.required("mygate", mygate); }

    void onCollisionBegin(const Contact& contact) override {
        if (pressed || contact.bodyObject->layer() != Layer::Player) return;
        pressed = true;
        destroy(mygate);
        setScale({scale().x, scale().y / 3});
        get<BoxCollider>()->remove();
        if (const auto click = get<SoundSource>()) click->play();
    }

private:
    Ref<Object> mygate;
    bool pressed = false;  ///< two fighters can reach it in one step
};

REGISTER_COMPONENT(pswitctScript);

}  // namespace game
