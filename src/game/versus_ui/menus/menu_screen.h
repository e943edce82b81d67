#pragma once

#include "game/shared/prelude.h"

namespace game {

/// `value` moved by `step` within `lowest..highest`, coming round at the ends.
constexpr int cycled(int value, int step, int lowest, int highest) {
    const int count = highest - lowest + 1;
    return lowest + (value - lowest + step + count) % count;
}

/// A menu's rows, one of which is highlighted. Its object is active while the menu is open.
class MenuScreen : public Component {
public:
    void describe(Fields& fields) override { fields.required("rows", rows); }

    void open();
    virtual void close();
    void highlight(int row);
    /// +1 is down.
    void moveHighlight(int step) { highlight(cycled(activearrayint, step, 0, menumax())); }
    /// The stick was pushed sideways; +1 is right.
    virtual void change(int /*step*/) {}

protected:
    /// Draws the menu, and gives the row to begin on.
    virtual int onOpen() = 0;
    virtual void onHighlight() = 0;
    /// The last row that can be chosen.
    virtual int menumax() const { return rows.count() - 1; }

    /// Moves that object up or down to the highlighted row.
    void alignWithRow(Ref<Object> marker) const;
    /// Swells the left arrow, or with +1 the right one.
    void pulseArrow(Array<Ref<Text>, 2> arrows, int step);

    List<Ref<Text>> rows;
    int activearrayint = 0;

private:
    Routine sizin();
    Routine sidearrowsize(Ref<Text> arrow);
};

}  // namespace game
