#include "game/bosses/plant/vines.h"

#include "game/match/camera.h"
#include "game/player/fighter.h"

namespace game {

REGISTER_COMPONENT(VineBodyScript);
REGISTER_COMPONENT(VineHeadScript);

namespace {

/// The tip rests once it is this close to its rest point on both axes.
constexpr float restReach = 1;

}  // namespace

// A segment

void VineBodyScript::describe(Fields& fields) {
    fields.optional("mynext", mynext);
    fields.required("myprev", myprev);
    OPTIONAL_FIELDS(fields, ogpos, ishead, myspeed);
    fields.required("myvinehead", myvinehead);
    OPTIONAL_FIELDS(fields, stem, stemWidth, stemOverlap);
}

void VineBodyScript::onFirstFrame() {
    rb = get<Body>();
    if (ishead && !mynext) mynext = ogpos;
}

void VineBodyScript::acquiretarget(Ref<Object> newt) {
    seeking = true;
    mynext = newt;
}

void VineBodyScript::goback() {
    seeking = false;
    mynext = ogpos;
}

void VineBodyScript::onPhysicsStep() {
    if (ishead) {
        moveTip();
    } else {
        newpos = (myprev->position() + mynext->position()) / 2.f;
        headFor(*rb, position(), newpos, myspeed);
    }
    stretchStem();
}

void VineBodyScript::moveTip() {
    // A goal that has gone (a fighter knocked out of the match) sends the tip home.
    if (!mynext) goback();
    const Vec2 here = position();
    const float heading = angleOf(mynext->position() - here) - 90;
    const float blend = frameSeconds * myspeed;
    if (seeking) {
        setAngle(lerpAngle(angle(), heading, blend));
        headFor(*rb, here, mynext->position(), myspeed);
        return;
    }
    setAngle(lerpAngle(angle(), heading + 90, blend));
    const Vec2 gap = glm::abs(ogpos->position() - here);
    if (gap.x < restReach && gap.y < restReach) {
        rb->setVelocity({0, 0});
        return;
    }
    newpos = (myprev->position() + mynext->position()) / 2.f;
    headFor(*rb, here, newpos, myspeed);
}

void VineBodyScript::stretchStem() {
    if (!stem) return;
    const Vec2 span = myprev->position() - position();
    stem->setAngle(angleOf(span) - 90);
    stem->setScale({stemWidth, length(span) + 2 * stemOverlap});
    stem->setLocalPosition(stem->parent()->toLocal(position() - normalized(span) * stemOverlap));
}

void VineBodyScript::hurt(int dmg) { myvinehead->hurt(dmg); }

// The controller

void VineHeadScript::describe(Fields& fields) {
    fields.required("myvinehead", myvinehead);
    OPTIONAL_FIELDS(fields, mybossplant, thedroploc, seekCD, maxseekCD, maxstopHP, sfxSeek, sfxGrab, sfxHurt, sfxDrop);
}

void VineHeadScript::onFirstFrame() {
    pick.mycam = find<camerascript>();
    myspeed = myvinehead->GetSpeed();
    asource = get<SoundSource>();
}

void VineHeadScript::play(Sound sound) {
    if (asource && sound) asource->playOnce(sound);
}

void VineHeadScript::sendTipTo(Ref<Object> goal) { myvinehead->acquiretarget(goal); }

void VineHeadScript::sendTipBack() {
    myvinehead->goback();
    seeking = false;
}

void VineHeadScript::onPhysicsStep() {
    // A vine is the plant's: while the plant sleeps, it rests.
    if (mybossplant && !mybossplant->object()->isActive()) return;
    if (!grabbing && seekCD-- <= 1) {
        seekCD = maxseekCD;
        if (seeking) {
            sendTipBack();
        } else if (const Ref<Object> target = GetTarget()) {
            sendTipTo(target);
            play(sfxSeek);
            seeking = true;
            stopHP = maxstopHP;
        }
    }
    if (seeking && isSwallowed(pick.mytarg)) sendTipBack();
    if (grabbing && lostHold()) {
        grabbing = false;
        grabbedplayer = {};
        sendTipBack();
        seekCD = maxseekCD;
        return;
    }
    // One that the plant has already swallowed is let go at once: carried home, it would be held for good.
    if (grabbing && (withindzone || isSwallowed(grabbedplayer))) dropPlayer(false);
}

/// With nobody followed and no earlier choice this is empty, and the tip stays at rest.
Ref<Object> VineHeadScript::GetTarget() {
    const Ref<Object> target = pick.choose();
    if (!target) sendTipBack();
    return target;
}

void VineHeadScript::onTriggerBegin(const Contact& contact) {
    if (contact.object->layer() == Layer::Player) return touchPlayer(contact.object);
    if (contact.object == thedroploc) withindzone = true;
}

void VineHeadScript::touchPlayer(Ref<Object> other) {
    if (!seeking || other->layer() != Layer::Player) return;
    const Ref<playerscript> fighter = other->get<playerscript>();
    // One that another vine already carries is left to it.
    if (!fighter || fighter->isDead() || fighter->isdragged() || !thedroploc) return;
    if (fighter->GetInvincible()) return sendTipBack();
    grab(fighter);
}

void VineHeadScript::onTriggerEnd(const Contact& contact) {
    if (contact.object == thedroploc) withindzone = false;
}

void VineHeadScript::grab(Ref<playerscript> fighter) {
    pick.mytarg = grabbedplayer = fighter->object();
    seeking = false;
    grabbing = true;
    sendTipTo(thedroploc);
    play(sfxGrab);
    fighter->SetStun(true, true, object(), myspeed, 0, 0);
}

bool VineHeadScript::lostHold() const {
    if (!grabbedplayer) return true;
    const Ref<playerscript> fighter = grabbedplayer->get<playerscript>();
    return fighter->isDead() || fighter->getDragger() != object();
}

void VineHeadScript::dropPlayer(bool /*hurting*/) {
    const Ref<playerscript> fighter = grabbedplayer->get<playerscript>();
    fighter->SetUnstunned();
    fighter->rb->setVelocity({0, 0});
    // A short stun either way: at the drop location it falls into the mouth, and one freed by blows drops where
    // it is.
    fighter->SetStun(true, false, {}, 0, 0, 0);
    play(sfxDrop);
    sendTipBack();
    grabbing = false;
    seeking = false;
    seekCD = maxseekCD;
}

void VineHeadScript::hurt(int dmg) {
    if (!seeking && !grabbing) return;
    stopHP -= dmg;
    play(sfxHurt);
    if (stopHP > 0 || !grabbing || lostHold()) return;
    const Ref<playerscript> fighter = grabbedplayer->get<playerscript>();
    dropPlayer(true);
    fighter->beinvincible(0);
}

}  // namespace game
