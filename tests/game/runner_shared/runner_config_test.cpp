/*
 * Checks the runner configuration's static functions: unicorn prices, the unlock lists, the values
 * derived from the player level, and loading the save. The tests write to the shared current save
 * record or configuration first, then call the function and compare.
 */
#include "game/runner_shared/runner_config.h"

#include <limits>

#include "game/save/save_file.h"
#include "game/save/save_record.h"
#include "support/world_test.h"

namespace game {
namespace {

using RunnerConfigTest = WorldTest;

TEST_F(RunnerConfigTest, PricesAreThereBeforeAnyMenuHasBuiltThem) {
    EXPECT_EQ(RunnerConfig::getUnicornPrices(9), 3500);
    EXPECT_EQ(RunnerConfig::getUnicornPrices(0), 0);
    EXPECT_EQ(RunnerConfig::getUnicornPrices(3), 800);
}

TEST_F(RunnerConfigTest, TheUnlockConditionsAreBuiltOnce) {
    RunnerConfig::initializePowerUnlockScoreList();
    EXPECT_EQ(runnerConfig().powersUnlockConditionsIntList, (List<int>{3, 3, 40, 30, 30, 30}));
    EXPECT_EQ(runnerConfig().powersUnlockConditionsLvlList, (List<int>{0, 2, 13, 19, 7, 9}));
    // This entry is a marker: a second build that refilled the list would put 40 back.
    runnerConfig().powersUnlockConditionsIntList[2] = 1;
    RunnerConfig::initializePowerUnlockScoreList();
    EXPECT_EQ(runnerConfig().powersUnlockConditionsIntList[2], 1);
}

TEST_F(RunnerConfigTest, ExperienceAndGaugeGrowWithThePlayerLevelWithoutOverflowing) {
    struct Case {
        int playerLevel;
        int experience;
        int gauge;
    };
    constexpr int most = std::numeric_limits<int>::max();
    // The rows follow 800 * (level + 1) and 250 + 10 * level, so level 24 gives 20000 and 490. At
    // the largest int both results must stay there instead of wrapping.
    for (const Case& level :
         {Case{0, 800, 250}, Case{1, 1600, 260}, Case{10, 8800, 350}, Case{24, 20000, 490}, Case{most, most, most}}) {
        SCOPED_TRACE(level.playerLevel);
        savedParametersScript2::current().playerLevel = level.playerLevel;
        EXPECT_EQ(RunnerConfig::getExpToNextLevel(), level.experience);
        EXPECT_EQ(RunnerConfig::getMaxRBgauge(), level.gauge);
    }
}

TEST_F(RunnerConfigTest, LoadingForTheRunnerReadsTheFileAndRemembersIt) {
    savedParametersScript2::current().highScore = 777;
    SaveLoad::Save();
    // Memory now differs from the file, so 777 can only come from reading the file.
    savedParametersScript2::current().highScore = 1;
    EXPECT_FALSE(runnerConfig().loadedSaveFirstTime);
    RunnerConfig::initializeSavedParameters();
    EXPECT_TRUE(runnerConfig().loadedSaveFirstTime);
    EXPECT_EQ(runnerConfig().highScore, 777);
    EXPECT_EQ(savedParametersScript2::current().dsaList.size(), 11U);
}

}  // namespace
}  // namespace game
