#pragma once

#include "game/shared/prelude.h"

namespace game {

/// A cloud that darkens and strikes the ground beneath it five times, each time after a warning.
class thundercloudScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;

    /// Starts a storm, unless one is raging.
    void thunderize();
    void spawnthunder(Vec2 spawnloc, float maxdist);

private:
    Vec2 pickStrikeStart() const;
    void tint(Color color);
    Routine blendTo(Color target);
    Routine getthunderized();
    Routine periodicalthunder();
    Routine raceThunder();
    Routine thunwarnsize(Ref<Object> marker);
    Routine unthunderize();
    Routine raceModeCloudBonusCo();

    bool SGcloud = false;        ///< the runner's: strikes once, at once, for the hero
    bool raceModeCloud = false;  ///< strikes for ever, without warning, while it is in view
    Template prethunder;
    Template prethunwarn;
    Sound thundersound;
    Ref<Sprite> mysprite1;
    Ref<Sprite> mysprite2;
    float framedelay = tick;

    Color calmColor;
    bool isthunder = false;
};

}  // namespace game
