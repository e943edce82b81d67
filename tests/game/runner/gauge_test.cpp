// The match director's share of a run (its rainbow gauge and run score) and the camera's runner view.

#include "engine/audio/audio.h"
#include "engine/ui/font.h"
#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/match/music_player.h"
#include "game/player/fighter.h"
#include "game/runner/run_scene_test.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/runner_config.h"
#include "game/save/save_record.h"
#include "support/world_test.h"

using namespace game;

namespace {

/// The run scene as the runner menus open it.
class RunGauge : public WorldTest {
public:
    void open() {
        runState().notTesting = true;
        openRunScene(*world);
        step();
    }
    /// Returns once the run is on and the hero rushes.
    void openAndStart() {
        open();
        ASSERT_TRUE(runUntil([] { return theRun()->matchon; }, 12));
        ASSERT_TRUE(runUntil([] { return hero()->Getstate() == FighterState::Attack; }, 2));
    }

    static Ref<GMscript> director() { return GMscript::mainInstance(); }
    static Ref<SGmanagerScript> theRun() { return SGmanagerScript::mainInstance(); }
    static Ref<playerscript> hero() { return theRun()->theHeroPscript; }
    static float gauge() { return director()->getRainbowGauge(); }
    /// The floating numbers that show now, oldest first.
    static List<std::string> numbers() {
        List<std::string> shown;
        // A floating number is a child of the parent of them all, with its words on a child of its own.
        for (const Ref<Text>& text : findAll<Text>()) {
            const auto number = text->object()->parent();
            if (number && number->parent() && number->parent()->name() == "numbersFXparent")
                shown.push_back(text->text);
        }
        return shown;
    }
};

}  // namespace

TEST_F(RunGauge, DrainsTenASecondOnceTheRunIsOnAndTakesRainbowsUpToItsMaximum) {
    open();
    run(1);
    EXPECT_FALSE(director()->matchon);
    EXPECT_EQ(gauge(), 250);
    EXPECT_EQ(theRun()->RBgaugeSlider->maximum(), 250);
    ASSERT_TRUE(runUntil([] { return director()->matchon; }, 12));

    run(1);
    EXPECT_NEAR(gauge(), 240, 1);
    // The steady drain shows no number; the +0 is the score's, from the level's start.
    EXPECT_EQ(numbers(), List<std::string>{});

    // The hero runs into a rainbow that a box has left.
    const float before = gauge();
    place("runner/world0/level/rainbow", hero()->position());
    ASSERT_TRUE(runUntil([&] { return gauge() > before; }, 0.5f));
    EXPECT_EQ(gauge(), 250);
    EXPECT_GT(before + 70, 250);
    EXPECT_EQ(theRun()->RBgaugeSlider->value(), 250);
    EXPECT_EQ(numbers(), List<std::string>{"+70"});
    run(1);
    EXPECT_EQ(numbers(), List<std::string>{});

    theRun()->playerDamageRB();
    theRun()->changeRainbowGauge(0, false);
    EXPECT_NEAR(gauge(), 215, 1);
    EXPECT_EQ(numbers(), (List<std::string>{"-25", "+0"}));
}

TEST_F(RunGauge, AHigherPlayerLevelGivesALargerGaugeAndDearerHurts) {
    savedParametersScript2::current().playerLevel = 9;
    openAndStart();
    EXPECT_EQ(theRun()->RBgaugeSlider->maximum(), 340);
    const float before = gauge();
    // A blow on the hero costs a tenth of the gauge, and the hurt's points as at any level.
    hero()->hurt(1, 1, false, noSlot);
    EXPECT_NEAR(gauge(), before - 34, 0.01f);
    EXPECT_EQ(numbers(), (List<std::string>{"-34", "-25"}));
}

TEST_F(RunGauge, AToolsDelayPacesTheDrain) {
    runTestSetup() = {.active = true, .gaugeDelay = 0.5f};
    openRunScene(*world);
    ASSERT_TRUE(runUntil([] { return director()->matchon; }, 12));
    run(2);
    EXPECT_NEAR(gauge(), 246, 1);
}

TEST_F(RunGauge, AClearedLevelKeepsWhatIsLeftOfItsGauge) {
    runState().notTesting = false;
    runTestSetup() = {.active = true, .levelLength = 3};
    openRunScene(*world);
    ASSERT_TRUE(runUntil([] { return theRun()->levelCleared; }, 20));
    const float left = gauge();
    EXPECT_LT(left, 250);
    run(30);
    EXPECT_EQ(gauge(), left);
    EXPECT_FALSE(hero()->isDead());
}

TEST_F(RunGauge, AnEmptyGaugeLosesTheRunButOnlyOnceTheRunIsOn) {
    open();
    ASSERT_TRUE(runUntil([] { return hero(); }, 2));
    director()->changeRainbowGauge(-1000, false);
    EXPECT_EQ(gauge(), 0);
    run(1);
    EXPECT_FALSE(hero()->isDead());

    ASSERT_TRUE(runUntil([] { return hero()->isDead(); }, 12));
    EXPECT_EQ(theRun()->mainMenuState, RunWindow::Lost);
    EXPECT_EQ(gauge(), 0);
}

// The lost run's pulse swells the empty gauge; the offer that follows stops the clock, and the gauge that it shows
// is its own size again, in its frame and clear of the coins.
TEST_F(RunGauge, TheEmptyGaugeUnderTheReviveOfferFitsItsFrameInItsOwnColour) {
    openAndStart();
    const Ref<Slider> bar = theRun()->RBgaugeSlider;
    const Ref<Picture> groove = bar->get<Picture>();
    const Ref<Picture> frame = bar->object()->parent()->get<Picture>();
    ASSERT_TRUE(groove && frame);
    const Vec2 ownScale = bar->scale();
    const Color ownColor = groove->color;
    director()->changeRainbowGauge(-1000, false);
    ASSERT_TRUE(runUntil([] { return theRun()->mainMenuState == RunWindow::ReviveIdle; }, 10));
    for (int frameCount = 0; frameCount < 25; ++frameCount) {
        step();
        EXPECT_EQ(bar->scale(), ownScale);
        EXPECT_EQ(groove->color, ownColor);
        EXPECT_GE(groove->bounds().min.x, frame->bounds().min.x);
        EXPECT_LE(groove->bounds().max.x, frame->bounds().max.x);
    }
}

TEST_F(RunGauge, TheScoreShowsLossesWithOneMinusAndTheirNumbersInRed) {
    openAndStart();
    run(1);
    director()->SGscoreMod(-50);
    director()->SGscoreMod(-25);
    EXPECT_EQ(GMscript::getSGscore(), -75);
    EXPECT_EQ(numbers(), (List<std::string>{"-50", "-25"}));
    for (const Ref<Text>& text : findAll<Text>()) {
        if (text->text == "-25") {
            EXPECT_GT(text->color.r, 2 * text->color.g);
        }
    }
    run(1);
    EXPECT_TRUE(isTextOnScreen("-75"));
    EXPECT_FALSE(isTextOnScreen("--"));

    // A score category counts its points.
    GMscript::SGscoreModstatic(ScoreCategory::Enemy1);
    EXPECT_EQ(GMscript::getSGscore(), 125);
    director()->SGaddScoreWithoutFX(100);
    EXPECT_EQ(GMscript::getSGscore(), 225);
    EXPECT_EQ(numbers(), List<std::string>{"+200"});
}

TEST_F(RunGauge, ABurstOfNumbersLeavesSideBySideAndALaterOneLeavesFromHome) {
    openAndStart();
    run(1);
    const auto shownTexts = [] {
        List<Ref<Text>> shown;
        for (const Ref<Text>& text : findAll<Text>()) {
            const auto number = text->object()->parent();
            if (number && !number->isBeingRemoved() && number->parent() &&
                number->parent()->name() == "numbersFXparent")
                shown.push_back(text);
        }
        return shown;
    };
    // One wave that takes eight enemies, each with its combo step, and two rainbows caught at once.
    for (int kill = 0; kill < 8; ++kill) {
        director()->SGscoreMod(200);
        director()->SGscoreMod(50);
    }
    director()->changeRainbowGauge(20, false);
    director()->changeRainbowGauge(20, false);
    run(0.3f);
    const List<Ref<Text>> burst = shownTexts();
    ASSERT_EQ(burst.count(), 18);
    // No two of them share any of the screen: each is read on its own.
    for (int a = 0; a < burst.count(); ++a) {
        for (int b = a + 1; b < burst.count(); ++b) {
            const Vec2 halfA = burst[a]->measure() * burst[a]->object()->worldScale().x * 0.5f;
            const Vec2 halfB = burst[b]->measure() * burst[b]->object()->worldScale().x * 0.5f;
            const Vec2 apart = glm::abs(burst[a]->object()->position() - burst[b]->object()->position());
            EXPECT_TRUE(apart.x >= halfA.x + halfB.x || apart.y >= halfA.y + halfB.y)
                << burst[a]->text << " " << a << " covers " << burst[b]->text << " " << b;
        }
    }

    // Once they have gone, the next number leaves from where the first of the burst did.
    const auto fromHome = [](const Ref<Text>& text) {
        return text->object()->position().x - text->object()->parent()->parent()->position().x;
    };
    const float firstFrom = fromHome(burst[0]);
    run(1);
    ASSERT_EQ(shownTexts().count(), 0);
    director()->SGscoreMod(200);
    run(0.3f);
    ASSERT_EQ(shownTexts().count(), 1);
    EXPECT_NEAR(fromHome(shownTexts()[0]), firstFrom, 0.3f);
}

TEST_F(RunGauge, TheCameraLeadsTheHeroAndOnlyGoesForwardOnceTheRunIsOn) {
    open();
    const Ref<Camera> camera = Camera::main();
    const Vec2 start = camera->position();
    run(1.5f);
    EXPECT_EQ(camera->position(), start);
    run(1.5f);
    ASSERT_FALSE(theRun()->matchon);
    EXPECT_NEAR(camera->position().x - hero()->position().x, 10, 0.1f);
    EXPECT_NEAR(camera->position().y, -3, 0.1f);

    // A view that only has to go back starts no glide; one that has to rise too goes back with it, until the run.
    const auto leadAfterAHopBack = [&] {
        hero()->setPosition(hero()->position() + Vec2{-6, 8});
        hero()->rb->halt();
        const float from = camera->position().x;
        float least = from;
        for (int frame = 0; frame < 50; ++frame) {
            step();
            least = std::min(least, camera->position().x);
        }
        return least - from;
    };
    EXPECT_LT(leadAfterAHopBack(), -5);
    ASSERT_TRUE(runUntil([] { return theRun()->matchon; }, 12));
    run(0.5f);
    EXPECT_EQ(leadAfterAHopBack(), 0);
    const float held = camera->position().x;
    run(1);
    EXPECT_GT(camera->position().x, held + 3);
}
TEST_F(RunGauge, TheViewShakesUntilTheLevelHasEnded) {
    openAndStart();
    run(2);
    // On flat ground the view keeps its height, so only a shake moves it up or down.
    const auto movesInAShake = [this] {
        const float still = Camera::main()->position().y;
        director()->shakeScreen(10);
        bool moved = false;
        for (int frame = 0; frame < 15; ++frame) {
            step();
            moved = moved || std::abs(Camera::main()->position().y - still) > 0.02f;
        }
        run(2);
        return moved;
    };
    EXPECT_TRUE(movesInAShake());
    camerascript::currentInstance()->levelEnded = true;
    EXPECT_FALSE(movesInAShake());
}

TEST_F(RunGauge, TheMusicFadesOutComesBackAndPlaysOnThroughAPauseUntilToldOtherwise) {
    openAndStart();
    const Ref<SoundSource> music = director()->getMusicPlayer();
    EXPECT_EQ(music->clip.data()->file.stem(), "sky_terrace");
    const float usual = music->volume;
    ASSERT_GT(usual, 0);

    director()->start(&GMscript::fadeoutmusic);
    run(0.4f);
    EXPECT_LT(music->volume, usual);
    EXPECT_GT(music->volume, 0);
    run(1);
    EXPECT_EQ(music->volume, 0);
    director()->resetMusicPlayerVolume();
    EXPECT_EQ(music->volume, usual);

    director()->playMusic(Theme::Results);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->ignoresListenerPause);
    director()->playMusic(Theme::HeedPause);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(music->ignoresListenerPause);
}

// A newcomer who only taps to jump must hear from the first level, in words, that rainbows fill the gauge again, and
// hear it well before the gauge can first run dry.
TEST_F(RunGauge, ATapperInTheFirstLevelIsToldThatRainbowsRefillTheGaugeLongBeforeItRunsDry) {
    constexpr int framesPerSecond = 50;
    constexpr int framesBetweenTaps = 40;
    constexpr int leadFrames = 10 * framesPerSecond;
    open();
    int frame = 0;
    int toldAt = -1;
    int dryAt = -1;
    while (frame < 60 * framesPerSecond && dryAt < 0 && !(theRun()->levelOver)) {
        if (frame % framesBetweenTaps == 0) {
            press({640, 300});
            lift();
            frame += 2;
        } else {
            step();
            ++frame;
        }
        const Ref<Object>& lesson = theRun()->tutorialRBgaugeParentObj;
        if (toldAt < 0 && lesson && lesson->isActive())
            for (const Ref<Text>& words : lesson->getAllInChildren<Text>())
                if (words->text.find("refill") != std::string::npos) toldAt = frame;
        if (dryAt < 0 && director()->matchon && gauge() <= 0) dryAt = frame;
    }
    ASSERT_GE(toldAt, 0) << "nothing said that rainbows refill the gauge";
    if (dryAt >= 0) {
        EXPECT_GE(dryAt - toldAt, leadFrames) << "told too late: the gauge ran dry soon after";
    }
}
