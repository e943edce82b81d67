/*
 * Builds the rows of the options menu as label, value text and a function that changes the
 * setting. The small builders all end in one ranged row that wraps round at its limits. The value
 * text is made once from the current setting, so after a change the list has to be built again to
 * show it.
 */
#include "game/versus_ui/menus/options.h"

#include "game/versus_ui/menus/menu_screen.h"

namespace game {

namespace {

template <class Setting>
Option ranged(std::string label, Setting& setting, int lowest, int highest, std::string value) {
    // The function keeps a reference to the setting, so the option must not outlive the settings
    // it was built from.
    return {std::move(label), std::move(value), [&setting, lowest, highest](int step) {
                // Going through int lets enums, flags and numbers share this code. Health at 30
                // moved by +1 gives 1 + (29 + 1 + 30) % 30, which is 1.
                setting = static_cast<Setting>(cycled(static_cast<int>(setting), step, lowest, highest));
            }};
}

Option number(std::string label, int& setting, int highest) {
    return ranged(std::move(label), setting, 1, highest, std::to_string(setting));
}

/// `names` are in the order of the setting's values; for a flag, false comes first.
template <class Setting>
Option named(std::string label, Setting& setting, const List<std::string>& names) {
    // The number of names sets the upper limit, so a missing name makes its value unreachable by
    // stepping and, if already set, an index past the end. With two names either direction
    // toggles.
    return ranged(std::move(label), setting, 0, names.count() - 1, names[static_cast<int>(setting)]);
}

Option livesOrTime(MatchSettings& match) {
    constexpr int most = 30;
    if (match.gamemode == GameMode::Deathmatch) return number("LIVES (deathmatch)", match.lives, most);
    // Outside Deathmatch the lives field counts half minutes: 5 gives 2 and 3, shown as "2 : 30",
    // and 6 gives "3 : 00".
    return ranged("TIME", match.lives, 1, most, fmt::format("{} : {}0", match.lives / 2, match.lives % 2 * 3));
}

std::string lockText(int points) { return fmt::format("Unlock with {} Ultra Points", points); }

}  // namespace

List<Option> versusOptions(MatchSettings& match) {
    // The disabled value is also the top of the range, so one step down from 0 reaches it
    // directly.
    constexpr int never = MatchSettings::abilitiesDisabled;
    const int ability = match.abilitylock;
    const int minutes = match.suddendeathtimer;
    // Mode has to stay first: the options menu puts its page row in front and expects the mode at
    // row 1.
    return {
        named("Mode", match.gamemode, {"Deathmatch", "Score", "Egg Hunt", "Capture The Frog"}),
        named("Teams", match.teamson, {"Off", "On"}),
        number("Rounds", match.nbwins, 10),
        number("Health", match.maxhealth, 30),
        livesOrTime(match),
        ranged("Special ability", match.abilitylock, 0, never,
               ability == 0       ? "Enabled"
               : ability == never ? "Disabled"
                                  : lockText(ability)),
        ranged("Ultra State", match.ultlock, 0, 6,
               match.ultlock == MatchSettings::ultraDisabled ? "Disabled" : lockText(match.ultlock)),
        named("Items", match.itemson, {"Off", "On"}),
        named("Creatures", match.creatureselect, {"Keep same all match", "Select every round"}),
        named("Stage chosen by", match.levelselect, {"Loser", "Winner", "Random", "Player 1"}),
        ranged("Sudden death", match.suddendeathtimer, 0, 5,
               minutes == 0 ? "Disabled" : fmt::format("{} minutes", minutes)),
    };
}

// The music level moves one percent a step and wraps too, so lowering it from 0 gives 100.
List<Option> soundAndDisplayOptions(MatchSettings& match) {
    return {
        ranged("Music level", match.musiclevel, 0, 100, fmt::format("{}%", match.musiclevel)),
        named("Camera movement", match.camMovement, {"Follow players", "Fixed"}),
        named("Camera focus", match.camFocus, {"Show moving hazards", "Players only"}),
        named("Epilepsy safety", match.epilepsyoff, {"Show flashes", "Turn off flashes"}),
    };
}

}  // namespace game
