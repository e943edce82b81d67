/*
 * Destroys its object when a trigger or a collision begins with something that `isLanding` accepts
 * by tag and layer.
 */
#include "game/effects/destroy_on_ground.h"

#include "game/player/blockers.h"

namespace game {

REGISTER_COMPONENT(DestroyOnGroundScript);

void DestroyOnGroundScript::describe(Fields& fields) { OPTIONAL_FIELDS(fields, groundOnly, ignoreEnemy); }

bool DestroyOnGroundScript::isLanding(const Object& other) const {
    // The tag is tested before the layer, so with `ignoreEnemy` even ground tagged as enemy does
    // not count.
    if (ignoreEnemy && other.hasTag(Tag::enemy)) return false;
    const LayerMask ground = groundOnly ? Layer::Ground : LayerMask{Layer::Ground, Layer::Landing, Layer::Hurtable};
    return ground.contains(other.layer());
}

void DestroyOnGroundScript::onTriggerBegin(const Contact& contact) {
    // Triggers that carry a `rayblockscript` are passed over; collisions make no such exception.
    if (isLanding(*contact.object) && !contact.object->has<rayblockscript>()) destroyObject();
}

void DestroyOnGroundScript::onCollisionBegin(const Contact& contact) {
    if (isLanding(*contact.object)) destroyObject();
}

}  // namespace game
