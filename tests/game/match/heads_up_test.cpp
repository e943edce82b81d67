/*
 * Follows an announcement across the screen frame by frame and checks its path, its pause and its
 * removal.
 */
#include "game/match/heads_up.h"

#include "support/world_test.h"

namespace game {
namespace {

using HeadsUpTest = WorldTest;

TEST_F(HeadsUpTest, AnAnnouncementSweepsInEasesToAStopHoldsAndFliesOffToTheLeft) {
    const Ref<Object> text = make("{position: [900, 40], components: {announcerTextScript: {}}}");
    std::vector<float> places;
    int heldFrames = 0;
    for (int frame = 0; frame < 500 && text; ++frame) {
        step();
        // The step may have removed the text, so it is tested again before use.
        if (!text) break;
        EXPECT_EQ(text->localPosition().y, 40);
        const float x = text->localPosition().x;
        if (x == 101) ++heldFrames;
        if (places.empty() || places.back() != x) places.push_back(x);
    }
    EXPECT_FALSE(text);
    ASSERT_GE(places.size(), 40u);
    EXPECT_EQ(std::vector(places.begin(), places.begin() + 3), (std::vector<float>{900, 880, 860}));
    EXPECT_EQ(places[34], 220);
    // 35 frames of 20 lead from 900 to 200, where braking begins.
    EXPECT_EQ(places[35], 200);
    EXPECT_EQ(places[36], 189);
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end() - 4, std::greater()));
    // The exit speeds up elevenfold each frame: 1, 11, 121.
    EXPECT_EQ(std::vector(places.end() - 5, places.end()), (std::vector<float>{101, 100, 99, 88, -33}));
    EXPECT_NEAR(heldFrames, 3 / tick, 2);
}

}  // namespace
}  // namespace game
