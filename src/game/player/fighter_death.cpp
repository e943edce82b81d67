// The fighter's death: it drops what it has and tumbles until the director takes it away.

#include "game/ai/computer_player.h"
#include "game/ai/scout_zones.h"
#include "game/creatures/creature_controller.h"
#include "game/match/director.h"
#include "game/match/follow_target.h"
#include "game/player/fighter.h"
#include "game/player/hit_receiver.h"
#include "game/player/hitbox.h"
#include "game/player/items/item_bubble.h"
#include "game/shared/runner_director.h"

namespace game {

namespace {

constexpr float freezeFrameSeconds = 0.5f;
constexpr float corpseDrag = 0.5f;
constexpr float corpseTorque = -200;

// Shared by the corpse and the blob that clings to it, so both get the same drag and torque.
void setSpinning(Body& body) {
    body.angularDrag = corpseDrag;
    body.addTorque(corpseTorque);
}

}  // namespace

// Later calls are turned away, so belongings drop and the director hears of the death only once.
// The state changes early, before the partner, the body and the director are dealt with.
void playerscript::die() {
    if (isDead()) return;
    dropBelongings();
    toggleinvincible(true);
    if (theBlob) leaveBlobBehind();

    setstate(FighterState::Dead);
    controller->setcreaturestate(FighterState::Dead);
    ai->die();
    leaveScoutZones();
    if (playerscript2) playerscript2->goDownWithPartner();
    if (isBoss) setAnim(Pose::Hurt);
    canmove = false;
    // Gives the corpse its weight back if something had taken it away. This does nothing while
    // mydragger is set, so dropBelongings has to release the dragger first.
    resetgravity();
    becomeRagdoll();
    for (const Ref<Sprite>& sprite : getAllInChildren<Sprite>())
        if (sprite->object()->hasTag(Tag::poop)) sprite->destroyObject();

    destroy(babyEmote);
    if (theGMscript) {
        // A baby is reported under its parent's number, any other fighter under its own.
        if (isBaby) {
            theGMscript->babydeath(object(), babyParentNum);
        } else {
            theGMscript->death(object(), playernumber);
        }
        theGMscript->changeTimeScale(0, freezeFrameSeconds);
    }

    // In a merged pair this may be the second controller, whereas the state above was set on the
    // fighter's own.
    leadController()->die();
    setEnabled(false);
    const Ref<dmgPPROJscript> receiver = get<dmgPPROJscript>();
    receiver->die();
    receiver->setEnabled(false);
}

/// A merged pair's second half shares its partner's body, and so its fall: it stops acting, and the director counts
/// the pair's fall once.
void playerscript::goDownWithPartner() {
    setstate(FighterState::Dead);
    controller->setcreaturestate(FighterState::Dead);
    ai->die();
    canmove = false;
}

void playerscript::dropBelongings() {
    for (const Ref<Object>& belonging : {myultsparks, fxiconsslowed, fxiconstunned, myshield, myColorTrail})
        destroy(belonging);
    myitem->die();
    releaseDragger();
    // A hit takes the frog in bookHit, but a death by other means comes here with it still on.
    if (isfrogged) loseFrog();
    if (iswinged) loseWings();
}

// Tells each zone in the scene, whether or not the fighter stood in it. The collider of a carried
// PPROJscript is reported too, or null when there is none.
void playerscript::leaveScoutZones() {
    const Ref<PPROJscript> carried = getInChildren<PPROJscript>();
    for (const Ref<AIscoutzone>& zone : findAll<AIscoutzone>())
        zone->enemyDeath(coll1, carried ? carried->get<Collider>() : nullptr);
}

/// The blob stops carrying the hero and clings to the corpse instead.
void playerscript::leaveBlobBehind() {
    const Ref<Body> blobBody = theBlob->getInChildren<Body>();
    // The corpse takes over the blob's speed, so this must come before the blob is halted;
    // afterwards there would be only zero to copy.
    rb->setVelocity(blobBody->velocity());
    theBlob->getInChildren<Collider>()->remove();
    blobBody->halt();
    // The blob now follows the corpse, and gravity of its own would pull it away.
    blobBody->gravityScale = 0;
    setSpinning(*blobBody);
    theBlob->add<followTargetScript>()->settarget(object());
    if (runner()) runner()->blobDeathAnimation();
}

void playerscript::becomeRagdoll() {
    // The torque at the end can only turn a body whose rotation is free.
    rb->freezeRotation = false;
    rb->linearDrag = corpseDrag;
    setCorpsecolliders();
    setMaterial(true);
    setSpinning(*rb);
}

void playerscript::setCorpsecolliders() {
    // The collider may be off at this point, as it is in a prison, and the corpse needs it to land
    // on anything.
    coll1->setEnabled(true);
    coll1->setRadius(0.1f);
    coll1->setOffset(isDisplayOnly ? Vec2{0, -0.15f} : Vec2{-0.02f, -0.1f});
}

}  // namespace game
