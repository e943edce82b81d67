#pragma once

#include "game/shared/prelude.h"

namespace game {

/// An egg of the Egg Hunt. Its colour is a slot's, and that slot gets double for it.
class eggScript final : public Component {
public:
    void setcolor(int slot);
    int getcolor() const { return mycolor; }

private:
    int mycolor = 0;
};

}  // namespace game
