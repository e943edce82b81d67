/*
 * Makes the fighter above it bounce wide when its trigger meets something that is not on the
 * ground layer.
 */
#include "game/creatures/unicorn/horn.h"

#include "game/player/fighter.h"

namespace game {

REGISTER_COMPONENT(unihornScript);

void unihornScript::onCreate() { myPlayer = getInParents<playerscript>(); }

void unihornScript::onTriggerBegin(const Contact& contact) {
    if (contact.object->layer() != Layer::Ground) myPlayer->bounceSprite(Bounce::Wide);
}

}  // namespace game
