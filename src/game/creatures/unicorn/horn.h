#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Marks the Unicorn's horn, so that what it strikes can take on the Unicorn's speed.
class unihornScript final : public Component {
public:
    void onCreate() override;
    void onTriggerBegin(const Contact& contact) override;

private:
    Ref<playerscript> myPlayer;
};

}  // namespace game
