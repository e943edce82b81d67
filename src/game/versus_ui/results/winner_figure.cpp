/*
 * Lets a winner's figure fall onto the defeated, burst what it touches and freeze where it lands.
 * Creation starts the fall and the wait for the landing, while collisions run alongside and burst
 * figures at once. The first hit also starts a timer that bursts the rest of the screen's list, so
 * `theWSscript` must be set before a collision.
 */
#include "game/versus_ui/results/winner_figure.h"

#include "game/effects/pieces.h"
#include "game/player/fighter.h"
#include "game/player/remains.h"
#include "game/shared/match_settings.h"
#include "game/versus_ui/results/results_screen.h"

namespace game {

REGISTER_COMPONENT(WSwinnerScript);

void WSwinnerScript::onCreate() {
    get<Body>()->addForce({0, -5});
    if (position().x < 0) start(&WSwinnerScript::turnaroundDelay);
    start(&WSwinnerScript::poslock);
}

Routine WSwinnerScript::turnaroundDelay() {
    co_await wait(0.2f);
    // `isBaby` is read after the wait, which leaves time to call `setIsBaby` on the new component.
    if (!isBaby) object()->mirror();
}

Routine WSwinnerScript::poslock() {
    // The height is tested first, because a figure that has just been created is slow too and
    // would freeze in the air. Below y 0 a falling speed of 1 or less counts as landed.
    const Ref<Body> body = get<Body>();
    while (position().y > 0) co_await wait(0.2f);
    while (body->velocity().y < -1) co_await wait(0.05f);
    body->freezeX = body->freezeY = body->freezeRotation = true;

    // It has no feet to find the floor with, and would go on falling on the spot.
    const Ref<playerscript> figure = get<playerscript>();
    figure->setlockstate(true);
    figure->setstate(FighterState::Jump);
}

void WSwinnerScript::onCollisionBegin(const Contact& contact) {
    constexpr int starCount = 5;
    if (contact.object->layer() != Layer::Player) return;
    // The stars get the direction from the struck figure towards the winner.
    const int lasthitdir = contact.object->position().x < position().x ? 1 : -1;
    const Vec2 lasthitpos = contact.collider->bounds().closestPoint(position());
    for (int star = 0; star < starCount; ++star)
        spawn<scr_bonepiece>(theWSscript->predmgstars, lasthitpos, 0.f)->setcustomxdir(lasthitdir);
    burst(contact.object);
    if (!std::exchange(cleanupTimerStarted, true)) start(&WSwinnerScript::cleanupTimer);
}

Routine WSwinnerScript::cleanupTimer() {
    co_await wait(0.3f);
    // Figures that were never touched burst here too. Those already gone are still in the list,
    // and `burst` skips them.
    for (const Ref<Object>& figure : theWSscript->getlistOfCorpses()) burst(figure);
}

void WSwinnerScript::burst(Ref<Object> figure) {
    // Two winners may land on one figure in the same step.
    if (!figure || figure->isBeingRemoved()) return;
    const winscreenScript& screen = *theWSscript;
    const Ref<SoundSource> asource = get<SoundSource>();
    asource->clip = screen.sfxPlayerPow;
    asource->play();
    if (settings().gamemode == GameMode::Vuzezozevavi) {
        asource->playOnce(screen.sfx_poop);
        spawn(screen.poopexplodefx, figure->position());
    } else {
        const Remains remains(*figure->get<playerscript>());
        remains.scatter(figure->position(), Creature::Dragon, screen.prepiece, screen.prebit);
    }
    figure->destroy();
}

}  // namespace game
