/*
 * Lets a lump grow, shrink and do harm, with its horizontal scale as the one measure behind
 * lifetime, damage and speed threshold. A routine sets the hitbox's damage each frame from the
 * current speed, and onCollisionBegin relies on it to choose between swallowing, striking and
 * bouncing. Strikes, hazards and hits taken all end in loseSize, which may destroy the lump.
 */
#include "game/stages/volcano/lump.h"

#include "game/player/hit_receiver.h"
#include "game/player/hitbox.h"
#include "game/stages/hazard_helpers.h"

namespace game {

REGISTER_COMPONENT(snowAsheParticle);

namespace {

/// A rolling lump hurts with a fifth of its size, and lasts 10 s for each unit of it.
constexpr float sizePerDamage = 5;
constexpr float secondsPerSize = 10;
/// What a hazard or a solid prop knocks off it, and how high it throws it.
constexpr float propSizeLoss = 5;
constexpr float propBounce = 15;
/// It hits only what lies within this many degrees of its course.
constexpr float strikeCone = 50;
/// A hit knocks off a tenth of its damage, and a push a little; a push also lifts it.
constexpr float damagePerSizeLoss = 10;
constexpr float sizeLossPerPush = 0.1f;
constexpr float pushLift = 5;
constexpr float fragmentScatter = 5;

}  // namespace

void snowAsheParticle::describe(Fields& fields) {
    fields.required("preself", preself);
    OPTIONAL_FIELDS(fields, randomColor, projThreshold);
}

void snowAsheParticle::onCreate() {
    rb = get<Body>();
    mysprite = get<Sprite>();
    mypproj = getInChildren<PPROJscript>();
    ogsize = size();
}

void snowAsheParticle::onFirstFrame() {
    if (randomColor) {
        const float shade = randomFloat(0.5f, 1);
        mysprite->color = {shade, shade, shade, 1};
    }
    start(&snowAsheParticle::checkVelocityCo);
    restart(&snowAsheParticle::deathCountdown);
}

Routine snowAsheParticle::checkVelocityCo() {
    while (true) {
        // A lump of size 2 with the default threshold needs more than 13, and then deals 2 / 5 =
        // 0.4. Bigger lumps hurt at lower speeds.
        const float excess = summedSpeed(rb->velocity()) - (projThreshold - size());
        if (excess != 0) {
            mypproj->setkb(excess > 0);
            mypproj->setdmg(excess > 0 ? size() / sizePerDamage : 0);
        }
        co_await nextFrame();
    }
}

Routine snowAsheParticle::deathCountdown() {
    // The size is read once, so growth or loss counts only from the next restart; size 0.5 gives 5
    // seconds.
    co_await wait(secondsPerSize * size());
    destroyObject();
}

void snowAsheParticle::onCollisionBegin(const Contact& contact) {
    if (absorbed) return;
    restart(&snowAsheParticle::deathCountdown);
    const auto lump = contact.bodyObject->get<snowAsheParticle>();
    const auto receiver = contact.bodyObject->get<dmgPPROJscript>();
    // Of two equal lumps, the one handled first swallows the other, and the absorbed flag stops
    // the reverse. A larger lump fails this test and may be struck below instead.
    if (lump && lump->size() <= size()) {
        if (!lump->absorbed) swallow(*lump);
    } else if (receiver && mypproj->getdmg() > 0) {
        strike(*receiver, contact.collider);
    } else if (LayerMask{Layer::Hazard, Layer::Prop}.contains(contact.bodyObject->layer())) {
        loseSize(propSizeLoss, position());
        rb->addImpulse({0, propBounce});
    }
}

void snowAsheParticle::swallow(snowAsheParticle& other) {
    // Marked before anything else, so that its own collision callback does nothing from here on.
    other.setAbsorbed();
    const Color own = mysprite->color;
    const Color added = other.mysprite->color;
    mysprite->color = {own.r + added.r / 2, own.g + added.g / 2, own.b + added.b / 2, 1};
    // A quarter of the other's scale is gained: size 2 swallowing size 1 becomes 2.25. The
    // starting size stays as it was, so this gain is what later losses can use up.
    setScale(scale() + other.scale() / 4.f);
    other.destroyObject();
}

/// Only what lies ahead is hit.
void snowAsheParticle::strike(dmgPPROJscript& receiver, Ref<Collider> collider) {
    if (std::abs(angleBetween(rb->velocity(), receiver.position() - position())) >= strikeCone) return;
    receiver.doCollision(object(), true);
    start(ignoreCollCo(get<Collider>(), collider));
    // Striking costs as much size as the damage dealt, so a lump that has not grown breaks on its
    // first strike.
    loseSize(mypproj->getdmg(), collider->bounds().closestPoint(position()));
}

void snowAsheParticle::hurt(const Hit& hit) {
    const auto receiver = get<dmgPPROJscript>();
    if (hit.damage > 0) {
        // Damage of 10 pushes it 10 sideways and 10 up, and costs 1 of size.
        rb->addImpulse({hit.damage * static_cast<float>(receiver->getlasthitdir()), hit.damage});
        loseSize(hit.damage / damagePerSizeLoss, receiver->getlasthitpos());
    } else if (hit.pushDirection != 0) {
        rb->addImpulse({static_cast<float>(hit.pushDirection), pushLift});
        loseSize(sizeLossPerPush, receiver->getlasthitpos());
    }
}

void snowAsheParticle::loseSize(float amount, Vec2 hitPoint) {
    constexpr float fragmentSize = 0.025f;
    float lost = 0;
    // Works in whole fragments, so a loss of 0.06 takes three steps and costs 0.075.
    for (; amount > 0; amount -= fragmentSize) {
        lost += fragmentSize;
        // The scale changes only after the loop, hence the running total. Fragments already thrown
        // stay when the lump goes.
        if (size() - lost < ogsize) return destroyObject();
        const auto fragment = spawn(preself, hitPoint);
        fragment->get<Body>()->addImpulse(randomPointNear({0, 0}, fragmentScatter));
        fragment->get<Sprite>()->color = mysprite->color;
        fragment->destroyAfter(1);
    }
    setScale(scale() - lost);
}

}  // namespace game
