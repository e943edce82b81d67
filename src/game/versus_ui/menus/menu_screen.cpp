/*
 * Gives the menus their shared behaviour: opening, closing, moving the highlight and animating
 * rows and arrows. Opening asks the derived menu to draw itself and name its first row, then
 * highlights that row, which calls back into the derived menu. The highlighted index is shared
 * with the row animation, which rereads it every tick.
 */
#include "game/versus_ui/menus/menu_screen.h"

namespace game {

namespace {
constexpr Color defaultMenuColor = Color::white;
constexpr Color selectedMenuColor{1, 1, 0};
constexpr float arrowFontSize = 18;
}  // namespace

void MenuScreen::open() {
    object()->setActive(true);
    highlight(onOpen());
}

void MenuScreen::close() {
    for (const Ref<Text>& row : rows) row->setScale(1);
    object()->setActive(false);
}

void MenuScreen::highlight(int row) {
    // The old row loses its colour while the index still points to it. This also holds on
    // reopening, since the index outlives a close.
    rows[activearrayint]->color = defaultMenuColor;
    activearrayint = row;
    rows[row]->color = selectedMenuColor;
    restart(&MenuScreen::sizin);
    onHighlight();
}

/// The highlighted row swells while the others shrink back.
Routine MenuScreen::sizin() {
    for (bool isSettled = false; !isSettled;) {
        isSettled = true;
        for (int row = 0; row < rows.count(); ++row) {
            const float goal = row == activearrayint ? 1.3f : 1;
            // Growing from 1 to 1.3 takes about six ticks. Starting from the present scale lets a
            // restart carry on without a jump.
            rows[row]->setScale(moveTowards(rows[row]->scale().x, goal, 0.05f));
            isSettled = isSettled && rows[row]->scale().x == goal;
        }
        co_await wait(tick);
    }
}

void MenuScreen::alignWithRow(Ref<Object> marker) const {
    marker->setPosition({marker->position().x, rows[activearrayint]->position().y});
}

void MenuScreen::pulseArrow(Array<Ref<Text>, 2> arrows, int step) {
    // A restart can cut a swelling short, so both arrows go back to normal size first.
    for (const Ref<Text>& arrow : arrows) arrow->fontSize = arrowFontSize;
    restart(&MenuScreen::sidearrowsize, arrows[step > 0 ? 1 : 0]);
}

Routine MenuScreen::sidearrowsize(Ref<Text> arrow) {
    constexpr float swelling = 12;
    for (float step = -swelling; step <= swelling; ++step) {
        // The size runs from 18 up to 30 at step 0 and back to 18.
        arrow->fontSize = arrowFontSize + swelling - std::abs(step);
        co_await wait(0.01f);
    }
}

}  // namespace game
