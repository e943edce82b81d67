#pragma once

#include "game/versus_ui/menus/challenges.h"
#include "game/versus_ui/menus/menu_screen.h"

namespace game {

/// Two pages: the challenges that players fight each other in, and the co-op fights. Row 0 turns the page and row 1
/// sets the difficulty.
class ChallengesMenu final : public MenuScreen {
public:
    void describe(Fields& fields) override;
    void change(int step) override;

    bool isOnChallenge() const { return chosen() >= 0; }
    // These are about the highlighted challenge.
    bool isLocked() const { return isLocked(chosen()); }
    /// Writes its rules into the match settings.
    void startChallenge() const;

private:
    static constexpr int difficultyRow = 1;
    static constexpr int firstChallengeRow = 2;

    int onOpen() override;
    void onHighlight() override;
    int menumax() const override;
    int chosen() const { return activearrayint - firstChallengeRow; }
    static bool isLocked(int challenge);
    static ChallengeText textOf(int challenge);
    void CHALLdisplayModeOpt();
    void CHALLdisplayDiffOpt();
    void CHALLdisplayPPoints();

    // By page.
    Array<Ref<Text>, 2> pageNames{};
    Array<Image, 2> challengeModeSprites{};
    Ref<Picture> challengeModeImage;
    Ref<Text> pageArrow;
    Ref<Text> difficultyText;

    Ref<Object> challDescBoxArrow;
    Ref<Text> challDescText;
    Ref<Picture> challDescImg;
    Array<Image, versusChallengeCount> challDescSpriteList{};
    Array<Image, coopFightCount> challDescCOOPSpriteList{};
    Image lockedChallengeSprite;
    Array<Ref<Picture>, coopFightCount> challCOOPclearedIndicator{};

    /// Each has the slot's name as its child "name", and its points as "points".
    PerSlot<Ref<Object>> ppointsObjList{};
};

}  // namespace game
