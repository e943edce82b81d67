#pragma once

#include "game/runner_shared/runner_config.h"

namespace game {

/// The hint that a loading screen shows: one of the general hints, or a power with its picture and description and,
/// while it is locked, how to unlock it and how far the player has come.
class hintsScript final : public Component {
public:
    /// The kind of each shown last, kept over scene loads so that two panels in a row seldom repeat.
    struct Statics {
        int lastDisplayedPower = -1;
        int lastDisplayedGeneric = -1;
    };
    static Statics& statics() { return appState<Statics>(); }

    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void setupHint();
    /// Draws 0 to `count` - 1, drawing again up to four times while it hits `last`.
    static int drawAvoiding(int count, int last);

    int powerDisplayed = 0;
    Ref<Object> genericParentObj;
    List<Ref<Text>> genericHintTxtList;
    Ref<Object> pupParentObj;
    List<Ref<Object>> powerImagesObj;
    Ref<Text> txtDescription;
    Ref<Object> unlockDescriptionParentObj;
    List<Ref<Object>> unlockMethodImagesObj;
    Ref<Text> txtUnlockMethod;
    Ref<Text> txtLevel;
    Ref<Text> unlockInfoCurrent;
    Ref<Text> unlockInfoMax;
};

}  // namespace game
