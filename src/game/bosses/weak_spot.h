#pragma once

#include "game/shared/messages.h"
#include "game/shared/prelude.h"

namespace game {

class enemy_BOSS_Hydra;

/// Where a boss can be hurt. It stands beside a hit receiver, credits the attacker and passes the hit on.
class enemyDamageSpotScript final : public Component, public Hurtable {
public:
    static constexpr int headOrb = 30;
    static constexpr int gutOrb = 31;

    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void hurt(const Hit& hit) override;

    /// Also the weight that computer players give it as a target.
    int getEnemyType() const { return enemyType; }
    void setGMscript(Ref<GMscript> newgm) { theGMscript = newgm; }

private:
    int enemyType = 0;
    Ref<GMscript> theGMscript;
    Ref<dmgPPROJscript> myDMGPPROJSCRIPT;
    Ref<enemy_BOSS_Hydra> myHydra;
};

}  // namespace game
