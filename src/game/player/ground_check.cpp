/*
 * Turns contacts with the platform layers into grounded calls on the fighter. Landing is reported
 * at once, and so is leaving, except from a burst plant, where a short routine delays the report.
 */
#include "game/player/ground_check.h"

#include "game/player/fighter.h"
#include "game/stages/forest/burst_plant.h"

namespace game {

REGISTER_COMPONENT(scr_grndchk);

void scr_grndchk::describe(Fields& fields) { REQUIRED_FIELDS(fields, myparent, platformLayerMask); }

void scr_grndchk::onFirstFrame() { myparent->IgnoreColl(get<Collider>()); }

void scr_grndchk::onCollisionBegin(const Contact& contact) {
    if (platformLayerMask.contains(contact.object->layer())) setgrounded(true);
}

void scr_grndchk::onCollisionEnd(const Contact& contact) {
    if (!platformLayerMask.contains(contact.object->layer())) return;
    if (contact.object->layer() == Layer::Hurtable && contact.object->has<burstPlantScript>()) {
        start(&scr_grndchk::checkgrnd);
    } else {
        setgrounded(false);
    }
}

void scr_grndchk::setgrounded(bool grounded) {
    myparent->setgrounded(grounded);
    // Contact is back, so the delayed check is called off; it would otherwise report the fighter
    // as airborne while it stands.
    if (grounded) stop(&scr_grndchk::checkgrnd);
}

/// A burst plant pulses under the feet, so it gets a moment to touch them again.
Routine scr_grndchk::checkgrnd() {
    co_await wait(0.1f);
    myparent->setgrounded(false);
}

}  // namespace game
