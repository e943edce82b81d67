#pragma once

// The runner's fixed numbers and texts, and what the menus leave for the next run. They live for the whole run of the
// app, also in a run scene that was opened without the menus.

#include <array>
#include <string_view>

#include "game/shared/prelude.h"
#include "game/shared/runner_codes.h"

namespace game {

/// The runner menu's tables. Counts, prices and texts never change; the last few fields are the run the menus chose.
struct SGmenuManagerScriptStatics {
    static constexpr int maxUnlockableUnicorns = unicornTypeCount;
    static constexpr int maxUnlockablePowers = runnerPowerCount;
    /// The last level: clearing the highest unlocked level unlocks the next only below it.
    static constexpr int maxUnlockableLevels = 29;
    static constexpr int maxNbOfWorldLevels = runnerLevelCount;
    static constexpr int maxBabiesFound = 3;
    static constexpr int baseExperienceToNextLevel = 800;
    static constexpr int baseMaxRBgauge = 250;
    static constexpr int RBgaugePerLevel = 10;

    static constexpr std::array<std::string_view, unicornTypeCount> unicornNames{
        "Unicorn",      "Butt Unicorn",  "Pegasus",       "Gold Unicorn", "Lucky Unicorn",
        "Dark Unicorn", "Death Unicorn", "Royal Unicorn", "Dragorn",      "Fat Unicorn"};
    static constexpr std::array<int, unicornTypeCount> unicornPriceTable{0,    10,   100,  800,  1000,
                                                                         1200, 1500, 2000, 3000, 3500};

    static constexpr std::array<std::string_view, runnerPowerCount> powerNames{
        "Wings", "Zoom Dash", "Death Wave", "Curse of the Blob", "Zap Cloud", "Rainbow Beam"};
    static constexpr std::array<std::string_view, runnerPowerCount> powerDescriptionString{
        "Allows you to fly if you're out of jumps!",
        "Become invincible and smash through everything in a line!",
        "Spawns a wave of destruction. Use with caution!",
        "Transform into a big ball and squish everything in your way!",
        "Create a thundercloud over enemies to electrocute them!",
        "This beam of pure rainbow grows bigger as you defeat enemies!"};
    static constexpr std::array<std::string_view, runnerPowerCount> powerUnlockMethodString{
        "Get a 3-hit Combo!",       "Ride 3 Rainbows in one level!", "Get a 40-hit combo!",
        "Kill at least 30 Teanty!", "Kill at least 30 Zappu!",       "Bring more love to the world!"};
    static constexpr std::array<std::string_view, runnerPowerCount> powerUnlockLevelString{"1-1", "1-3", "2-4",
                                                                                           "2-B", "8",   "1-B"};
    static constexpr std::array<int, runnerPowerCount> powerUnlockConditionInt{3, 3, 40, 30, 30, 30};
    static constexpr std::array<int, runnerPowerCount> powerUnlockLevel{0, 2, 13, 19, 7, 9};

    // Built by their operations below, as the menus and the replay window expect.
    List<int> unicornPrices;
    List<int> powersUnlockConditionsIntList;
    List<int> powersUnlockConditionsLvlList;

    // What the menus leave for the next run.
    int selectedUnicorn = 0;
    bool loadedSaveFirstTime = false;
    int highScore = 0;
};

inline SGmenuManagerScriptStatics& runnerConfig() { return appState<SGmenuManagerScriptStatics>(); }

/// The runner configuration's operations, shared by both runner scenes.
namespace RunnerConfig {
void initializeUnicornPrices();
/// Builds the price list first if no menu has.
int getUnicornPrices(int uniIndex);
/// Builds both lists once an app run.
void initializePowerUnlockScoreList();
/// 800 x (the saved player level + 1), computed wide so that no saved level overflows it.
int getExpToNextLevel();
/// 250 + 10 x the saved player level, also computed wide.
int getMaxRBgauge();
/// Creates missing lists, reads the save file, and points the run's tip flags at the record.
void initializeSavedParameters();
/// The name a player knows a level by: the world's number, a hyphen and 1 to 9, or B on a boss level ("1-1",
/// "1-9", "1-B", "3-B").
std::string getLevelName(int level);
}  // namespace RunnerConfig

}  // namespace game
