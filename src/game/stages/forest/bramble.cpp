#include "game/shared/prelude.h"

namespace game {

/// The red bramble's slow spin. It hurts through the hitbox on its object.
class brambleScript final : public Component {
public:
    void describe(Fields& fields) override {
        fields.required("mysprite", mysprite);
        fields.optional("rotspeed", rotspeed);
    }

    void onFrame() override { mysprite->object()->rotate(-rotspeed); }

private:
    Ref<Sprite> mysprite;
    float rotspeed = 0.3f;  ///< degrees a frame, clockwise
};

REGISTER_COMPONENT(brambleScript);

}  // namespace game
