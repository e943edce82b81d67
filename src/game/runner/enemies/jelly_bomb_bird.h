#pragma once

#include "game/runner/enemies/hit_pause.h"

namespace game {

class bounceFXscript;
class enemyscript;

/// A jelly that bounces along the ground and, at the top of a bounce, hangs still and lets a lightning bolt fall.
/// Its poses: 0 bouncing, 1 calling the bolt, 3 hurt, 5 dying.
class enemy_jellyScript final : public PausingEnemy {
public:
    enemy_jellyScript() : PausingEnemy(true) {}
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onCollisionBegin(const Contact& contact) override;

    void stopEnemyBehavior() override;
    void spawnThunder();

private:
    Routine spawnThunderAtMaxHeight();
    bool rising() const;

    Ref<SoundSource> asource;
    Ref<Body> rb;
    Ref<bounceFXscript> mybounceFX;
    Template prethunder;
    float ogGravity = 1;
};

/// A bird that hovers where it was placed and, when killed, blows up: it throws the hero forward and leaves a fire
/// blast of the hero's side behind.
class enemy_bombBirdScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;

    /// The bird's death, in the frame of the killing hit.
    void explode();

private:
    Routine heightCheckCo();
    Routine explodeDeathCo();

    Template explosionObj;
    Sound sfxbombBirdDeath;
    List<Ref<Animator>> wingsAnims;
    Ref<SoundSource> asource;
};

}  // namespace game
