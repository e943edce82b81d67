#pragma once

#include "game/shared/prelude.h"

namespace game {

/// One of the gliders that the Hydra's death sets free. It sails up out of the pit, then flaps to stay aloft.
class savedCritterScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;

private:
    Routine sequenceCo();
    void changeSprite(bool flapping);
    void flap();

    List<Image> sprite1List;  ///< gliding, for each look
    List<Image> sprite2List;  ///< flapping
    int mySequenceNo = 0;
};

}  // namespace game
