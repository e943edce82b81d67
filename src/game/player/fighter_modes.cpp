// What single modes and screens ask of a fighter: pausing, the boss, the merged pair and the runner's blob.

#include "game/ai/computer_player.h"
#include "game/creatures/creature_controller.h"
#include "game/player/fighter.h"
#include "game/player/hit_receiver.h"

namespace game {

namespace {

constexpr float bossVoicePitch = 0.75f;
/// Lifts the boss above the other fighters for its entrance.
constexpr int entranceOrderLift = 25;

}  // namespace

Ref<CreatureController> playerscript::leadController() const {
    return secondController && creaturetype2 <= creaturetype ? secondController : controller;
}

void playerscript::setPaused(bool isit) {
    // The controller centres its stick, so the computer player must know that it has to push it again.
    if (isit) ai->AIstopMoving();
    leadController()->setPaused(isit);
}

void playerscript::setCTRLenabled(bool isit) { leadController()->setEnabled(isit); }

// The boss

void playerscript::setIsBoss(bool isit, float thebossScale) {
    isBoss = isit;
    bossScale = thebossScale;
    get<dmgPPROJscript>()->setisboss(isit);
    controller->setIsBoss(isit, thebossScale);
    if (isit) asource->pitch = bossVoicePitch;
}

void playerscript::setBossSpriteLayer(bool appearing) {
    Spritechildren = getAllInChildren<Sprite>();
    if (appearing) {
        layeringBeforeEntrance.clear();
        for (const Ref<Sprite>& sprite : Spritechildren) {
            layeringBeforeEntrance.push_back({sprite, sprite->order, sprite->masking});
            sprite->order += entranceOrderLift;
            sprite->masking = Masking::Outside;
        }
        grounded = false;
    } else {
        for (const auto& [sprite, order, masking] : layeringBeforeEntrance) {
            if (!sprite) continue;
            sprite->order = order;
            sprite->masking = masking;
        }
    }
    setCollidersEnabled(!appearing);
    setSlowIconVisible(!appearing);
    inCutscene = appearing;
}

// The merged pair

void playerscript::setChimera(Creature type2) {
    creaturetype2 = type2;
    for (const Ref<CreatureController>& candidate : getAllInChildren<CreatureController>()) {
        if (candidate->creature() != type2) continue;
        secondController = candidate;
        break;
    }
}

void playerscript::setChimeraAsSecond() {
    isChimera2 = true;
    setDirection(-mydirection);
}

void playerscript::setChimeraMask(Ref<Animator> newMaskAnim) { chimeraMaskAnim = newMaskAnim; }

void playerscript::setColliders(Ref<CircleCollider> body, Ref<Collider> feet) {
    coll1 = body;
    coll3 = feet;
}

void playerscript::destroyGenericColliders() {
    // Switched off at once by their removal, they are not hit or stood on before the frame's end.
    for (const Ref<Collider>& collider : {Ref<Collider>(coll1), coll3}) collider->remove();
}

// The runner's blob

void playerscript::setBlob(bool activating, Ref<Object> newBlob) {
    isBlob = activating;
    theBlob = newBlob;
    if (!activating) return;
    IgnoreColl(newBlob->getInChildren<Collider>());
    newBlob->getInChildren<Body>()->setVelocity(rb->velocity());
}

}  // namespace game
