#pragma once

#include "game/shared/prelude.h"

namespace game {

/// A cloud drawn with two sprites. In the race it is coloured, and may unveil a rainbow or ride along one.
class cloudSpriteScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onCreate() override;

    void thunderBounce() { restart(&cloudSpriteScript::bouncing); }
    void changeSpriteOrder(int neworder);

private:
    void tint(Color color);
    void dressForRace();
    Routine bouncing();
    Routine rainbowSetup();
    Routine secondCloudCo();

    Ref<Sprite> mysprite1;
    Ref<Sprite> mysprite2;
    float framedelay = tick;
    bool raceCloud = false;
    bool rainbowCloud = false;   ///< unveils `myrainbow` when it comes into view
    bool isSecondCloud = false;  ///< rides `rainbowPoint` to the rainbow's far end
    bool HighPlatform = false;   ///< slightly transparent
    Ref<Object> rainbowPoint;
    Ref<Object> myrainbow;
    Ref<Object> myrainbowmask;
    Ref<Object> maskRadius;  ///< the turning part of the mask
};

}  // namespace game
