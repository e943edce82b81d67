#pragma once

#include "game/shared/prelude.h"

namespace game {

/// The bubble above a fighter that shows the carried item, and from which it is thrown.
class itemCarryScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onCreate() override { setSprite(noItem); }

    void setplayer(int slot, int team, Color color);
    /// Both lists go by item number.
    void setvalues(const List<Image>& sprites, const List<Template>& items);
    /// `noItem` hides the bubble.
    void setSprite(int item);
    /// `direction` +1 throws to the right.
    Ref<Object> throwItem(int item, int direction);
    void die() { setSprite(noItem); }

private:
    Ref<Sprite> mysprite;
    Ref<Sprite> bubblespriter;
    List<Image> itemspritelist;
    List<Template> itemlist;
    int myplayer = noSlot;
    int myteam = noTeam;
    Color mycolor = Color::black;
};

}  // namespace game
