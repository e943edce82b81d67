#pragma once

#include "game/versus_ui/menus/menu_screen.h"

namespace game {

/// The six stages on their world map, and the choice of size.
class LevelMenu final : public MenuScreen {
public:
    void describe(Fields& fields) override;
    void close() override;
    void change(int step) override;
    int chosenLevel() const;

private:
    static constexpr int stageCount = 6;

    int onOpen() override;
    void onHighlight() override;
    void showSize();
    void showKeysOf(int slot);
    Routine lvlSlideAnimation();
    Routine lvlBounceAnimation();

    Ref<Object> theWorldMap;
    Array<Ref<Object>, stageCount> worldMapLVLtransforms{};
    Array<Ref<Object>, stageCount> worldMapLVLpositions{};  ///< what slides to the middle of the screen
    Array<Image, stageCount> lvlDescSpritesList{};
    Ref<Picture> lvlDescImage;
    Ref<Text> lvlDescText;
    Ref<Object> lvlDescArrow;
    Ref<Text> lvlDescSelectingPlayer;
    Ref<Text> sizeText;
    /// Move, choose and back, in the keys of whoever chooses.
    Array<Ref<Text>, 3> hintTexts;
    Array<Ref<Text>, 2> arrows{};
};

}  // namespace game
