/*
 * Small services for stage hazards: waiting for the match, camera framing, telling fighters from
 * other contacts, sparks, and a timed pause in collisions. They keep no state of their own and
 * look up the director, camera and settings on each call.
 */
#include "game/stages/hazard_helpers.h"

#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/shared/match_settings.h"

namespace game {

namespace {

// An empty result turns both framing calls below into no-ops, whether the option is set or the
// scene has no camera.
Ref<camerascript> cameraThatFramesHazards() { return settings().camFocus ? Ref<camerascript>() : find<camerascript>(); }

}  // namespace

Routine untilMatchIsOn() {
    while (!GMscript::mainInstance() || !GMscript::mainInstance()->getmatchon()) co_await wait(0.5f);
}

void frameHazard(Ref<Object> hazard) {
    if (const auto camera = cameraThatFramesHazards()) camera->AddPlayer(hazard);
}

void unframeHazard(Ref<Object> hazard) {
    if (const auto camera = cameraThatFramesHazards()) camera->RemovePlayer(hazard);
}

Ref<playerscript> fighterOf(const Contact& contact) {
    // The layer of the touched collider's own object decides, not that of the body it belongs to.
    if (contact.object->layer() != Layer::Player) return {};
    return contact.object->get<playerscript>();
}

Vec2 randomPointNear(Vec2 center, float reach) { return randomPointIn(Bounds::around(center, {reach, reach})); }

void strewSparks(Template spark, int count, Vec2 center, float reach) {
    constexpr float sparkSeconds = 0.3f;
    for (int i = 0; i < count; ++i) spawn(spark, randomPointNear(center, reach), 0)->destroyAfter(sparkSeconds);
}

Routine ignoreCollCo(Ref<Collider> own, Ref<Collider> other) {
    ignoreContacts(own, other);
    co_await wait(1);
    // Contacts have to be switched back on, or the pair would pass through each other for good.
    ignoreContacts(own, other, false);
}

}  // namespace game
