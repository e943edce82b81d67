#pragma once

#include "game/shared/prelude.h"

namespace game {

/// A ready player's cursor: a ring of twinkling stars with the player's label inside.
class cursorScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;

    // Both must be called before its first frame.
    void setColor(Color color);
    /// Each slot's label has a place of its own, so that cursors on one box can all be read.
    void setPlayer(int slot);

private:
    Routine starsSize(Ref<Object> star, int index);

    Template precursorstar;
    Ref<Text> myPTEXT;
    Color myColor;
};

/// On the spot where a box's figure stands: the labels of its three moves.
class changeTxtScript final : public Component {
public:
    void describe(Fields& fields) override { fields.required("mytextboxes", mytextboxes); }
    void changeText(int index, std::string_view text) { mytextboxes[index]->text = text; }

private:
    List<Ref<Text>> mytextboxes;
};

}  // namespace game
