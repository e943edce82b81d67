/*
 * Fighters are marked on entering the sand and unmarked on leaving it, through calls on the
 * fighter itself, so this component keeps no list of who is inside. One flag, bottomQuicksand,
 * separates the two kinds: the pit pushes some fighters up, and the drift runs sandFX to shed
 * grains.
 */
#include "game/stages/desert/quicksand.h"

#include "game/player/fighter.h"
#include "game/stages/hazard_helpers.h"

namespace game {

REGISTER_COMPONENT(quicksandScript);

void quicksandScript::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, bottomQuicksand, presand);
    fields.check(bottomQuicksand || presand, "a hanging drift needs presand");
}

void quicksandScript::onFirstFrame() {
    if (!bottomQuicksand) start(&quicksandScript::sandFX);
}

Routine quicksandScript::sandFX() {
    const auto mysprite = get<Sprite>();
    while (true) {
        const Bounds drift = mysprite->bounds();
        // Each grain starts at a random x along the sprite's lower edge. The bounds are read
        // afresh for each one, so the grains follow a drift that moves.
        spawn(presand, {randomFloat(drift.min.x, drift.max.x), drift.min.y}, 0);
        co_await wait(0.15f);
    }
}

void quicksandScript::onTriggerBegin(const Contact& contact) {
    const auto fighter = fighterOf(contact);
    if (!fighter) return;
    fighter->changeWDynamic(0.35f);
    fighter->waterdive(true);
    // The second argument is true for a hanging drift and false for the pit.
    fighter->setquicksand(true, !bottomQuicksand);
}

void quicksandScript::onTriggerStay(const Contact& contact) {
    // The spikes below throw fighters back out, but a boss wades through them unhurt, and a baby should not sink.
    const auto fighter = fighterOf(contact);
    if (bottomQuicksand && fighter && (fighter->getIsBaby() || fighter->isBoss)) fighter->rb->addImpulse({0, 5});
}

void quicksandScript::onTriggerEnd(const Contact& contact) {
    const auto fighter = fighterOf(contact);
    if (!fighter) return;
    fighter->waterdive(false);
    fighter->setquicksand(false);
}

}  // namespace game
