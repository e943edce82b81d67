#pragma once

#include "game/shared/messages.h"
#include "game/shared/prelude.h"

namespace game {

/// A boss that takes hold of fighters. `limb` tells its catch zones apart.
struct Grabber {
    virtual ~Grabber() = default;
    virtual void catchPlayer(int limb, Ref<Object> newplayer) = 0;
};

/// Stands beside a dragging hitbox, and tells the boss whom that has caught.
class enemy_catch_handler final : public Component, public Catcher {
public:
    void describe(Fields& fields) override;
    void catchPlayer(Ref<Object> thePlayer) override;

private:
    Ref<Object> myParent;  ///< carries the boss
    int myRefNum = 0;
};

}  // namespace game
