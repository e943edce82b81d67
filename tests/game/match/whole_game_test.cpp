// The game plays itself: a short match of computer players in every mode and on every stage.

#include "match_test.h"

using namespace game;

namespace {

// One match to play: the mode, the number of its stage and, for the dark fight, the creature to
// face. `None` stands for an ordinary match.
struct Fixture {
    GameMode mode;
    int level;
    Creature dark = Creature::None;
};

class SelfPlayTest : public MatchTest, public testing::WithParamInterface<Fixture> {};

TEST_P(SelfPlayTest, ComputerPlayersFinishTheMatch) {
    const auto [mode, level, dark] = GetParam();
    const bool isForUnicorns = mode == GameMode::RainbowRace || mode == GameMode::BiggestOne;
    LineUp lineUp{.mode = mode, .difficulty = mode == GameMode::Boss ? 0 : 4, .dark = dark};
    // Consecutive creatures fill the seats, starting from the level number, so the stages vary the
    // line-up. Level 3 seats creatures 3, 4, 5 and 6, wrapped round at `creatureCount`.
    for (int slot = 0; slot < 4; ++slot)
        lineUp.seats.push_back(
            {isForUnicorns ? Creature::Unicorn : static_cast<Creature>((level + slot) % creatureCount), 5});
    lineUp.apply();
    settings().lives = 1;
    settings().maxhealth = 3;
    open(sceneOfLevel(level));

    // One life and 3 health keep the match short, yet it may take up to 900 simulated seconds. The
    // 5 seconds after it let the WinScreen itself run.
    ASSERT_TRUE(reaches("WinScreen", 900));
    run(5);
}

List<Fixture> fixtures() {
    using enum GameMode;
    List<Fixture> all{{Score, 3},
                      {EggHunt, 6},
                      {CaptureTheFrog, 8},
                      {Boss, 10},
                      {Babysitting, 2},
                      {RainbowRace, Level::rainbowRace},
                      {BiggestOne, Level::biggestOne},
                      {Vuzezozevavi, Level::cows},
                      {Hydra, Level::hydra},
                      {MergedPair, 5},
                      {Boss, 3, Creature::Unicorn}};
    // The eleven matches above and Deathmatch on levels 1 to 12 make 23 tests.
    for (int level = 1; level <= 12; ++level) all.push_back({Deathmatch, level});
    return all;
}

// GoogleTest needs a distinct name for each parameter, made of letters, digits and underscores, so
// the name is built from the mode's code and the scene.
INSTANTIATE_TEST_SUITE_P(EveryModeAndStage, SelfPlayTest, testing::ValuesIn(fixtures()), [](const auto& info) {
    const bool isDarkFight = info.param.dark != Creature::None;
    return fmt::format("Mode{}In{}{}", code(info.param.mode), sceneOfLevel(info.param.level),
                       isDarkFight ? "AgainstADarkCreature" : "");
});

/// The first two seats merge into one figure, which moves and fights as one.
TEST_F(MatchTest, AMergedPairPlaysAsOneFigure) {
    LineUp lineUp{.mode = GameMode::MergedPair, .seats = {{Creature::Dragon, 5}, {Creature::Unicorn, 5}}};
    begin(lineUp, "Scene1s");
    const Vec2 start = fighter(0)->position();
    // The test presses no button, so the distance covered is the pair's own doing. The scene is
    // checked next because the figures can be examined only while the match is still on.
    run(30);
    EXPECT_EQ(sceneName(), "Scene1s");
    const Ref<playerscript> pair = fighter(0);
    ASSERT_TRUE(pair && pair->playerscript2);
    EXPECT_EQ(fighter(1), pair);
    EXPECT_EQ(pair->playerscript2->object()->parent(), pair->object());
    EXPECT_EQ(pair->creaturetype2, Creature::Unicorn);
    EXPECT_GT(distance(pair->position(), start), 1);
}

}  // namespace
