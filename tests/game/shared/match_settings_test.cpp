/*
 * Changes the shared match settings directly, calls the function under test and checks which
 * fields it wrote and which it left alone.
 */
#include "game/shared/match_settings.h"

#include "support/world_test.h"

using namespace game;
using MatchSettingsTest = WorldTest;

TEST_F(MatchSettingsTest, ResettingTheRulesKeepsTheLineUpAndTheComfortOptions) {
    settings().lives = 9;
    settings().gamemode = GameMode::Score;
    settings().camMovement = true;
    settings().Teams[3] = 0;
    settings().playerslist[3] = playerValue(Creature::Phoenix, 2);
    settings().epilepsyoff = true;

    settings().resetOptionstoDefault();

    EXPECT_EQ(settings().lives, 3);
    EXPECT_EQ(settings().gamemode, GameMode::Deathmatch);
    EXPECT_FALSE(settings().camMovement);
    EXPECT_FALSE(settings().camFocus);
    // The team goes back to the slot's own number, 3, while the creature chosen for the slot
    // stays.
    EXPECT_EQ(settings().Teams[3], 3);
    EXPECT_EQ(settings().getTypeOfCharacter(3), Creature::Phoenix);
    EXPECT_TRUE(settings().epilepsyoff);
}

TEST_F(MatchSettingsTest, FightsGetLivesAndHealthByDifficulty) {
    struct Case {
        int difficulty, hydraLives, bossHealth, bossLives;
    };
    for (const Case& c :
         {Case{0, 4, 7, 3}, Case{1, 4, 6, 3}, Case{2, 3, 5, 2}, Case{3, 3, 4, 2}, Case{4, 2, 3, 1}, Case{5, 2, 2, 1}}) {
        settings().difflvl = c.difficulty;
        settings().setLives();
        EXPECT_EQ(settings().lives, c.hydraLives) << c.difficulty;
        // Both functions write `lives`, so the value from setLives has to be checked before this
        // call replaces it: at difficulty 0, 4 becomes 3.
        settings().setBossModeStats();
        EXPECT_EQ(settings().maxhealth, c.bossHealth) << c.difficulty;
        EXPECT_EQ(settings().lives, c.bossLives) << c.difficulty;
    }
}

TEST_F(MatchSettingsTest, ComputerLevelsWrapAndEmptySlotsReadAsDragons) {
    settings().pAIdiff[2] = 5;
    // The levels run from 0 to 5 and wrap both ways: 5 + 1 gives 0, and 0 - 1 gives 5.
    settings().changeAIdiff(2, 1);
    EXPECT_EQ(settings().pAIdiff[2], 0);
    settings().changeAIdiff(2, -1);
    EXPECT_EQ(settings().pAIdiff[2], 5);

    settings().playerslist[4] = 47;
    EXPECT_EQ(settings().getTypeOfCharacter(4), Creature::Arachne);
    // Nothing was put in slot 5, so this is the answer for an empty one.
    EXPECT_EQ(settings().getTypeOfCharacter(5), Creature::Dragon);
}
