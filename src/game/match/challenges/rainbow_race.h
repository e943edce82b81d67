#pragma once

#include "game/match/director.h"

namespace game {

/// The Rainbow Race: builds the course, catches those who fall, and ranks the racers.
class CHALLRainbowRaceMan final : public Challenge {
public:
    enum class Finish { Crossed, Caught };

    void describe(Fields& fields) override;
    void onCreate() override;
    void onMatchSetUp() override;
    void onFighterSpawned(Ref<playerscript> racer) override;
    void onMatchStart() override { mystartflag->setActive(false); }
    void itemBoost(Ref<Object> racer) override;

    /// Does nothing for a slot that is already ranked.
    void playerFinishRace(int slot, Finish finishtype);

private:
    Routine spawndelay();
    void placeRainbows() const;
    void placeRubberBandItems(float x) const;
    void placeClouds() const;
    void placeObstacles() const;
    Routine catchFallingPlayers(Ref<playerscript> racer);
    void rank(int slot, Finish finishtype);

    float maxRaceLength = 0;
    float bottomFall = 0;  ///< below this a racer is caught
    float catchbubbleReleaseHeight = 0;
    Template prefinishline;
    Template preraceline;
    Template preStartCloud;
    Template rainbowcloud;
    Template regCloud;
    Template springCloud;
    Array<Template, 2> obstaclesArray{};  ///< one for any height, one for the sky
    Array<Template, 4> powerupArray{};    ///< the last is everybody's gift at the start
    Array<Template, 3> rubberBandPup{};   ///< for the middle, the high road and the low road
    Template catchBubble;
    Template finishLineFX;
    Template preItemBoostFX;
    Ref<Object> mystartflag;
    Sound sfx_bubblepop;
    Sound sfx_finishLine;

    Ref<GMscript> theGM;
    Ref<SoundSource> asource;
    Ref<Object> myfinishline;
    int nbOfPlayers = 0;
    PerSlot<bool> finishedPlayers{};
};

}  // namespace game
