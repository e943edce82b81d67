// The options that no mode's or gauge's test already varies.

#include "game/match/music_player.h"
#include "game/stages/forest/bust_plant.h"
#include "match_test.h"

namespace game {
namespace {

using OptionsTest = MatchTest;

TEST_F(OptionsTest, WithItemsOffABigBoxHoldsOnlyItsReward) {
    for (const bool itemson : {true, false}) {
        dragons(2).apply();
        settings().itemson = itemson;
        open();
        const Ref<Object> plant = place("items/boxes/plant");
        run(4.2f);
        // Bodies are counted just before and just after the blow, so the difference is what the
        // box let out: the reward alone, or the reward and one item.
        const int before = findAll<Body>().count();
        plant->getInChildren<bustplantScript>()->hurt({.damage = 100, .hitterSide = 1});
        EXPECT_EQ(findAll<Body>().count() - before, itemson ? 2 : 1);
    }
}

TEST_F(OptionsTest, TheCameraShowsAStormOnlyIfAskedTo) {
    const auto widestView = [&](bool playersOnly) {
        dragons(2).apply();
        settings().camFocus = playersOnly;
        open("Scene2");
        // Both fighters stand on one spot and cannot be hurt, so they give the camera no reason to
        // widen. What widens the view is then the storm, and sampling the size once a second for
        // 20 seconds is meant to catch it.
        for (const int slot : {0, 1}) fighter(slot)->takeNoDamage = true;
        fighter(1)->setPosition(fighter(0)->position());
        run(4);
        float widest = 0;
        for (int second = 0; second < 20; ++second) {
            run(1);
            widest = std::max(widest, Camera::main()->size());
        }
        return widest;
    };
    EXPECT_GT(widestView(false), widestView(true) + 0.5f);
}

TEST_F(OptionsTest, TheMusicLevelScalesTheMusic) {
    const auto volumeAt = [&](int level) {
        dragons(2).apply();
        settings().musiclevel = level;
        open();
        return find<musicplayerScript>()->get<SoundSource>()->volume;
    };
    EXPECT_FLOAT_EQ(volumeAt(50), volumeAt(100) / 2);
    EXPECT_EQ(volumeAt(0), 0);
    // Without this check a silent source would pass the two above, since 0 is half of 0.
    EXPECT_GT(volumeAt(100), 0);
}

}  // namespace
}  // namespace game
