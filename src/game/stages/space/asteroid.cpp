#include "game/creatures/dragon/tornado.h"
#include "game/creatures/manticore/tail_segment.h"
#include "game/creatures/ninetails/ninetails.h"
#include "game/creatures/unicorn/horn.h"
#include "game/creatures/unicorn/unicorn.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/player/hit_receiver.h"
#include "game/player/hitbox.h"
#include "game/stages/hazard_helpers.h"

namespace game {

/// An asteroid that anybody can knock about. The faster it flies, the more it hurts what lies in its way.
class meteorScript final : public Component {
public:
    void describe(Fields& fields) override { REQUIRED_FIELDS(fields, FXparticle, whamFX); }

    void onCreate() override {
        rb = get<Body>();
        mysprite = get<Sprite>();
        mycoll = get<Collider>();
        asource = get<SoundSource>();
    }

    void onFirstFrame() override {
        start(&meteorScript::checkVelocityCo);
        start(&meteorScript::FXparticleCo);
        releaseShade();
    }

    void onCollisionBegin(const Contact& contact) override {
        if (const auto receiver = contact.bodyObject->get<dmgPPROJscript>()) {
            if (isProjectile) strike(*receiver, contact.collider);
            takeDash(contact);
            return;
        }
        showImpact(*contact.collider);
        if (contact.body && contact.body->kinematic) speedUp(contact.body->velocity());
    }

    void onTriggerBegin(const Contact& contact) override {
        const Ref<Object> other = contact.object;
        if (LayerMask{Layer::Passed, Layer::Sensor}.contains(other->layer())) return;
        showImpact(*contact.collider);
        const auto body = other->get<Body>();
        if (!body) {
            if (!other->has<tornadoParentScript>()) return;
            if (const auto gust = other->get<SoundSource>()) gust->play();
            return pushAwayFrom(contact);
        }
        asource->play();
        if (other->has<unihornScript>()) {
            if (const auto unicorn = other->getInParents<UnicornCTRL>())
                speedUp(unicorn->getInParents<Body>()->velocity());
            start(ignoreCollCo(mycoll, contact.collider));
        } else if (other->has<tailMidScript>()) {
            pushAwayFrom(contact);
        } else {
            speedUp(body->velocity() / 2.f);
        }
    }

private:
    static constexpr float projThreshold = 6;

    /// The first child is the rock's shadow side. It must not roll with the rock, and shows only through its mask.
    void releaseShade() {
        const int order = mysprite->order + GMscript::getNextSequentialNum();
        const auto mask = get<SpriteMask>();
        mask->backOrder = order;
        mask->frontOrder = order + 1;
        const Ref<Object> shade = child(0);
        shade->get<Sprite>()->order = order + 1;
        shade->setAngle(-45);
        shade->setParent({});
    }

    void speedUp(Vec2 added) { rb->setVelocity(rb->velocity() + added); }

    void pushAwayFrom(const Contact& contact) {
        speedUp(15.f * normalized(position() - contact.object->position()));
        start(ignoreCollCo(mycoll, contact.collider));
    }

    void strike(dmgPPROJscript& receiver, Ref<Collider> collider) {
        showImpact(*collider);
        if (std::abs(angleBetween(receiver.position() - position(), rb->velocity())) >= 90) return;
        receiver.doCollision(object(), true);
        start(ignoreCollCo(mycoll, collider));
    }

    /// A Nine-Tails dashes by jumping from place to place, so it brings no speed of its own to the collision.
    void takeDash(const Contact& contact) {
        const auto fighter = contact.bodyObject->get<playerscript>();
        const auto fox = contact.bodyObject->get<ninetailsCTRL>();
        if (!fighter || !fox || fighter->mystate != FighterState::Attack) return;
        asource->play();
        speedUp(2.f * fox->dashdistance);
    }

    void showImpact(const Collider& other) {
        if (whamFXdelay) return;
        spawn(whamFX, other.bounds().closestPoint(position()), static_cast<float>(randomInt(0, 360)));
        start(&meteorScript::whamFXcooldown);
    }

    Routine whamFXcooldown() {
        whamFXdelay = true;
        co_await wait(0.1f);
        whamFXdelay = false;
    }

    Routine checkVelocityCo() {
        const auto mypproj = get<PPROJscript>();
        while (true) {
            const float speed = summedSpeed(rb->velocity());
            if (speed != projThreshold) {
                isProjectile = speed > projThreshold;
                mypproj->setkb(isProjectile);
                mypproj->setdmg(isProjectile ? speed / 10 : 0);
            }
            co_await nextFrame();
        }
    }

    Routine FXparticleCo() {
        while (true) {
            if (isProjectile) {
                const auto streak = spawn(FXparticle, randomPointIn(mysprite->bounds()), 0);
                streak->get<Body>()->addImpulse(-rb->velocity());
                streak->setUp(rb->velocity());
                streak->destroyAfter(1);
            }
            co_await wait(tick);
        }
    }

    Template FXparticle;
    Template whamFX;

    Ref<Body> rb;
    Ref<Sprite> mysprite;
    Ref<Collider> mycoll;
    Ref<SoundSource> asource;
    bool isProjectile = false;
    bool whamFXdelay = false;
};

REGISTER_COMPONENT(meteorScript);

}  // namespace game
