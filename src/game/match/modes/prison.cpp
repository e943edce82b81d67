/*
 * Locks fighters into breakable prisons and frees them again. Prisons spawns a captive, wraps it
 * through enclose and starts the routines that push or steer the prison; babyPrisonScript then
 * carries the captive along and takes the hits. When its health runs out, it lets go of the
 * captive and tells it which way it was freed. Babies are placed next to existing players, so each
 * slot in use needs its fighter before placeBabies runs.
 */
#include "game/match/modes/prison.h"

#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/player/hit_receiver.h"
#include "game/shared/match_settings.h"

namespace game {

REGISTER_COMPONENT(babyPrisonScript, .frame = 100);
REGISTER_COMPONENT(Prisons);

void babyPrisonScript::describe(Fields& fields) { REQUIRED_FIELDS(fields, sfxbreak, breakpiece, sfxobj); }

void babyPrisonScript::setContent(Ref<playerscript> captive, int team) {
    mycontent = captive;
    contentIDnumber = team;
    captive->object()->setParent(object());
}

void babyPrisonScript::onFrame() {
    if (!mycontent) return;
    // The captive is already a child of the prison, but copying position and angle each frame also
    // overrides any movement of its own.
    mycontent->setPosition(position());
    mycontent->setAngle(angle());
}

void babyPrisonScript::hurt(const Hit& hit) {
    // Hits without damage do nothing, and a prison at zero health ignores further hits, so it
    // breaks only once. From 5 health, hits of 2 leave 3, 1 and -1, and the third one breaks it.
    if (hit.damage <= 0 || myHP <= 0) return;
    myHP -= hit.damage;
    get<SoundSource>()->playOnce(sfxbreak);
    spawnPiece(get<dmgPPROJscript>()->getlasthitpos());
    if (myHP > 0) return;
    for (int piece = 0; piece < 3; ++piece) spawnPiece(position());
    // This is an object of its own because the prison is destroyed right after; it outlives it by
    // two seconds.
    spawn(sfxobj, position())->destroyAfter(2);
    breakprison();
}

void babyPrisonScript::spawnPiece(Vec2 position) const {
    spawn<Sprite>(breakpiece, position)->color = getInChildren<Sprite>()->color;
}

void babyPrisonScript::breakprison() {
    destroyObject();
    // Emptying mycontent ends the position copying in onFrame. The captive must also be detached
    // here, since it is still a child of the object being destroyed. A captive that is already
    // gone leaves only the prison to remove.
    const Ref<playerscript> captive = std::exchange(mycontent, nullptr);
    if (!captive) return;
    captive->object()->setParent({});
    if (captive->getIsBaby()) {
        captive->babyBreakFree();
    } else {
        captive->breakFreeFromPrison();
    }
}

int Prisons::getnumOfBabies() {
    constexpr int crowd = 5;
    if (settings().gamemode != GameMode::Babysitting) return 0;
    // Five players get two babies each, ten in all; six players get one each, six in all.
    return GMscript::usedSlots().count() > crowd ? 1 : 2;
}

void Prisons::onCreate() { director = get<GMscript>(); }

/// Each player's babies start across the stage from it, fanned out around the line to the far corner.
void Prisons::placeBabies() {
    constexpr float fan = 20;
    const Bounds stage = director->stageBounds();
    for (const int slot : GMscript::usedSlots()) {
        const Vec2 from = director->getPlayer(slot)->position();
        const Vec2 corner{from.x < stage.center().x ? stage.max.x : stage.min.x,
                          from.y < stage.center().y ? stage.max.y : stage.min.y};
        float heading = angleOf(corner - from);
        for (int baby = 0; baby < getnumOfBabies(); ++baby) {
            spawnBaby(slot, from + directionAt(heading) * length(stage.extents()));
            // The fan is mirrored by side. A player at the lower left with a heading of 45 places
            // the second baby at 65, and one at the lower right with 135 places it at 115.
            heading += corner.x > from.x ? fan : -fan;
        }
    }
}

void Prisons::spawnBaby(int slot, Vec2 position) {
    constexpr int babyLevel = 5;
    // A baby's number stays clear of the slots: its parent's slot in the tens, its place in the ones.
    constexpr int firstBabyNumber = 100;
    constexpr int babyNumbersPerSlot = 10;
    // Babies are sturdier on easier difficulties: 6 points of health at "Very easy", 1 at "Brutal".
    constexpr int healthAboveDifficulty = 6;
    const Ref<playerscript> baby = director->spawnCreature(slot, position);
    // The count is read before the baby joins the list, so the second baby of slot 3 gets 100 + 30
    // + 1 = 131. More than ten babies in a slot would run into the next slot's numbers.
    const int number = firstBabyNumber + babyNumbersPerSlot * slot + listOfBabiesList[slot].count();
    listOfBabiesList[slot].push_back(baby->object());
    baby->setIsBaby(true);
    baby->startup(number, director->teams[slot], GMscript::getColor(slot), director->thegamemode);
    baby->settypeofctrl(ControlType::Baby, babyLevel);
    baby->setBabyParent(slot, director->getPlayer(slot));
    baby->setMaxHP(static_cast<float>(healthAboveDifficulty - settings().difflvl));
    director->genericSpawnSetup(slot, baby);
    enclose(slot, baby);
    director->start(&GMscript::bugPrevCheckOutOfBounds, baby->object());
    director->addColorTrail(slot, baby, 0);
}

// Used for babies and exhausted players alike. The prison appears at the captive's position, so
// the captive must already stand where it is wanted.
Ref<babyPrisonScript> Prisons::enclose(int slot, Ref<playerscript> captive) {
    const Ref<babyPrisonScript> prison = spawn<babyPrisonScript>(babyPrison, captive->position());
    prison->getInChildren<Sprite>()->color = GMscript::getSkinColor(slot).withAlpha(0.7f);
    prison->setContent(captive, director->teams[slot]);
    start(&Prisons::checkPrisonPlayerCollision, prison->get<Collider>());
    director->start(&GMscript::bugPrevCheckOutOfBounds, prison->object());
    return prison;
}

Routine Prisons::checkPrisonPlayerCollision(Ref<Collider> prison) {
    constexpr float pushLength = 5;
    int pushesLeft = 10;
    co_await nextFrame();
    co_await nextFrame();
    if (!prison) co_return;
    // The direction is fixed once, and the ten pushes are shared by all slots, so a prison moves
    // at most 50 units. The prison is tested again after each frame because it can be broken in
    // between.
    const Vec2 push = normalized(director->getmiddle() - prison->position()) * pushLength;
    for (int slot = 0; slot < slotCount; ++slot) {
        const Ref<playerscript> fighter = director->getFighter(slot);
        for (; prison && fighter && pushesLeft > 0 && prison->isTouching(fighter->coll1); --pushesLeft) {
            prison->object()->translate(push);
            co_await nextFrame();
        }
    }
}

Routine Prisons::respawnInPrison(int slot) {
    // Each visit waits 3 s longer. The prisons drop side by side from above the stage.
    constexpr float firstWait = 1;
    constexpr float waitPerVisit = 3;
    constexpr float rowStart = -3.5f;
    constexpr float dropHeight = 5;
    // Counting before the wait makes isExhausted true at once. The first visit waits 1 + 3 = 4
    // seconds, the second 7.
    const int visits = ++exhaustedPlayersCount[slot];
    co_await wait(firstWait + waitPerVisit * static_cast<float>(visits));
    director->spawnPlayer(slot, {director->getmiddle().x + rowStart + static_cast<float>(slot),
                                 director->stageBounds().max.y + dropHeight});
}

void Prisons::imprison(int slot, Ref<playerscript> fighter) {
    fighter->setInPrison();
    const Ref<babyPrisonScript> prison = enclose(slot, fighter);
    // The collider stays off until prisonMovement has brought the prison to its place, so nothing
    // blocks it on the way down.
    prison->setColliderActive(false);
    start(&Prisons::prisonMovement, prison);
    start(&Prisons::prisonControl, slot, prison->get<Body>());
}

Routine Prisons::prisonMovement(Ref<babyPrisonScript> prison) {
    const Vec2 destination{prison->position().x, director->stageBounds().max.y - 2};
    // Each step covers a growing share of the distance that is left. From 7 units above its place,
    // the first step moves 0.7 and the second 12% of the remaining 6.3. The glide takes about 45
    // ticks.
    for (float glide = 0.1f; glide < 1 && prison; glide += 0.02f) {
        prison->setPosition(lerp(prison->position(), destination, glide));
        co_await wait(tick);
    }
    if (prison) prison->setColliderActive(true);
}

/// The prisoner can nudge the prison once a second.
Routine Prisons::prisonControl(int slot, Ref<Body> prison) {
    constexpr float nudge = 20;
    // Any tilt beyond 0.1 counts as a full one, so 0.3 nudges as hard as 1.
    const auto lean = [](float axis) { return std::abs(axis) > 0.1f ? sign(axis) : 0; };
    prison->linearDrag = 1;
    while (prison) {
        const Vec2 stick{lean(inputPlayer(slot).horizontal()), -lean(inputPlayer(slot).vertical())};
        prison->addImpulse(stick * nudge);
        // An idle stick is read again after one tick, so a nudge answers quickly; only a nudge
        // costs the extra second.
        const float rest = stick == Vec2{0, 0} ? tick : 1 + tick;
        co_await wait(rest);
    }
}

}  // namespace game
