#pragma once

#include "game/shared/prelude.h"

namespace game {

/// A Rainbow Beam. It grows along its y axis from the horn, is cut short by walls and blockers, and gives way to
/// another beam that it has run too far across.
class unirayScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onTriggerBegin(const Contact& contact) override { clash(contact); }
    void onTriggerStay(const Contact& contact) override { clash(contact); }

    /// Makes a new beam slow, quiet and all but endless, for The Biggest One.
    void sethornChallenge();
    Vec2 getTopPosition() const { return mytop->position(); }

private:
    void setLength(float yScale);
    CastHit castAlong(LayerMask mask) const { return lineCast(position(), getTopPosition(), mask); }
    /// Takes `step` off while something is in the way; after the first step only `laterMask` counts.
    void shrinkClear(CastHit hit, float step, LayerMask laterMask);
    void clash(const Contact& contact);
    Routine beamHeightCo();
    /// The beam gives no more way while this runs.
    Routine laserDelayCo();

    Ref<Object> mytop;
    LayerMask mylayermask;  ///< what blocks it

    float maxscale = 0;
    float scaleFactor = 0.1f;  ///< growth each tick
    int myteam = noTeam;
    bool dontGrow = false;
    bool specialHornChallenge = false;
};

}  // namespace game
