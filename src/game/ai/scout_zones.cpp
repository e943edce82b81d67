/*
 * Sorts what touches a computer player's triggers into lists for it to read. The first component
 * classifies an object as it enters and files it under one of three kinds; leaving or dying turns
 * its entry into a hole that a later arrival fills. The second gathers platform colliders as
 * contacts are reported, and a coroutine publishes them at fixed intervals, so readers see a
 * finished window and not a half-filled one.
 */
#include "game/ai/scout_zones.h"

#include "game/bosses/weak_spot.h"
#include "game/player/fighter.h"
#include "game/player/hit_receiver.h"
#include "game/player/hitbox.h"

namespace game {

namespace {

/// By `Sighting`. What comes when a list is full goes unnoticed.
constexpr Array<int, 3> mostSightings{50, 30, 30};
constexpr int mostPlatforms = 50;
constexpr float platformWindowSeconds = 0.05f;

}  // namespace

REGISTER_COMPONENT(AIscoutzone);
REGISTER_COMPONENT(AIplatformScoutZone);

std::optional<AIscoutzone::Sighting> AIscoutzone::classify(Ref<Object> other) const {
    const LayerId layer = other->layer();
    if (layer == Layer::Player) {
        const Ref<playerscript> fighter = other->get<playerscript>();
        // Life and team are judged only on entry: a fighter that dies inside keeps its entry until
        // enemyDeath or onTriggerEnd empties it.
        if (fighter && fighter->getteam() != myteam && !fighter->isDead()) return Sighting::Enemy;
    } else if (layer == Layer::Enemy) {
        if (other->has<enemyDamageSpotScript>()) return Sighting::Enemy;
    } else if (layer == Layer::Hitbox) {
        if (other->get<PPROJscript>()->getTeam() != myteam) return Sighting::Danger;
    } else if (layer == Layer::Collectible || (layer == Layer::Hurtable && other->has<dmgPPROJscript>())) {
        return Sighting::Objective;
    }
    return {};
}

void AIscoutzone::onTriggerBegin(const Contact& contact) {
    if (const std::optional<Sighting> kind = classify(contact.object)) tryAddToList(*kind, contact.object);
}

/// It may have changed sides or layers in between, so every list is searched.
void AIscoutzone::onTriggerEnd(const Contact& contact) {
    for (const Sighting kind : {Sighting::Danger, Sighting::Enemy, Sighting::Objective})
        tryRemoveFromList(kind, contact.object);
}

void AIscoutzone::tryAddToList(Sighting kind, Ref<Object> theObj) {
    List<Ref<Object>>& list = sightings[code(kind)];
    if (std::ranges::find(list, theObj) != list.end()) return;
    // Holes are filled before the list grows, so its length stays within the limit. With 50
    // dangers listed a 51st is dropped; once one leaves, the next arrival takes its place.
    if (const auto freePlace = std::ranges::find(list, Ref<Object>()); freePlace != list.end()) {
        *freePlace = theObj;
    } else if (list.count() < mostSightings[code(kind)]) {
        list.push_back(theObj);
    }
}

void AIscoutzone::tryRemoveFromList(Sighting kind, Ref<Object> theObj) {
    // Overwriting keeps the list's length and does nothing if the object is absent, which lets
    // onTriggerEnd try every list.
    std::ranges::replace(sightings[code(kind)], theObj, Ref<Object>());
}

List<Ref<Object>> AIscoutzone::getListOfObjects(Sighting kind) const {
    List<Ref<Object>> present = sightings[code(kind)];
    std::erase(present, Ref<Object>());
    return present;
}

void AIscoutzone::enemyDeath(Ref<Collider> deadEnemy, Ref<Collider> junctionedPProj) {
    tryRemoveFromList(Sighting::Enemy, deadEnemy->object());
    ignoreContacts(get<Collider>(), deadEnemy);
    if (!junctionedPProj) return;
    dangerDeath(junctionedPProj->object());
    ignoreContacts(get<Collider>(), junctionedPProj);
}

void AIplatformScoutZone::describe(Fields& fields) { REQUIRED_FIELDS(fields, platformLayerMask, wallMaterial); }

void AIplatformScoutZone::onFirstFrame() {
    ignoreContacts(get<Collider>(), parent()->getInParents<Collider>());
    start(&AIplatformScoutZone::listManagerCo);
}

void AIplatformScoutZone::onTriggerStay(const Contact& contact) {
    const Ref<Collider> other = contact.collider;
    if (!platformLayerMask.contains(contact.object->layer())) return;
    if (other->isTrigger() || other->material == wallMaterial || addAfterThisFrame.count() >= mostPlatforms) return;
    if (std::ranges::find(addAfterThisFrame, other) == addAfterThisFrame.end()) addAfterThisFrame.push_back(other);
}

Routine AIplatformScoutZone::listManagerCo() {
    while (true) {
        // The swap hands back the old list, which must be emptied before contacts refill it. A
        // platform touched once, just after a swap, is listed about 0.05 s later and gone about
        // 0.1 s after the touch.
        platformList.swap(addAfterThisFrame);
        addAfterThisFrame.clear();
        co_await wait(platformWindowSeconds);
    }
}

// The cast ends at the bottom of the zone's own collider; with no ground above that, the hit is
// empty.
CastHit AIplatformScoutZone::getBelowPos() const {
    return lineCast(position(), {position().x, get<Collider>()->bounds().min.y}, platformLayerMask);
}

}  // namespace game
