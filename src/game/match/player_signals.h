#pragma once

#include "game/shared/prelude.h"

namespace game {

/// A speech bubble over a fighter that shows one emote and goes after a while, or with its owner.
class emoteScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onFrame() override;

    void settarget(Ref<Object> owner);
    void doemote(int theemote);

private:
    static constexpr float fullScale = 4;

    Routine startsizin();
    Routine size2();

    List<Image> emotes;
    Ref<Sprite> subspriteobj;
    Ref<Object> mytarget;
};

/// What players say and ask with the shoulder buttons: emotes, and the icon that finds their fighter.
/// It sits beside the director.
class PlayerSignals final : public Component {
public:
    void describe(Fields& fields) override;
    void onCreate() override;

    void readButtons();
    Ref<Object> showEmote(Ref<Object> over, int emoteType);
    /// Stays up during the introductions, or while the button is held.
    Routine finderIcon(int slot);

private:
    struct Marker {
        Ref<Object> icon;
        Ref<Object> target;
    };

    Ref<emoteScript> spawnBubble(Ref<Object> over) const;
    void chooseEmote(int slot);
    List<Marker> spawnMarkers(int slot);
    bool wantsFinder(int slot) const;

    Template preemotebubble;
    Template preTeamSymbol;
    Sound emoteboop;
    Sound emotefart;

    Ref<GMscript> director;
    PerSlot<Ref<emoteScript>> emotelist{};
    PerSlot<Ref<Object>> piconslist{};
};

}  // namespace game
