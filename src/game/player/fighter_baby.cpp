// Babies, their fear and their calming, and the prisons that hold them and exhausted co-op players.

#include "game/ai/computer_player.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/player/hit_receiver.h"

namespace game {

namespace {

constexpr float babyVoicePitch = 1.3f;
constexpr int safeEmote = 4;
constexpr int scaredEmote = 5;
constexpr float calmingDistance = 5;
constexpr float fearGroundReach = 40;
constexpr float prisonerHealth = 0.1f;

}  // namespace

void playerscript::setIsBaby(bool isit) {
    isBaby = isit;
    if (isit) {
        asource->pitch = babyVoicePitch;
        kbStrength *= 2;
    }
    start(&playerscript::babyGravityZeroDelay);
}

void playerscript::setBabyParent(int newnum, Ref<Object> newobj) {
    babyParentNum = newnum;
    babyParentObj = newobj;
}

/// Lets a prisoner float. It holds until gravity is next worked out.
Routine playerscript::babyGravityZeroDelay() {
    co_await wait(0.2f);
    rb->gravityScale = 0;
}

// Fear

void playerscript::AIbabyStartFleeing(Vec2 newfearsource) {
    playhurtsound();
    // A baby runs along the ground, so it flees from the spot below the danger.
    const CastHit ground = rayCast(newfearsource, {0, -1}, fearGroundReach, obstaclesLayerMask);
    babyFearSource = ground ? ground.point + Vec2{0, 1} : newfearsource;
    babyIsFleeing = true;
    babySpawnEmote(scaredEmote);
    restart(&playerscript::babyEmoteRefresh);
}

Routine playerscript::babyEmoteRefresh() {
    while (babyIsFleeing && !isDead()) {
        if (!babyEmote) babySpawnEmote(scaredEmote);
        co_await wait(0.5f);
    }
}

void playerscript::babyFeelSafe() {
    babyIsFleeing = false;
    ai->returnToParent();
    babySpawnEmote(safeEmote);
}

Routine playerscript::parentProximityCalming() {
    while (!isDead()) {
        if (babyIsFleeing && babyParentObj) {
            const Vec2 parentPosition = babyParentObj->position();
            const bool isNear = distance(position(), parentPosition) < calmingDistance;
            if (isNear && !lineCast(position(), parentPosition, obstaclesLayerMask)) babyFeelSafe();
        }
        co_await wait(0.1f);
    }
}

void playerscript::babySpawnEmote(int emoteType) {
    destroy(babyEmote);
    if (theGMscript) babyEmote = theGMscript->babyEmote(object(), emoteType);
}

// Prisons

void playerscript::enterPrison() {
    // Never switched back: whoever has been in a prison is spared by hazards for life.
    get<dmgPPROJscript>()->setIgnoreHazards(true);
    babyEmprisoned = true;
    setCollidersEnabled(false);
    rb->unfreeze();
    toggleinvincible(true);
}

void playerscript::leavePrison() {
    setAngle(0);
    setCollidersEnabled(true);
    rb->freezeRotation = true;
    babyEmprisoned = false;
    toggleinvincible(false);
    beinvincible(0);
    resetgravity();
}

void playerscript::setInPrison() {
    canmove = false;
    setCTRLenabled(false);
    enterPrison();
    start(&playerscript::babyGravityZeroDelay);
    setHP(prisonerHealth);
}

void playerscript::breakFreeFromPrison() {
    canmove = true;
    setCTRLenabled(true);
    leavePrison();
}

void playerscript::babyBreakFree() {
    leavePrison();
    AIbabyStartFleeing(position());
}

}  // namespace game
