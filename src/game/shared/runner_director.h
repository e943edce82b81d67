#pragma once

#include "game/shared/prelude.h"

namespace game {

/// What the fighter, the match director and the effects tell the director of a run.
class RunnerDirector : public Component {
public:
    // The run.
    virtual bool getMatchOn() const = 0;
    virtual bool fadeinDone() const = 0;
    virtual bool getDeathMusicOn() const = 0;
    virtual void setHero(Ref<Object> hero) = 0;
    virtual bool checkIfOkSpawnCritters() const = 0;
    virtual bool bossLevelCheckSpawnRBpup(Vec2 position) = 0;
    virtual void changeBossHPslider(float amount) = 0;

    // The hero.
    virtual void setGrounded() = 0;
    virtual void getHurt() = 0;
    virtual void playInvincibleSound() = 0;
    virtual void deathSound() = 0;
    virtual void rideRainbow(Ref<Object> rainbow) = 0;
    virtual void blobDeathAnimation() = 0;
    virtual void shakeBlobProj() = 0;
    virtual void destroyBlobProj() = 0;
    /// Does nothing for an object that is no runner enemy.
    virtual void activateGruesomeDeath(Ref<Object> enemy) = 0;
    /// Tells the runner enemy on or under `carrier`, if there is one, what it now hangs from.
    virtual void setEnemyObjectParent(Ref<Object> carrier, Ref<Object> objectParent) = 0;

    // Pick-ups and the rainbow gauge.
    virtual void resetComboTimer() = 0;
    virtual void getPowerItem(int power) = 0;
    virtual void getCoin(int value, Ref<Object> coin) = 0;
    virtual void changeRainbowGauge(float amount, bool lossOverTime) = 0;
    virtual void playerDamageRB() = 0;
    virtual void noteGainedRB(int amount) = 0;
    virtual void noteSpawnedRBpickup(Ref<Object> pickup) = 0;
};

/// Empty outside a run.
inline Ref<RunnerDirector>& runner() { return appState<Ref<RunnerDirector>>(); }

}  // namespace game
