// The game plays itself: a short match of computer players in every mode and on every stage.

#include "match_test.h"

using namespace game;

namespace {

struct Fixture {
    GameMode mode;
    int level;
};

class SelfPlayTest : public MatchTest, public testing::WithParamInterface<Fixture> {};

TEST_P(SelfPlayTest, ComputerPlayersFinishTheMatch) {
    const auto [mode, level] = GetParam();
    const bool isForUnicorns = mode == GameMode::RainbowRace || mode == GameMode::BiggestOne;
    LineUp lineUp{.mode = mode, .difficulty = mode == GameMode::Boss ? 0 : 4};
    for (int slot = 0; slot < 4; ++slot)
        lineUp.seats.push_back(
            {isForUnicorns ? Creature::Unicorn : static_cast<Creature>((level + slot) % creatureCount), 5});
    lineUp.apply();
    settings().lives = 1;
    settings().maxhealth = 3;
    open(sceneOfLevel(level));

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
                      {Hydra, Level::hydra}};
    for (int level = 1; level <= 12; ++level) all.push_back({Deathmatch, level});
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryModeAndStage, SelfPlayTest, testing::ValuesIn(fixtures()), [](const auto& info) {
    return fmt::format("Mode{}In{}", code(info.param.mode), sceneOfLevel(info.param.level));
});

}  // namespace
