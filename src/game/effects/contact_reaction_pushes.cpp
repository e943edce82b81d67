#include "game/creatures/dragon/tornado.h"
#include "game/creatures/manticore/tail_segment.h"
#include "game/creatures/unicorn/horn.h"
#include "game/creatures/unicorn/unicorn.h"
#include "game/effects/contact_reaction.h"
#include "game/effects/effect.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"
#include "game/stages/hazard_helpers.h"

namespace game {

namespace {

constexpr float knockImpulse = 15;
/// A moving toucher passes on twice its velocity as an impulse.
constexpr float touchPushPerVelocity = 2;
/// A struck thing tumbles the way it flies.
constexpr float knockAboutTorque = 1000;
/// How hard a cow is squeezed by a hit that brings no velocity of its own.
constexpr float stillHitSqueeze = 5;

Vec2 velocityOf(const Contact& contact) { return contact.body ? contact.body->velocity() : Vec2{0, 0}; }

/// Of the attacks that stay in contact, and whose own bodies say nothing of their force.
std::optional<Vec2> pushOfHeldAttack(const Object& attack, Vec2 target) {
    if (attack.has<unihornScript>()) {
        const auto unicorn = attack.getInParents<UnicornCTRL>();
        return unicorn ? unicorn->getInParents<Body>()->velocity() : Vec2{0, 0};
    }
    if (attack.has<tailMidScript>() || attack.has<tornadoParentScript>())
        return knockImpulse * normalized(target - attack.position());
    return std::nullopt;
}

Vec2 pushOfTouch(const Contact& contact, Vec2 target) {
    if (velocityOf(contact) != Vec2{0, 0}) return touchPushPerVelocity * velocityOf(contact);
    const Bounds bounds = contact.collider->bounds();
    return knockImpulse *
           normalized(target - (bounds.contains(target) ? bounds.center() : bounds.closestPoint(target)));
}

}  // namespace

void specialCollisionFXScript::pushParent(const Contact& contact) {
    if (!myparentRB || !LayerMask{Layer::Player, Layer::Hitbox}.contains(contact.object->layer())) return;
    const Vec2 velocity = velocityOf(contact);
    myparentRB->addImpulse(velocity != Vec2{0, 0} ? velocity : position() - contact.object->position());
}

void specialCollisionFXScript::landHeavily(const Contact& contact) {
    constexpr float pitDepth = -11;     // lower than any main floor: it hops back out
    constexpr Vec2 hopOutOfPit{5, 20};  // up, and away from the middle
    constexpr float landingBrake = 0.5f;
    playOwnSound();
    if (theGMscript) theGMscript->shakeScreen(float1);
    const auto body = get<Body>();
    if (contact.point.y < pitDepth)
        body->addImpulse({position().x > 0 ? hopOutOfPit.x : -hopOutOfPit.x, hopOutOfPit.y});
    else
        body->setVelocity(body->velocity() * Vec2{landingBrake, 1});
}

void specialCollisionFXScript::knockAbout(const Contact& contact) {
    playOwnSound();
    if (!myparentRB) return;
    if (const auto push = pushOfHeldAttack(*contact.object, position())) {
        const auto gust = contact.object->get<SoundSource>();
        if (gust && contact.object->has<tornadoParentScript>()) gust->play();
        myparentRB->addImpulse(*push);
        start(ignoreCollCo(mycoll, contact.collider));
    } else {
        myparentRB->addImpulse(pushOfTouch(contact, position()));
    }
    knockLoose(contact);
    myparentRB->addTorque(myparentRB->velocity().x > 0 ? -knockAboutTorque : knockAboutTorque);
}

/// A hanging thing that is struck starts to fall, as the hitter's weapon.
void specialCollisionFXScript::knockLoose(const Contact& contact) {
    const auto solid = myparentRB->get<Collider>();
    const auto hitbox = getInParents<PPROJscript>();
    if (!solid || solid->isEnabled() || !hitbox) return;
    solid->setEnabled(true);
    myparentRB->gravityScale = 1;
    if (const auto hovering = myparentRB->get<effectsScript>()) hovering->StopEffects();
    mycoll->setEnabled(false);
    if (const auto hitter = contact.object->get<PPROJscript>())
        hitbox->setPlayerbynum(hitter->getPlayer(), hitter->getTeam(), Color::white);
}

void specialCollisionFXScript::hitCow(const Contact& contact) {
    const auto hitbox = contact.object->get<PPROJscript>();
    const auto cow = getInParents<Squeezable>();
    if (!hitbox || hitbox->getdmg() <= 0 || !cow) return;
    if (contact.body) cow->setPoopVector(normalized(velocityOf(contact)));
    cow->squeeze(contact.body ? length(velocityOf(contact)) : stillHitSqueeze);
    if (hitbox->destructible) hitbox->destroyObject();
}

void specialCollisionFXScript::shoveRunner(const Contact& contact) {
    const auto fighter = fighterOf(contact);
    const bool isHero = fighter && fighter->Getpnumber() == 0;
    const bool isHerosBall = contact.object->layer() == Layer::Hitbox && contact.object->hasTag(Tag::ignore);
    constexpr Vec2 runnerShove{60, 0};  // ahead, the way the run goes
    if ((isHero || isHerosBall) && contact.body) contact.body->addImpulse(runnerShove);
}

}  // namespace game
