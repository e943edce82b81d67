#pragma once

#include "game/shared/prelude.h"

namespace game {

/// A trigger in which fighters wade slowly: the pit in the floor, or a drift that hangs above the stage.
class quicksandScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onTriggerBegin(const Contact& contact) override;
    void onTriggerStay(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override;

private:
    Routine sandFX();

    bool bottomQuicksand = false;  ///< the pit, which keeps babies and bosses afloat; a drift trickles instead
    Template presand;
};

}  // namespace game
