/*
 * Contacts with the air trigger are turned into dives and surfacings, each with droplets and a
 * swimmer's bubble trail switched on or off. Leaving the trigger leads to dive(), directly or, if
 * the contact was cut off, after a routine has checked where the fighter ended up. Trails live in
 * a fixed table that pairs a swimmer with its running routine, so one can be stopped without
 * touching the others. Background bubbles and the vortex stream run in routines of their own.
 */
#include "game/stages/water/water_body.h"

#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/stages/hazard_helpers.h"

namespace game {

REGISTER_COMPONENT(waterBubbleScript);

void waterBubbleScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, predrops, predropAngler, watermask, decorbubble, vortexBubble);
}

void waterBubbleScript::onFirstFrame() {
    // Without a director both bounds stay 0, and the background bubbles rise from x 0, y -5.
    if (const auto director = GMscript::mainInstance()) {
        halflvlXsize = director->gettransfmax()->position().x;
        lvlbottomy = director->gettransfmin()->position().y;
    }
    start(&waterBubbleScript::spawndecorbubbles);
    start(&waterBubbleScript::startcountdown);
}

Routine waterBubbleScript::startcountdown() {
    // Until this has passed, splash() does nothing, though dives still start trails and spawn the
    // mask.
    co_await wait(0.05f);
    notstarting = true;
}

void waterBubbleScript::onTriggerBegin(const Contact& contact) {
    const auto fighter = fighterOf(contact);
    // The call both tells the fighter that it has left the water and decides whether to go on: on
    // false, the trail and the droplets are left as they are.
    if (!fighter || !fighter->waterdive(false)) return;
    stopbubbles(contact.object);
    splash(Crossing::Surfacing, 0, fighter);
    splash(Crossing::Surfacing, 0.75f, fighter);
}

void waterBubbleScript::onTriggerEnd(const Contact& contact) {
    const auto fighter = fighterOf(contact);
    if (!fighter) return;
    if (contact.wasCutOff)
        start(&waterBubbleScript::diveIfBackInWater, fighter, contact.collider);
    else
        dive(fighter);
}

/// A fighter can be carried under with its collider off, and no contact would ever tell of that.
Routine waterBubbleScript::diveIfBackInWater(Ref<playerscript> fighter, Ref<Collider> collider) {
    while (collider && !collider->isLive()) co_await wait(tick);
    co_await wait(2 * tick);  // for a contact with the air to begin
    // Either reference may have died during the waits. A fighter that is already slowed by water
    // has dived, and one that touches the trigger is in the air.
    if (fighter && collider && collider->isLive() && !fighter->getIsWaterslow() &&
        !get<Collider>()->isTouching(collider))
        dive(fighter);
}

void waterBubbleScript::dive(Ref<playerscript> fighter) {
    fighter->waterdive(true);
    startbubbles(fighter->object());
    splash(Crossing::Diving, 0, fighter);
    spawn(watermask, position(), 0, object())->setUp(fighter->position() - position());
}

/// An aimer swings from the sea's centre along the surface, and leaves a V of droplets, or an arch for a dive.
void waterBubbleScript::splash(Crossing crossing, float lift, Ref<playerscript> fighter) {
    if (!notstarting) return;
    const bool surfacing = crossing == Crossing::Surfacing;
    const float spread = 1 - lift;
    const Ref<Object> aimer = spawn(predropAngler, position(), 0, object());
    const Ref<Object> marker = aimer->child(0);
    const Vec2 base = marker->localPosition() + Vec2{0, lift};
    aimer->setUp(fighter->position() - position());
    // The aimer starts at 2.5 times the spread and turns back by 0.25 times the spread after each
    // of 20 droplets. With lift 0 it swings from 2.5 to -2.5; with lift 0.75 only from 0.625 to
    // -0.625, so the second splash of a surfacing is higher and narrower.
    aimer->rotate(spread * 2.5f);
    for (int tenths = -10; tenths < 10; ++tenths) {
        const float offCenter = static_cast<float>(std::abs(tenths)) / 10;
        marker->setLocalPosition(base + Vec2{0, surfacing ? offCenter : 1 - offCenter});
        const Ref<Object> drop = spawn(predrops, marker->position(), 0, object());
        aimer->rotate(-spread * 0.25f);
        drop->setUp(fighter->position() - drop->position());
        // Surfacing droplets follow the fighter, at 0.4 of its velocity at the edges and 0.8 in
        // the middle. Diving ones fly against it, at 0.8 at the edges and 0 in the middle.
        drop->get<Body>()->setVelocity(fighter->rb->velocity() *
                                       (surfacing ? (2 - offCenter) * 0.4f : -0.8f * offCenter));
    }
    aimer->destroy();
}

void waterBubbleScript::startbubbles(Ref<Object> swimmer) {
    if (std::ranges::find(swimmingplayers, swimmer, &Trail::swimmer) != swimmingplayers.end()) return;
    // An empty reference marks a free slot. When all are taken, the swimmer simply gets no trail.
    const auto trail = std::ranges::find(swimmingplayers, Ref<Object>(), &Trail::swimmer);
    if (trail != swimmingplayers.end()) *trail = {swimmer, start(&waterBubbleScript::bubbleco, swimmer)};
}

void waterBubbleScript::stopbubbles(Ref<Object> swimmer) {
    const auto trail = std::ranges::find(swimmingplayers, swimmer, &Trail::swimmer);
    if (trail == swimmingplayers.end()) return;
    // The handle is in the slot, so the routine must be stopped before the slot is cleared.
    stop(trail->routine);
    *trail = {};
}

Routine waterBubbleScript::bubbleco(Ref<Object> swimmer) {
    constexpr float stillSpeed = 0.5f;
    const auto body = swimmer->get<Body>();
    while (body) {
        const Vec2 velocity = body->velocity();
        // Each axis is tested by itself: a velocity of (0.4, 0.4) leaves no bubble, although its
        // length is about 0.57.
        if (std::abs(velocity.x) > stillSpeed || std::abs(velocity.y) > stillSpeed) {
            const Ref<Object> bubble = spawn(decorbubble, randomPointNear(swimmer->position(), 0.5f), 0, parent());
            bubble->get<Body>()->addImpulse(-velocity / 2.f);
            bubble->setScale(bubble->scale() / 2.f);
            bubble->destroyAfter(0.6f);
        }
        co_await wait(0.05f);
    }
}

Routine waterBubbleScript::spawndecorbubbles() {
    while (true) {
        const Vec2 vent{randomFloat(-halflvlXsize, halflvlXsize), lvlbottomy - 5};
        // The limit is drawn anew before each bubble; as it is at least 3, a burst has three
        // bubbles or more.
        for (int made = 0; made < randomInt(3, 6); ++made) {
            spawn(decorbubble, vent, 0, parent())->destroyAfter(8);
            co_await wait(0.1f);
        }
        co_await wait(0.5f);
    }
}

void waterBubbleScript::startVortexBubbles(Vec2 origin) {
    // Set before the start, because the routine picks its side from it. Bubbles under way read it
    // every tick, so a new origin redirects them too.
    vortexOrigin = origin;
    start(&waterBubbleScript::vortexBubbles);
}

Routine waterBubbleScript::vortexBubbles() {
    // Bubbles appear only on the side of the origin that faces the middle: with the origin at x 10
    // and a half width of 20, between -10 and 10.
    const float towardsMiddle = vortexOrigin.x > 0 ? -1.f : 1.f;
    while (true) {
        const Vec2 offset{randomFloat(0, halflvlXsize * towardsMiddle), randomFloat(-halflvlXsize, halflvlXsize)};
        start(&waterBubbleScript::vortexBubbleCo, spawn(vortexBubble, vortexOrigin + offset, 0, parent()));
        co_await wait(0.1f);
    }
}

Routine waterBubbleScript::vortexBubbleCo(Ref<Object> bubble) {
    bubble->setUp(vortexOrigin - bubble->position());
    // Each tick covers 5% of what is left, which would never quite arrive, hence the cut at 3.
    // From 20 units away that takes 37 ticks.
    while (bubble && distance(bubble->position(), vortexOrigin) > 3) {
        bubble->setPosition(lerp(bubble->position(), vortexOrigin, 0.05f));
        co_await wait(tick);
    }
    destroy(bubble);
}

}  // namespace game
