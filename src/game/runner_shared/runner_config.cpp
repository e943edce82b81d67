/*
 * Builds the runner's price and unlock lists from the constant tables, works out the experience
 * goal and gauge size from the saved player level, and names levels. The lists live in app state
 * and are filled on demand, while the level formulas read the live save record at every call and
 * cache nothing. Their results therefore follow whatever the last load or change left in that
 * record.
 */
#include "game/runner_shared/runner_config.h"

#include <limits>

#include "game/save/save_file.h"
#include "game/save/save_record.h"

namespace game {
namespace {

/// Wide enough for any saved player level, then held to what an int shows.
int clampedInt(std::int64_t value) {
    // The clamp is done in 64 bits before the cast, so the narrowing cannot wrap.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void RunnerConfig::initializeUnicornPrices() {
    SGmenuManagerScriptStatics& config = runnerConfig();
    config.unicornPrices.assign(config.unicornPriceTable.begin(), config.unicornPriceTable.end());
}

int RunnerConfig::getUnicornPrices(int uniIndex) {
    // The index is not checked against the list: it must be at least 0 and below its length. Index
    // 3 gives 800.
    if (runnerConfig().unicornPrices.empty()) initializeUnicornPrices();
    return runnerConfig().unicornPrices[uniIndex];
}

void RunnerConfig::initializePowerUnlockScoreList() {
    SGmenuManagerScriptStatics& config = runnerConfig();
    // Each list is tested by itself, so one that is already filled keeps its contents.
    if (config.powersUnlockConditionsIntList.empty())
        config.powersUnlockConditionsIntList.assign(config.powerUnlockConditionInt.begin(),
                                                    config.powerUnlockConditionInt.end());
    if (config.powersUnlockConditionsLvlList.empty())
        config.powersUnlockConditionsLvlList.assign(config.powerUnlockLevel.begin(), config.powerUnlockLevel.end());
}

int RunnerConfig::getExpToNextLevel() {
    const std::int64_t level = savedParametersScript2::current().playerLevel;
    return clampedInt(std::int64_t{SGmenuManagerScriptStatics::baseExperienceToNextLevel} * (level + 1));
}

int RunnerConfig::getMaxRBgauge() {
    const std::int64_t level = savedParametersScript2::current().playerLevel;
    return clampedInt(SGmenuManagerScriptStatics::baseMaxRBgauge +
                      std::int64_t{SGmenuManagerScriptStatics::RBgaugePerLevel} * level);
}

// The run's tip flags need no pointing: `dsaList()` always reads them from the record that this has just loaded.
void RunnerConfig::initializeSavedParameters() {
    savedParametersScript2::current().reloadValues();
    SaveLoad::Load();
    runnerConfig().loadedSaveFirstTime = true;
    // Copied after the load, since before it the record does not yet hold the file's score.
    runnerConfig().highScore = savedParametersScript2::current().highScore;
}

std::string RunnerConfig::getLevelName(int level) {
    const int world = worldOf(level);
    // With ten levels to a world, level 13 is world 1, place 3, and reads "2-4"; level 19 is a
    // boss level and reads "2-B".
    const int place = level - world * levelsPerWorld;
    if (isBossLevel(level)) return fmt::format("{}-B", world + 1);
    return fmt::format("{}-{}", world + 1, place + 1);
}

}  // namespace game
