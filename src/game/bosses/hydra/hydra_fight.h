#pragma once

#include "game/shared/prelude.h"

namespace game {

class enemy_BOSS_Hydra;
enum class HydraType;

/// Runs the fight against the Hydra: raises its heads in waves, and declares the win when the last is gone.
class bossManagerScript final : public Component {
public:
    static constexpr int headSlots = 6;
    using Heads = Array<Ref<enemy_BOSS_Hydra>, headSlots>;

    void describe(Fields& fields) override;
    void onFirstFrame() override;

    /// Even slots face left, odd ones right.
    Ref<enemy_BOSS_Hydra> spawnHydra(HydraType hydraType, int indexToUse);
    const Heads& getBossArray() const { return bossArray; }
    /// A head counts until its death has played out.
    bool checkForExistingBossObjects() const;

private:
    Routine hydraManager();
    Routine untilHeadsAreGone() const;
    void changeNextIteration();
    void win();

    Template preBoss;
    Template savedCrittersEffect;

    Ref<GMscript> theGMscript;
    Heads bossArray{};
    int nbOfPlayers = 0;
    int difficulty = 0;
    HydraType nextIteration{};
};

}  // namespace game
