/*
 * Times the hold after a hit; restarting it on another hit counts the full second afresh from
 * there.
 */
#include "game/runner/enemies/hit_pause.h"

#include "game/match/modes/enemy_base.h"

namespace game {

Routine PausingEnemy::pauseEnemyBehaviorCo() {
    pauseBehavior = true;
    if (showsHurt && anim) anim->setState(code(EnemyState::Hit));
    co_await wait(1);
    pauseBehavior = false;
    if (showsHurt && anim) anim->setState(code(EnemyState::Idle));
}

}  // namespace game
