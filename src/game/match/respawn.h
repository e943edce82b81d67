#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Holds the spawn points, and brings a slot back from death by an arrow that its player steers and drops from.
class spawnManagerScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onPhysicsStep() override;
    void onFrame() override;

    void setInitialArrowPos();
    Vec2 getspawn(int slot) const { return spawnlist[slot]->position(); }
    void disablePortals();
    /// The slot's player icon, in its colour.
    Ref<Object> spawnIcon(int slot, Vec2 position) const;
    /// Sends the slot's arrow in.
    void getPlayer(int slot);

private:
    Routine appeararrow(int slot);
    Routine maxspawndelay(int slot, Ref<Body> arrow);
    void startSpawn(int slot);

    PerSlot<Ref<Object>> spawnlist{};
    PerSlot<Template> picons{};
    Template spawnarrow;
    Template prespawncount;

    Vec2 initialArrowPos{0, 0};
    PerSlot<Ref<Body>> sarrowlist{};
    PerSlot<bool> selectingPlayers{};  ///< the arrow has arrived and obeys its player
};

}  // namespace game
