// The match director's share of a run (its rainbow gauge and run score) and the camera's runner view.

#include <array>
#include <optional>

#include <GLES3/gl3.h>

#include "engine/audio/audio.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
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

// The lost run's pulse swells the empty gauge as one piece: its frame, sign and groove grow together about the
// frame's middle, so that the groove never leaves the frame, and all of it stays on the screen. The frame turns a
// red that reads as a warning. The offer that follows stops the clock, and the gauge that it shows is its own size
// and colour again.
TEST_F(RunGauge, TheEmptyGaugePulsesAsOnePieceAndIsItselfAgainUnderTheReviveOffer) {
    const WindowSize size{640, 360};
    const Window window{"test", size, Window::Kind::Offscreen};
    Renderer renderer;
    openAndStart();
    const Ref<Slider> bar = theRun()->RBgaugeSlider;
    // The gauge is what the display holds of the slider; its first picture, drawn behind the rest, is its frame.
    Ref<Object> gauge = bar->object();
    while (gauge->parent() && !gauge->parent()->get<Canvas>()) gauge = gauge->parent();
    const Ref<Object> canvas = gauge->parent();
    ASSERT_TRUE(canvas);
    const Ref<Picture> frame = gauge->getInChildren<Picture>();
    const Ref<Picture> groove = bar->fill()->object()->parent()->get<Picture>();
    const Ref<Picture> sign = gauge->findChild("sign")->get<Picture>();
    ASSERT_TRUE(frame && groove && sign);
    // The groove must stay inside the frame; the sign's picture has room around its drawing that reaches above it.
    const std::array<Ref<Picture>, 3> pieces{frame, groove, sign};
    constexpr std::size_t inFrame = 2;
    // In the display's own units, which the camera's moves and zoom leave alone.
    const auto drawn = [&](const Ref<Picture>& picture) {
        const Bounds world = picture->bounds();
        return Bounds{canvas->toLocal(world.min), canvas->toLocal(world.max)};
    };
    std::array<Bounds, pieces.size()> own;
    std::array<Color, pieces.size()> ownColors;
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        own[piece] = drawn(pieces[piece]);
        ownColors[piece] = pieces[piece]->color;
    }
    const Vec2 middle = own[0].center();

    // What else of the display the swollen gauge reaches and covers, since it is drawn earlier.
    const auto coveredBy = [&](const Bounds& swollen) {
        List<std::string> covered;
        bool beforeGauge = true;
        for (const Ref<Object>& object : canvas->subtree()) {
            bool inGauge = false;
            for (Ref<Object> above = object; above && !inGauge; above = above->parent()) inGauge = above == gauge;
            if (inGauge) beforeGauge = false;
            const Ref<Picture> picture = object->get<Picture>();
            if (beforeGauge && !inGauge && picture && drawn(picture).overlaps(swollen))
                covered.push_back(object->name());
        }
        return covered;
    };
    std::optional<List<std::string>> covered;
    // The frame's band above the groove, between the panels at the sides, as the screen shows it: how much of it
    // is a clear red, with little green or blue.
    const auto redShare = [&] {
        renderer.draw(size.width, size.height);
        const Ref<Camera> view = Camera::main();
        const Vec2 toWindow = Vec2{size.width, size.height} / Camera::screenSize;
        const Bounds grooveNow = groove->bounds();
        const Bounds frameNow = frame->bounds();
        const float third = grooveNow.size().x / 3;
        const Vec2 low = view->worldToScreen({grooveNow.min.x + third, grooveNow.max.y}) * toWindow;
        const Vec2 high = view->worldToScreen({grooveNow.max.x - third, frameNow.max.y}) * toWindow;
        const int left = static_cast<int>(std::ceil(low.x));
        const int bottom = static_cast<int>(std::ceil(low.y)) + 1;
        const int width = static_cast<int>(high.x) - left;
        const int height = std::min(static_cast<int>(high.y), size.height) - 2 - bottom;
        if (width <= 0 || height <= 0) return 0.f;
        std::vector<unsigned char> bytes(4 * static_cast<std::size_t>(width * height));
        glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        int red = 0;
        for (std::size_t i = 0; i < bytes.size(); i += 4)
            red += bytes[i] >= 180 && bytes[i + 1] <= 80 && bytes[i + 2] <= 80 ? 1 : 0;
        return static_cast<float>(red) / static_cast<float>(width * height);
    };
    std::optional<float> red;
    const Bounds screen{-Canvas::size / 2.f, Canvas::size / 2.f};

    director()->changeRainbowGauge(-1000, false);
    float mostSwollen = 1;
    for (int frameCount = 0; theRun()->mainMenuState != RunWindow::ReviveIdle; ++frameCount) {
        ASSERT_LT(frameCount, 500) << "no revive offer";
        step();
        const Bounds frameNow = drawn(frame);
        const float swell = frameNow.size().x / own[0].size().x;
        mostSwollen = std::max(mostSwollen, swell);
        if (swell > 1.49f && !covered) {
            covered = coveredBy(frameNow);
            red = redShare();
            // What the gauge draws lies inside its frame.
            EXPECT_TRUE(screen.contains(frameNow.min) && screen.contains(frameNow.max))
                << "the frame runs off the screen, to " << frameNow.min.x << ", " << frameNow.min.y << " and "
                << frameNow.max.x << ", " << frameNow.max.y;
        }
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            const Bounds now = drawn(pieces[piece]);
            for (const auto& [corner, ownCorner] : {std::pair(now.min, own[piece].min), {now.max, own[piece].max}}) {
                const Vec2 expected = middle + (ownCorner - middle) * swell;
                ASSERT_NEAR(corner.x, expected.x, 0.05f) << "piece " << piece << ", frame " << frameCount;
                ASSERT_NEAR(corner.y, expected.y, 0.05f) << "piece " << piece << ", frame " << frameCount;
            }
            if (piece >= inFrame) continue;
            ASSERT_GE(now.min.x, frameNow.min.x) << "piece " << piece << ", frame " << frameCount;
            ASSERT_GE(now.min.y, frameNow.min.y) << "piece " << piece << ", frame " << frameCount;
            ASSERT_LE(now.max.x, frameNow.max.x) << "piece " << piece << ", frame " << frameCount;
            ASSERT_LE(now.max.y, frameNow.max.y) << "piece " << piece << ", frame " << frameCount;
        }
    }
    EXPECT_NEAR(mostSwollen, 1.5f, 0.01f) << "half as big again at the height of a pulse";
    EXPECT_EQ(covered, List<std::string>{}) << "it passes beneath the panels around it";
    EXPECT_GT(red.value_or(0), 0.9f) << "the frame's red reads as red";

    for (int frameCount = 0; frameCount < 25; ++frameCount) {
        step();
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            const Bounds now = drawn(pieces[piece]);
            EXPECT_LT(distance(now.min, own[piece].min), 0.05f) << "piece " << piece;
            EXPECT_LT(distance(now.max, own[piece].max), 0.05f) << "piece " << piece;
            EXPECT_EQ(pieces[piece]->color, ownColors[piece]) << "piece " << piece;
        }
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
