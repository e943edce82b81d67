/*
 * Passes the healing of a friendly hitbox on to its own object at each contact report, and uses
 * the hitbox up if it is destructible.
 */
#include "game/player/heal_receiver.h"

#include "game/player/fighter.h"
#include "game/player/hitbox.h"

namespace game {

REGISTER_COMPONENT(healPPROJscript);

void healPPROJscript::describe(Fields& fields) { fields.optional("myparent", myparent); }

// Read once, so a later change of team isn't noticed here.
void healPPROJscript::onFirstFrame() { myteam = (myparent ? myparent : object())->get<playerscript>()->getteam(); }

void healPPROJscript::touch(Ref<Object> other) {
    if (other->layer() != Layer::Hitbox) return;
    const Ref<PPROJscript> hitbox = other->get<PPROJscript>();
    if (hitbox->healing <= 0 || hitbox->getTeam() != myteam) return;
    object()->send(&Healable::heal, hitbox->healing);
    if (hitbox->destructible) other->destroy();
}

}  // namespace game
