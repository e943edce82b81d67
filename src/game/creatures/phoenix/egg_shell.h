#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Bursts the Phoenix's egg into four pieces of shell.
class eggpiecespawnScript final : public Component {
public:
    void describe(Fields& fields) override;
    /// Takes a colour number from 1 to 8, and removes this object.
    void explode(int colorNumber);

    bool isDemoFX = false;  ///< the pieces vanish on landing, so as not to litter a menu

private:
    static constexpr int pieceCount = 4;

    Array<Image, pieceCount*(darkColorNumber - 1)> piecessprites{};  ///< colour by colour
    Template eggpiece;
};

}  // namespace game
