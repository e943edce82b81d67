#pragma once

#include "game/shared/prelude.h"

namespace game {

/// The kinds with rules of their own. A bomb of any other number does what its explosion's template says.
enum class BombKind { Fire = 1, Ice = 2, Time = 6, Dark = 7, Mine = 9 };

/// A bomb's blast: a hitbox of the thrower's that swells, lingers for three seconds and shrinks away.
class itemExplosionScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    /// Call it right after spawning.
    void startUp(BombKind kind, int slot, int team, Color color);

private:
    Routine sizeup();
    Routine firebombFX();
    Routine icebombFX();
    Routine timebombFX();
    Template piece() const { return bombFXList[code(mytype)]; }

    // Both by kind.
    List<Sound> myclips;
    List<Template> bombFXList;
    Sound fireBoomClip;
    Template darkBombFX;

    BombKind mytype{};
    Ref<SoundSource> asource;
};

}  // namespace game
