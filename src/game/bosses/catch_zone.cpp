/*
 * Forwards a catch to the boss's object as a message, with `myRefNum` to say which zone made it.
 */
#include "game/bosses/catch_zone.h"

namespace game {

REGISTER_COMPONENT(enemy_catch_handler);

void enemy_catch_handler::describe(Fields& fields) {
    fields.required("myParent", myParent);
    fields.optional("myRefNum", myRefNum);
}

void enemy_catch_handler::catchPlayer(Ref<Object> thePlayer) {
    myParent->send(&Grabber::catchPlayer, myRefNum, thePlayer);
}

}  // namespace game
