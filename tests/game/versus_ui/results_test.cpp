/*
 * Opens the results screen on outcomes written by hand and checks its figures, banner, totals and
 * the scene that it leads to. A test seats the players first, then fills in the outcome, and
 * show() adds the points and opens the screen; goOn() waits for the prompt and presses for the
 * first player. Totals stay in place from one show() to the next, so several calls in a test act
 * as the rounds of one match.
 */
#include "../match/match_test.h"
#include "game/versus_ui/results/decorations.h"
#include "game/versus_ui/results/results_screen.h"
#include "game/versus_ui/results/winner_figure.h"

using namespace game;

namespace {

using Points = PerSlot<int>;

// The canvas helpers look below the object that holds the winscreenScript, so they need the
// results screen to be open.
class ResultsTest : public MatchTest {
public:
    /// One of each creature, as far as the seats go.
    static void seat(int count, GameMode mode = GameMode::Deathmatch, List<int> teams = {}) {
        LineUp lineUp = dragons(count, mode);
        // The remainder begins again with the first creature when there are more seats than
        // creatures.
        for (int slot = 0; slot < count; ++slot) lineUp.seats[slot].creature = Creature{slot % creatureCount};
        lineUp.teams = std::move(teams);
        lineUp.apply();
    }
    void show(const Points& points) {
        // The points have to be in place before the scene opens, as they would be after a match.
        outcome().pointstoaward = points;
        world->openScene("WinScreen");
    }
    void awaitPrompt() {
        ASSERT_TRUE(shows("Press button to continue", 20));
        // The extra two seconds let the screen go on for a while, so that checks made after this
        // do not see the prompt's first frame.
        run(2);
    }
    void goOn() {
        awaitPrompt();
        tap(0, Action::Jump);
    }

    static Ref<Object> onCanvas(std::string_view name) { return find<winscreenScript>()->object()->findChild(name); }
    static std::string totalOn(std::string_view line) { return onCanvas(line)->findChild("total")->get<Text>()->text; }
    // Joins the texts of the letters in order. A symbol has no text and leaves no trace here, so a
    // team's banner reads " TEAM WINS!!!" with a leading space.
    static std::string banner() {
        std::string words;
        for (const Ref<Text>& letter : onCanvas("bannerSpot")->getAllInChildren<Text>()) words += letter->text;
        return words;
    }
    static int winners() { return findAll<WSwinnerScript>().count(); }
    // A winner's figure carries a playerscript too, so the players left after subtracting the
    // winners are the defeated ones.
    static int defeated() { return findAll<playerscript>().count() - winners(); }
};

TEST_F(ResultsTest, ThreeRoundsAreDecidedOnTheirSum) {
    seat(3);
    // The three rounds give 2+0+0 = 2, 0+1+2 = 3 and 1+2+1 = 4 points, so the third player wins
    // although the first won round one and the second round three.
    settings().nbwins = 3;
    show({2, 0, 1});
    goOn();
    ASSERT_TRUE(reaches("MainMenu", 2));
    EXPECT_TRUE(settings().midmatch);
    // Slot 1 got no points in this round, and unless told otherwise the screen lets the one who is
    // behind choose the next stage.
    EXPECT_EQ(settings().lvlselectingplayer, 1);

    settings().levelselect = LevelChooser::Winner;
    show({0, 1, 2});
    goOn();
    ASSERT_TRUE(reaches("MainMenu", 2));
    // With the winner choosing, it is slot 2, who leads with 3 points against 2 and 1.
    EXPECT_EQ(settings().lvlselectingplayer, 2);

    show({0, 2, 1});
    goOn();
    EXPECT_EQ(totalOn("p1") + totalOn("p2") + totalOn("p3"), "234");
    // The two losers appear after the totals and are gone by the next prompt, hence one count
    // while they are there and another after it.
    EXPECT_TRUE(runUntil([] { return defeated() == 2; }, 3));
    awaitPrompt();
    EXPECT_EQ(banner(), "P3 WINS!!!");
    EXPECT_EQ(winners(), 1);
    EXPECT_EQ(defeated(), 0);
    EXPECT_NEAR(find<WSwinnerScript>()->position().y, -1.8f, 0.3f);
    EXPECT_TRUE(find<fireworkScript>());

    goOn();
    ASSERT_TRUE(reaches("MainMenu", 2));
    // The last round ends the match, so the round number and the points start again from zero.
    EXPECT_FALSE(settings().midmatch);
    EXPECT_EQ(totals().roundnumber, 0);
    EXPECT_EQ(totals().playerpoints, Points{});
}

TEST_F(ResultsTest, OnlyTheFirstPlayerGoesOnAndOnlyWhenAsked) {
    seat(2);
    settings().nbwins = 2;
    show({1, 0});
    run(0.5f);
    // This tap comes before the prompt and must not carry the screen onwards.
    tap(0, Action::Jump);
    awaitPrompt();
    tap(1, Action::Jump);
    tap(0, Action::Attack);
    // Neither the second player's Jump nor the first player's Attack may continue, so the wait of
    // two seconds has to run out.
    EXPECT_FALSE(reaches("MainMenu", 2));
    tap(0, Action::Start);
    EXPECT_TRUE(reaches("MainMenu", 2));
}

TEST_F(ResultsTest, ADrawSendsTheLeadersBackToTheStage) {
    seat(3, GameMode::Score);
    settings().currentLevel = 2;
    // Slots 0 and 2 are level with one point each, so only these two may fight on; slot 1 has no
    // fighter on the stage afterwards.
    show({1, 0, 1});
    goOn();
    awaitPrompt();
    EXPECT_EQ(banner(), "DRAW! TIME FOR SUDDEN DEATH!");
    goOn();
    ASSERT_TRUE(reaches("Scene1s", 2));
    run(1);
    EXPECT_TRUE(fighter(0) && fighter(2));
    EXPECT_FALSE(fighter(1));
}

TEST_F(ResultsTest, TeamsAddUpTheirPlayersOverTheRounds) {
    seat(4, GameMode::Deathmatch, {5, 2, 5, 2});
    // Team 5 brings 3 points from earlier rounds and adds 1 + 1 from slots 0 and 2, which makes 5.
    // Team 2 gets 3 + 1 = 4 from slots 1 and 3.
    totals().teampoints[5] = 3;
    show({1, 3, 1, 1});
    goOn();
    goOn();
    EXPECT_EQ(totalOn("team5") + totalOn("team2"), "54");
    awaitPrompt();
    EXPECT_EQ(banner(), " TEAM WINS!!!");
    // The winners must be slots 0 and 2, the even ones, which make up team 5.
    for (const Ref<WSwinnerScript>& winner : findAll<WSwinnerScript>())
        EXPECT_EQ(winner->get<playerscript>()->Getpnumber() % 2, 0);
    EXPECT_EQ(winners(), 2);
    EXPECT_EQ(defeated(), 0);
}

TEST_F(ResultsTest, ChallengesShowTheirOutcomeFirstAndKeepTheirPoints) {
    struct Case {
        GameMode mode;
        int winner;
        bool isWon;
        std::string_view words;
        int winners;
        int defeated;
    };
    // A boss fight puts either the two challengers or the lone boss on the stage. A failed race
    // shows all three as defeated, a cleared one no such figures at all. Babysitting names P2 but
    // shows three winners, while the cows show only the one they name.
    constexpr auto cases = std::to_array<Case>({
        {GameMode::Boss, 0, true, "Challenge cleared!", 2, 0},
        {GameMode::Boss, bossTeam, false, "Challenge failed...", 1, 0},
        {GameMode::RainbowRace, noSlot, false, "Challenge failed...", 0, 3},
        {GameMode::RainbowRace, noSlot, true, "Challenge cleared!", 0, 0},
        {GameMode::Babysitting, 1, true, "P2 WINS!!!", 3, 0},
        {GameMode::Vuzezozevavi, 2, false, "P3 WINS!!!", 1, 0},
    });
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("mode {}: {}", code(each.mode), each.words));
        // Each case gets a fresh world, so no totals carry over from the case before.
        restart();
        seat(3, each.mode);
        outcome().thewinner = each.winner;
        outcome().challengeWon = each.isWon;
        show({0, 2, 1});
        awaitPrompt();
        EXPECT_EQ(banner(), each.words);
        EXPECT_EQ(winners(), each.winners);
        EXPECT_EQ(defeated(), each.defeated);
        // Two prompts have to be passed: the outcome comes first and the points follow.
        goOn();
        goOn();
        ASSERT_TRUE(reaches("MainMenu", 2));
        // Unlike at the end of an ordinary match, the points are still there in the main menu.
        EXPECT_EQ(totals().playerpoints, (Points{0, 2, 1}));
    }
}

TEST_F(ResultsTest, AClearedCoopFightHasNoLosersAndNoPoints) {
    seat(3, GameMode::Hydra);
    outcome().challengeWon = true;
    show({});
    // Looks in each step of the nine seconds, since a loser who came and went would escape a
    // single check at the end.
    EXPECT_FALSE(runUntil([] { return defeated() > 0; }, 9));
    EXPECT_EQ(banner(), "Challenge cleared!");
    // With no points to show, one prompt is enough to reach the main menu.
    goOn();
    EXPECT_TRUE(reaches("MainMenu", 2));
}

TEST_F(ResultsTest, ACoopFightOpenedWithoutTheMenusIsWonByEverybody) {
    // Nothing has been seated here, so the players are those that the fight's own scene provides.
    // Both must win, although the outcome names slot 0 alone.
    open("BossFightHydra");
    outcome().challengeWon = true;
    outcome().thewinner = 0;
    show({});
    EXPECT_TRUE(shows("Challenge cleared!", 5));
    awaitPrompt();
    EXPECT_EQ(winners(), 2);
}

TEST_F(ResultsTest, EightWhoClearedAChallengeAllLandInTheRow) {
    seat(8, GameMode::RainbowRace);
    outcome().challengeWon = true;
    show({});
    run(9);
    ASSERT_EQ(findAll<CircleCollider>().count(), 8);
    // All eight must lie at about the same height and within 6.1 units of the middle: one that
    // rests on another or has fallen off the side fails.
    for (const Ref<CircleCollider>& picture : findAll<CircleCollider>()) {
        EXPECT_NEAR(picture->position().y, -2.2f, 0.1f);
        EXPECT_LT(std::abs(picture->position().x), 6.1f);
    }
}

/// The Phoenix leaps with its tail straight down, below its feet: whatever of a winner reaches below the top of the
/// stage goes behind its front.
TEST_F(ResultsTest, WinnersStandOnTheStageWithNothingHangingOverItsFront) {
    seat(5, GameMode::Boss);
    outcome().thewinner = 0;
    outcome().challengeWon = true;
    show({});
    awaitPrompt();
    ASSERT_EQ(winners(), 4);
    Ref<Sprite> stage;
    for (const Ref<Sprite>& sprite : findAll<Sprite>())
        if (sprite->object()->layer() == Layer::Ground) stage = sprite;
    ASSERT_TRUE(stage);
    const float top = stage->object()->get<BoxCollider>()->bounds().max.y;
    // Counts the parts that were really compared; without it the test would pass if no winner
    // reached below the top.
    int partsBelowTheTop = 0;
    for (const Ref<WSwinnerScript>& winner : findAll<WSwinnerScript>())
        for (const Ref<Sprite>& part : winner->getAllInChildren<Sprite>())
            if (part->isEnabled() && part->image && part->bounds().min.y < top) {
                ++partsBelowTheTop;
                EXPECT_LT(part->order, stage->order) << winner->object()->name() << " " << part->object()->name();
            }
    EXPECT_GT(partsBelowTheTop, 0);
}

TEST_F(ResultsTest, AnAwardNamesAllTheRecordsThatItsHolderHas) {
    seat(3);
    // Slots 0 and 2 hold two records each and slot 1 holds none, so two awards join their records
    // into one title and the second player's award stays hidden.
    outcome().theDestroyer = outcome().theCheeky = 0;
    outcome().theMeatbag = outcome().theVictim = 2;
    show({2, 1, 0});
    awaitPrompt();
    EXPECT_TRUE(isTextOnScreen("Had the time of his life"));
    EXPECT_TRUE(isTextOnScreen("The Give this one a break"));
    EXPECT_FALSE(onCanvas("p2")->findChild("award")->isActive());
}

}  // namespace
