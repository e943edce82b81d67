/*
 * Moves a collectible after it appears and answers what it bumps into. The first frame chooses by
 * type between a random pop, a runner launch and hanging still. After that, ground contacts give a
 * sound and a squash, and hazards push it away. Taking it is not handled here: others read
 * `getType`.
 */
#include "game/player/pickup.h"

#include "game/effects/bounce.h"
#include "game/match/sound_player.h"
#include "game/shared/runner_director.h"

namespace game {

namespace {

constexpr float hazardRepelImpulse = 10;
constexpr float soundDelay = 0.25f;
constexpr float runnerPickupSeconds = 20;
/// A runner pick-up is seen flying out before the hero can take it.
constexpr float runnerPickupGraceSeconds = 0.5f;

/// The types that a fighter makes something of (`fighter_pickups.cpp`). Any other would be taken and do nothing, as a
/// power pick-up of a power that does not exist would.
constexpr auto pickupTypes = arrayOf<CodeRange>({
    {code(PickupType::Crystal1), code(PickupType::Health5)},
    {code(PickupType::Magic40), code(PickupType::Magic100)},
    {code(PickupType::Egg), code(PickupType::PowerUp)},
    {code(PickupType::FirstItem), code(PickupType::LastItem)},
    {code(PickupType::Shield), code(PickupType::Shield)},
    {code(PickupType::UnicornRay), code(PickupType::Wings)},
    {code(PickupType::Ignored), code(PickupType::Ignored)},
    {code(PickupType::FirstExtraItem), code(PickupType::LastExtraItem)},
    {code(PickupType::RunnerRainbow), code(PickupType::LastRunnerPower)},
    {code(PickupType::RunnerPowerZero), code(PickupType::RunnerPowerZero)},
    {code(PickupType::RunnerCoin), code(PickupType::RunnerCoin)},
});

}  // namespace

REGISTER_COMPONENT(collCryAppearScript);

void collCryAppearScript::describe(Fields& fields) {
    fields.required("mytype", mytype, pickupTypes);
    OPTIONAL_FIELDS(fields, specificSpawnSpeed, sound1);
}

void collCryAppearScript::onFirstFrame() {
    // The order of the enum decides. Types below 70 pop out, 200 to 299 are launched, and the
    // rest, such as the extra items from 100 and the coin at 301, get no push and no time limit.
    if (mytype < PickupType::UnicornRay) {
        if (const Ref<Body> rb = get<Body>()) rb->addImpulse({randomFloat(-2.5f, 2.5f), randomFloat(2.5f, 5)});
    } else if (isWithin(mytype, PickupType::RunnerRainbow, PickupType::LastRunnerPickup)) {
        launchRunnerPickup();
    }
}

void collCryAppearScript::launchRunnerPickup() {
    if (const Ref<Body> rb = get<Body>()) rb->addImpulse(specificSpawnSpeed);
    start(&collCryAppearScript::colliderDelayCo);
    // Only the rainbow is reported to the runner's director, and only where there is one.
    if (mytype == PickupType::RunnerRainbow && runner()) runner()->noteSpawnedRBpickup(object());
    destroyObjectAfter(runnerPickupSeconds);
}

void collCryAppearScript::onCollisionBegin(const Contact& contact) {
    if (contact.object->layer() == Layer::Ground) {
        land(contact.collider);
    } else if (contact.object->layer() == Layer::Hazard) {
        // The push has the same strength from any side: a pick-up 3 right of and 4 above the
        // hazard's centre gets (6, 8).
        const Vec2 away = normalized(position() - contact.collider->bounds().center());
        if (const Ref<Body> rb = get<Body>()) rb->addImpulse(away * hazardRepelImpulse);
    }
}

void collCryAppearScript::land(Ref<Collider> ground) {
    // `soundCD` keeps quick repeated landings from stacking up sounds. The squash below is not
    // held back by it.
    if (!soundCD) {
        mainSoundPlayerScript::playAtRandomPitch(sound1);
        start(&collCryAppearScript::soundDelayCo);
    }
    if (const Ref<bounceFXscript> bounce = get<bounceFXscript>()) {
        // The larger gap tells which side was hit. Resting on a floor 1 below gives (0, 1), so it
        // goes wide first; a wall beside it gives a larger x, so it goes tall first.
        const Vec2 gap = glm::abs(ground->bounds().closestPoint(position()) - position());
        bounce->bounceSprite(gap.x > gap.y ? Bounce::TallThenWide : Bounce::WideThenTall, 0);
    }
}

Routine collCryAppearScript::colliderDelayCo() {
    const Ref<Collider> collider = get<Collider>();
    collider->setEnabled(false);
    co_await wait(runnerPickupGraceSeconds);
    collider->setEnabled(true);
}

Routine collCryAppearScript::soundDelayCo() {
    soundCD = true;
    co_await wait(soundDelay);
    soundCD = false;
}

}  // namespace game
