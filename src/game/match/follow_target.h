#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Keeps its object on another: at once, or after gliding there.
class followTargetScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFrame() override;

    void settarget(Ref<Object> newtarget);
    void settarget(Ref<Object> newtarget, bool destroyonlose);
    Ref<Object> gettarget() const { return mytarget; }

    float lerpValue = 0;  ///< above 0 it glides first, by this much of the way in each step
    bool destroyIfLoseTarget = false;

private:
    Routine progressiveReach();

    Ref<Object> mytarget;
    bool moveRigidbody = false;
    bool rbButNotInstant = false;  ///< pulls its body, with `lerpValue` as the strength
    bool hasArrived = false;
};

}  // namespace game
