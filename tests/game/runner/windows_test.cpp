// The windows that stop a run, on the shipped "RunArea1": the jump tip, the pause menu and the revive offer.

#include <climits>

#include "engine/input/controls.h"
#include "engine/render/camera.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "game/effects/effect.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/runner/runner_director.h"
#include "game/save/save_file.h"
#include "game/save/save_record.h"
#include "support/world_test.h"

using namespace game;

namespace {

class RunWindowsTest : public WorldTest {
public:
    void open() {
        runState().notTesting = true;
        world->openScene("RunArea1");
        step();
    }
    static Ref<SGmanagerScript> run() { return SGmanagerScript::mainInstance(); }
    bool reaches(int state, float seconds) {
        return runUntil([state] { return run()->mainMenuState == state; }, seconds);
    }
    static bool pauseButtonShows() { return run()->btn_pauseMenu->isActive(); }
    void backKey() {
        service<Controls>().setKey(*keyNamed("Escape"), true);
        step();
        service<Controls>().setKey(*keyNamed("Escape"), false);
    }
    /// Where the screen shows the button with `words`, in pixels with y up.
    static std::optional<Vec2> placeOf(std::string_view words) {
        for (const Ref<Button>& button : findAll<Button>())
            if (button->isLive() && button->words().find(words) != std::string::npos)
                return find<Camera>()->worldToScreen(button->position());
        return std::nullopt;
    }
    /// The finger comes down on the button with `words` and lifts a frame later.
    void tapOn(std::string_view words) {
        const std::optional<Vec2> pixel = placeOf(words);
        ASSERT_TRUE(pixel) << words;
        press(*pixel);
        lift();
    }
};

TEST_F(RunWindowsTest, TheJumpTipFreezesTheRunUntilOKAndItsTickKeepsItAwayForGood) {
    open();
    ASSERT_TRUE(reaches(RunWindow::TipIdle, 15));
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(isTextOnScreen("Jump!"));
    EXPECT_TRUE(isTextOnScreen("You can jump 3 times!"));
    // The demonstration moves the real arrow while the game stands.
    EXPECT_TRUE(runUntil([] { return static_cast<bool>(run()->theTouchArrow); }, 3));

    run()->buttonpress_dontShowAgain();
    run()->buttonpress_dontShowAgain();
    EXPECT_FALSE(run()->dontShowAgain);
    run()->buttonpress_dontShowAgain();
    run()->buttonpress_tipsOK();
    ASSERT_TRUE(reaches(RunWindow::Playing, 2));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(run()->gamePaused);

    restart();
    open();
    ASSERT_TRUE(dsaList().size() > jumpTip);
    EXPECT_TRUE(dsaList()[jumpTip]);
    ASSERT_TRUE(runUntil([] { return run()->matchon; }, 12));
    EXPECT_FALSE(reaches(RunWindow::TipOpening, 4));
}

// The finger shows its taps and slides beside the tip's sentence: passing over it, it would hide what it explains.
TEST_F(RunWindowsTest, TheJumpTipsFingerNeverPassesOverItsSentence) {
    open();
    ASSERT_TRUE(reaches(RunWindow::TipIdle, 15));
    ASSERT_TRUE(run()->touchIcon);
    const Ref<Object> window = run()->touchIcon->parent();
    const Ref<Text> sentence = window ? window->findChild("sentence")->get<Text>() : Ref<Text>{};
    ASSERT_TRUE(sentence);
    const Vec2 scale = sentence->object()->worldScale();
    const Vec2 lines = sentence->measure() * scale;
    // The sentence's lines start at the left of its box and stand about its middle.
    const float left = sentence->object()->position().x - sentence->box.x / 2 * scale.x;
    const float middle = sentence->object()->position().y;
    int frames = 0;
    int over = 0;
    runUntil(
        [&] {
            const Vec2 finger = run()->touchIcon->position();
            ++frames;
            if (finger.x >= left && finger.x <= left + lines.x && std::abs(finger.y - middle) <= lines.y / 2) ++over;
            return false;
        },
        8);
    EXPECT_GT(frames, 100);
    EXPECT_EQ(over, 0) << "frames with the finger on the words";
}

// The finger of every tip's demonstration stays on its stage, the patch of sky beside the words, through a whole
// round of its presses.
TEST_F(RunWindowsTest, EveryTipsFingerStaysOnItsStage) {
    runState().showedInitialJumpTip = true;
    open();
    ASSERT_TRUE(runUntil([] { return run()->matchon; }, 12));
    GMscript::mainInstance()->rbGaugeDelay = 1000;
    ASSERT_TRUE(run()->touchIcon);
    const Ref<Picture> finger = run()->touchIcon->get<Picture>();
    const Ref<Object> stageObject = run()->touchIcon->parent()->findChild("stage");
    const Ref<Picture> stage = stageObject ? stageObject->get<Picture>() : Ref<Picture>();
    ASSERT_TRUE(finger && stage);
    for (const int tip : {0, 1, 2, 3, 4, 5, jumpTip}) {
        SCOPED_TRACE("tip " + std::to_string(tip));
        run()->tipsDisplayedPower = tip;
        run()->start(&SGmanagerScript::displayGameTip);
        ASSERT_TRUE(reaches(RunWindow::TipIdle, 3));
        int outside = 0;
        Bounds reached{stage->bounds().center(), stage->bounds().center()};
        // Seven presses take the longest round, under 10 seconds.
        for (int frame = 0; frame < 500; ++frame) {
            step();
            const Bounds on = stage->bounds();
            const Bounds at = finger->bounds();
            reached = {glm::min(reached.min, at.min), glm::max(reached.max, at.max)};
            if (at.min.x < on.min.x || at.max.x > on.max.x || at.min.y < on.min.y || at.max.y > on.max.y) ++outside;
        }
        const Bounds on = stage->bounds();
        EXPECT_EQ(outside, 0) << "the finger reached " << reached.min.x - on.min.x << " from the stage's left, "
                              << on.max.x - reached.max.x << " from its right, " << reached.min.y - on.min.y
                              << " from its foot and " << on.max.y - reached.max.y << " from its top";
        run()->buttonpress_tipsOK();
        ASSERT_TRUE(reaches(RunWindow::Playing, 3));
    }
}

// The first levels' pointers: where two fall on one spot their words stand apart, words near the edge are whole, and
// a pointer at what has gone out of view keeps its words out of sight.
TEST_F(RunWindowsTest, PointersWordsNeverLieOverEachOtherAndShowOnlyWhole) {
    runState().selectedSubLevel = 0;
    runState().showedInitialJumpTip = true;
    open();
    ASSERT_TRUE(runUntil([] { return run()->matchon; }, 12));
    GMscript::mainInstance()->rbGaugeDelay = 1000;
    step(150);
    const Ref<Camera> view = run()->thecam->get<Camera>();
    const Bounds shown = view->view();
    const Ref<Object> layer = run()->canvasIndicatorPositionParent;
    // A rainbow and an enemy on one spot in the middle, a box at the left edge.
    const Vec2 middle = shown.center() + Vec2{4, -2};
    const Ref<Object> rainbow = createObject("a rainbow", middle);
    const Ref<Object> enemy = createObject("an enemy", middle + Vec2{0.4f, 0.2f});
    const Ref<Object> box = createObject("a box", {shown.min.x + 0.5f, middle.y});
    run()->tutorialGrabFollowObj = rainbow;
    run()->tutorialGrabRBMyObj = spawn(run()->tutorialGrabRBpreObj, rainbow->position(), 0, layer);
    run()->tutorialAttackFollowObj = enemy;
    run()->tutorialAttackMyObj = spawn(run()->tutorialAttackPreObj, enemy->position(), 0, layer);
    run()->tutorialBreakFollowBox = box;
    run()->tutorialBreakMyObj = spawn(run()->tutorialBreakPreObj, box->position(), 0, layer);

    const auto wordsOf = [](const Ref<Object>& pointer) -> std::optional<Bounds> {
        const Ref<Object> label = pointer ? pointer->findChild("label") : Ref<Object>();
        const Ref<Text> words = label ? label->get<Text>() : Ref<Text>();
        if (!words || !words->isLive() || words->text.empty()) return std::nullopt;
        return Bounds::around(label->position(), words->measure() * label->worldScale() * 0.5f);
    };
    int framesWithAllThree = 0;
    bool rainbowLeftBehind = false;
    for (int frame = 0; frame < 400; ++frame) {
        step();
        const Bounds now = view->view();
        const std::array<Ref<Object>, 3> pointers{run()->tutorialGrabRBMyObj, run()->tutorialAttackMyObj,
                                                  run()->tutorialBreakMyObj};
        std::vector<Bounds> seen;
        for (const Ref<Object>& pointer : pointers) {
            const std::optional<Bounds> words = wordsOf(pointer);
            if (!words) continue;
            EXPECT_GE(words->min.x, now.min.x) << "frame " << frame;
            EXPECT_LE(words->max.x, now.max.x) << "frame " << frame;
            EXPECT_GE(words->min.y, now.min.y) << "frame " << frame;
            EXPECT_LE(words->max.y, now.max.y - 0.25f * now.size().y) << "frame " << frame;
            for (const Bounds& other : seen)
                EXPECT_FALSE(words->min.x < other.max.x && other.min.x < words->max.x && words->min.y < other.max.y &&
                             other.min.y < words->max.y)
                    << "frame " << frame;
            seen.push_back(*words);
        }
        framesWithAllThree += seen.size() == 3 ? 1 : 0;
        if (rainbow->position().x < now.min.x - 1) {
            rainbowLeftBehind = true;
            EXPECT_FALSE(wordsOf(run()->tutorialGrabRBMyObj)) << "frame " << frame;
        }
    }
    EXPECT_GT(framesWithAllThree, 0);
    EXPECT_TRUE(rainbowLeftBehind);
}

// Until the advertisement step opens the cover, the level that is being built stays hidden under it.
// The first level's pointer at a box comes in with the box at the edge of the view; its words must be read whole,
// and clear of the display along the top.
TEST_F(RunWindowsTest, ABoxPointersWordsStayInViewWhileItsArrowIs) {
    runState().selectedSubLevel = 0;
    runState().showedInitialJumpTip = true;
    open();
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(run()->tutorialBreakMyObj); }, 40));
    const Ref<Object> pointer = run()->tutorialBreakMyObj;
    const Ref<Object> label = pointer->findChild("label");
    ASSERT_TRUE(label);
    const Ref<Text> words = label->get<Text>();
    const Ref<Camera> view = run()->thecam->get<Camera>();
    int framesAtTheEdge = 0;
    for (int frame = 0; frame < 500 && pointer && !pointer->isBeingRemoved(); ++frame) {
        step();
        const Bounds shown = view->view();
        const float arrowX = pointer->position().x;
        if (arrowX < shown.min.x || arrowX > shown.max.x) continue;
        const float halfWidth = words->measure().x * label->worldScale().x * 0.5f;
        framesAtTheEdge += arrowX + halfWidth > shown.max.x ? 1 : 0;
        EXPECT_GE(label->position().x - halfWidth, shown.min.x) << "frame " << frame;
        EXPECT_LE(label->position().x + halfWidth, shown.max.x) << "frame " << frame;
        // Nor do they cover the score, the gauges or the pause button along the top.
        const float halfHeight = words->measure().y * label->worldScale().y * 0.5f;
        EXPECT_LE(label->position().y + halfHeight, shown.max.y - 0.25f * shown.size().y) << "frame " << frame;
    }
    // The box did come in at the edge, where words centred over it would have been cut.
    EXPECT_GT(framesAtTheEdge, 0);
}

TEST_F(RunWindowsTest, TheLevelComesInUnderTheClosedCoverWhichOpensBeforeTheRun) {
    runState().showedInitialJumpTip = true;
    open();
    const Ref<Object> bands = run()->myRainbowFadeFX->findChild("bands");
    ASSERT_TRUE(bands && bands->childCount() > 0);
    const auto widest = [&] {
        float scale = 0;
        for (int band = 0; band < bands->childCount(); ++band) scale = std::max(scale, bands->child(band)->scale().x);
        return scale;
    };
    EXPECT_GE(widest(), 2) << "the cover is open on the first frame";
    ASSERT_TRUE(runUntil([] { return run()->matchon; }, 12));
    EXPECT_LT(widest(), 0.01f);
}

TEST_F(RunWindowsTest, PauseResumesAtTheTimeScaleOfThePressAndTheBackKeyAsksBeforeLeaving) {
    runState().showedInitialJumpTip = true;
    open();
    ASSERT_TRUE(runUntil([] { return run()->matchon; }, 12));
    setTimeScale(0.5f);
    run()->buttonpress_pauseMenu();
    EXPECT_EQ(run()->mainMenuState, RunWindow::PauseOpening);
    EXPECT_EQ(timeScale(), 0);
    ASSERT_TRUE(reaches(RunWindow::PauseIdle, 2));
    run()->buttonpress_pauseMenu_resume();
    ASSERT_TRUE(reaches(RunWindow::Playing, 2));
    EXPECT_EQ(timeScale(), 0.5f);

    setTimeScale(1);
    run()->backKeyPressed();
    ASSERT_TRUE(reaches(RunWindow::PauseIdle, 2));
    run()->backKeyPressed();
    EXPECT_EQ(run()->mainMenuState, RunWindow::PauseConfirm);
    run()->buttonpress_pauseMenu_mainMenu_cancel();
    ASSERT_TRUE(reaches(RunWindow::PauseIdle, 2));
    run()->backKeyPressed();
    run()->backKeyPressed();
    EXPECT_EQ(run()->mainMenuState, RunWindow::Leaving);
}

// A press makes a button of the pause window bounce, and the page changes or the window closes half a second later:
// each must have settled at its own size by then, or it shows squashed the next time that it shows.
TEST_F(RunWindowsTest, ThePauseWindowsButtonsShowAtTheirOwnSizeAfterTheirPress) {
    runState().showedInitialJumpTip = true;
    open();
    ASSERT_TRUE(runUntil([] { return run()->matchon; }, 12));
    const auto expectOwnSizes = [](std::string_view when) {
        for (const Ref<Button>& button : findAll<Button>()) {
            if (!button->isLive() || !button->object()->get<effectsScript>()) continue;
            const Vec2 scale = button->object()->scale();
            EXPECT_TRUE(scale == Vec2(1, 1)) << button->words() << " is " << scale.x << " x " << scale.y << " " << when;
        }
    };
    run()->buttonpress_pauseMenu();
    ASSERT_TRUE(reaches(RunWindow::PauseIdle, 2));
    tapOn("RESUME");
    ASSERT_TRUE(reaches(RunWindow::Playing, 2));
    run()->buttonpress_pauseMenu();
    ASSERT_TRUE(reaches(RunWindow::PauseIdle, 2));
    expectOwnSizes("after RESUME");
    tapOn("MAIN MENU");
    ASSERT_TRUE(runUntil([] { return !placeOf("MAIN MENU") && placeOf("STAY"); }, 2));
    expectOwnSizes("after MAIN MENU");
    tapOn("STAY");
    ASSERT_TRUE(runUntil([] { return placeOf("MAIN MENU") && !placeOf("STAY"); }, 2));
    expectOwnSizes("after STAY");
    tapOn("MAIN MENU");
    ASSERT_TRUE(runUntil([] { return placeOf("STAY").has_value(); }, 2));
    expectOwnSizes("after MAIN MENU and STAY");
}

TEST_F(RunWindowsTest, ALevelLeftBeforeTheJumpTipCameStillReachesTheMenuAndTheTipWaitsForTheNextRun) {
    open();
    ASSERT_TRUE(runUntil([] { return run()->matchon && run()->SCOREparentOBJ->isActive(); }, 12));
    // Paused while the tip is due in a moment, the clock stands; leaving sets it going again.
    WorldTest::run(0.6f);
    run()->backKeyPressed();
    ASSERT_TRUE(reaches(RunWindow::PauseIdle, 2));
    run()->backKeyPressed();
    run()->backKeyPressed();
    ASSERT_EQ(run()->mainMenuState, RunWindow::Leaving);
    EXPECT_TRUE(runUntil([] { return sceneName() == "SGmainMenuScene"; }, 10)) << "state " << run()->mainMenuState;
    EXPECT_FALSE(runState().showedInitialJumpTip);
}

TEST_F(RunWindowsTest, AGemsReviveSpendsTheRunsCoinsFirstAndAnOptionGreyedOnceRegainsItsColour) {
    struct Case {
        int saved, runCoins, savedAfter, runAfter;
        bool paid;
    };
    runState().showedInitialJumpTip = true;
    open();
    ASSERT_TRUE(runUntil([] { return run()->matchon; }, 12));
    // A save may hold as many coins as it can count.
    for (const Case each : {Case{60, 50, 10, 0, true}, Case{0, 150, 0, 50, true}, Case{40, 50, 40, 50, false},
                            Case{INT_MAX, 150, INT_MAX, 50, true}}) {
        savedParametersScript2::current().coins = each.saved;
        run()->currentCoins = each.runCoins;
        EXPECT_EQ(run()->payRevive(), each.paid);
        EXPECT_EQ(savedParametersScript2::current().coins, each.savedAfter);
        EXPECT_EQ(run()->currentCoins, each.runAfter);
    }

    // The card is drawn in its own colours, untinted.
    const auto gemsColour = [] {
        for (const Ref<Button>& button : findAll<Button>())
            if (button->words().find("PAY GEMS") != std::string::npos) return button->get<Picture>()->color;
        return Color{};
    };
    const Color authored = Color::white;
    savedParametersScript2::current().coins = 0;
    run()->currentCoins = 0;
    run()->start(&SGmanagerScript::openReviveWindow);
    ASSERT_TRUE(reaches(RunWindow::ReviveIdle, 2));
    EXPECT_TRUE(isTextOnScreen("x 100"));
    EXPECT_NE(gemsColour(), authored);
    run()->buttonpress_revive_gems();
    EXPECT_EQ(run()->mainMenuState, RunWindow::ReviveIdle);

    // At the next death the player can pay; the run went on in between.
    setTimeScale(1);
    run()->mainMenuState = RunWindow::Lost;
    run()->currentCoins = 100;
    run()->start(&SGmanagerScript::openReviveWindow);
    ASSERT_TRUE(reaches(RunWindow::ReviveIdle, 2));
    EXPECT_EQ(gemsColour(), authored);
}

TEST_F(RunWindowsTest, TheSecondRunOfAnAppRunBeginsWithAnAdvertisementUnlessGemsWereEverBought) {
    std::vector<std::string> lines;
    listenToLog([&lines](std::string_view line) {
        if (line.starts_with("AD: ")) lines.emplace_back(line);
    });
    runState().showedInitialJumpTip = true;
    const int before = engine::serviceRequests().ads;
    open();
    ASSERT_TRUE(runUntil([] { return run()->matchon; }, 12));
    EXPECT_EQ(engine::serviceRequests().ads, before);
    open();
    ASSERT_TRUE(runUntil([] { return run()->matchon; }, 15));
    EXPECT_EQ(engine::serviceRequests().ads, before + 1);
    const int rearmed = runState().showAdCounter;
    EXPECT_TRUE(rearmed == 2 || rearmed == 3) << rearmed;

    savedParametersScript2::current().boughtSomething = true;
    for (int run = 0; run < 3; ++run) {
        open();
        ASSERT_TRUE(runUntil([] { return SGmanagerScript::mainInstance()->matchon; }, 12));
    }
    EXPECT_EQ(engine::serviceRequests().ads, before + 1);
    EXPECT_EQ(runState().showAdCounter, rearmed);
    listenToLog({});
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "AD: True");
}

// The fatal blow can land in the very step in which a pick-up opens its tip or begins the blob's change: the run's end
// then has its way, and the revive is offered, once.
TEST_F(RunWindowsTest, ARunLostAsAPickUpsTipOrTheBlobsChangeBeginsStillOffersTheReviveOnce) {
    for (const RunnerPower power : {RunnerPower::ZoomDash, RunnerPower::Blob}) {
        runState().showedInitialJumpTip = true;
        open();
        ASSERT_TRUE(runUntil([] { return run()->matchon; }, 12));
        GMscript::mainInstance()->rbGaugeDelay = 1000;
        run()->getPowerItem(code(power));
        ASSERT_NE(run()->mainMenuState, RunWindow::Playing);
        run()->start(&SGmanagerScript::stopGame, 0);
        ASSERT_TRUE(reaches(RunWindow::ReviveIdle, 10)) << "state " << run()->mainMenuState;
        EXPECT_FALSE(run()->gamePaused);
        EXPECT_FALSE(isTextOnScreen("Powerup: Zoom Dash!"));
        run()->buttonpress_revive_ad();
        ASSERT_TRUE(reaches(RunWindow::Playing, 10)) << "state " << run()->mainMenuState;
        const Ref<playerscript> revived = run()->theHeroPscript;
        WorldTest::run(3);
        EXPECT_EQ(run()->theHeroPscript, revived);
        EXPECT_FALSE(revived->isDead());
        EXPECT_EQ(run()->mainMenuState, RunWindow::Playing);
        restart();
    }
}

// The coins of a run are the player's whichever way the level ends: leaving it from the pause menu pays them in too, as
// the replay window does after the results. And a level being left is no longer played: it cannot be lost.
TEST_F(RunWindowsTest, ALevelLeftFromThePauseMenuKeepsTheRunsCoinsAndCanNoLongerBeLost) {
    runState().showedInitialJumpTip = true;
    open();
    ASSERT_TRUE(runUntil([] { return run()->matchon; }, 12));
    savedParametersScript2::current().coins = 5;
    run()->currentCoins = 7;
    ASSERT_TRUE(runUntil(pauseButtonShows, 2));
    run()->backKeyPressed();
    ASSERT_TRUE(reaches(RunWindow::PauseIdle, 2));
    run()->backKeyPressed();
    run()->backKeyPressed();
    ASSERT_EQ(run()->mainMenuState, RunWindow::Leaving);
    // The gauge that runs dry while the level is being left no longer kills the hero.
    const Ref<playerscript> leaving = run()->theHeroPscript;
    GMscript::mainInstance()->changeRainbowGauge(-1000, true);
    EXPECT_EQ(run()->mainMenuState, RunWindow::Leaving);
    ASSERT_TRUE(runUntil([&leaving] { return !leaving || leaving->isDead() || sceneName() == "SGmainMenuScene"; }, 10));
    EXPECT_EQ(sceneName(), "SGmainMenuScene");
    EXPECT_EQ(savedParametersScript2::current().coins, 12);
}

// The revive offer can come up in the very frame in which a blow struck by a power that outlives the hero starts a hit
// stop: the game must stay frozen under the offer, not be set going by the hit stop's end.
TEST_F(RunWindowsTest, TheReviveOfferStaysFrozenWhenItOpensDuringAHitStop) {
    runState().showedInitialJumpTip = true;
    open();
    ASSERT_TRUE(runUntil([] { return run()->matchon; }, 12));
    run()->mainMenuState = RunWindow::Lost;
    run()->slowDownTime();
    run()->start(&SGmanagerScript::openReviveWindow);
    ASSERT_TRUE(reaches(RunWindow::ReviveIdle, 2));
    WorldTest::run(1);
    EXPECT_EQ(timeScale(), 0);
    run()->buttonpress_revive_no();
    EXPECT_TRUE(runUntil([] { return run()->mainMenuState == RunWindow::ResultsCounting; }, 3));
    EXPECT_EQ(timeScale(), 1);
}

// The pause pressed in the frame in which the gauge runs dry gives way to the loss, as a tip does.
TEST_F(RunWindowsTest, APauseInTheFrameInWhichTheRunIsLostGivesWayToTheReviveOffer) {
    runState().showedInitialJumpTip = true;
    open();
    ASSERT_TRUE(runUntil([] { return run()->matchon; }, 12));
    run()->buttonpress_pauseMenu();
    ASSERT_EQ(run()->mainMenuState, RunWindow::PauseOpening);
    run()->start(&SGmanagerScript::stopGame, 0);
    ASSERT_TRUE(reaches(RunWindow::ReviveIdle, 10)) << "state " << run()->mainMenuState;
    EXPECT_FALSE(isTextOnScreen("RESUME"));
    EXPECT_EQ(timeScale(), 0);
}

// The first blob of a save changes the hero first, frozen, and then explains the gesture that hurls the ball.
TEST_F(RunWindowsTest, TheBlobsTipFollowsTheChangeIntoTheBall) {
    runState().showedInitialJumpTip = true;
    open();
    ASSERT_TRUE(runUntil([] { return run()->matchon; }, 12));
    run()->getPowerItem(code(RunnerPower::Blob));
    EXPECT_EQ(run()->mainMenuState, RunWindow::BlobTransforming);
    ASSERT_TRUE(reaches(RunWindow::TipIdle, 5)) << "state " << run()->mainMenuState;
    EXPECT_TRUE(run()->curseOfTheBlob);
    EXPECT_TRUE(isTextOnScreen("Curse of the Blob!"));
    EXPECT_EQ(timeScale(), 0);
    run()->buttonpress_tipsOK();
    ASSERT_TRUE(reaches(RunWindow::Playing, 2));
    EXPECT_EQ(timeScale(), 1);
}

// The back key stands in for the pause button: in the level's opening, while the display and its pause button are
// still hidden, it would stop the game behind a window that nobody sees. There it leaves the opening going; once the
// button shows, it pauses, with the window in sight.
TEST_F(RunWindowsTest, TheBackKeyInTheLevelsOpeningLeavesItGoingAndPausesOnceThePauseButtonShows) {
    for (const float pressedAt : {0.1f, 1.f, 3.f}) {
        SCOPED_TRACE(pressedAt);
        open();
        WorldTest::run(pressedAt);
        ASSERT_FALSE(pauseButtonShows());
        backKey();
        EXPECT_EQ(run()->mainMenuState, RunWindow::Playing);
        ASSERT_TRUE(reaches(RunWindow::TipIdle, 20)) << "state " << run()->mainMenuState;
        EXPECT_TRUE(isTextOnScreen("You can jump 3 times!"));
        run()->buttonpress_tipsOK();
        ASSERT_TRUE(runUntil(pauseButtonShows, 3));
        backKey();
        ASSERT_TRUE(reaches(RunWindow::PauseIdle, 2));
        EXPECT_TRUE(descendant(run()->thecanvas, "pause")->isActive());
        EXPECT_TRUE(isTextOnScreen("RESUME"));
        restart();
    }
}

// However and whenever the pause window is opened, by the back key or by its button, it grows in the same time to the
// same size, in the middle of the view.
TEST_F(RunWindowsTest, ThePauseWindowOpensAlikeByTheBackKeyAndByItsButton) {
    struct Opening {
        int frames;
        Vec2 scale, offset;
    };
    std::vector<Opening> seen;
    for (const bool byKey : {true, false}) {
        runState().showedInitialJumpTip = true;
        open();
        ASSERT_TRUE(runUntil(pauseButtonShows, 15));
        // Once at full speed, once in a slow motion, once again at once after a resume.
        for (const float speed : {1.f, 0.5f, 1.f}) {
            setTimeScale(speed);
            if (byKey) {
                backKey();
            } else {
                const Vec2 button = find<Camera>()->worldToScreen(run()->btn_pauseMenu->position());
                press(button);
                lift();
            }
            int frames = 0;
            while (run()->mainMenuState != RunWindow::PauseIdle && frames < 100) {
                step();
                ++frames;
            }
            const Ref<Object> window = descendant(run()->thecanvas, "pause");
            seen.push_back({frames, window->scale(), window->position() - find<Camera>()->position()});
            run()->buttonpress_pauseMenu_resume();
            ASSERT_TRUE(reaches(RunWindow::Playing, 2));
        }
        restart();
    }
    for (const Opening& each : seen) {
        // The key acts in its own frame, the button as the finger lifts a frame later.
        EXPECT_NEAR(each.frames, seen.front().frames, 1);
        EXPECT_EQ(each.scale, (Vec2{1, 1}));
        EXPECT_LT(length(each.offset), 0.01f);
    }
}

// A window that comes up by itself during play, the revive offer or a tip, comes under a finger that was tapping to
// jump: it takes no press until it has grown and stood half a second, and then only from a fresh touch.
TEST_F(RunWindowsTest, AWindowThatComesUpByItselfTakesOnlyAFreshTouchOnceItHasStood) {
    runState().showedInitialJumpTip = true;
    open();
    ASSERT_TRUE(runUntil([] { return run()->matchon; }, 12));
    savedParametersScript2::current().coins = 500;
    run()->start(&SGmanagerScript::stopGame, 0);
    ASSERT_TRUE(reaches(RunWindow::ReviveOpening, 10));
    // A finger that comes down as the offer grows, on where PAY GEMS is coming, and lifts once it is live.
    const std::optional<Vec2> gems = placeOf("PAY GEMS");
    ASSERT_TRUE(gems);
    press(*gems);
    ASSERT_TRUE(reaches(RunWindow::ReviveIdle, 1));
    lift();
    // The next tap, a moment after the offer has grown.
    tapOn("PAY GEMS");
    EXPECT_EQ(run()->mainMenuState, RunWindow::ReviveIdle);
    EXPECT_EQ(savedParametersScript2::current().coins, 500);
    WorldTest::run(0.5f);
    tapOn("PAY GEMS");
    EXPECT_EQ(run()->mainMenuState, RunWindow::ReviveClosing);
    EXPECT_EQ(savedParametersScript2::current().coins, 400);
    ASSERT_TRUE(reaches(RunWindow::Playing, 10));

    // The tip of a first pick-up alike.
    run()->getPowerItem(code(RunnerPower::ZoomDash));
    ASSERT_TRUE(reaches(RunWindow::TipIdle, 2));
    tapOn("OK");
    EXPECT_EQ(run()->mainMenuState, RunWindow::TipIdle);
    WorldTest::run(0.5f);
    tapOn("OK");
    EXPECT_EQ(run()->mainMenuState, RunWindow::TipClosing);
}

// After WATCH AN AD the advertisement covers the offer, and when it ends the run comes back: the offer does not show
// again between the two.
TEST_F(RunWindowsTest, AfterTheAdvertisementTheRunComesBackWithoutTheOffer) {
    runState().showedInitialJumpTip = true;
    open();
    ASSERT_TRUE(runUntil([] { return run()->matchon; }, 12));
    run()->start(&SGmanagerScript::stopGame, 0);
    ASSERT_TRUE(reaches(RunWindow::ReviveIdle, 10));
    run()->buttonpress_revive_ad();
    ASSERT_TRUE(runUntil([] { return isTextOnScreen("Advertisement break"); }, 2));
    int offerAfterTheCard = 0;
    for (int frame = 0; frame < 200 && run()->mainMenuState != RunWindow::Playing; ++frame) {
        step();
        if (!isTextOnScreen("Advertisement break") && descendant(run()->thecanvas, "revive")->isActive())
            ++offerAfterTheCard;
    }
    EXPECT_EQ(run()->mainMenuState, RunWindow::Playing);
    EXPECT_EQ(offerAfterTheCard, 0) << "frames with the offer after the advertisement";
    EXPECT_FALSE(run()->theHeroPscript->isDead());
}

}  // namespace
