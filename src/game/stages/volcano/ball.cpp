/*
 * Drives a ball up with three pushes, then sideways once it stops rising, shedding sparks
 * throughout. Trigger and solid contacts with the listed layers both wear down myhp through chip,
 * and 15 seconds is the longest it lasts.
 */
#include "game/stages/volcano/ball.h"

#include "game/stages/hazard_helpers.h"

namespace game {

REGISTER_COMPONENT(iceBallScript);

namespace {

constexpr LayerMask breaksOn{Layer::Ground, Layer::Player, Layer::Prop, Layer::Hurtable};
constexpr float sparkReach = 0.2f;

}  // namespace

void iceBallScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, presparks, presnowashe, coll1);
    fields.optional("myhp", myhp);
}

void iceBallScript::onFirstFrame() {
    start(&iceBallScript::startDripping);
    start(&iceBallScript::volcanobawl);
    destroyObjectAfter(15);
}

Routine iceBallScript::startDripping() {
    while (true) {
        strewSparks(presparks, 1, position(), sparkReach);
        co_await wait(0);  // in game time, or sparks would heap up during a pause
    }
}

Routine iceBallScript::volcanobawl() {
    const auto rb = get<Body>();
    for (int push = 0; push < 3; ++push) {
        rb->addImpulse({0, ballforce});
        co_await wait(0.1f);
    }
    co_await wait(0.3f);
    // Comes about 0.6 seconds after the first push: three waits of 0.1 and one of 0.3. Until then
    // the ball can pass through what is solid.
    coll1->setEnabled(true);
    while (rb->velocity().y > 0) co_await nextFrame();
    rb->addImpulse({randomFloat(-10, 10), 0});
}

void iceBallScript::onTriggerBegin(const Contact& contact) {
    if (breaksOn.contains(contact.object->layer())) chip();
}

void iceBallScript::onCollisionBegin(const Contact& contact) {
    if (!breaksOn.contains(contact.object->layer())) return;
    // The lumps come first, because chip may destroy the ball whose collider they are told to
    // ignore.
    scatterLumps(contact.point);
    chip();
}

void iceBallScript::chip() {
    strewSparks(presparks, 10, position(), sparkReach);
    get<SoundSource>()->play();
    if (--myhp <= 0) destroyObject();
}

void iceBallScript::scatterLumps(Vec2 point) {
    constexpr int lumpCount = 7;
    for (int i = 0; i < lumpCount; ++i) {
        // Seven lumps sit half a unit from the contact, about 51 degrees apart.
        const Vec2 place = point + 0.5f * directionAt(360.f / lumpCount * static_cast<float>(i));
        // They appear right beside the ball and would otherwise collide with it at once.
        ignoreContacts(spawn<Collider>(presnowashe, place), coll1);
    }
}

}  // namespace game
