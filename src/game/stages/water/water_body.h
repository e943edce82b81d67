#pragma once

#include "game/shared/prelude.h"

namespace game {

/// The sea of the water stage. Its trigger outlines the air, so a contact begins on surfacing and ends on diving.
class waterBubbleScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onTriggerBegin(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override;

    /// A swimmer's trail of bubbles; each has at most one.
    void startbubbles(Ref<Object> swimmer);
    void stopbubbles(Ref<Object> swimmer);
    /// A stream of bubbles that are sucked towards a point.
    void startVortexBubbles(Vec2 origin);
    void stopVortexBubbles() { stop(&waterBubbleScript::vortexBubbles); }

private:
    enum class Crossing { Surfacing, Diving };
    struct Trail {
        Ref<Object> swimmer;
        RoutineHandle routine;
    };
    static constexpr int maxTrails = 30;

    void dive(Ref<playerscript> fighter);
    Routine diveIfBackInWater(Ref<playerscript> fighter, Ref<Collider> collider);
    void splash(Crossing crossing, float lift, Ref<playerscript> fighter);
    Routine startcountdown();
    Routine bubbleco(Ref<Object> swimmer);
    Routine spawndecorbubbles();
    Routine vortexBubbles();
    Routine vortexBubbleCo(Ref<Object> bubble);

    Template predrops;
    Template predropAngler;  ///< its first child lies on the surface and marks where droplets appear
    Template watermask;
    Template decorbubble;
    Template vortexBubble;

    float halflvlXsize = 0;
    float lvlbottomy = 0;
    bool notstarting = false;  ///< fighters that spawn in the air make no splash
    Array<Trail, maxTrails> swimmingplayers{};
    Vec2 vortexOrigin{0, 0};
};

}  // namespace game
