#include "game/shared/prelude.h"

namespace game {

/// A trigger in a spot where fighters get wedged: it moves them up and outwards until they are clear of it.
class antiStuckScript final : public Component {
public:
    void onTriggerStay(const Contact& contact) override {
        if (contact.object->layer() != Layer::Player) return;
        const bool toTheRight = contact.object->position().x > contact.own->bounds().center().x;
        contact.object->translate({toTheRight ? 1 : -1, 1});
    }
};

REGISTER_COMPONENT(antiStuckScript);

}  // namespace game
