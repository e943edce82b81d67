#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/content/library.h"
#include "engine/input/controls.h"
#include "game/match/director.h"
#include "game/runner/run_scene_test.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/shared_windows.h"
#include "game/runner_shared/story.h"
#include "game/runner_ui/runner_menu.h"
#include "game/save/save_file.h"
#include "game/save/save_record.h"
#include "support/world_test.h"

namespace game {
namespace {

/// A run of "RunArea1" with a clock of one counted second, played up to its results.
class RunResultsTest : public RunSceneTest {
public:
    static savedParametersScript2& saved() { return savedParametersScript2::current(); }
    static int state() { return director() ? director()->mainMenuState : -1; }

    /// Clears `level` and stops as the results window opens, before any row is counted.
    void clearLevel(int level = 0) {
        RunTestSetup& tool = runTestSetup();
        tool.active = true;
        tool.level = level;
        tool.levelLength = 1;
        openRunScene(*world);
        // A boss level has no clock: it ends when its boss is gone.
        ASSERT_TRUE(runUntil(
            [] {
                if (director() && director()->theBoss) director()->theBoss->destroy();
                return state() == RunWindow::ResultsCounting;
            },
            60));
    }

    /// What the run scored, as if it had been played: tallies per score category, and the run score that they add up
    /// to.
    static void scored(const Array<int, scoreCategoryCount>& tallies) {
        int score = 0;
        for (int category = 0; category < scoreCategoryCount; ++category)
            score += tallies[category] * director()->enemiesPointsValue[category];
        director()->enemiesKilledScore = tallies;
        runState().SGscore = score;
    }

    bool resultsEnd(float seconds = 60) {
        return runUntil([] { return state() == RunWindow::ResultsIdle; }, seconds);
    }
    /// A part of the results window, by its path below it, as a player sees it.
    static Ref<Object> part(std::string_view path) {
        return descendant(director()->thecanvas->findChild("results"), path);
    }
    static std::string shown(std::string_view path) { return part(path)->get<Text>()->text; }

    /// A finger's tap on a button of the window, where the screen shows it.
    void tap(std::string_view button) {
        const Vec2 pixel = find<Camera>()->worldToScreen(part(button)->position());
        service<Controls>().setTouch(0, pixel, true);
        step();
        service<Controls>().liftTouch(0);
        step(2);
    }
};

TEST_F(RunResultsTest, TheRankNamesHowThoroughlyTheLevelWasCleared) {
    struct Case {
        int spawned, killed, tenths, critters;
        bool boss;
        int longestCombo;
        const char* title;
    };
    // With 20 enemies spawned, each kill is worth 1/15 of the rank.
    const auto cases = std::to_array<Case>({
        {0, 0, 0, 0, false, 0, "Baby Unicorn"},
        {20, 3, 0, 0, false, 0, "Baby Unicorn"},  // 0.2
        {20, 4, 0, 0, false, 0, "Little Pony"},
        {20, 6, 0, 0, false, 0, "Little Pony"},  // 0.4
        {20, 7, 0, 0, false, 0, "Steadfast Unicorn"},
        {20, 15, 0, 0, false, 0, "Badass Unicorn"},  // 1.0
        {20, 16, 0, 0, false, 0, "Royal Unicorn"},
        {20, 18, 0, 0, false, 0, "Royal Unicorn"},  // 1.2
        {20, 19, 2, 0, false, 0, "Hero Unicorn"},   // tenths of combos count as kills
        {20, 22, 0, 0, false, 0, "Legendary Unicorn"},
        {20, 23, 0, 2, false, 0, "Hero Unicorn"},        // critters hit count against
        {0, 0, 0, 0, true, 0, "Legendary Unicorn"},      // a boss beaten unhurt: 1.5
        {0, 0, 0, 3, true, 0, "Badass Unicorn"},         // hurt three times: 0.9
        {20, 14, 0, 0, false, 16, "Murderous Unicorn"},  // 0.93 with a long combo
        {20, 15, 0, 0, false, 16, "Badass Unicorn"},     // 1.0 is thorough enough to keep its title
        {20, 1, 0, 0, false, 30, "Serial Killer Unicorn"},
        {20, 1, 0, 0, false, 50, "Berserker Unicorn"},
    });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.title);
        clearLevel();
        const Ref<SGmanagerScript> run = director();
        run->rank_enemiesSpawned = each.spawned;
        run->rank_enemiesKilled = each.killed;
        run->rank_tenthsComboReached = each.tenths;
        run->rank_crittersHit = each.critters;
        run->bossLevel = each.boss;
        run->maxComboScore = each.longestCombo;
        run->buttonpress_scoreSkip();
        ASSERT_TRUE(resultsEnd());
        EXPECT_EQ(run->rankTitle, each.title);
        EXPECT_EQ(shown("rank/title"), each.title);
    }
}

TEST_F(RunResultsTest, TheScoreFillsTheExperienceBarAndCarriesWhatIsLeftPastALevelUp) {
    saved().playerExperience = 790;
    clearLevel();
    scored({0, 0, 0, 0, 0, 0, 0, 0, 15});  // 15 coins: 150
    ASSERT_TRUE(resultsEnd());
    // Ten fill the bar to 800 and raise the level; the other 140 go toward the same 800.
    EXPECT_EQ(saved().playerLevel, 1);
    EXPECT_EQ(saved().playerExperience, 140);
    EXPECT_EQ(shown("experience/badge/level"), "2");
    EXPECT_FLOAT_EQ(part("experience/bar")->get<Slider>()->value(), 140);

    // Both are in the file as soon as the results stand, as the game may be closed on them.
    restart();
    EXPECT_EQ(saved().playerLevel, 1);
    EXPECT_EQ(saved().playerExperience, 140);
}

TEST_F(RunResultsTest, ALevelAsHighAsTheFileCanHoldNeitherOverflowsNorWraps) {
    saved().playerLevel = INT_MAX;
    saved().playerExperience = INT_MAX - 50;  // the bar's end, too, is as far as a number goes
    clearLevel();
    scored({0, 0, 0, 0, 0, 0, 0, 0, 12});  // 120
    ASSERT_TRUE(resultsEnd());
    EXPECT_EQ(saved().playerLevel, INT_MAX);
    EXPECT_EQ(saved().playerExperience, 70);
    EXPECT_EQ(shown("experience/badge/level"), "2147483648");
    EXPECT_EQ(shown("experience/gaugeMax"), std::to_string(INT_MAX));
}

TEST_F(RunResultsTest, ANegativeScoreIsCountedDownToAndAddsNoExperience) {
    saved().playerExperience = 300;
    clearLevel();
    scored({0, 0, 0, 0, 0, 0, 3, 2, 0});  // three critters hit and two hurts: -200
    ASSERT_TRUE(resultsEnd(30));
    EXPECT_EQ(shown("score"), "-200");
    EXPECT_EQ(saved().playerExperience, 300);
    EXPECT_EQ(saved().playerLevel, 0);
    EXPECT_EQ(shown("rows/critters/points"), "-150");
}

TEST_F(RunResultsTest, OnlyABetterRunRaisesTheBestScoreThatTheMenuShows) {
    saved().highScore = 100;
    for (const auto& [coins, best] : {std::pair{15, 150}, std::pair{12, 150}}) {
        SCOPED_TRACE(coins);
        clearLevel();
        scored({0, 0, 0, 0, 0, 0, 0, 0, coins});
        ASSERT_TRUE(resultsEnd());
        EXPECT_EQ(saved().highScore, best);
    }
    world->openScene("SGmainMenuScene");
    step(2);
    const Ref<SGmenuManagerScript> menu = SGmenuManagerScript::mainInstance();
    ASSERT_TRUE(menu && menu->txt_highScore);
    EXPECT_EQ(menu->txt_highScore->text, "150") << "the best score was saved with the run that set it";
}

TEST_F(RunResultsTest, ASkipIsTakenOnceAndOnlyWhileTheRowsCount) {
    clearLevel();
    scored({0, 0, 0, 0, 0, 4, 0, 0, 30});
    const Ref<SGmanagerScript> run = director();
    const float volume = run->asource->volume;
    // The window has opened, and has stood long enough to take a fresh touch.
    WorldTest::run(0.75f);
    tap("skip");
    EXPECT_EQ(run->countDelay, 0);
    EXPECT_FLOAT_EQ(run->asource->volume, volume * 0.75f);
    EXPECT_FALSE(part("skip")->isActive());
    run->buttonpress_scoreSkip();  // a second press lowers nothing further
    EXPECT_FLOAT_EQ(run->asource->volume, volume * 0.75f);
    ASSERT_TRUE(resultsEnd());
    EXPECT_FLOAT_EQ(run->asource->volume, volume);

    // Nor is one taken while the score counts, or once the results are done.
    clearLevel();
    ASSERT_TRUE(runUntil([] { return state() == RunWindow::ResultsScoring; }, 30));
    director()->buttonpress_scoreSkip();
    EXPECT_FLOAT_EQ(director()->countDelay, 0.03f);
    ASSERT_TRUE(resultsEnd());
    director()->buttonpress_scoreSkip();
    EXPECT_FLOAT_EQ(director()->stepsDelay, 0.07f);
    EXPECT_FALSE(director()->isRunning(&SGmanagerScript::scoreSkip));
}

TEST_F(RunResultsTest, TheWindowAndItsButtonsLeaveTheHeadsUpsBottomRowInSight) {
    clearLevel();
    // Every kind of enemy can come, so that all nine rows are shown.
    for (int kind = 0; kind < 5; ++kind) director()->enemyAppearRate[kind] = 1;
    const auto drawn = [](const Ref<Object>& object) { return object->get<Picture>()->bounds(); };
    std::vector<Bounds> bottomRow{drawn(descendant(director()->thecanvas, "jumps/jumpSliderBGimg"))};
    for (const Ref<Object>& icon : director()->powersIconsList) bottomRow.push_back(drawn(icon));
    const auto clearOfTheBottomRow = [&](std::string_view path) {
        for (const Bounds& shown : bottomRow)
            if (drawn(part(path)).overlaps(shown)) return false;
        return true;
    };

    WorldTest::run(0.3f);  // the window has opened; the powers bar still shows
    ASSERT_TRUE(part("skip")->isActive());
    EXPECT_TRUE(clearOfTheBottomRow("plate"));
    EXPECT_TRUE(clearOfTheBottomRow("skip"));
    ASSERT_TRUE(runUntil([] { return state() == RunWindow::ResultsScoring; }, 30));
    EXPECT_FALSE(drawn(part("rows/coins")).overlaps(drawn(part("skip"))));

    ASSERT_TRUE(resultsEnd());
    EXPECT_FALSE(descendant(director()->thecanvas, "powersWindowObj")->isActive());
    EXPECT_TRUE(clearOfTheBottomRow("ok"));
    EXPECT_FALSE(drawn(part("ok")).overlaps(drawn(part("experience/bar"))));
}

std::string describe(const Bounds& box) {
    return fmt::format("({:.0f}, {:.0f})..({:.0f}, {:.0f})", box.min.x, box.min.y, box.max.x, box.max.y);
}

Bounds joined(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// What `object` draws with what shows below it, in the results window's units. It counts the object itself even
/// while hidden, so that a button's place can be held to the layout before the button shows.
std::optional<Bounds> drawnInWindow(const Ref<Object>& object, const Object& window) {
    std::optional<Bounds> drawn;
    const auto add = [&drawn](const Bounds& box) { drawn = drawn ? joined(*drawn, box) : box; };
    const auto inWindow = [&window](const Bounds& world) {
        return Bounds{window.toLocal(world.min), window.toLocal(world.max)};
    };
    if (const Ref<Picture> picture = object->get<Picture>()) add(inWindow(picture->bounds()));
    if (const Ref<Text> text = object->get<Text>(); text && !text->text.empty()) add(inWindow(text->bounds()));
    for (int index = 0; index < object->childCount(); ++index) {
        const Ref<Object> child = object->child(index);
        if (!child->isActiveSelf()) continue;
        if (const std::optional<Bounds> below = drawnInWindow(child, window)) add(*below);
    }
    return drawn;
}

// Each state of the window, with every row that it can show, the boss's bonus, a level gained and the longest
// texts: what shows at once stands apart from the rest and inside the plate. Only the title's ribbon straddles the
// plate's edge.
TEST_F(RunResultsTest, EachPartOfTheWindowStandsApartInsideThePlate) {
    struct Case {
        const char* what;
        int level;
        Array<int, scoreCategoryCount> tallies;
        int playerLevel, experience, longestCombo;
    };
    const auto cases = std::to_array<Case>({
        {"a cleared level", 0, {3, 2, 1, 1, 2, 5, 1, 1, 12}, 4, 0, 0},
        {"a level gained", 1, {2, 1, 0, 0, 0, 4, 0, 0, 12}, 0, 790, 0},
        {"a boss beaten", 9, {1, 1, 1, 1, 1, 0, 1, 1, 20}, 4, 0, 0},
        // The longest rank title, three figures in the counts, six in a row's points and seven in the score, and a
        // level gained with five-figure gauges.
        {"the longest texts", 29, {999, 999, 999, 999, 999, 0, 99, 99, 999}, 997, 798399, 40},
    });
    // Closer than this, in the canvas's units, two parts read as one. Pictures count with their clear margins.
    constexpr float apart = 4;
    // The plate's rim, inside which everything lies.
    constexpr float rim = 12;

    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        saved().playerLevel = each.playerLevel;
        saved().playerExperience = each.experience;
        clearLevel(each.level);
        const Ref<SGmanagerScript> run = director();
        for (int kind = 0; kind < 5; ++kind) run->enemyAppearRate[kind] = 1;
        scored(each.tallies);
        if (each.longestCombo > 0) {
            // None of them killed, but a long combo: the slaughter's title.
            run->maxComboScore = each.longestCombo;
            run->rank_enemiesSpawned = 40;
        }
        const Object& window = *part("");

        // What shows together, by the names of the window's parts; each is checked against the others.
        const auto expectApart = [&](const std::vector<std::string>& names, std::string_view moment) {
            SCOPED_TRACE(moment);
            const Bounds plate = *drawnInWindow(part("plate"), window);
            const Bounds inside{plate.min + rim, plate.max - rim};
            std::vector<std::pair<std::string, Bounds>> shown;
            for (const std::string& name : names) {
                const std::optional<Bounds> drawn = drawnInWindow(part(name), window);
                ASSERT_TRUE(drawn) << name;
                shown.emplace_back(name, *drawn);
                if (name != "title") {
                    EXPECT_TRUE(inside.contains(drawn->min) && inside.contains(drawn->max))
                        << name << " reaches out of the plate: " << describe(*drawn) << " in " << describe(inside);
                }
            }
            for (std::size_t a = 0; a < shown.size(); ++a)
                for (std::size_t b = a + 1; b < shown.size(); ++b) {
                    const auto& [firstName, first] = shown[a];
                    const auto& [secondName, second] = shown[b];
                    const Vec2 gaps = glm::max(first.min - second.max, second.min - first.max);
                    EXPECT_GE(std::max(gaps.x, gaps.y), apart)
                        << firstName << " " << describe(first) << " and " << secondName << " " << describe(second);
                }
        };
        const auto active = [](std::string_view name) { return part(name)->isActive(); };
        // Every kind of enemy can come; a boss level counts no combo.
        std::vector<std::string> rows;
        for (const char* row :
             {"enemy0", "enemy1", "enemy2", "enemy3", "enemy4", "combo", "critters", "hurts", "coins"})
            if (!(run->bossLevel && std::string_view(row) == "combo")) rows.push_back(fmt::format("rows/{}", row));

        // The rows count beside the skip button.
        run->buttonpress_scoreSkip();
        const bool bonus = run->bossLevel;
        const int finalScore = runState().SGscore + (bonus ? 2000 : 0);
        ASSERT_TRUE(runUntil([&] { return shown("score") == std::to_string(finalScore); }, 60));
        WorldTest::run(0.45f);  // the score has swollen and settled again
        ASSERT_NEAR(part("score")->scale().x, 1, 0.01f);
        ASSERT_EQ(active("bossBonus"), bonus);
        ASSERT_FALSE(active("rank"));
        for (const std::string& row : rows) ASSERT_TRUE(active(row)) << row;
        std::vector<std::string> counting{"title", "skip"};
        counting.insert(counting.end(), rows.begin(), rows.end());
        expectApart(counting, "while the rows count");
        std::vector<std::string> scoring{"title", "scoreTitle", "score"};
        scoring.insert(scoring.end(), rows.begin(), rows.end());
        if (bonus) scoring.emplace_back("bossBonus");
        expectApart(scoring, "once the score is in");

        // Then the rows go, and the rank, the experience and the OK take the window. The OK's place counts before it
        // shows, as the longest score takes minutes to pour.
        ASSERT_TRUE(runUntil([&] { return active("experience"); }, 10));
        WorldTest::run(2);  // the score has flown and a level gained has swollen and settled
        ASSERT_EQ(active("experience/previousMax"), each.experience > 0);
        std::vector<std::string> last{"title",
                                      "rank",
                                      "experience/badge",
                                      "experience/bar",
                                      "experience/gaugeLabel",
                                      "experience/gaugeMax",
                                      "scoreTitle",
                                      "score",
                                      "ok"};
        for (const char* name : {"experience/previousMax", "bossBonus"})
            if (active(name)) last.emplace_back(name);
        expectApart(last, "at the end");
        if (each.longestCombo > 0) {
            EXPECT_EQ(shown("rank/title"), "Serial Killer Unicorn");
        }
    }
}

TEST_F(RunResultsTest, TheResultsThemeWaitsForTheVictoryTuneButNotAfterALoss) {
    const auto music = [] { return director()->theGMscript->getMusicPlayer(); };
    const auto playing = [&music] {
        return music()->isPlaying() && music()->clip ? music()->clip.data()->file.stem().string() : std::string();
    };
    clearLevel();
    EXPECT_EQ(playing(), "victory");
    ASSERT_TRUE(runUntil([&] { return playing() == "results"; }, 20));
    EXPECT_TRUE(music()->loop);

    runTestSetup().levelLength = 0;
    openRunScene(*world);
    ASSERT_TRUE(runUntil([] { return director() && director()->matchon; }, 15));
    director()->start(&SGmanagerScript::stopGame, 0);
    ASSERT_TRUE(runUntil([] { return state() == RunWindow::ReviveIdle; }, 10));
    director()->buttonpress_revive_no();
    ASSERT_TRUE(runUntil([] { return state() == RunWindow::ResultsCounting; }, 10));
    EXPECT_EQ(playing(), "results");
    EXPECT_TRUE(music()->loop);
}

TEST_F(RunResultsTest, AGaugeEmptiedDuringTheResultsStopsNothing) {
    clearLevel();
    run(1);
    director()->start(&SGmanagerScript::stopGame, 0);  // as a hurt on an empty gauge would
    EXPECT_EQ(state(), RunWindow::ResultsCounting);
    director()->buttonpress_scoreSkip();
    EXPECT_TRUE(resultsEnd());
}

TEST_F(RunResultsTest, OnlyTheLastBossBeatenLeadsToTheEndingAndItsCoinsAreKept) {
    world->library().addDocument("scenes/IntroScene.yaml", "children: {}");
    struct Case {
        int level;
        const char* next;
    };
    // Clearing 3-9 for the first time unlocks the last boss, and goes on like any level.
    for (const Case each : {Case{28, "RunArea1"}, Case{29, "IntroScene"}}) {
        SCOPED_TRACE(each.level);
        saved().unlockedSubLevel = each.level;
        saved().coins = 100;
        clearLevel(each.level);
        director()->currentCoins = 37;
        director()->buttonpress_scoreSkip();
        ASSERT_TRUE(resultsEnd());
        tap("ok");
        // The replay window counts the coins in one by one before it saves them.
        run(2);
        EXPECT_EQ(sceneName(), each.next);
        EXPECT_EQ(saved().coins, 137);
    }
    EXPECT_EQ(storyState().cutscene, 1);

    // The coins and the last experience are in the file.
    const int experience = saved().playerExperience;
    restart();
    EXPECT_EQ(saved().coins, 137);
    EXPECT_EQ(saved().playerExperience, experience);
}

// A player who closes the game on the results keeps the run's coins. The replay window after them still shows the
// coins arriving, from the total before the run to the new one, and pays them no second time.
TEST_F(RunResultsTest, TheRunsCoinsAreSavedOnceTheResultsHaveCountedAndTheReplayWindowCountsThemInOnce) {
    for (const bool closedOnTheResults : {true, false}) {
        SCOPED_TRACE(closedOnTheResults ? "closed on the results" : "on to the replay window");
        saved().coins = 100;
        SaveLoad::Save();
        clearLevel();
        director()->currentCoins = 37;
        director()->buttonpress_scoreSkip();
        ASSERT_TRUE(resultsEnd());
        if (closedOnTheResults) {
            restart();
            EXPECT_EQ(saved().coins, 137);
            continue;
        }

        tap("ok");
        const Ref<runnerWindowsScript> windows = director()->sharedWindows();
        ASSERT_TRUE(runUntil([&windows] { return windows->replayWindow->isActive(); }, 3));
        const Ref<Text> counter = windows->replayScreenCoinHUD;
        EXPECT_EQ(counter->text, "100");
        bool coinSounded = false;
        ASSERT_TRUE(runUntil(
            [&] {
                for (const SoundSource::Voice& voice : director()->asource->voices())
                    coinSounded = coinSounded || voice.sound == director()->sfx_coin;
                return counter->text == "137";
            },
            5));
        EXPECT_TRUE(coinSounded);
        run(2);
        EXPECT_EQ(counter->text, "137");
        EXPECT_EQ(saved().coins, 137);
        restart();
        EXPECT_EQ(saved().coins, 137);
    }
}

}  // namespace
}  // namespace game
