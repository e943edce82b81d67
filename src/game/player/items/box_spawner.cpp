/*
 * Fills the stage's box points over time. Once the match is on, one endless routine for small
 * boxes and one for big ones each wait, list their free points and put a box at a random one. Each
 * point has a Slot, which holds its box and a cooldown, and the two sizes share nothing but the
 * delay and the settings.
 */
#include "game/player/items/box_spawner.h"

#include "game/match/director.h"
#include "game/player/items/shooting_star.h"
#include "game/shared/match_settings.h"
#include "game/stages/forest/bust_plant.h"

namespace game {

namespace {

/// At most this many boxes are out at once, on a large stage and on a small one.
constexpr int largeStageBoxes = 11;
constexpr int smallStageBoxes = 6;
// createbox looks up plantHealth by big-box slot, so that table needs at least this many entries.
constexpr int largeStageBigBoxes = 3;
constexpr int smallStageBigBoxes = 1;

}  // namespace

// After the director, which switches it off for a sudden-death round.
REGISTER_COMPONENT(PUspawnManagerScript, .firstFrame = 10);

void PUspawnManagerScript::describe(Fields& fields) {
    fields.required("translist", translist);
    fields.optional("translist2", translist2);
    fields.required("prebox", prebox);
    OPTIONAL_FIELDS(fields, prebust, sdelay, isStar, smallLevel, specialSpawnType);
    fields.required("theGM", theGM);
}

void PUspawnManagerScript::onFirstFrame() {
    // The cooldowns in cdbox are multiples of sdelay, so they double too.
    if (isStar) sdelay *= 2;
    const int maxBoxes = smallLevel ? smallStageBoxes : largeStageBoxes;
    const int maxbigBoxes = smallLevel ? smallStageBigBoxes : largeStageBigBoxes;
    // Never more slots than points, so a slot number is also a valid index into the point list: 8
    // points on a large stage give 8 slots, not 11.
    boxlist.resize(std::min(maxBoxes, translist.count()));
    bustlist.resize(std::min(maxbigBoxes, translist2.count()));
    start(&PUspawnManagerScript::waitformatchstart);
}

Routine PUspawnManagerScript::waitformatchstart() {
    while (!theGM->getmatchon()) co_await wait(1);
    start(&PUspawnManagerScript::managespawn, BoxSize::Small);
    if (specialSpawnType != withoutBigBoxes) start(&PUspawnManagerScript::managespawn, BoxSize::Big);
}

Routine PUspawnManagerScript::managespawn(BoxSize size) {
    while (true) {
        co_await wait(sdelay);
        const List<Slot>& slots = slotsOf(size);
        // A point is free when its box is gone and its cooldown is over; either alone is not
        // enough.
        List<int> free;
        for (int slot = 0; slot < slots.count(); ++slot)
            if (!slots[slot].box && !slots[slot].isCooling) free.push_back(slot);
        if (free.empty()) {
            // With no free point the loop waits twice: at a delay of 7 it looks again after 14
            // seconds.
            co_await wait(sdelay);
        } else {
            createbox(size, randomOf(free));
        }
    }
}

void PUspawnManagerScript::createbox(BoxSize size, int slot) {
    // By big-box point; 0 leaves a plant its own.
    static constexpr Array<float, 3> plantHealth{0, 10, 7};
    const bool isSmall = size == BoxSize::Small;
    const Ref<Object> box = spawn(isSmall ? prebox : prebust, (isSmall ? translist : translist2)[slot]->position());
    slotsOf(size)[slot].box = box;
    // The cooldown counts from the spawn, not from the box's end, so a box that outlasts it frees
    // its point as soon as it goes.
    start(&PUspawnManagerScript::cdbox, size, slot);
    if (isStar) {
        launchStar(box);
    } else if (!isSmall && plantHealth[slot] > 0) {
        // Slot 1 gets 10 and slot 2 gets 7, while slot 0 never comes here.
        box->get<bustplantParentScript>()->setHP(plantHealth[slot]);
    }
}

void PUspawnManagerScript::launchStar(Ref<Object> box) const {
    constexpr float smallStageCeiling = 14;
    get<SoundSource>()->play();
    const Ref<shootingStarScript> star = box->get<shootingStarScript>();
    if (!settings().camFocus) star->setcam(theGM->getcamscript());
    if (smallLevel) star->changeCeilingLimit(smallStageCeiling);
}

Routine PUspawnManagerScript::cdbox(BoxSize size, int slot) {
    // At a delay of 7, a small box's point rests for 21 seconds and a big one's for 14.
    const float periods = size == BoxSize::Small ? 3 : 2;
    slotsOf(size)[slot].isCooling = true;
    co_await wait(periods * sdelay);
    slotsOf(size)[slot].isCooling = false;
}

}  // namespace game
