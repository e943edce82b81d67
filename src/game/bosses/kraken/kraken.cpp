/*
 * Runs the sea boss's main loop and moves its body and maws. onFirstFrame sets up the limbs and
 * starts myBehavior, which counts ticks while mystate is Idle and then hands over to an attack
 * through begin. The stab and the vortex take mystate away from Idle, which holds the count, and
 * set Done at their end, which the loop turns back into Idle. They also write
 * krakenTargetPosition, which glideToTarget follows. fighters() stays empty until getListOfPlayers
 * has found a match that is on.
 */
#include "game/bosses/kraken/kraken.h"

#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/stages/water/water_body.h"

namespace game {

REGISTER_COMPONENT(enemy_BOSS_Kraken);

void enemy_BOSS_Kraken::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, lerpValueMultiplier, theBubbleScript);
    for (int limb = 0; limb < limbCount; ++limb) {
        fields.optional(fmt::format("tentacleSegments{}", limb), tentacles[limb].segments);
        fields.check(tentacles[limb].segments.empty() || tentacles[limb].segments.count() >= 3,
                     "a tentacle has at least three segments");
    }
    REQUIRED_FIELDS(fields, tentacleTips, tentacleOriginalPositions, coralPositions, maws, grabSound, slamSound,
                    stabSound, vortexSound);
    OPTIONAL_FIELDS(fields, difficulty, testAttack);
}

void enemy_BOSS_Kraken::onFirstFrame() {
    if (const auto camera = find<camerascript>()) camera->AddPlayer(object());
    start(&enemy_BOSS_Kraken::getListOfPlayers);
    baseSortingOrder = get<Sprite>()->order;
    krakenTargetPosition = position();

    for (int limb = 0; limb < limbCount; ++limb) {
        Tentacle& tentacle = tentacles[limb];
        tentacle.index = limb;
        // Limbs without segments are not set up but still have a maw; maws 0, 1, 6 and 7 end up at
        // +4, -4, +1 and -1 from the body.
        if (tentacle.exists()) setUpTentacle(tentacle);
        // Even maws lie in front of the body and odd ones behind it, the first outermost.
        maws[limb]->order = baseSortingOrder + (4 - limb / 2) * (limb % 2 == 0 ? 1 : -1);
    }
    setMawsOpen(false);
    start(&enemy_BOSS_Kraken::myBehavior);
}

Routine enemy_BOSS_Kraken::getListOfPlayers() {
    while (!GMscript::mainInstance() || !GMscript::mainInstance()->getmatchon()) co_await wait(0.1f);
    theGMscript = GMscript::mainInstance();
}

List<Ref<playerscript>> enemy_BOSS_Kraken::fighters() const {
    List<Ref<playerscript>> found;
    if (!theGMscript) return found;
    for (const Ref<Object>& player : theGMscript->getPlayersList())
        if (player) found.push_back(player->get<playerscript>());
    return found;
}

Routine enemy_BOSS_Kraken::myBehavior() {
    // The negative start lengthens the first pause: at difficulty 0 the first attack comes after
    // 300 idle ticks and later ones after 150, at difficulty 5 after 225 and 75.
    for (int countdown = -150;;) {
        if (mystate == State::Done) {
            mystate = State::Idle;
        } else if (mystate == State::Idle) {
            ++countdown;
            logDebug("countdown Value is {}", countdown);
            if (countdown >= (testAttack != Attack::None ? 60 : 150 - 15 * difficulty)) {
                // Cleared before the draw, so a 4, which matches no attack, costs another full
                // pause.
                countdown = 0;
                begin(testAttack != Attack::None ? testAttack : static_cast<Attack>(randomInt(1, 5)));
            }
        }
        co_await wait(tick);
    }
}

/// One draw in four is no attack.
void enemy_BOSS_Kraken::begin(Attack attack) {
    if (attack == Attack::Grab) {
        logDebug("rdm check is attack grab");
        start(&enemy_BOSS_Kraken::attack_grab);
    } else if (attack == Attack::Stab) {
        logDebug("rdm check is attack stab");
        start(&enemy_BOSS_Kraken::attack_stab);
    } else if (attack == Attack::Vortex) {
        start(&enemy_BOSS_Kraken::attack_vortex);
    }
}

Routine enemy_BOSS_Kraken::glideToTarget() {
    // Stops within half a unit without snapping, so the body comes to rest near the target.
    while (distance(position(), krakenTargetPosition) > 0.5f) {
        setPosition(lerp(position(), krakenTargetPosition, 0.1f));
        co_await wait(tick);
    }
}

void enemy_BOSS_Kraken::onPhysicsStep() {
    if (mystate != State::Vortex) return;
    for (const Ref<playerscript>& fighter : fighters()) {
        if (!fighter->getIsWaterslow()) continue;
        const Vec2 buoyancy{0, fighter->rb->gravityScale * 0.1f};
        // Normalizing makes the pull equally strong at any distance from the gullet.
        fighter->rb->addImpulse(2.f * normalized(gullet() - fighter->position()) + buoyancy);
    }
}

void enemy_BOSS_Kraken::setMawsOpen(bool open) { restart(&enemy_BOSS_Kraken::changeMawState, open); }

Routine enemy_BOSS_Kraken::changeMawState(bool open) {
    // Running maw routines write the same angles, so all are stopped before new ones start, 0.08
    // seconds apart.
    for (const RoutineHandle routine : mawRoutines) stop(routine);
    for (int maw = 0; maw < limbCount; ++maw) {
        maws[maw]->setLocalAngle(0);
        mawRoutines[maw] = start(open ? turnMaw(maw, true) : mawIdle(maw));
        co_await wait(0.08f);
    }
}

Routine enemy_BOSS_Kraken::turnMaw(int maw, bool outwards) {
    // Maws 0, 1, 4 and 5 open to 40 degrees, and 2, 3, 6 and 7 to -40.
    const bool isUpper = maw % 4 < 2;
    const float goal = !outwards ? 0.f : isUpper ? 40.f : -40.f;
    for (int step = 0; step < 30; ++step) {
        maws[maw]->setLocalAngle(lerpAngle(maws[maw]->localAngle(), goal, tick * 6));
        co_await wait(tick);
    }
}

Routine enemy_BOSS_Kraken::mawIdle(int maw) {
    // Never ends by itself; changeMawState stops it through its handle in mawRoutines.
    while (true) {
        co_await turnMaw(maw, true);
        co_await wait(0.3f);
        co_await turnMaw(maw, false);
        co_await wait(0.3f + tick);
    }
}

}  // namespace game
