#pragma once

#include "game/player/fighters_inside.h"
#include "game/shared/prelude.h"

namespace game {

class enemyscript;

/// The swallowing flyer's suction: while on, it pulls every fighter inside toward the flyer, but those it holds.
class swallowzonescript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerBegin(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override;

    void SetActivated(bool newa);
    bool getactivated() const { return imactive; }
    /// A fighter that the zone does not hold is ignored.
    void swallowedplayer(Ref<Object> theplayer, bool isswallowed);
    /// Frames that the fighter has been pulled since it came in or was last swallowed or let go; -1 if not held.
    int pulledFrames(Ref<Object> theplayer) const;
    bool isSwallowed(Ref<Object> theplayer) const;

private:
    Ref<enemyscript> myenemy;
    float sstrengthx = 1;
    float sstrengthy = 1;
    bool imactive = false;
    Ref<Sprite> mysprite;
    FightersInside myplayerlist;
    Array<Ref<playerscript>, slotCount> pscriptlist{};
    Array<int, slotCount> vacuumlist{};
    Array<bool, slotCount> swallowedlist{};
};

}  // namespace game
