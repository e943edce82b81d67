/*
 * Runs a nest that sleeps with its gates switched off until a scout's trigger calls activatenest.
 * From then on a frame countdown hatches enemies into a fixed list of places, and enough damage
 * destroys nest and gates together.
 */
#include "game/bosses/plant/nest.h"

#include "game/bosses/plant/plant_arena.h"

namespace game {

REGISTER_COMPONENT(scr_enemynest);
REGISTER_COMPONENT(scr_nestscout);
REGISTER_COMPONENT(scr_nestgate);

void scr_enemynest::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, enemytype, maxenemies, leftgate, rightgate);
    OPTIONAL_FIELDS(fields, maxspawncd, myHP, hatchsound, gatesound, hurtsound, prebreakfx);
    fields.check(maxenemies > 0, "a nest has room for at least one enemy");
}

void scr_enemynest::onFirstFrame() {
    leftgate->setActive(false);
    rightgate->setActive(false);
    myposition = position();
    // The length of this list is the limit on living enemies; a place counts as free again when
    // its enemy is gone.
    myenemylist.assign(static_cast<std::size_t>(maxenemies), {});
    asource = get<SoundSource>();
}

void scr_enemynest::activatenest() {
    activated = true;
    leftgate->setActive(true);
    rightgate->setActive(true);
    if (asource && gatesound) asource->playOnce(gatesound);
}

void scr_enemynest::onFrame() {
    if (!activated || !arenaClockRuns()) return;
    // The countdown starts at 0, so the first enemy hatches in the first frame that counts, and
    // later ones every maxspawncd frames. A full nest restarts it too, so a freed place may wait a
    // whole period.
    const int was = spawncd--;
    if (was > 1) return;
    hatch();
    spawncd = maxspawncd;
}

/// Into the first free place; with none free, nothing this time.
void scr_enemynest::hatch() {
    for (Ref<Object>& slot : myenemylist) {
        if (slot) continue;
        slot = spawn(enemytype, myposition, 0);
        if (asource && hatchsound) asource->playOnce(hatchsound);
        return;
    }
}

void scr_enemynest::hurt(int dmg) {
    // Further hits while the nest is being removed must not set off the burst again.
    if (object()->isBeingRemoved()) return;
    myHP -= dmg;
    if (myHP > 0) {
        if (asource && hurtsound) asource->playOnce(hurtsound);
        return;
    }
    constexpr float burstSeconds = 3;
    if (prebreakfx) spawn(prebreakfx, position())->destroyAfter(burstSeconds);
    if (leftgate) leftgate->destroy();
    if (rightgate) rightgate->destroy();
    destroyObject();
}

void scr_nestscout::onTriggerBegin(const Contact& contact) {
    if (contact.object->layer() != Layer::Player || object()->isBeingRemoved()) return;
    if (mynest) mynest->activatenest();
    destroyObject();
}

}  // namespace game
