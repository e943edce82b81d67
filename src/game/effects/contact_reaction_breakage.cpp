/*
 * Holds the reactions that use the object up: it shrinks away, bursts, breaks, or drops what it
 * carries and goes. Each first closes the object to further contacts, through `enterStayType` or
 * `stopAllTriggers`, so that a second touch cannot spawn the leftovers twice. Bursting and
 * breaking both end in `blowInPieces`, which destroys the object, so their sounds and effects must
 * come before that call.
 */
#include "game/effects/contact_reaction.h"
#include "game/effects/pieces.h"
#include "game/effects/sounds.h"
#include "game/match/director.h"
#include "game/match/sound_player.h"
#include "game/player/hitbox.h"
#include "game/shared/runner_director.h"
#include "game/stages/props/rotating_saw.h"

namespace game {

/// Removes an object that some other effect has shrunk below half size.
class dmgFXScript final : public Component {
public:
    void onFrame() override {
        if (scale().x < 0.5f) destroyObject();
    }
};

REGISTER_COMPONENT(dmgFXScript);

void specialCollisionFXScript::spinAndShrink() {
    // The shrinking takes many ticks, during which contacts can still begin. Without this, each
    // would start another routine and another prize.
    enterStayType = spent;
    playOwnSound();
    if (const auto saw = get<rotatingsawScript>()) saw->spinAway();
    start(&specialCollisionFXScript::getsmallerAndSpawnObject);
}

Routine specialCollisionFXScript::getsmallerAndSpawnObject() {
    constexpr int steps = 20;
    const float fullSize = scale().x;
    // Counts from 20 down to 1, so the scale stops at a twentieth and does not reach 0: a full
    // size of 2 goes 2, 1.9, and so on to 0.1. A scale of zero or less skips the loop and goes
    // straight to the prize.
    for (int left = steps; left > 0 && fullSize > 0; --left) {
        setScale(fullSize * static_cast<float>(left) / steps);
        co_await wait(tick);
    }
    // The test for an empty list comes first so that `randomOf` is not asked to choose from
    // nothing.
    if (const Template prize = preobjects.empty() ? Template() : randomOf(preobjects)) spawn(prize, position());
    destroyObject();
}

void specialCollisionFXScript::burstAndDie() {
    if (diesfxobj) {
        spawn(diesfxobj, position())->destroyAfter(presound.length());
        if (const auto source = dieSFXobjScript::asource()) {
            source->clip = presound;
            source->play();
        }
    }
    blowInPieces();
}

void specialCollisionFXScript::breakApart(const Contact& contact) {
    if (specialAudioPitch != 0) {
        mainSoundPlayerScript::playAtPitch(presound, specialAudioPitch);
    } else if (const auto source = mainSoundPlayerScript::randomPitchASource()) {
        source->pitch = randomFloat(0.8f, 1.2f);
        source->playOnce(presound);  // over whatever broke just before
    }
    if (const auto shatter = get<blowIntoPiecesScript>()) {
        GMscript::doOno(position(), ComicWord::Hit);
        shatter->blowUp(contact.object->position());
    }
    GMscript::staticSpawnWhamFX(contactPoint(contact));
    blowInPieces();
}

/// The first of `preobjects` flies off in a star; the others are what it leaves behind.
void specialCollisionFXScript::blowInPieces() {
    stopAllTriggers = true;
    const auto ownBody = get<Body>();
    for (int i = 0; i < type5nbObj && preobjects[0]; ++i) {
        // The share of the full circle: four pieces get 0, 0.25, 0.5 and 0.75, and so fly off at
        // 0, 90, 180 and 270 degrees.
        const float share = static_cast<float>(i) / static_cast<float>(type5nbObj);
        const auto piece = spawn<Body>(preobjects[0], position());
        if (!piece) continue;
        // Later pieces inherit more of the object's motion. Of four, the first gets 0.025 of its
        // velocity as an impulse and the last 0.2125.
        if (type5giveSelfVelocity && ownBody) piece->addImpulse(ownBody->velocity() * (share + 0.1f) * 0.25f);
        piece->addImpulse(5.f * directionAt(360 * share));
    }
    constexpr int rainbowPickup = 1;
    constexpr int critter = 2;
    for (int i = 1; i < preobjects.count(); ++i) {
        if (specialCheck && runner()) {
            // A refusal ends the loop, not just this item: if the pickup at index 1 is refused,
            // the critter at index 2 and everything after it stay away too.
            if (i == rainbowPickup && !runner()->bossLevelCheckSpawnRBpup(position())) break;
            if (i == critter && !runner()->checkIfOkSpawnCritters()) break;
        }
        if (preobjects[i]) spawn(preobjects[i], position());
    }
    destroyObject();
}

/// What it carried falls with its weight. Of several contacts in one step only the first counts.
void specialCollisionFXScript::releaseFirstChild() {
    stopAllTriggers = true;
    if (object()->childCount() == 0) return;
    if (const auto load = child(0)->get<Body>()) {
        load->kinematic = false;
        if (const auto carrier = get<Body>()) {
            load->gravityScale = carrier->gravityScale;
            load->mass = carrier->mass;
        }
    }
    child(0)->setParent({});
}

void specialCollisionFXScript::releaseAndShatter(const Contact& contact) {
    const auto hitbox = contact.object->get<PPROJscript>();
    // A hitbox that belongs to no slot changes nothing and leaves the object open to the next
    // contact. A toucher without a hitbox does set it off.
    if (hitbox && hitbox->getPlayer() == noSlot) return;
    mainSoundPlayerScript::play(presound);
    releaseFirstChild();
    // The first child has just been detached, so `child(0)` is now the one that was second.
    if (runner() && object()->childCount() > 0) runner()->setEnemyObjectParent(object(), child(0));
    if (const auto shatter = get<blowIntoPiecesScript>()) shatter->blowUp(contact.object->position());
    destroyObject();
}

}  // namespace game
