/*
 * Opens the intro scene and follows its narration text: one test skips the opening partway, the
 * other sets `cutscene` to 1 beforehand and gets the ending.
 */
#include "game/runner_ui/intro_story.h"

#include "support/world_test.h"

namespace game {
namespace {

class IntroStoryTest : public WorldTest {
protected:
    Ref<ManScript_Intro> story() { return find<ManScript_Intro>(); }
    // Matches only the whole line, so a half-typed one keeps it waiting, for at most `seconds`.
    bool narrates(std::string_view line, float seconds) {
        return runUntil([&] { return story() && story()->txt_narration->text == line; }, seconds);
    }
};

TEST_F(IntroStoryTest, TheOpeningTypesItsLinesAndSkipLeadsToTheMenuOnce) {
    world->openScene("IntroScene");
    run(2.1f);
    const std::string first = "On a sunny day, the Unicorn came back from a stroll.";
    // Typed letter by letter, a letter every 0.03 s.
    EXPECT_LT(story()->txt_narration->text.size(), first.size());
    // 52 characters at 0.03 s each take about 1.56 s, so the line fits within this limit.
    EXPECT_TRUE(narrates(first, 2));
    ASSERT_TRUE(runUntil([&] { return story()->skipButton->isActive(); }, 15));
    EXPECT_TRUE(narrates("Oh, no!!!", 5));
    story()->buttonpress_skipIntro();
    story()->buttonpress_skipIntro();
    // Still here after 1.4 s and gone within 0.3 s more: the scene changes 1.4 to 1.7 s after the
    // presses.
    run(1.4f);
    EXPECT_EQ(engine::sceneName(), "IntroScene");
    EXPECT_NE(story()->txt_narration->text, "The babies are gone!!!");
    EXPECT_TRUE(runUntil([] { return engine::sceneName() == "SGmainMenuScene"; }, 0.3f));
}

TEST_F(IntroStoryTest, AfterTheLastBossTheEndingPlaysAndTheNextVisitTellsTheOpening) {
    storyState().cutscene = 1;
    world->openScene("IntroScene");
    EXPECT_TRUE(narrates("Thanks to you, the babies are all back!", 6));
    EXPECT_TRUE(story()->skipButton->isActive());
    EXPECT_TRUE(story()->babiesPictureEnding->isActive());
    story()->buttonpress_skipIntro();
    // Read before another frame runs, so the press itself must reset this, not the later scene
    // change.
    EXPECT_EQ(storyState().cutscene, 0);
    EXPECT_TRUE(runUntil([] { return engine::sceneName() == "SGmainMenuScene"; }, 2));
}

}  // namespace
}  // namespace game
