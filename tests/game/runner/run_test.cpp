#include "engine/ui/font.h"
#include "game/creatures/unicorn/unicorn.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/runner/run_scene_test.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/runner_config.h"
#include "game/save/save_file.h"
#include "game/save/save_record.h"
#include "game/versus_ui/text_effects.h"
#include "support/world_test.h"

using namespace game;

namespace {

/// The run scene as the runner menus open it, with the level chosen there.
class RunTest : public RunSceneTest {
public:
    void open(int level = 0, int levelLength = 0) {
        runState().notTesting = levelLength == 0;
        runState().selectedSubLevel = level;
        // As a tool sets a run up, with a gauge that lasts, so that only the clock ends the level.
        runTestSetup() = {.active = levelLength != 0, .level = level, .levelLength = levelLength, .gaugeDelay = 1};
        openRunScene(*world);
        step();
    }
    /// Returns once the hero rushes.
    void openAndStart(int level = 0, int levelLength = 0) {
        open(level, levelLength);
        untilRushing();
    }
    /// Through the results, skipped, and their OK to the replay window. `seconds` is the time until the results.
    static bool isLastBoss() { return runState().selectedSubLevel == SGmenuManagerScriptStatics::maxUnlockableLevels; }
    bool runEnds(float seconds) {
        if (!runUntil([] { return director()->mainMenuState == RunWindow::ResultsCounting; }, seconds)) return false;
        director()->buttonpress_scoreSkip();
        if (!runUntil([] { return director()->mainMenuState == RunWindow::ResultsIdle; }, 30)) return false;
        director()->buttonpress_scoreOK();
        // After the last boss, OK goes on to the story's ending.
        if (isLastBoss()) return runUntil([] { return engine::sceneName() == "IntroScene"; }, 5);
        // Each power that the run unlocked is announced, and its message taken, before the replay window is ready.
        return runUntil(
            [] {
                if (director()->mainMenuState == RunWindow::UnlockMessageIdle)
                    director()->buttonpress_unlockMessageOk();
                return director()->mainMenuState == RunWindow::ReplayIdle;
            },
            5);
    }

    /// Lettering whose letters are objects of their own.
    static bool announces(std::string_view words) {
        for (const Ref<UIrotatingLettersScript>& lettering : findAll<UIrotatingLettersScript>())
            if (lettering->thestring == words && lettering->object()->childCount() > 0) return true;
        return false;
    }

    static savedParametersScript2& save() { return savedParametersScript2::current(); }
};

TEST_F(RunTest, TheLevelDecidesTheClockTheNameAndTheBoss) {
    struct Case {
        int level;
        int clock;
        const char* name;
        bool boss;
    };
    // The clock counts twice the level's entry: Sky Terrace starts shorter than the two later worlds, which share
    // their lengths, and every world grows toward its ninth level.
    for (const Case& level : {Case{0, 40, "1-1", false}, Case{1, 40, "1-2", false}, Case{2, 50, "1-3", false},
                              Case{5, 100, "1-6", false}, Case{8, 160, "1-9", false}, Case{9, 1998, "1-B", true},
                              Case{10, 80, "2-1", false}, Case{11, 90, "2-2", false}, Case{12, 120, "2-3", false},
                              Case{15, 130, "2-6", false}, Case{17, 140, "2-8", false}, Case{19, 1998, "2-B", true},
                              Case{20, 80, "3-1", false}, Case{21, 90, "3-2", false}, Case{24, 120, "3-5", false},
                              Case{26, 130, "3-7", false}, Case{28, 160, "3-9", false}, Case{29, 1998, "3-B", true}}) {
        SCOPED_TRACE(level.level);
        open(level.level);
        EXPECT_EQ(director()->levelLength, level.clock);
        EXPECT_EQ(director()->bossLevel, level.boss);
        EXPECT_EQ(runState().theLevel, level.level / levelsPerWorld);
        EXPECT_EQ(RunnerConfig::getLevelName(level.level), level.name);
    }
}

TEST_F(RunTest, TheRunStartsAfterTheAnnouncementAndTheHeroRushesRight) {
    runState().volumeModifer = 0.25f;
    open();
    EXPECT_EQ(runState().volumeModifer, 1);
    EXPECT_FALSE(isTextOnScreen("SURGE!"));
    ASSERT_TRUE(runUntil([] { return announces("Level 1-1"); }, 5));
    EXPECT_TRUE(announces("Sky Terrace"));
    EXPECT_FALSE(director()->matchon);

    ASSERT_TRUE(runUntil([] { return director()->matchon; }, 5));
    EXPECT_FALSE(announces("Level 1-1"));
    ASSERT_TRUE(runUntil([] { return hero()->Getstate() == FighterState::Attack; }, 1));
    const float from = hero()->position().x;
    run(3);
    EXPECT_EQ(hero()->Getstate(), FighterState::Attack);
    EXPECT_GT(hero()->position().x, from + 15);
}

TEST_F(RunTest, ClearingTheHighestLevelUnlocksTheNextAndSavesIt) {
    struct Case {
        int level;
        int unlocked;
        int unlockedAfter;
        int selectedAfter;
    };
    // Only the highest unlocked level unlocks another, and the last one none.
    for (const Case& clear : {Case{0, 0, 1, 1}, Case{2, 5, 5, 2}, Case{29, 29, 29, 29}}) {
        SCOPED_TRACE(clear.level);
        restart();
        save().unlockedSubLevel = clear.unlocked;
        SaveLoad::Save();
        openAndStart(clear.level, 3);
        director()->currentCoins = 12;
        const int coins = save().coins;
        // A boss level has no clock: it ends when its boss is gone, with a baby in place of the banner.
        ASSERT_TRUE(runUntil(
            [] {
                if (director()->theBoss) director()->theBoss->destroy();
                return director()->levelCleared;
            },
            20));
        const std::string cleared = isBossLevel(clear.level)
                                        ? std::string("YOU FOUND A BABY!")
                                        : fmt::format("LEVEL {} CLEARED!!!", RunnerConfig::getLevelName(clear.level));
        EXPECT_TRUE(runUntil([&] { return announces(cleared); }, 5));
        ASSERT_TRUE(runEnds(6));
        EXPECT_EQ(save().coins, coins + 12);
        EXPECT_EQ(runState().selectedSubLevel, clear.selectedAfter);
        if (director()) {
            EXPECT_EQ(director()->unlockedNextLevel, clear.unlockedAfter != clear.unlocked);
        }

        restart();
        EXPECT_EQ(save().unlockedSubLevel, clear.unlockedAfter);
    }
}

TEST_F(RunTest, AHeroThatStandsStillDoesNotAdvanceTheClock) {
    openAndStart(0, 3);
    run(0.5f);
    director()->theHeroScript->stopTheCharge();
    run(8);
    EXPECT_NE(hero()->Getstate(), FighterState::Attack);
    EXPECT_FALSE(director()->levelCleared);
}

TEST_F(RunTest, AReviveLateInTheLevelSetsTheClockBackByATenth) {
    struct Case {
        int reviveAt;
        int shownNext;
    };
    // Past nine tenths of 20 seconds a revive costs 2 of them; before, nothing.
    for (const Case& revive : {Case{19, 18}, Case{5, 6}}) {
        SCOPED_TRACE(revive.reviveAt);
        openAndStart(0, 20);
        const Ref<Slider> clock = director()->levelProgressSlider;
        ASSERT_TRUE(runUntil([&] { return clock->value() == static_cast<float>(revive.reviveAt); }, 30));
        director()->reviveLevelProgressionCheck = true;
        ASSERT_TRUE(runUntil([&] { return clock->value() != static_cast<float>(revive.reviveAt); }, 1.5f));
        EXPECT_EQ(clock->value(), static_cast<float>(revive.shownNext));
        EXPECT_FALSE(director()->reviveLevelProgressionCheck);
    }
}

TEST_F(RunTest, TheWatchdogsPutAFallenOrLeftBehindHeroBack) {
    openAndStart();
    const Vec2 at = hero()->position();
    hero()->setPosition({at.x, SGmanagerScript::floorY - 12});
    step(2);
    EXPECT_NEAR(hero()->position().y, SGmanagerScript::floorY + 3, 0.5f);

    const Ref<Object> camera = director()->thecam;
    hero()->setPosition({camera->position().x - 30, -8});
    step(2);
    EXPECT_GT(hero()->position().x, camera->position().x - 20);
}

TEST_F(RunTest, AHeroInsideTheBlobIsKeptInPlayWithItsBallAndStopsWithIt) {
    constexpr int blob = code(RunnerPower::Blob), beam = code(RunnerPower::RainbowBeam);
    // As for a player who has seen every power's tip, which would stop the run.
    save().dsaList.assign(tipFlagCount, true);
    openAndStart(0, 4);
    director()->activatePower(blob, true);
    ASSERT_TRUE(runUntil([] { return director()->curseOfTheBlob; }, 3));
    const Ref<Object> ball = director()->blobProj;
    ASSERT_TRUE(ball);
    const auto heroInBall = [&] { return distance(hero()->position(), ball->position()) < 0.5f; };

    ball->setPosition({ball->position().x, SGmanagerScript::floorY - 12});
    step(2);
    EXPECT_NEAR(ball->position().y, SGmanagerScript::floorY + 3, 1) << "the ball carries the hero, so it goes back too";
    EXPECT_TRUE(heroInBall());

    const Ref<Object> camera = director()->thecam;
    ball->setPosition({camera->position().x - 30, -8});
    step(2);
    EXPECT_GT(ball->position().x, camera->position().x - 20);
    EXPECT_TRUE(heroInBall());

    const float before = director()->blobProjRB->velocity().x;
    director()->explosionForce(hero()->object());
    EXPECT_GT(director()->blobProjRB->velocity().x, before + 1) << "a bomb bird's blast throws the ball on";

    // At the level's end the beam goes out and, once the hero has skidded, the ball stands still.
    director()->activatePower(beam, true);
    ASSERT_TRUE(director()->myRainbowBeam);
    ASSERT_TRUE(runUntil([] { return director()->levelCleared; }, 20));
    step();
    EXPECT_FALSE(director()->myRainbowBeam);
    run(6.5f);
    ASSERT_TRUE(director()->blobProjRB);
    EXPECT_LT(length(director()->blobProjRB->velocity()), 0.5f);

    // A run lost inside the ball ends the curse and the ball with the hero, so that a revived hero starts on its own
    // legs.
    openAndStart(0, 30);
    director()->activatePower(blob, true);
    ASSERT_TRUE(runUntil([] { return director()->curseOfTheBlob; }, 3));
    const Ref<Object> lostBall = director()->blobProj;
    ASSERT_TRUE(lostBall);
    director()->start(&SGmanagerScript::stopGame, 0);
    ASSERT_TRUE(runUntil([] { return director()->mainMenuState == RunWindow::ReviveIdle; }, 8));
    EXPECT_FALSE(director()->curseOfTheBlob);
    EXPECT_FALSE(director()->powersList[blob]);
    EXPECT_FALSE(lostBall);
}

TEST_F(RunTest, ALostRunGoesThroughTheReviveOfferAfterTheHeroIsGone) {
    openAndStart();
    const Ref<Slider> gauge = director()->RBgaugeSlider;
    const Ref<Picture> groove = gauge->getInChildren<Picture>();
    const Color grooveColor = groove->color;
    director()->currentCoins = 5;
    director()->start(&SGmanagerScript::stopGame, 0);
    step();
    EXPECT_EQ(director()->mainMenuState, RunWindow::Lost);
    EXPECT_FALSE(director()->matchon);
    EXPECT_TRUE(hero()->isDead());
    // The emptied gauge turns red and pulses until the revive offer is answered.
    EXPECT_EQ(groove->color, (Color{1, 0, 0}));
    EXPECT_TRUE(runUntil([&] { return gauge->scale().x > 1.49f; }, 1.5f));
    EXPECT_TRUE(runUntil([&] { return gauge->scale().x < 1.01f; }, 0.5f)) << "and back to its own size";
    // A second stop, as a hit on an empty gauge would make, changes nothing.
    director()->start(&SGmanagerScript::stopGame, 0);
    // The offer waits for an answer while the run stands still; turning it down leads to the results.
    ASSERT_TRUE(runUntil([] { return director()->mainMenuState == RunWindow::ReviveIdle; }, 5));
    EXPECT_EQ(timeScale(), 0);
    director()->buttonpress_revive_no();
    ASSERT_TRUE(runEnds(5));
    EXPECT_FALSE(runState().theHero);
    EXPECT_EQ(save().coins, 5);
    EXPECT_EQ(groove->color, grooveColor);
    EXPECT_EQ(gauge->scale(), (Vec2{1, 1}));
}

TEST_F(RunTest, RestartingALevelStartsItAfreshInTheSelectedLevel) {
    openAndStart(0, 30);
    runState().SGscore = 120;
    runState().gainedPowers = {0, 2, 0, 0, 0, 0};
    runState().selectedSubLevel = 4;  // as the level-select window leaves it
    const Ref<SGmanagerScript> leaving = director();
    leaving->start(&SGmanagerScript::quitLevel, 0);
    ASSERT_TRUE(runUntil([&] { return !leaving && director(); }, 4));
    EXPECT_EQ(runState().SGscore, 0);
    EXPECT_EQ(runState().gainedPowers, (List<int>(runnerPowerCount, 0)));
    EXPECT_EQ(director()->levelLength, 30);  // the tool's set-up holds over the reload
    EXPECT_EQ(runState().theLevel, code(RunnerWorld::SkyTerrace));
    ASSERT_TRUE(runUntil([] { return director()->matchon; }, 12));
}

TEST_F(RunTest, TheUnlockCountersAndTipFlagsFollowTheRecordTheMenusLoad) {
    open();
    powersUnlockConditionsStats()[3] = 4;
    // The menus read the file again, which replaces the record in memory.
    savedParametersScript2 stored;
    stored.powerUnlockConditions = {9, 9, 9, 21, 22, 23};
    stored.dsaList.assign(tipFlagCount, false);
    stored.dsaList[jumpTip] = true;
    save() = stored;
    SaveLoad::Save();
    SaveLoad::Load();
    EXPECT_EQ(powersUnlockConditionsStats()[3], 21);
    EXPECT_TRUE(dsaList()[jumpTip]);

    // A new level clears the counters of a single level's feats, and keeps the rest.
    openRunScene(*world);
    step();
    EXPECT_EQ(save().powerUnlockConditions, (std::vector<int>{0, 0, 0, 21, 22, 23}));
}

// Each world's first level on a first run: the critters met as the run opens are still ahead of the hero when the
// jump tip comes up, so nothing has cost points before the player knows how to jump.
TEST_F(RunTest, NothingCostsPointsBeforeTheJumpTipOfAWorldsFirstLevel) {
    for (const int level :
         {secondLevel, firstLevelOf(RunnerWorld::CrystalForest), firstLevelOf(RunnerWorld::EmeraldDunes)}) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(fmt::format("level {} seed {}", level, seed));
            restart(seed);
            save().unlockedSubLevel = level;
            runState().notTesting = true;
            runState().selectedSubLevel = level;
            SGmanagerScript::resetGame();
            world->openScene("RunArea1");
            runState().showedInitialJumpTip = false;
            step();
            ASSERT_TRUE(runUntil([] { return director()->mainMenuState == RunWindow::TipIdle; }, 15));
            EXPECT_EQ(director()->rank_crittersHit, 0);
            EXPECT_EQ(runState().SGscore, 0);
        }
    }
}

}  // namespace
