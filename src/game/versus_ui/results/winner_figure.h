#pragma once

#include "game/shared/prelude.h"

namespace game {

class winscreenScript;

/// Added to a winner's figure on the results screen: it falls onto the defeated, bursts them and stays where it lands.
class WSwinnerScript final : public Component {
public:
    void onCreate() override;
    void onCollisionBegin(const Contact& contact) override;

    void setWSscript(Ref<winscreenScript> screen) { theWSscript = screen; }
    void setIsBaby(bool isit) { isBaby = isit; }

private:
    Routine turnaroundDelay();
    Routine poslock();
    Routine cleanupTimer();
    void burst(Ref<Object> figure);

    Ref<winscreenScript> theWSscript;
    bool isBaby = false;
    bool cleanupTimerStarted = false;
};

}  // namespace game
