#pragma once

#include "game/shared/messages.h"
#include "game/shared/prelude.h"

namespace game {

/// What the runner enemies that a hit holds still share: `pauseBehavior` holds for a second after each hit that did
/// not kill, and their routines wait while it holds. Those made with `showsHurt` also show the hurt pose on `anim`
/// for that second, then the idle one.
class PausingEnemy : public Component, public EnemyBehavior {
public:
    void pauseEnemyBehavior() override { restart(&PausingEnemy::pauseEnemyBehaviorCo); }

protected:
    explicit PausingEnemy(bool showsHurt) : showsHurt(showsHurt) {}

    Ref<Animator> anim;
    bool pauseBehavior = false;

private:
    Routine pauseEnemyBehaviorCo();

    bool showsHurt;
};

}  // namespace game
