// The fighter's states and poses, and what it does when it touches things.

#include "game/creatures/creature_controller.h"
#include "game/match/director.h"
#include "game/player/fighter.h"

namespace game {

// Picks Idle, Walk or Fall from the body's motion. It stays out of the way while something else
// holds the state: a stun clears canmove, and lockstate and animdelay block it too.
void playerscript::deriveState(float speedy) {
    if (!canmove || lockstate || animdelay || babyEmprisoned) return;
    const Vec2 velocity = rb->velocity();
    // A fighter moving up while still touching the ground is not put back to Idle or Walk, which
    // would cut off a jump. On a slope upward speed is normal, so it doesn't count there.
    if ((grounded && velocity.y <= 0) || sloped) {
        if (velocity.x == 0) {
            setstate(FighterState::Idle);
        } else if (mystate != FighterState::Walk) {
            setstate(FighterState::Walk);
        }
        return;
    }
    // Relies on the order of FighterState: the states before Jump are those that can't go on in
    // the air.
    const bool walkedOff = !grounded && mystate < FighterState::Jump;
    const bool jumpIsSpent = mystate == FighterState::Jump && velocity.y <= 0 && speedy == 0;
    if (walkedOff || jumpIsSpent) setstate(FighterState::Fall);
}

// Has side effects even when the state stays the same: it lets the fighter move again and resets
// its gravity. A caller that wants it held must clear canmove afterwards, as GetStunned does.
void playerscript::setstate(FighterState newstate) {
    if (isDead()) return;
    if (newstate == FighterState::Hurt || newstate == FighterState::Stunned) lockstate = false;
    // Idle doesn't end a crouch. This returns before anything changes, canmove and mystate
    // included.
    if (newstate == FighterState::Idle && anim->state() == code(Pose::Crouch)) return;
    if (!animdelay) setAnim(poseOf(newstate));

    if (newstate == FighterState::Hurt && mystate == FighterState::Stunned) {
        // Damage from the dragger itself shows the hurt pose, set above, but leaves the fighter
        // stunned and on the hook.
        if (damageDragger) return;
        logDebug("unstun because taking damage that isn't damagedragger");
        // This calls setstate again with Idle. The lines below then overwrite that with Hurt.
        SetUnstunned();
    }
    canmove = true;
    mystate = newstate;
    resetgravity2();

    const bool jumps = newstate == FighterState::Jump;
    if (jumps) grounded = sloped = false;
    // During a tumble the spin and the locked direction are left alone. endTumble stops the spin
    // later.
    if (!extkb) {
        if (!permfreezedirection) freezedirection = false;
        // Arachne keeps the tilt of her swing when she jumps off a web.
        if (!jumps || creaturetype != Creature::Arachne) {
            stop(&playerscript::startrotation);
            if (!planetAttracted) standSpriteUpright();
        }
    }

    if (iswinged) setWingsPos(jumps || newstate == FighterState::Fall);
    if (firingPupRay) controller->setHornPos(newstate);
}

void playerscript::standSpriteUpright() {
    if (mysprite->localAngle() != 0) mysprite->setLocalAngle(0);
}

void playerscript::setAnim(Pose newanim) {
    // Only the creature's extra visuals get DeadParts. The animator below is still given Dead.
    controller->changeSpriteVisualsPos(newanim == Pose::Dead ? Pose::DeadParts : newanim);
    if (newanim != Pose::Crouch && newanim != Pose::Skid)
        changeWingsAnim(newanim == Pose::Jump ? WingPose::Flap : WingPose::Glide);
    anim->setState(newanim);
    if (chimeraMaskAnim) chimeraMaskAnim->setState(newanim);
}

// Contacts

void playerscript::onTriggerBegin(const Contact& contact) { doCollision(contact.object); }
void playerscript::onTriggerStay(const Contact& contact) { doCollision(contact.object); }
void playerscript::onCollisionStay(const Contact& contact) { doCollision(contact.object); }

void playerscript::onCollisionBegin(const Contact& contact) {
    // A fighter below a one-way platform is on its way up through it, so the contact is neither an
    // impact nor a touch.
    const bool passesThrough = contact.object->has<OneWayPlatform>() && position().y < contact.object->position().y;
    if (passesThrough) return;
    if (rb && rb->material == bouncyMaterial) showImpact(contact.point);
    doCollision(contact.object);
}

void playerscript::showImpact(Vec2 contactPoint) {
    if (!egged && prewhamFX) {
        spawnImpactBurst();
        if (theGMscript) theGMscript->spawnOnomatopeia(position(), ComicWord::Bounce, Color::clear);
    }
    if (theGMscript) theGMscript->addVictimCount(Getpnumber());
    playKnockbackSound(egged ? bounceSound : knockbackSound);

    // The larger gap tells the side that was struck: a gap of 0.6 across and 0.2 up means a wall,
    // and the sprite is squeezed tall first.
    const Vec2 gap = glm::abs(contactPoint - position());
    bounceSprite(gap.x > gap.y ? Bounce::TallThenWide : Bounce::WideThenTall);
}

}  // namespace game
