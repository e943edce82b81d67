#pragma once

#include "game/shared/messages.h"
#include "game/shared/prelude.h"

namespace game {

class dieSFXobjScript;

/// Gives an object hit points. However it goes, it goes with a sound and a burst of pieces.
class hurtableObjectScript final : public Component, public Hurtable {
public:
    enum class Kind { Plain, SteadyPitch, WorthAPoint };

    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onDestroy() override;
    void hurt(const Hit& hit) override;
    void setGMscript(Ref<GMscript> newgm) { theGMscript = newgm; }

    float myHP = 0;

private:
    void spawnPieces(bool finalBurst);
    Routine growHPco();

    Kind objType = Kind::Plain;
    Template predieSFXobj;
    float specVolume = 0;  ///< 0 leaves the volumes alone
    Sound deathSound;
    Template brokenPieceObj;
    Image brokenPieceSprite;
    Ref<Object> specificParticleSpot;
    bool keepOriginalPieceScale = false;
    bool spawnPiecesOnEveryHit = false;
    bool growHPwithSize = false;  ///< until the first hit, which also ends the growth

    Ref<GMscript> theGMscript;
    Ref<SoundSource> asource;
    Ref<dieSFXobjScript> mydieSFXobj;
    bool stoppedGrowing = false;
};

}  // namespace game
