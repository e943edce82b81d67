#include "game/creatures/arachne/web.h"

#include "game/creatures/arachne/arachne.h"
#include "game/effects/effect.h"
#include "game/match/follow_target.h"
#include "game/player/hit_receiver.h"
#include "game/player/hitbox.h"

namespace game {

REGISTER_COMPONENT(setIceWebScript);

namespace {

constexpr float iceSeconds = 10;
constexpr float swingWebSeconds = 15;
constexpr float secondsToFreeze = 0.5f;
constexpr float stoppedSeconds = 4;

constexpr float growthPerTick = 0.1f;
constexpr int branchCount = 6;
constexpr int lastGeneration = 3;
constexpr Vec2 branchScale{2, 0.2f};
/// A main thread that is stopped past this part of its length branches where it is.
constexpr float longEnoughToBranch = 0.25f;
constexpr Color frozenColor{0.1f, 0.2f, 0.8f};

constexpr float sparkSpacing = 0.4f;
constexpr float sparkSeconds = 0.3f;

}  // namespace

void setIceWebScript::describe(Fields& fields) {
    fields.optional("isIce", isIce);
    REQUIRED_FIELDS(fields, myhead, mysparks);
    OPTIONAL_FIELDS(fields, presubweb, myHP);
}

void setIceWebScript::onCreate() {
    if (!isIce) return;
    get<SoundSource>()->pitch += randomFloat(-0.2f, 0.2f);
    mainiceweb = this;
}

void setIceWebScript::onFirstFrame() { destroyObjectAfter(isIce ? iceSeconds : swingWebSeconds); }

void setIceWebScript::setmyspider(Ref<spiderCTRL> spider) { myspider = spider; }

/// The head keeps its size however the thread is stretched.
void setIceWebScript::setLength(float yScale) {
    setScale({scale().x, yScale});
    myhead->setScale(1.f / scale());
}

void setIceWebScript::latchon() {
    if (!isIce && myspider) {
        myspider->setWebGrounded(true);
    } else if (isMainThread() && getLength() > longEnoughToBranch * fullLength()) {
        reachedMaxHeight();
    } else {
        growing = false;
    }
}

void setIceWebScript::hangFrom(Vec2 attachpoint) {
    const Ref<Body> body = get<Body>();
    body->freezeX = body->freezeY = true;
    get<BoxCollider>()->setEnabled(false);
    object()->rotate(180);
    setPosition(attachpoint);
    setAttachObj();
}

void setIceWebScript::setAttachObj() {
    myAttachObj = createObject("web anchor", position());
    myAttachObj->setParent(myhead->get<webHeadScript>()->getAttachObj());
    object()->add<followTargetScript>()->settarget(myAttachObj);
}

void setIceWebScript::setDirection(int horizontal, int vertical) {
    start(&setIceWebScript::growiceweb, Vec2{horizontal, -vertical});
}

/// A main thread stays rooted at Arachne and points at a spot that runs ahead, so it bends little as she moves.
Routine setIceWebScript::growiceweb(Vec2 growdir) {
    growing = true;
    for (Vec2 dirseeker = myhead->position(); growing; dirseeker += growdir) {
        if (isMainThread()) {
            object()->setUp(dirseeker - position());
            if (myspider) setPosition(myspider->position());
        }
        setLength(std::min(getLength() + growthPerTick / static_cast<float>(sequentialwebnum), fullLength()));
        if (getLength() == fullLength()) reachedMaxHeight();
        co_await wait(tick);
    }
}

void setIceWebScript::reachedMaxHeight() {
    if (sequentialwebnum >= lastGeneration) {
        stopGrowth();
        if (mainiceweb) mainiceweb->stopmainweb();
    } else if (growing) {
        spawnSubThreads();
    }
    growing = false;
}

void setIceWebScript::spawnSubThreads() {
    const Ref<PPROJscript> hitbox = get<PPROJscript>();
    for (int i = 0; i < branchCount; ++i) {
        const float angle = 360.f / branchCount * static_cast<float>(i);
        const Ref<setIceWebScript> branch = spawn<setIceWebScript>(presubweb, myhead->position(), angle);
        branch->setScale(branchScale);
        branch->get<PPROJscript>()->setPlayerbynum(hitbox->getPlayer(), hitbox->getTeam(), hitbox->getColor());
        branch->get<dmgPPROJscript>()->setPlayerbynum(hitbox->getPlayer(), hitbox->getTeam());
        drawInBoxOf(object(), branch->object());
        branch->sequentialwebnum = sequentialwebnum + 1;
        branch->mainiceweb = mainiceweb;
        branch->maxscalefactor = maxscalefactor / 2;
        branch->setDirection(0, 0);
        mysubthreads.push_back(branch);
    }
}

void setIceWebScript::stopmainweb() {
    if (myspider) myspider->stopIceThread();
}

void setIceWebScript::stopGrowth() {
    growing = false;
    stop(&setIceWebScript::growiceweb);
    for (const Ref<setIceWebScript>& branch : mysubthreads)
        if (branch) branch->stopGrowth();
    if (isMainThread()) start(&setIceWebScript::freezeDelay);
    destroyObjectAfter(stoppedSeconds);
}

Routine setIceWebScript::freezeDelay() {
    co_await wait(secondsToFreeze);
    get<SoundSource>()->play();
    freeze();
}

void setIceWebScript::freeze() {
    spawnsparks();
    const Ref<PPROJscript> hitbox = get<PPROJscript>();
    hitbox->isFreezeStun = hitbox->destructible = true;
    get<Sprite>()->color = frozenColor;
    for (const Ref<setIceWebScript>& branch : mysubthreads)
        if (branch) branch->freeze();
}

void setIceWebScript::onTriggerBegin(const Contact& contact) {
    if (contact.object->layer() != Layer::Ground) return;
    growing = false;
    if (!isMainThread()) return;
    if (myspider && myspider->currenticeweb == this) myspider->stopIceThread();
    stopGrowth();
}

void setIceWebScript::hurt(const Hit& hit) {
    if (hit.damage <= 0) return;
    spawnSpark(object(), mysparks, get<dmgPPROJscript>()->getlasthitpos(), sparkSeconds);
    myHP -= hit.damage;
    if (myHP > 0) return;
    spawnsparks();
    destroyObject();
}

void setIceWebScript::spawnsparks() {
    const Vec2 head = myhead->position();
    const float span = distance(head, position());
    for (float offset = 0; offset < span; offset += sparkSpacing)
        spawnSpark(object(), mysparks, lerp(head, position(), offset / span), sparkSeconds);
}

}  // namespace game
