/*
 * Each hitbox that enters is judged by which side of the block's centre it is on. Breaking the
 * block and using up the shot are separate decisions, so a shot can vanish without doing damage,
 * and a hitbox that is not destructible can break the block and carry on.
 */
#include "game/player/hitbox.h"

namespace game {

/// A block that stops shots from both sides, and breaks only when it is struck on its cracked one.
class owDBlockScript final : public Component {
public:
    void describe(Fields& fields) override {
        fields.required("preboxpiece", preboxpiece);
        fields.optional("mydirection", mydirection);
    }

    void onFirstFrame() override {
        // The unmirrored object has its cracked side on the left.
        if (mydirection == Side::Right) object()->mirror();
    }

    void onTriggerBegin(const Contact& contact) override {
        const auto hitbox = contact.object->get<PPROJscript>();
        if (!hitbox || contact.object->layer() != Layer::Hitbox) return;
        const float offset = hitbox->position().x - position().x;
        // For a Left block at x 10, a hitbox at 9.5 has offset -0.5 and counts; one at 10.5 does
        // not, nor does one exactly at the centre.
        const bool onOpenSide = mydirection == Side::Left ? offset < 0 : offset > 0;
        if (hitbox->destroyobstacle && onOpenSide && !broken) crumble();
        if (hitbox->destructible) hitbox->destroyObject();
    }

private:
    enum class Side { Left, Right };

    void crumble() {
        // Keeps a second hitbox from strewing another four pieces.
        broken = true;
        for (int i = 0; i < 4; ++i) spawn(preboxpiece, position(), 0);
        get<SoundSource>()->play();
        if (const auto body = get<Body>()) body->remove();
        get<Sprite>()->remove();
        get<BoxCollider>()->remove();
        destroyObjectAfter(1);  // the sound plays out
    }

    Template preboxpiece;
    Side mydirection = Side::Left;
    bool broken = false;
};

REGISTER_COMPONENT(owDBlockScript);

}  // namespace game
