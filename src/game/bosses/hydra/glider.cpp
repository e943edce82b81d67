/*
 * Runs a freed critter from its rise out of the pit to an endless hover. `onCreate` picks its look
 * and adds it to the camera, and the routine started on the first frame then alternates between
 * gliding down and flapping up about `ythreshold`.
 */
#include "game/bosses/hydra/glider.h"

#include "game/effects/bounce.h"
#include "game/match/camera.h"

namespace game {

REGISTER_COMPONENT(savedCritterScript);

namespace {

/// The height about which they hover.
constexpr float ythreshold = 0;

/// The looks take turns, also from one win to the next.
struct GliderLooks {
    int sequentialGlider = 0;
};

}  // namespace

void savedCritterScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, sprite1List, sprite2List);
    fields.check(!sprite1List.empty() && sprite1List.size() == sprite2List.size(), "each look needs both pictures");
}

void savedCritterScript::onCreate() {
    int& next = appState<GliderLooks>().sequentialGlider;
    // Takes the current look and stores the next, wrapping round: three looks give 0, 1, 2, 0. The
    // check in `describe` keeps the divisor from being zero.
    mySequenceNo = std::exchange(next, (next + 1) % sprite1List.count());
    changeSprite(false);
    if (const Ref<camerascript> camera = camerascript::currentInstance()) camera->AddPlayer(object());
}

void savedCritterScript::onFirstFrame() { start(&savedCritterScript::sequenceCo); }

void savedCritterScript::changeSprite(bool flapping) {
    get<Sprite>()->image = (flapping ? sprite2List : sprite1List)[mySequenceNo];
}

Routine savedCritterScript::sequenceCo() {
    const Ref<Body> body = get<Body>();
    while (position().y < ythreshold) {
        // Opposite signs mean that it faces away from its flight.
        if (body->velocity().x * scale().x < 0) object()->mirror();
        co_await wait(tick);
    }
    changeSprite(true);
    // Drops the sideways drift but keeps the rise, so it hovers in place.
    body->setVelocity({0, body->velocity().y});
    for (;;) {
        while (body->velocity().y >= 0) co_await wait(tick);
        get<bounceFXscript>()->bounceSprite(Bounce::Tall);
        changeSprite(false);
        while (position().y >= ythreshold) co_await wait(tick);
        flap();
    }
}

void savedCritterScript::flap() {
    const Ref<SoundSource> asource = get<SoundSource>();
    asource->stop();
    asource->pitch = randomFloat(1.5f, 2);
    asource->play();
    get<bounceFXscript>()->bounceSprite(Bounce::WideThenTall);
    // Stopping the fall first makes each flap lift it equally, however fast it was sinking.
    get<Body>()->halt();
    get<Body>()->addImpulse({0, 10});
    changeSprite(true);
}

}  // namespace game
