/*
 * Draws fighters inside a trigger area toward the enemy it belongs to, for as long as the suction
 * is switched on. Entering gives a fighter a slot, and that one index ties together its object,
 * its script, its count of pulled frames and its swallowed flag, so the four lists must change in
 * step. Each frame first clears stale slots, then pulls the fighters that are not swallowed.
 */
#include "game/runner/enemies/suction_zone.h"

#include "game/match/modes/enemy_base.h"
#include "game/player/fighter.h"

namespace game {

REGISTER_COMPONENT(swallowzonescript);

void swallowzonescript::describe(Fields& fields) {
    fields.required("myenemy", myenemy);
    OPTIONAL_FIELDS(fields, sstrengthx, sstrengthy);
}

void swallowzonescript::onFirstFrame() {
    mysprite = get<Sprite>();
    SetActivated(false);
}

void swallowzonescript::SetActivated(bool newa) {
    imactive = newa;
    if (mysprite) mysprite->setEnabled(newa);
}

void swallowzonescript::onTriggerBegin(const Contact& contact) {
    const int slot = myplayerlist.enter(contact);
    if (slot != noSlot) pscriptlist[slot] = contact.object->get<playerscript>();
}

void swallowzonescript::onTriggerEnd(const Contact& contact) {
    const int slot = myplayerlist.leave(contact);
    if (slot == noSlot) return;
    // The swallowed flag is left to the next onFrame, which resets every slot without a script.
    pscriptlist[slot] = nullptr;
    vacuumlist[slot] = 0;
}

void swallowzonescript::swallowedplayer(Ref<Object> theplayer, bool isswallowed) {
    const int slot = myplayerlist.slotOf(theplayer);
    if (slot == noSlot) return;
    vacuumlist[slot] = 0;
    swallowedlist[slot] = isswallowed;
    // A swallowed fighter keeps its slot, but letting go frees it, so pulledFrames then gives -1.
    if (!isswallowed) {
        myplayerlist.free(slot);
        pscriptlist[slot] = nullptr;
    }
}

int swallowzonescript::pulledFrames(Ref<Object> theplayer) const {
    const int slot = myplayerlist.slotOf(theplayer);
    return slot == noSlot ? -1 : vacuumlist[slot];
}

bool swallowzonescript::isSwallowed(Ref<Object> theplayer) const {
    const int slot = myplayerlist.slotOf(theplayer);
    return slot != noSlot && swallowedlist[slot];
}

void swallowzonescript::onFrame() {
    for (int slot = 0; slot < slotCount; ++slot) {
        // A fighter removed inside the zone never leaves it: its slot is free again.
        if (myplayerlist[slot] && pscriptlist[slot]) continue;
        myplayerlist.free(slot);
        pscriptlist[slot] = nullptr;
        vacuumlist[slot] = 0;
        swallowedlist[slot] = false;
    }
    // The sweep above runs even while the suction is off, and the pull below relies on it for a
    // valid script.
    if (!imactive) return;
    const Vec2 centre = myenemy->position();
    for (int slot = 0; slot < slotCount; ++slot) {
        if (!myplayerlist[slot] || swallowedlist[slot]) continue;
        // Switching off halts this count without resetting it: two bouts of 30 frames during one
        // stay give 60.
        ++vacuumlist[slot];
        const Vec2 at = myplayerlist[slot]->position();
        const Ref<playerscript>& fighter = pscriptlist[slot];
        // With the centre at 10, a fighter at 4 and strength 1, the pull is 1; at equal x it is
        // -1.
        const float pullX = centre.x > at.x ? sstrengthx : -sstrengthx;
        // A pending speed against a fighter's direction turns it round, and a hero turned round rushes back through
        // the level for good; a pull from behind only holds it back.
        if (pullX * static_cast<float>(fighter->Getdirection()) >= 0) {
            fighter->Setnewsx(pullX);
        } else if (const Ref<Body> body = fighter->object()->getInParents<Body>()) {
            body->addImpulse({pullX / playerscript::horizontalSpeedsPerImpulse, 0});
        }
        fighter->Setnewsy(centre.y > at.y ? sstrengthy : -sstrengthy);
    }
}

}  // namespace game
