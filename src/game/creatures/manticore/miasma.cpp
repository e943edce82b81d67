/*
 * Runs the bubble from launch to burst, and the cloud that it leaves. Contact, damage, age and the
 * Manticore's own sting all end in spawnMiasma(), which removes the bubble and hands its owner,
 * team, colour and scale to the cloud. The cloud then swells, wobbles, fades and removes itself,
 * driven by sizeup().
 */
#include "game/creatures/manticore/miasma.h"

#include "game/creatures/manticore/tail_segment.h"
#include "game/player/fighter.h"
#include "game/player/hit_receiver.h"
#include "game/player/hitbox.h"

namespace game {

REGISTER_COMPONENT(miasmaBubbleScript);
REGISTER_COMPONENT(miasmaCloudScript);

namespace {

constexpr float bubbleSeconds = 8;
constexpr float cloudSeconds = 3;  ///< at full size
constexpr float cloudWidth = 8;    ///< its scale then

}  // namespace

void miasmaBubbleScript::describe(Fields& fields) { REQUIRED_FIELDS(fields, mysprite, premiasma); }

void miasmaBubbleScript::onFirstFrame() {
    const Ref<PPROJscript> mypproj = get<PPROJscript>();
    get<dmgPPROJscript>()->setPlayerbynum(mypproj->getPlayer(), mypproj->getTeam());
    start(&miasmaBubbleScript::maxlife);
}

void miasmaBubbleScript::startBubbleAnim() {
    get<CircleCollider>()->setEnabled(true);
    start(&miasmaBubbleScript::bubblesize);
}

void miasmaBubbleScript::onTriggerBegin(const Contact& contact) {
    if (burstsOn(contact.object)) spawnMiasma();
}

// One-way platforms and teammates do not burst it. In the hitbox layer only a tail segment of the
// same player counts, so the owner can pop it with a sting.
bool miasmaBubbleScript::burstsOn(Ref<Object> other) const {
    const Ref<PPROJscript> mypproj = get<PPROJscript>();
    const LayerId layer = other->layer();
    if (layer == Layer::Ground) return !other->has<OneWayPlatform>();
    if (layer == Layer::Player) return other->get<playerscript>()->getteam() != mypproj->getTeam();
    if (layer == Layer::Hitbox)
        return other->has<tailMidScript>() && other->get<PPROJscript>()->getPlayer() == mypproj->getPlayer();
    return layer == Layer::Hazard || layer == Layer::Hurtable;
}

void miasmaBubbleScript::hurt(const Hit& hit) {
    // With hp at 5, hits of 2 leave 3, 1 and then -1, so the third bursts it.
    hp -= hit.damage;
    if (hp <= 0) spawnMiasma();
}

void miasmaBubbleScript::spawnMiasma() {
    // Several causes can burst it at nearly the same moment; this lets only the first one leave a
    // cloud.
    if (object()->isBeingRemoved()) return;
    destroyObject();
    if (noMiasma) return;

    const Ref<PPROJscript> mypproj = get<PPROJscript>();
    const Ref<Object> cloud = spawn(premiasma, position());
    cloud->get<miasmaCloudScript>()->setScaleFactor(scaleFactor);
    cloud->get<PPROJscript>()->setPlayerbynum(mypproj->getPlayer(), mypproj->getTeam(), mypproj->getColor());
    if (mypscript) mypscript->changeObjectSortingOrder(cloud);
}

Routine miasmaBubbleScript::maxlife() {
    co_await wait(bubbleSeconds);
    spawnMiasma();
}

Routine miasmaBubbleScript::bubblesize() {
    for (;;) {
        // Width and height add up to 2 throughout: it widens from 0.9 by 1.1, then snaps to 1.1 by
        // 0.9 and narrows again.
        for (float i = 0; i < 0.1f; i += 0.02f) {
            mysprite->setScale({0.9f + i, 1.1f - i});
            co_await wait(tick);
        }
        for (float i = 0; i < 0.13f; i += 0.02f) {
            mysprite->setScale({1.1f - i, 0.9f + i});
            co_await wait(tick);
        }
    }
}

void miasmaCloudScript::onFirstFrame() { start(&miasmaCloudScript::sizeup); }

Routine miasmaCloudScript::sizeup() {
    // scaleFactor is read here, so it must be set before the first frame. At a factor of 1 the
    // growth stops near 8 by 16, the middle of the wobble that follows.
    for (float width = scaleFactor; width < cloudWidth * scaleFactor; width += 0.2f * scaleFactor) {
        setScale({width, 2 * width});
        co_await wait(tick);
    }
    // The wobble has no end of its own; it runs on through the wait and the fade.
    start(&miasmaCloudScript::bubblesize);
    co_await wait(cloudSeconds);
    for (float alpha = 0.6f; alpha > 0.15f; alpha -= 0.01f) {
        get<Sprite>()->setAlpha(alpha);
        co_await wait(tick);
    }
    destroyObject();
}

Routine miasmaCloudScript::bubblesize() {
    Vec2 from{7.5f, 17};
    Vec2 to{8.5f, 15};
    for (;; std::swap(from, to)) {
        for (float i = 0; i < 1; i += 0.05f) {
            setScale(lerp(from, to, i) * scaleFactor);
            co_await wait(tick);
        }
    }
}

}  // namespace game
