// How a thread's head catches hold of ground and of zones.

#include "game/creatures/arachne/web.h"

namespace game {

REGISTER_COMPONENT(webHeadScript);
REGISTER_COMPONENT(webSurfaceInScript);

namespace {

void catchHead(const Contact& contact) {
    const Ref<webHeadScript> head = contact.object->get<webHeadScript>();
    if (head && head->getstartingoff()) head->setweb();
}

}  // namespace

void webHeadScript::describe(Fields& fields) { REQUIRED_FIELDS(fields, myweb, layerMask); }

void webHeadScript::onFirstFrame() {
    start(&webHeadScript::startingdelay);
    start(&webHeadScript::latchCheck);
}

Routine webHeadScript::startingdelay() {
    co_await wait(0.05f);
    startingoff = true;
}

/// It looks all the way back to where it set out, so that it cannot skip a thin platform.
Routine webHeadScript::latchCheck() {
    const Vec2 origin = position();
    while (!isset) {
        for (const CastHit& hit : lineCastAll(position(), origin, layerMask)) {
            if (hit.collider->isTrigger()) continue;
            attachObj = hit.object;
            setweb();
            co_return;
        }
        co_await wait(tick);
    }
}

void webHeadScript::onTriggerBegin(const Contact& contact) {
    if (isset || contact.object->layer() != Layer::Ground) return;
    attachObj = contact.object;
    setweb();
}

void webHeadScript::setweb() {
    if (dying) return;
    isset = true;
    myweb->latchon();
}

void webSurfaceInScript::onTriggerBegin(const Contact& contact) {
    if (!isout) catchHead(contact);
}

void webSurfaceInScript::onTriggerEnd(const Contact& contact) {
    if (isout && !contact.wasCutOff) catchHead(contact);
}

}  // namespace game
