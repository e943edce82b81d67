#pragma once

#include "game/shared/prelude.h"

namespace game {

/// A bolt that stutters down to its full length and is gone. Its picture hangs from its pivot.
class lightningScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;

    /// The full vertical scale; only before its first frame.
    void setmaxsize(float newmax) { mymaxsize = newmax; }

private:
    Routine lightsize();
    Routine colorflash();

    float mymaxsize = 0;
    float framedelay = 0.01f;
    Sound sfxLightning;
};

}  // namespace game
