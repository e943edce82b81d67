/*
 * Shows the options on two pages and changes the highlighted one. The list in shown is the link
 * between screen and settings: a sideways push calls the row's function, and the list is then
 * rebuilt so that the texts match the new values. The versus page also has a card with the current
 * mode's picture, which hops when the menu opens, the page turns back or the mode changes.
 */
#include "game/versus_ui/menus/options_menu.h"

namespace game {

REGISTER_COMPONENT(OptionsMenu);

namespace {
// Row 0 is the page row that draw() inserts, so the first versus option falls on row 1.
constexpr int modeRow = 1;
}  // namespace

void OptionsMenu::describe(Fields& fields) {
    MenuScreen::describe(fields);
    REQUIRED_FIELDS(fields, optionstxtlist, arrows, modeCard, optModeImgBack, optModeImgFront, optModeIconsList,
                    modeDescriptions);
}

int OptionsMenu::onOpen() {
    // Set before drawing, so the menu begins on the versus page whichever page was left open.
    alternateoptions = false;
    draw();
    restart(&OptionsMenu::modeIconCo);
    return 0;
}

void OptionsMenu::onHighlight() {
    for (const Ref<Text>& arrow : arrows) alignWithRow(arrow->object());
}

void OptionsMenu::change(int step) {
    // draw() replaces the list, so it has to wait until this function, which is stored in the
    // list, has returned.
    shown[activearrayint].change(step);
    draw();
    pulseArrow(arrows, step);
    // Row 0 matters as well, because turning back to the versus page brings the card back.
    if (activearrayint <= modeRow && !alternateoptions) restart(&OptionsMenu::modeIconCo);
}

void OptionsMenu::draw() {
    shown = alternateoptions ? soundAndDisplayOptions(settings()) : versusOptions(settings());
    // Only the flag flips here; redrawing inside would destroy this function while it runs.
    const auto turnPage = [this](int /*step*/) { alternateoptions = !alternateoptions; };
    shown.insert(shown.begin(), {"Options", alternateoptions ? "Sound/Display" : "Versus", turnPage});
    for (int row = 0; row < rows.count(); ++row) {
        // The sound page has five entries with the page row, so the rows after them are blanked to
        // clear the versus texts.
        rows[row]->text = row < shown.count() ? shown[row].label : "";
        optionstxtlist[row]->text = row < shown.count() ? shown[row].value : "";
    }
    modeCard->setActive(!alternateoptions);
}

/// Shows the mode's picture with a hop.
Routine OptionsMenu::modeIconCo() {
    static constexpr Array<Color, versusModeCount> tints{Color{1, 0, 0}, Color{1, 0.6f, 0}, Color{1, 1, 0},
                                                         Color{1, 0, 1}};
    constexpr float deepestSquash = 0.4f;
    constexpr float step = 0.075f;
    // The mode indexes the tints, pictures and descriptions alike, so this works only for the
    // versus modes.
    const int mode = code(settings().gamemode);
    optModeImgBack->color = tints[mode];
    optModeImgFront->image = optModeIconsList[mode];
    for (int other = 0; other < versusModeCount; ++other) modeDescriptions[other]->setActive(other == mode);

    const Ref<Object> picture = optModeImgBack->object();
    const auto hop = [picture](float squash, float direction) {
        // A squash of 0.3 makes the picture 0.7 wide and 1.3 high and moves it by 0.07.
        picture->setScale({1 - squash, 1 + squash});
        picture->translate({0, direction * (1 - squash) / 10});
    };
    // A restart may have stopped the last hop in mid-air, so each one begins from the home
    // position.
    picture->setLocalPosition(modePictureHome);
    for (float squash = 0; squash < deepestSquash; squash += step) {
        hop(squash, 1);
        co_await wait(tick);
    }
    for (float squash = deepestSquash; squash > 0; squash -= step) {
        hop(squash, -1);
        co_await wait(tick);
    }
    picture->setScale(1);
    // The falling steps do not add up to the rising ones, about 0.47 against 0.49, so the picture
    // is put home exactly.
    picture->setLocalPosition(modePictureHome);
}

}  // namespace game
