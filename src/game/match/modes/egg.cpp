/*
 * Paints an egg in a slot's skin colour and remembers the slot, with a white outline where the
 * slot's own colour is black.
 */
#include "game/match/modes/egg.h"

#include "game/effects/outline.h"
#include "game/match/director.h"

namespace game {

REGISTER_COMPONENT(eggScript);

void eggScript::setcolor(int slot) {
    mycolor = slot;
    get<Sprite>()->color = GMscript::getSkinColor(slot);
    if (GMscript::getColor(slot) == Color::black) get<SpriteOutlineScript>()->setOutlineColor(Color::white);
}

}  // namespace game
