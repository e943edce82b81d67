/*
 * Handles what a cow drops from launch to impact. Each trigger contact is sorted by layer: a
 * fighter is stained and hit, ground gets a stain that lasts 30 seconds, and an attack may burst
 * it. Those outcomes end the object, while other contacts leave it flying. The size given through
 * setSize carries through to the stain and to the hit on the fighter.
 */
#include "game/match/challenges/poop.h"

#include "game/creatures/dragon/tornado.h"
#include "game/effects/bounce.h"
#include "game/effects/rainbow.h"
#include "game/match/sound_player.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"

namespace game {

REGISTER_COMPONENT(poopScript);

void poopScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, sfxpoophit, mylayermask, splatterSpriteList, preSplatter, prepoopsplatterFX,
                    prepooptornadoFX, prepoopBurst);
}

void poopScript::onCreate() {
    destroyObjectAfter(7);
    // Leaves time to get clear of the place where it was dropped. Fighters and attacks count from
    // the start.
    hitsGroundFrom = gameTime() + 0.3f;
}

void poopScript::onFirstFrame() { get<bounceFXscript>()->bounceSprite(Bounce::EndlessTall, 0.2f); }

void poopScript::setSize(float newScale) {
    myScale = newScale;
    // Multiplies the present scale, so a second call would add to the first.
    setScale(scale() * newScale);
}

void poopScript::onTriggerBegin(const Contact& contact) {
    // Stains on fighters carry this tag and must not set off another hit. The second check keeps
    // one load from landing twice when it touches two things before it is removed.
    if (contact.object->hasTag(Tag::poop) || object()->isBeingRemoved()) return;
    const LayerId layer = contact.object->layer();
    if (layer == Layer::Player) {
        hitFighter(contact);
    } else if (gameTime() >= hitsGroundFrom && mylayermask.contains(layer)) {
        createSplatter(contact)->destroyObjectAfter(30);
    } else if (layer != Layer::Hitbox || !meetAttack(contact.object)) {
        return;
    }
    destroyObject();
}

/// Newer stains are drawn above older ones of the same order.
Ref<Sprite> poopScript::createSplatter(const Contact& contact) const {
    mainSoundPlayerScript::play(randomOf(sfxpoophit));
    const Vec2 place = contact.collider->bounds().closestPoint(contact.own->bounds().center());
    const Ref<Sprite> stain = spawn<Sprite>(preSplatter, place, angle() + 180);
    stain->image = randomOf(splatterSpriteList);
    // Scaled within what it sticks to, so that it swells and shrinks with it.
    stain->object()->setParent(contact.object);
    stain->setScale(myScale / 2);
    spawn(prepoopsplatterFX, place, angle() + 180);
    return stain;
}

void poopScript::hitFighter(const Contact& contact) const {
    const Ref<playerscript> fighter = contact.object->get<playerscript>();
    const Ref<Sprite> stain = createSplatter(contact);
    stain->setAlpha(0.7f);
    stain->setPosition(lerp(stain->position(), fighter->position(), 0.5f));
    // Halves the stain a second time: a load of size 2.4 leaves 1.2 on the ground but 0.6 on a
    // fighter.
    stain->setScale(stain->scale() / 2.f);
    stain->object()->setTag(Tag::poop);
    fighter->splatterCo(stain->object());
    fighter->hitByPoop(myScale, object(), stain->color);
}

bool poopScript::meetAttack(Ref<Object> hitbox) const {
    // Comes before the damage check, so a tornado takes the load in whatever its damage is.
    if (hitbox->has<tornadoParentScript>()) {
        spawn(prepooptornadoFX, hitbox->child(0)->position())->setParent(hitbox->child(0));
        for (const Ref<Sprite>& part : hitbox->getAllInChildren<Sprite>())
            if (!part->object()->has<rainbowSpriteScript>())
                part->object()->add<rainbowSpriteScript>()->setType(rainbowSpriteScript::flickering);
        return true;
    }
    // A hitbox that does no damage lets the load fly on.
    if (hitbox->get<PPROJscript>()->getdmg() <= 0) return false;
    spawn(prepoopBurst, position())->setUp(position() - hitbox->position());
    return true;
}

}  // namespace game
