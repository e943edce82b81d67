/*
 * Filters each contact that begins on the object through `admits`, then picks the reaction from
 * `FXtype`. Triggers and collisions each have a switch of their own, and whatever that does not
 * handle goes on to `reactToEither`, which does nothing for a reaction it does not list.
 * `onCreate` first gathers the collider, body, sound source and bounce effect that the reactions
 * share. Reactions that use the object up set `stopAllTriggers` or make `enterStayType` `spent`,
 * and `admits` then refuses later contacts.
 */
#include "game/effects/contact_reaction.h"

#include "game/creatures/manticore/tail_segment.h"
#include "game/effects/bounce.h"
#include "game/match/sound_player.h"
#include "game/player/fighter.h"
#include "game/shared/runner_director.h"

namespace game {

REGISTER_COMPONENT(specialCollisionFXScript);

void specialCollisionFXScript::describe(Fields& fields) {
    fields.required("FXtype", FXtype);
    OPTIONAL_FIELDS(fields, colliderType, enterStayType, collideablelayers, ignoreEnemy, ignoreSameTag, preobjects,
                    presound, diesfxobj, randomAudioPitch, specialAudioPitch, type3Force, type5nbObj,
                    type5giveSelfVelocity, float1, myparentRB, t14Sprites, specialCheck);
    // `type14Co` reads images 0 and 1 without looking at the count, so this check guards its
    // indexing.
    fields.check(FXtype != Reaction::SwapSprite || t14Sprites.count() >= 2, "a sprite swap needs two t14Sprites");
}

// A body set in the content wins over the one found among the parents. The bounce effect is looked
// for below the object first and above it second, and may stay empty.
void specialCollisionFXScript::onCreate() {
    if (!myparentRB) myparentRB = getInParents<Body>();
    if (presound) {
        asource = object()->add<SoundSource>();
        asource->clip = presound;
        if (randomAudioPitch) {
            asource->pitch = randomFloat(0.8f, 1.2f);
            asource->volume *= 0.6f;
        }
    }
    mycoll = get<Collider>();
    mybouncefx = getInChildren<bounceFXscript>();
    if (!mybouncefx) mybouncefx = getInParents<bounceFXscript>();

    // The parts of one thing do not set each other off.
    const auto parts = object()->root()->getAllInChildren<Collider>();
    // With `j` below `i` each pair comes up once and no collider is paired with itself: four
    // colliders give six calls.
    for (int i = 0; i < parts.count(); ++i)
        for (int j = 0; j < i; ++j) ignoreContacts(parts[i], parts[j]);
}

void specialCollisionFXScript::setAsource() {
    if (!asource) asource = get<SoundSource>();
}

// The order of the tests matters: a contact with the same tag is switched off for the pair even if
// this object does not listen to that kind of contact, because that test comes before the one on
// `colliderType`.
bool specialCollisionFXScript::admits(const Contact& contact, Listens kind) {
    const Object& other = *contact.object;
    if (stopAllTriggers) return false;
    if (ignoreSameTag && other.tag() == object()->tag()) {
        ignoreContacts(mycoll, contact.collider);
        return false;
    }
    // Comparing with the opposite kind lets `Both` through without a case of its own. For a
    // trigger contact `otherKind` is `Collisions`, so `Triggers` and `Both` pass.
    const Listens otherKind = kind == Listens::Triggers ? Listens::Collisions : Listens::Triggers;
    if (colliderType == otherKind || enterStayType == muted || enterStayType == spent) return false;
    if (ignoreEnemy && (other.layer() == Layer::Enemy || other.hasTag(Tag::enemy))) return false;
    return collideablelayers.empty() || std::ranges::count(collideablelayers, other.layer()) > 0;
}

void specialCollisionFXScript::onTriggerBegin(const Contact& contact) {
    if (!admits(contact, Listens::Triggers)) return;
    switch (FXtype) {
        case Reaction::PushParent: return pushParent(contact);
        case Reaction::SpinAndShrink: return spinAndShrink();
        case Reaction::DeathBurst: return burstAndDie();
        case Reaction::CowHit: return hitCow(contact);
        case Reaction::Break: return breakApart(contact);
        case Reaction::SwapSprite: start(&specialCollisionFXScript::type14Co); return;
        case Reaction::ReleaseAndVanish: return releaseAndShatter(contact);
        case Reaction::RunnerShove: return shoveRunner(contact);
        default: return reactToEither(contact);
    }
}

void specialCollisionFXScript::onCollisionBegin(const Contact& collision) {
    Contact contact = collision;
    // The copy is needed because the argument is const. From here on, the tag and layer tests and
    // the reactions see the object that owns the body, while `contact.collider` is still the part
    // that touched.
    contact.object = collision.bodyObject;  // a fighter that lands touches with its feet only
    if (!admits(contact, Listens::Collisions)) return;
    switch (FXtype) {
        case Reaction::RideRainbow:
            if (runner()) runner()->rideRainbow(object());
            if (const auto rider = contact.object->get<playerscript>()) rider->setSpeedBoost(mycoll);
            return;
        case Reaction::PushOther:
            if (contact.body) contact.body->addImpulse(type3Force);
            return;
        case Reaction::HeavyLanding: return landHeavily(contact);
        case Reaction::IgnoreEnemyGround:
            if (contact.object->layer() == Layer::Ground && contact.object->hasTag(Tag::enemy))
                ignoreContacts(mycoll, contact.collider);
            return;
        // Unlike the trigger case, this plays no sound, shatters nothing and asks nothing about
        // the hitter's slot.
        case Reaction::ReleaseAndVanish: releaseFirstChild(); return destroyObject();
        default: return reactToEither(contact);
    }
}

void specialCollisionFXScript::reactToEither(const Contact& contact) {
    switch (FXtype) {
        case Reaction::StopStinger:
            if (const auto stinger = contact.object->get<tailMidScript>()) {
                playOwnSound();
                stinger->stopStingerExternal();
            }
            return;
        case Reaction::KnockAbout: return knockAbout(contact);
        case Reaction::SoundAndBounce: return soundAndBounce();
        case Reaction::SpawnAtContact:
            for (const Template& made : preobjects)
                if (made) spawn(made, contactPoint(contact));
            return;
        // The other object keeps its x and gets `float1` as its y.
        case Reaction::SetHeight: return contact.object->setPosition({contact.object->position().x, float1});
        default: return;
    }
}

Vec2 specialCollisionFXScript::contactPoint(const Contact& contact) const {
    return contact.collider->bounds().closestPoint(position());
}

void specialCollisionFXScript::playOwnSound() {
    if (asource) asource->play();
}

// Sounds through the shared player, not through `asource`. Without a random pitch, the main source
// is stopped first, so a quick second touch cuts off the sound of the one before.
void specialCollisionFXScript::soundAndBounce() {
    if (randomAudioPitch) {
        mainSoundPlayerScript::playAtRandomPitch(presound);
    } else if (const auto source = mainSoundPlayerScript::mainASource()) {
        source->stop();
        source->playOnce(presound);
    }
    if (mybouncefx) mybouncefx->bounceSprite(Bounce::Tall, 0);
}

// Shows the touched image for one second, then the one at rest. The wait suspends this routine
// alone, so the contact handler that started it returns without waiting.
Routine specialCollisionFXScript::type14Co() {
    mainSoundPlayerScript::play(presound);
    const auto sprite = getInParents<Sprite>();
    sprite->image = t14Sprites[1];
    if (mybouncefx) mybouncefx->bounceSprite(Bounce::TallThenWide, 0);
    co_await wait(1);
    sprite->image = t14Sprites[0];
}

}  // namespace game
