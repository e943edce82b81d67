#include "game/shared/match_settings.h"

#include "support/world_test.h"

using namespace game;
using MatchSettingsTest = WorldTest;

TEST_F(MatchSettingsTest, ResettingTheRulesKeepsTheLineUpAndTheComfortOptions) {
    settings().lives = 9;
    settings().Teams[3] = 0;
    settings().playerslist[3] = playerValue(Creature::Phoenix, 2);
    settings().epilepsyoff = true;

    settings().resetOptionstoDefault();

    EXPECT_EQ(settings().lives, 3);
    EXPECT_EQ(settings().Teams[3], 3);
    EXPECT_EQ(settings().getTypeOfCharacter(3), Creature::Phoenix);
    EXPECT_TRUE(settings().epilepsyoff);
}
