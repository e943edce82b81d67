#pragma once

#include "game/shared/prelude.h"

namespace game {

/// A ball of fire or ice from the volcano. It rises, swerves at the top, and scatters ash or snow where it lands.
class iceBallScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onTriggerBegin(const Contact& contact) override;
    void onCollisionBegin(const Contact& contact) override;

    /// Before its first frame: it stays under a small stage's ceiling.
    void setSmallLevel() { ballforce = 9; }

private:
    void chip();
    void scatterLumps(Vec2 point);
    Routine startDripping();
    Routine volcanobawl();

    Template presparks;
    Template presnowashe;
    Ref<Collider> coll1;  ///< the solid one, off until the ball is clear of the pit
    int myhp = 3;         ///< contacts until it breaks
    float ballforce = 10;
};

}  // namespace game
