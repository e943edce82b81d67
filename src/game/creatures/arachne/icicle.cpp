#include "game/creatures/arachne/icicle.h"

#include "game/effects/effect.h"
#include "game/match/sound_player.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"

namespace game {

REGISTER_COMPONENT(icicleScript);
REGISTER_COMPONENT(subIcicleScript);

namespace {

// The fang's y scale.
constexpr float stubLength = 0.5f;
constexpr float fullLength = 2;

constexpr int lastSpikeLean = 45;
constexpr float spikeRootDepth = 0.5f;
constexpr float scalesize = 0.4f;
constexpr float secondsBetweenSpikes = 0.125f;
constexpr float growthAlongChain = 1.1f;

/// The outward direction of the side of `box` that something at `point` has struck.
Vec2 struckFace(const Bounds& box, Vec2 point) {
    const Vec2 fromCenter = point - box.center();
    const Vec2 toEdge = glm::abs(glm::abs(fromCenter) - box.extents());
    if (fromCenter.y != 0 && toEdge.y < toEdge.x) return {0, sign(fromCenter.y)};
    return {fromCenter.x > 0 ? 1 : -1, 0};
}

}  // namespace

void icicleScript::describe(Fields& fields) { REQUIRED_FIELDS(fields, edgePoint, preIcicle); }

void icicleScript::setfacing(Ref<Object> mouth, int powerlevel, float charge) {
    myfang = mouth;
    setPosition(mouth->position());
    getInChildren<effectsScript>()->T4setHead(mouth);
    chain.iciclesCountLeft = 2 * powerlevel + 1;
    chain.maxSize = (std::clamp(charge - 1, 0.f, 2.f) * 3 + 1) * 1.4f;
}

void icicleScript::onFrame() {
    if (myfang) setPosition(myfang->position());
}

Routine icicleScript::icicleSize() {
    for (float size = stubLength; size < fullLength; size += 0.15f) {
        setScale({scale().x, size});
        co_await wait(tick);
    }
    co_await wait(0.2f);
    getInChildren<effectsScript>()->ResetEffect();
    for (float size = fullLength; size > stubLength; size -= 0.25f) {
        setScale({scale().x, size});
        co_await wait(tick);
    }
}

/// The spikes run along the surface away from Arachne, and lean that way.
void icicleScript::onTriggerBegin(const Contact& contact) {
    if (contact.object->layer() != Layer::Ground || !parent()) return;
    const Bounds box = contact.collider->bounds();
    const Vec2 face = struckFace(box, position());
    const Vec2 along{std::abs(face.y), std::abs(face.x)};
    chain.growthDirection = dot(position() - parent()->position(), along) > 0 ? along : -along;
    const int lean = lastSpikeLean / (chain.iciclesCountLeft + 2);
    chain.angleChange = static_cast<float>(lean) * sign(angleBetween(face, chain.growthDirection));

    const Vec2 root = moveTowards(box.closestPoint(edgePoint->position()), box.center(), spikeRootDepth);
    subIcicleScript::raise(preIcicle, root, angleOf(face) - 90 + chain.angleChange, chain, *get<PPROJscript>());
}

void subIcicleScript::describe(Fields& fields) { REQUIRED_FIELDS(fields, preIcicle, mylayermask, sfxIce); }

void subIcicleScript::raise(Template source, Vec2 position, float previousAngle, const SpikeChain& chain,
                            const PPROJscript& hitbox) {
    const Ref<subIcicleScript> spike = spawn<subIcicleScript>(source, position);
    spike->get<PPROJscript>()->setPlayerbynum(hitbox.getPlayer(), hitbox.getTeam(), hitbox.getColor());
    spike->setIcicle(previousAngle, chain);
}

void subIcicleScript::setIcicle(float previousAngle, const SpikeChain& newChain) {
    chain = newChain;
    setAngle(previousAngle + chain.angleChange);
    if (chain.mypscript) chain.mypscript->changeObjectSortingOrder(object());
    if (chain.iciclesCountLeft > 0) start(&subIcicleScript::spawnSubsicle);
}

void subIcicleScript::onFirstFrame() {
    mainSoundPlayerScript::playAtRandomPitch(sfxIce, 0.4f, 0.6f);
    start(&subIcicleScript::icicleGrowth);
}

/// At its turn it jumps by its own first height, which gives the thrust a snap.
Routine subIcicleScript::icicleGrowth() {
    const Vec2 first = scale();
    for (float growth = 0; growth < chain.maxSize; growth += scalesize) {
        setScale({first.x, first.y + growth});
        co_await wait(tick);
    }
    for (float growth = scale().y; growth > 0; growth -= scalesize) {
        setScale({first.x, first.y + growth});
        co_await wait(tick);
    }
    destroyObject();
}

Routine subIcicleScript::spawnSubsicle() {
    co_await wait(secondsBetweenSpikes);
    const Vec2 nextRoot = position() + chain.growthDirection;
    if (!overlapPoint(nextRoot, mylayermask)) co_return;
    SpikeChain rest = chain;
    --rest.iciclesCountLeft;
    rest.maxSize *= growthAlongChain;
    raise(preIcicle, nextRoot, angle(), rest, *get<PPROJscript>());
}

}  // namespace game
