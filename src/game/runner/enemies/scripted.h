#pragma once

#include "game/match/modes/enemy_base.h"
#include "game/runner/enemies/hit_pause.h"

namespace game {

/// Enemy types whose behaviour is a script chosen by `enemyType`: the spider that drops on its thread, the
/// rattlesnake that hops and leaps, and the three bosses that shadow the hero: the rival unicorn, the sawsect and the
/// manticore. Nothing acts before the run starts. Only the rattlesnake's hops wait out a hit's pause. The poses: 0 at
/// rest or hopping, 1 leaping, 3 hurt, 5 dying.
class enemyBehaviorScript final : public PausingEnemy {
public:
    enemyBehaviorScript() : PausingEnemy(true) {}
    /// The codes of `enemyType`.
    enum Kind { spider = 14, rattleSnake = 20, rivalUnicorn = 30, sawsectBoss = 32, manticoreBoss = 33 };

    void describe(Fields& fields) override;
    void onFirstFrame() override;

    void setPlayerTransform(Ref<Object> newTransform) { playerTransform = newTransform; }
    void setFloorY(float newfloory) { floorY = newfloory; }
    /// Only the pose changes: the loops run on through the death throw.
    void stopEnemyBehavior() override { setPose(EnemyState::Dead); }
    int getEnemyType() const { return enemyType; }
    /// Whom a boss shadows; a revived hero is taken up again in the next cycle.
    Ref<Object> followedHero() const { return playerTransform; }

private:
    Routine waitForMatchToStart();
    Routine spiderBehavior();
    Routine rattleSnakeBehavior();
    Routine rivalUnicornBehavior();
    Routine sawsectBossBehavior();
    Routine manticoreBossBehavior();
    Routine stingTimer();
    Routine waitWhilePaused();
    /// The hero's transform, asked of the run until it has one.
    bool findHero();
    void setPose(EnemyState state) const;
    void setPose(int state) const;

    Ref<SoundSource> asource;
    List<Sound> sfx;
    int enemyType = 0;
    Ref<Body> rb;
    float floorY = -10;
    Ref<Object> playerTransform;
    bool timeToAttack = false;
    List<Template> objectsList;
};

}  // namespace game
