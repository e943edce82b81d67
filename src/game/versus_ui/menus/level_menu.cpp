/*
 * Runs the stage menu: it decides who picks the stage, slides a world map to the highlighted one
 * and turns row and size into a level number. Opening stores the choosing slot in the match
 * settings, where the menu input reads whose stick and buttons to follow. Each highlight then
 * refreshes the description and restarts the slide and the bounce, both of which read the
 * highlighted row while they run. The size lives in the settings as well, so the label and the
 * level number agree.
 */
#include "game/versus_ui/menus/level_menu.h"

#include "game/effects/effect.h"
#include "game/match/director.h"
#include "game/shared/match_settings.h"
#include "game/versus_ui/text_effects.h"

namespace game {

REGISTER_COMPONENT(LevelMenu);

namespace {

constexpr Array<const char*, 6> descriptions{
    "Beware the red bramble!",
    "Don't stay under thunder clouds!",
    "The volcano will randomly erupt fire and ice!",
    "Avoid the gold rain, and don't fall in the quicksand pit!",
    "Push asteroids towards your opponents! Watch out for the meteors!",
    "Don't get caught by the wave, or you'll crash into corals!",
};

/// Always somebody with a controller in hand: a computer player would never choose.
int choosingSlot(const MatchSettings& match) {
    List<int> people;
    for (int slot = 0; slot < slotCount; ++slot)
        if (match.playerslist[slot] != emptySlotValue && !match.playerisAI[slot]) people.push_back(slot);
    if (people.empty()) return 0;

    // noSlot stands for no claim. It is not among the people, so the last line then draws at
    // random.
    int entitled = noSlot;
    if (match.levelselect == LevelChooser::FirstPlayer) {
        entitled = 0;
    } else if (match.levelselect != LevelChooser::Random && match.midmatch) {
        // The stored slot counts only during a match. With slots 0 and 2 held by people and slot 1
        // by the computer, a stored 1 is not found and the draw is between 0 and 2.
        entitled = match.lvlselectingplayer;
    }
    return std::ranges::count(people, entitled) > 0 ? entitled : randomOf(people);
}

}  // namespace

void LevelMenu::describe(Fields& fields) {
    MenuScreen::describe(fields);
    REQUIRED_FIELDS(fields, theWorldMap, worldMapLVLtransforms, worldMapLVLpositions, lvlDescSpritesList, lvlDescImage,
                    lvlDescText, lvlDescArrow, lvlDescSelectingPlayer, sizeText, arrows, hintTexts);
}

int LevelMenu::onOpen() {
    theWorldMap->setActive(true);
    showSize();
    // The name, the colour and the key hints below are drawn for this same slot, so it is settled
    // first.
    const int slot = settings().lvlselectingplayer = choosingSlot(settings());
    lvlDescSelectingPlayer->text = settings().playernames[slot];
    lvlDescSelectingPlayer->color = GMscript::getColor(slot);
    lvlDescSelectingPlayer->outlineColor = outlineFor(lvlDescSelectingPlayer->color);
    lvlDescSelectingPlayer->get<effectsScript>()->ResetEffect();
    showKeysOf(slot);
    return 0;
}

/// The two halves of the keyboard, as the shipped bindings have them; players 3 to 8 have only a controller.
void LevelMenu::showKeysOf(int slot) {
    constexpr std::array<std::array<std::string_view, 3>, 2> keyboards{{
        {"or arrow keys: move", "or K, Space: choose", "or L, Backspace: back"},
        {"or T F G H: move", "or A: choose", "or S: back"},
    }};
    constexpr std::array<std::string_view, 3> padOnly{"move", "choose", "back"};
    // Slot 0 gets the first set of keys and slot 1 the second; from slot 2 on the words are
    // padOnly. The word order has to match hintTexts: move, choose, back.
    const auto& words = slot < std::ssize(keyboards) ? keyboards[static_cast<std::size_t>(slot)] : padOnly;
    for (int hint = 0; hint < hintTexts.count(); ++hint)
        hintTexts[hint]->text = std::string(words[static_cast<std::size_t>(hint)]);
}

void LevelMenu::close() {
    // The map is switched on and off apart from the screen's own object, so the base close does
    // not stand in for this.
    theWorldMap->setActive(false);
    MenuScreen::close();
}

void LevelMenu::change(int step) {
    // With two sizes, either direction flips the flag; step only picks the arrow that swells.
    settings().largeLevel = !settings().largeLevel;
    showSize();
    pulseArrow(arrows, step);
}

void LevelMenu::showSize() { sizeText->text = settings().largeLevel ? "LARGE" : "SMALL"; }

// Each row owns two numbers, the odd one for large: row 0 gives 1 or 2, and row 5 gives 11 or 12.
int LevelMenu::chosenLevel() const { return 2 * activearrayint + (settings().largeLevel ? 1 : 2); }

void LevelMenu::onHighlight() {
    alignWithRow(lvlDescArrow);
    alignWithRow(lvlDescSelectingPlayer->object());
    lvlDescImage->image = lvlDescSpritesList[activearrayint];
    lvlDescText->text = descriptions[activearrayint];
    // A bounce cut short by the restart would leave its marker stretched, so all of them are put
    // back first.
    for (const Ref<Object>& marker : worldMapLVLtransforms) marker->setScale(1);
    restart(&LevelMenu::lvlSlideAnimation);
    restart(&LevelMenu::lvlBounceAnimation);
}

Routine LevelMenu::lvlSlideAnimation() {
    // The difference does not depend on where the map is now, so a slide can be restarted halfway.
    // With the map at 3 and the place at 5 the target is -2, which brings the place to 0.
    const Vec2 target = theWorldMap->position() - worldMapLVLpositions[activearrayint]->position();
    // Each step starts from the current position with a larger factor, so the gap closes ever
    // faster; the last line removes what remains.
    for (float factor = 0.3f; factor < 1; factor += 0.05f) {
        theWorldMap->setPosition(lerp(theWorldMap->position(), target, factor));
        co_await wait(tick);
    }
    theWorldMap->setPosition(target);
}

Routine LevelMenu::lvlBounceAnimation() {
    // A positive stretch is tall and thin: 0.3 gives 0.7 wide by 1.3 high. The list ends on 0 so
    // that the marker finishes at its normal scale.
    static constexpr std::array stretches{0.f, 0.1f, 0.2f, 0.3f, 0.2f, 0.1f, 0.f, -0.1f, -0.15f, -0.05f, 0.f};
    co_await wait(0.2f);
    for (const float stretch : stretches) {
        worldMapLVLtransforms[activearrayint]->setScale({1 - stretch, 1 + stretch});
        co_await wait(tick);
    }
}

}  // namespace game
