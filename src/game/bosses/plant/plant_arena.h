#pragma once

#include "game/shared/prelude.h"

// The old plant arena: a gate that wakes a giant plant once every fighter is inside, the plant with its one root,
// vines that carry fighters to its mouth, bulb turrets and their shots, nests with scouts, and hidden areas.
// Nothing in the runner uses it; it is a scene of its own. Every timer here counts frames, not seconds.
//
// Who builds what: the gate, the plant, the root, the nests and the hidden areas live in plant.cpp, root.cpp,
// nest.cpp and hidden_area.cpp; the vines in vines.cpp/vines.h; the bulbs and their shots in bulbs.cpp/bulbs.h.

namespace game {

class camerascript;

/// Picks a random fighter among those the match camera follows, as the vines and the bulbs do. The list is read
/// again only when the camera's count changes; with nobody followed the last choice stays, which may be empty.
struct FollowedPlayerPick {
    Ref<camerascript> mycam;
    int numplayers = -1;
    List<Ref<Object>> playersarray;
    int rdmplayer = 0;
    int rdmchk = 0;
    Ref<Object> mytarg;

    /// The chosen fighter, or an empty handle if there never was one.
    Ref<Object> choose();
};

/// The plant boss. Asleep (hidden) until the gate wakes it; then it grows bulbs on seven spots, sends its root in
/// once and swallows fighters who touch it.
class bossplantScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerBegin(const Contact& contact) override;

    /// Whether the fighter sits in one of the eight swallow slots.
    bool checkswallowed(Ref<Object> player) const;
    /// Drags every swallowed fighter to the spit location and empties the slots.
    void spitout();
    void hurt(int dmg);
    /// A blow to the root: one health point, and the root comes back later.
    void bossdmg();
    void getdead() {}

    int health() const { return myHP; }

private:
    int myHP = 0;
    int maxHP = 15;
    // The plant's other fields are its own (plant.cpp).
};

}  // namespace game
