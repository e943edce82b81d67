#pragma once

#include "game/shared/prelude.h"

namespace game {

/// The fighters inside a trigger, each in a slot of its own while it stays: a fighter that comes in takes the first
/// free slot. A fighter removed inside never leaves; its slot reads empty until it is freed.
class FightersInside {
public:
    /// The slot that a fighter coming in takes; `noSlot` for anything else, for a fighter already held ahead of
    /// every free slot, and when all are taken.
    int enter(const Contact& contact) {
        if (contact.object->layer() != Layer::Player) return noSlot;
        for (int slot = 0; slot < slotCount; ++slot) {
            if (inside_[slot] == contact.object) return noSlot;
            if (inside_[slot]) continue;
            inside_[slot] = contact.object;
            return slot;
        }
        return noSlot;
    }

    /// The slot that a fighter going out frees; `noSlot` if it was not held.
    int leave(const Contact& contact) {
        if (contact.object->layer() != Layer::Player) return noSlot;
        for (int slot = 0; slot < slotCount; ++slot) {
            if (inside_[slot] != contact.object) continue;
            inside_[slot] = nullptr;
            return slot;
        }
        return noSlot;
    }

    /// The slot that holds `fighter`; `noSlot` if none does, or if it is gone.
    int slotOf(const Ref<Object>& fighter) const {
        for (int slot = 0; slot < slotCount; ++slot)
            if (inside_[slot] && inside_[slot] == fighter) return slot;
        return noSlot;
    }

    Ref<Object> operator[](int slot) const { return inside_[slot]; }
    void free(int slot) { inside_[slot] = nullptr; }

private:
    PerSlot<Ref<Object>> inside_{};
};

}  // namespace game
