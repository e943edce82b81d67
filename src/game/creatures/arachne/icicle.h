#pragma once

#include "game/shared/prelude.h"

namespace game {

/// A row of ice spikes, as the next spike continues it.
struct SpikeChain {
    Vec2 growthDirection{0, 0};   ///< one step along the surface
    float angleChange = 0;        ///< each spike leans this much further
    int iciclesCountLeft = 0;     ///< spikes after this one
    float maxSize = 0;            ///< growth of its y scale
    Ref<playerscript> mypscript;  ///< only a display figure's, for its drawing orders
};

/// Arachne's Icicle Fang. It grows, holds and shrinks at her mouth, and raises spikes on the ground that it touches.
class icicleScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override { start(&icicleScript::icicleSize); }
    void onFrame() override;
    void onTriggerBegin(const Contact& contact) override;

    /// The power level sets the number of spikes, and the charge their size.
    void setfacing(Ref<Object> mouth, int powerlevel, float charge);
    void setDemoSO(Ref<playerscript> displayFigure) { chain.mypscript = displayFigure; }

private:
    Routine icicleSize();

    Ref<Object> edgePoint;  ///< its tip
    Template preIcicle;

    Ref<Object> myfang;
    SpikeChain chain;
};

/// One ice spike. It shoots up and sinks again, and raises the next one while the surface goes on.
class subIcicleScript final : public Component {
public:
    /// Spawns a spike that leans one step further than `previousAngle` and belongs to the owner of `hitbox`.
    static void raise(Template source, Vec2 position, float previousAngle, const SpikeChain& chain,
                      const PPROJscript& hitbox);

    void describe(Fields& fields) override;
    void onFirstFrame() override;

private:
    void setIcicle(float previousAngle, const SpikeChain& newChain);
    Routine icicleGrowth();
    Routine spawnSubsicle();

    Template preIcicle;
    LayerMask mylayermask;
    Sound sfxIce;

    SpikeChain chain;
};

}  // namespace game
