/*
 * Runs a thrown bomb from launch to blast, and the scan zone of a mine. An ordinary bomb explodes
 * by timer or by touch. A mine has no timer: on landing it anchors and expands its zone, which
 * calls back explode when an enemy fighter enters. Either way, explode spawns the blast and passes
 * on the thrower's slot, team and colour.
 */
#include "game/player/items/bomb.h"

#include "game/effects/outline.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"

namespace game {

REGISTER_COMPONENT(bombItemScript);
REGISTER_COMPONENT(scanzoneScript);

void bombItemScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, mytype, myexplosion);
    fields.optional("myscanzone", myscanzone);
}

void bombItemScript::setPlayer(int slot, int team, Color color) {
    myplayer = slot;
    myteam = team;
    mycolor = color;
    if (const Ref<SpriteOutlineScript> outline = getInChildren<SpriteOutlineScript>()) outline->setOutlineColor(color);
}

void bombItemScript::onFirstFrame() {
    // setPlayer has to come before this, or the zone is given noTeam.
    if (mytype == BombKind::Mine) return myscanzone->setteam(myteam);
    start(&bombItemScript::explodedelay);
}

Routine bombItemScript::explodedelay() {
    co_await wait(3);
    explode();
}

void bombItemScript::onTriggerBegin(const Contact& contact) {
    // Once anchored, a mine goes off only through its zone.
    if (activatedProx) return;
    const bool lands = LayerMask{Layer::Ground, Layer::Hazard, Layer::Hurtable}.contains(contact.object->layer());
    if (lands && mytype == BombKind::Mine) return anchor();
    if (lands || isEnemy(*contact.object)) explode();
}

bool bombItemScript::isEnemy(const Object& other) const {
    if (other.layer() == Layer::Player) {
        const Ref<playerscript> fighter = other.get<playerscript>();
        // Both slot and team must differ, so neither the thrower nor a teammate sets it off.
        return fighter && fighter->Getpnumber() != myplayer && fighter->getteam() != myteam;
    }
    const Ref<PPROJscript> hitbox = other.get<PPROJscript>();
    return other.layer() == Layer::Hitbox && hitbox && hitbox->getTeam() != myteam;
}

void bombItemScript::anchor() {
    activatedProx = true;
    // The zone takes over the sensing from here, and the frozen body stays where it landed.
    get<CircleCollider>()->setEnabled(false);
    const Ref<Body> body = get<Body>();
    body->halt();
    body->freezeX = body->freezeY = body->freezeRotation = true;
    myscanzone->expand();
}

void bombItemScript::explode() {
    // Timer, touch and zone can all lead here; this keeps it to one blast.
    if (object()->isBeingRemoved()) return;
    // A mine bursts as a fire bomb, so the blast looks up its sound and effects under Fire.
    const BombKind kind = mytype == BombKind::Mine ? BombKind::Fire : mytype;
    const Ref<itemExplosionScript> blast = spawn<itemExplosionScript>(myexplosion, position());
    blast->startUp(kind, myplayer, myteam, mycolor);
    if (kind == BombKind::Fire) blast->get<PPROJscript>()->setkb(true);
    destroyObject();
}

void scanzoneScript::describe(Fields& fields) { fields.required("mybomb", mybomb); }

void scanzoneScript::expand() {
    object()->setActive(true);
    start(&scanzoneScript::expandco);
}

Routine scanzoneScript::expandco() {
    for (float size = 0.1f; size < 1; size += 0.1f) {
        setScale(size);
        co_await wait(tick);
    }
    const Ref<Sprite> sprite = get<Sprite>();
    // The sprite's own colour is read once, before the first white flash, and restored in each
    // one-second round.
    for (const Color own = sprite->color;;) {
        sprite->color = own;
        co_await wait(0.9f);
        sprite->color = Color::white;
        co_await wait(0.1f);
    }
}

void scanzoneScript::onTriggerBegin(const Contact& contact) {
    const Ref<playerscript> fighter = contact.object->get<playerscript>();
    if (!fighter || fighter->getteam() == myteam) return;
    logDebug("colliding with {}", contact.object->name());
    mybomb->explode();
}

}  // namespace game
