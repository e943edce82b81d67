/*
 * Gives an object hit points and breaks it when they run out. hurt takes the damage off and either
 * answers with chips and a sound or, on the last hit, may award a point and has the object
 * destroyed. The final sound and pieces come from onDestroy, so they also appear when something
 * else destroys the object, though not while the scene unloads. An object that grows gains hit
 * points with its size until it is first hit.
 */
#include "game/effects/breakable.h"

#include "game/effects/effect.h"
#include "game/effects/sounds.h"
#include "game/match/director.h"
#include "game/player/hit_receiver.h"

namespace game {

REGISTER_COMPONENT(hurtableObjectScript);

void hurtableObjectScript::describe(Fields& fields) {
    fields.required("myHP", myHP);
    OPTIONAL_FIELDS(fields, objType, predieSFXobj, specVolume, deathSound, brokenPieceObj, brokenPieceSprite,
                    specificParticleSpot, keepOriginalPieceScale, spawnPiecesOnEveryHit, growHPwithSize);
    fields.check(!deathSound || predieSFXobj, "a deathSound needs a predieSFXobj to play it");
}

void hurtableObjectScript::onFirstFrame() {
    asource = get<SoundSource>();
    // A specVolume of 0 leaves the source with the volume and the clip it was set up with.
    if (asource && specVolume > 0) {
        asource->volume = specVolume;
        asource->clip = deathSound;
    }
    if (deathSound) {
        // The death sound needs an object of its own, made ahead of time, because this one is gone
        // by the time it plays.
        mydieSFXobj = spawn<dieSFXobjScript>(predieSFXobj, position());
        if (specVolume > 0) mydieSFXobj->sharedSource()->volume = specVolume;
    }
    if (growHPwithSize && get<effectsScript>()) start(&hurtableObjectScript::growHPco);
}

void hurtableObjectScript::hurt(const Hit& hit) {
    // Destruction may take a moment to finish, and a second hit in that time must not award the
    // point again.
    if (hit.damage <= 0 || object()->isBeingRemoved()) return;
    myHP -= hit.damage;
    if (growHPwithSize && !stoppedGrowing) {
        // Set at the first hit and never cleared. If growHPco kept running, its next tick would
        // work out myHP from the starting value again and undo the damage.
        stoppedGrowing = true;
        if (const Ref<effectsScript> growth = get<effectsScript>()) growth->StopEffects();
    }

    if (myHP > 0) {
        if (spawnPiecesOnEveryHit) spawnPieces(false);
        // A sound still playing is left to finish, so rapid hits do not keep cutting it off.
        if (asource && !asource->isPlaying()) asource->play();
        return;
    }
    if (objType == Kind::WorthAPoint && theGMscript) {
        const Ref<dmgPPROJscript> receiver = get<dmgPPROJscript>();
        // The point goes to whoever struck last; without a known attacker nobody gets it.
        if (receiver && receiver->getLastAttacker() != noSlot) theGMscript->modScore(receiver->getLastAttacker(), 1);
    }
    destroyObject();
}

void hurtableObjectScript::onDestroy() {
    if (sceneIsUnloading()) return;
    if (mydieSFXobj) {
        if (objType != Kind::SteadyPitch) mydieSFXobj->sharedSource()->pitch = randomFloat(0.8f, 1.2f);
        mydieSFXobj->playSound(deathSound);
        mydieSFXobj->destroyObjectAfter(deathSound.length());
    }
    spawnPieces(true);
}

void hurtableObjectScript::spawnPieces(bool finalBurst) {
    constexpr int pieceCount = 4;
    constexpr float chipSize = 0.25f;
    if (!brokenPieceObj) return;
    const Ref<Sprite> own = getInChildren<Sprite>();
    for (int made = 0; made < pieceCount; ++made) {
        const Ref<Object> piece =
            spawn(brokenPieceObj, specificParticleSpot ? specificParticleSpot->position() : position());
        // Chips from a hit that does not break the object are a quarter of the size of the final
        // pieces: for an object of scale 2 they measure 0.5.
        piece->setScale((keepOriginalPieceScale ? piece->scale() : scale()) * (finalBurst ? 1 : chipSize));
        piece->destroyAfter(2);
        const Ref<Sprite> sprite = piece->getInChildren<Sprite>();
        if (sprite && brokenPieceSprite) sprite->image = brokenPieceSprite;
        if (sprite && own) sprite->color = own->color;
    }
}

Routine hurtableObjectScript::growHPco() {
    // Waits out the frame so that the starting size includes scale changes made during it.
    co_await endOfFrame();
    const float startSize = length(scale());
    const float startHP = myHP;
    while (!stoppedGrowing && startSize > 0) {
        // Worked out from the starting values each time, so rounding does not build up: 100 points
        // at length 1.5 become 200 at length 3. The loop's test of startSize keeps this from
        // dividing by zero.
        myHP = startHP * length(scale()) / startSize;
        co_await wait(tick);
    }
}

}  // namespace game
