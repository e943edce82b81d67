/*
 * Decides whether a hitbox that touches this object counts, and what it does. Contacts go through
 * touch, which sorts them by layer, to resolve, which asks accepts, builds a Hit and plays the
 * sound. A fighter gets the hit through hitFighter, with effects such as freeze, fire and hook;
 * any other object is sent Hurtable::hurt. Last, the hitbox is destroyed or ignored for a while,
 * so that it doesn't strike again at the next report.
 */
#include "game/player/hit_receiver.h"

#include "game/creatures/creature_controller.h"
#include "game/creatures/manticore/tail_segment.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"
#include "game/shared/runner_director.h"

namespace game {

namespace {

constexpr int firstContactOnly = 1;
/// Fast enough that a hooked fighter keeps up with anything.
constexpr float hookSpeed = 40;
constexpr int usualHookWiggles = 15;

}  // namespace

REGISTER_COMPONENT(dmgPPROJscript);

void dmgPPROJscript::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, cangetKBd, canstun, canbounce, isplayer, belongsToPlayer, isObstacle, playerDamageOnly,
                    rememberLastAttacker, ignoreSameTag, hitDelay, myparent);
}

void dmgPPROJscript::onCreate() {
    mycollider = get<Collider>();
    if (!myparent) myparent = object();
    // Stays empty on objects that are not fighters, so code that uses it must first know that this
    // is one.
    if (isplayer) mypscript = myparent->get<playerscript>();
}

void dmgPPROJscript::onFirstFrame() {
    if (isplayer) myteam = mypscript->getteam();
}

// The only contact report that counts as first. A hitbox that acts on first contact only is
// therefore refused when it comes through a solid collision.
void dmgPPROJscript::onTriggerBegin(const Contact& contact) { touch(contact, true); }
void dmgPPROJscript::onTriggerStay(const Contact& contact) { touch(contact, false); }
void dmgPPROJscript::onCollisionBegin(const Contact& contact) { touch(contact, false); }
void dmgPPROJscript::onCollisionStay(const Contact& contact) { touch(contact, false); }
void dmgPPROJscript::onCollisionEnd(const Contact& contact) { leaveHazard(contact); }

void dmgPPROJscript::onTriggerEnd(const Contact& contact) {
    if (isplayer && contact.object->layer() == Layer::Hitbox) {
        if (contact.object->get<PPROJscript>()->isTimeSlow) mypscript->setTimeSlow(false);
    } else {
        leaveHazard(contact);
    }
}

void dmgPPROJscript::touch(const Contact& contact, bool firstContact) {
    if (!mycollider || !mycollider->isEnabled()) return;
    if (ignoreSameTag && contact.object->hasTag(object()->tag())) return;

    const LayerId layer = contact.object->layer();
    if (layer == Layer::Hitbox) {
        resolve(contact.collider, firstContact);
    } else if (layer == Layer::Hazard && !ignoreHazards) {
        // A boss wades through hazards as through water: it slows as it wades in, not again at every step that it
        // stays, which would halve its speed fifty times a second and hold it for good in a pit with spikes.
        if (isboss) {
            if (!mypscript->getIsWaterslow()) mypscript->waterdive(true);
        } else {
            resolve(contact.collider, firstContact);
        }
    }
}

void dmgPPROJscript::leaveHazard(const Contact& contact) {
    if (isboss && contact.object->layer() == Layer::Hazard) mypscript->waterdive(false);
}

void dmgPPROJscript::doCollision(Ref<Object> hitbox, bool firstContact) {
    resolve(hitbox->get<Collider>(), firstContact);
}

void dmgPPROJscript::setlasthitpos(Ref<Object> colliderObj) {
    lasthitpos = colliderObj->get<Collider>()->bounds().closestPoint(position());
}

// The rules that can refuse a hit. Teams are compared only for fighters and what belongs to them,
// so other objects can be hit by either side.
bool dmgPPROJscript::accepts(const PPROJscript& hitbox, bool firstContact) const {
    if (amDead) return false;
    if ((isplayer || belongsToPlayer) && hitbox.getTeam() == myteam) return false;
    if (isObstacle && !hitbox.destroyobstacle) return false;
    if (playerDamageOnly && hitbox.getPlayer() == noSlot) return false;
    return firstContact || hitbox.collisionsAspect != firstContactOnly;
}

void dmgPPROJscript::resolve(Ref<Collider> hitter, bool firstContact) {
    // Set before the check, so even a refused hit moves it. hookTo later puts its anchor at this
    // point.
    lasthitpos = hitter->bounds().closestPoint(position());
    const Ref<PPROJscript> hitbox = hitter->get<PPROJscript>();
    if (!accepts(*hitbox, firstContact)) return;

    if (const Ref<tailMidScript> stinger = hitter->get<tailMidScript>()) stinger->stopStingerExternal();
    if (rememberLastAttacker) lastAttacker = hitbox->getPlayer();
    // The way the blow pushes: a hitter at x = 2 and a target at x = 5 give 1, to the right. The
    // hitter's side is the opposite, -1.
    lasthitdir = hitter->position().x < position().x ? 1 : -1;

    Hit hit;
    hit.damage = hitbox->damage;
    // Knock-back wins over stun: a hit that pushes doesn't also carry the stun flag.
    if (cangetKBd && hitbox->knockback) {
        hit.pushDirection = lasthitdir;
    } else {
        hit.stun = canstun && hitbox->stun;
    }
    if (canbounce) hit.hitterSide = -lasthitdir;

    // Taken before the hit is dealt, so that the choice of delay at the end rests on the state
    // that the hit met.
    const bool shrugsOff = isplayer && mypscript->GetInvincible();
    if (!shrugsOff) {
        hitbox->playHitSound();
        // Lasting, as nothing here lifts it: this pair won't touch again.
        if (hitbox->onlyHitonce) ignoreContacts(mycollider, hitter);
    } else if (runner()) {
        runner()->playInvincibleSound();
    }
    if (hitbox->isDeath && runner()) runner()->activateGruesomeDeath(object());

    if (isplayer) {
        hitFighter(hitbox, hit);
    } else if (myparent) {
        myparent->send(&Hurtable::hurt, hit);
    }

    if (hitbox->destructible || (isplayer && hitbox->destroyonplayer)) {
        hitbox->destroyObject();
    } else if (hitDelay > 0 && (shrugsOff || !hitbox->onlyHitonce)) {
        // A once-only hitbox that has landed is kept out of this, because ignoreCollCo would lift
        // its lasting ignore when the delay ends. One that was shrugged off does get the delay,
        // and can try again after it.
        start(&dmgPPROJscript::ignoreCollCo, hitter);
    }
}

// A reflecting fighter takes none of the freeze, fire, hook or slow effects. It is given the
// attacker as a target instead, or the hitbox itself when no attacker is found. The hurt call and
// the time slow follow in both cases.
void dmgPPROJscript::hitFighter(Ref<PPROJscript> hitbox, const Hit& hit) {
    if (ninereflect) {
        const Ref<GMscript> director = mypscript->getGM();
        const int slot = hitbox->getPlayer();
        const Ref<Object> attacker = director && slot >= 0 ? director->getPlayer(slot) : nullptr;
        mypscript->controller->setftargTransform(attacker ? attacker : hitbox->object());
    } else {
        applyEffects(hitbox);
    }
    mypscript->hurt(hit.damage, hit.pushDirection, hit.stun, hitbox->getPlayer());
    if (hitbox->isTimeSlow) mypscript->setTimeSlow(true);
}

// Freeze, fire, hook and the random choice exclude one another, and the first that matches wins. A
// slow can come on top of any of them. For a freeze, dragValue serves as the number of wiggles.
void dmgPPROJscript::applyEffects(Ref<PPROJscript> hitbox) {
    bool burns = false;
    if (hitbox->isFreezeStun) {
        mypscript->FreezeStun(hitbox->freezeColor, hitbox->dragValue);
    } else if (hitbox->isFire) {
        burns = true;
    } else if (hitbox->isDrag && !mypscript->getDragger()) {
        hookTo(hitbox);
    } else if (hitbox->rdmFireIce) {
        burns = randomInt(0, 2) == 0;
        if (burns) {
            // One extra point of damage, credited to no slot. The hitbox's own damage still
            // follows in hitFighter.
            mypscript->hurt(1, 0, false, noSlot);
        } else {
            mypscript->FreezeStun(hitbox->freezeColor, hitbox->dragValue);
        }
    }
    if (hitbox->slowIntensity > 0) mypscript->setSlow(hitbox->slowIntensity, hitbox->slowDuration);
    if (burns) mypscript->fireFX();
}

void dmgPPROJscript::hookTo(Ref<PPROJscript> hitbox) {
    const Ref<Object> anchor = createObject("dragger", lasthitpos);
    // As a child of the hitbox the anchor moves with it, and pulls the hooked fighter along.
    anchor->setParent(hitbox->object());
    const int wiggles = hitbox->getdragValue(mypscript->object());
    mypscript->SetStun(true, true, anchor, hookSpeed, 0, wiggles != 0 ? wiggles : usualHookWiggles);
    // SetStun may have refused, for instance because the fighter is invincible. The anchor would
    // then be left hanging on the hitbox with no use.
    if (mypscript->getDragger() != anchor) {
        anchor->destroy();
        return;
    }
    mypscript->setDamageDragger(hitbox->damageDragger);
    // Makes releaseDragger destroy the anchor when the fighter gets free. It is set only now, when
    // the dragger is known to be this anchor and not somebody else's object.
    mypscript->setDestroyDragger(true);
}

Routine dmgPPROJscript::ignoreCollCo(Ref<Collider> hitter) {
    ignoreContacts(mycollider, hitter);
    co_await wait(hitDelay);
    // If the object died during the wait, the pair goes on ignoring each other.
    if (!amDead) ignoreContacts(mycollider, hitter, false);
}

}  // namespace game
