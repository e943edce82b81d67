// The runner director's data model: what a level sets up from the chosen runner level before the hero arrives.

#include "game/runner/runner_director.h"

#include "engine/services/services.h"
#include "game/creatures/unicorn/unicorn.h"
#include "game/effects/effect.h"
#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/runner_shared/runner_config.h"
#include "game/save/save_record.h"
#include "game/versus_ui/text_effects.h"

namespace game {
namespace {

/// Half the counted seconds of each level's clock, by world and level; the boss levels have no clock.
constexpr std::array<std::array<int, levelsPerWorld>, runnerWorldCount> halfLevelLengths{{
    {20, 20, 25, 30, 40, 50, 65, 70, 80, 999},
    {40, 45, 60, 60, 60, 65, 65, 70, 80, 999},
    {40, 45, 60, 60, 60, 65, 65, 70, 80, 999},
}};

/// Points per score category: the five enemy kinds, a combo step, a critter hit, a hurt and a coin.
constexpr std::array<int, scoreCategoryCount> pointsPerCategory{50, 200, 300, 300, 500, 50, -50, -25, 10};

/// How fast each power's gauge fills: Wings, Zoom Dash, Death Wave, Curse of the Blob, Zap Cloud, Rainbow Beam.
constexpr std::array<int, runnerPowerCount> chargeSpeeds{5, 10, 100, 40, 10, 0};

}  // namespace

REGISTER_COMPONENT(SGmanagerScript);

void SGmanagerScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, thecam, theGMscript, thecanvas, canvasTL, canvasBR, levelClearedRTB, myRainbowFadeFX);
    OPTIONAL_FIELDS(fields, btn_pauseMenu, levelProgressSlider, RBgaugeSlider, SCOREparentOBJ, maxSliderValue);
    fields.optional("levelBGs", levelBGs, forEachWorldOrNone);
    fields.optional("levelEnvironmentFilters", levelEnvironmentFilters, forEachWorldOrNone);
    fields.optional("bgLeavesObject", bgLeavesObject, forEachWorldOrNone);
    fields.required("powersIconsList", powersIconsList, forEachPower);
    fields.optional("powersSlidersList", powersSlidersList, forEachPowerOrNone);
    describeWindowSounds(fields);

    OPTIONAL_FIELDS(fields, testLevel, testLevelLength, testUnicornType, testDontMove);
    fields.optional("testPowers", testPowers, forEachPower);

    describeLifeCycle(fields);
    describeBoss(fields);
    describeHero(fields);
    describeBackground(fields);
    describeLevelGeneration(fields);
    describeTouch(fields);
    describeWindows(fields);
    describePowerUnlocks(fields);
    describeResults(fields);
    describeEnemySpawning(fields);
    describeDrops(fields);
    describeCritters(fields);
    describeScore(fields);
    describePowers(fields);
}

void SGmanagerScript::onCreate() {
    SGmanagerScriptStatics& run = runState();
    logDebug("starting run script");
    if (run.notTesting) {
        testDontMove = false;
        testUnicornType = testLevel = testLevelLength = 0;
        testPowers.assign(testPowers.size(), 0);
    } else if (const RunTestSetup& tool = runTestSetup(); tool.active) {
        // A tool stands in for the editor: its set-up is this scene's test set-up.
        testLevel = tool.level;
        testLevelLength = tool.levelLength;
        testUnicornType = tool.unicorn;
        testPowers = tool.powers;
        // A tool may name only the first few powers.
        testPowers.resize(runnerPowerCount);
    }
    thecamScript = thecam->get<camerascript>();
    initialiseAdvertisements();

    if (testLevel > 0) run.selectedSubLevel = testLevel;
    run.theLevel = worldOf(run.selectedSubLevel);
    if (testLevelLength != 0) {
        levelLength = testLevelLength;
    } else {
        setLevelLength();
    }
    bossLevel = isBossLevel(run.selectedSubLevel);
    initializeEnemyAppearRate();

    for (int world = 0; world < runnerWorldCount; ++world) {
        if (!levelBGs[world]) continue;
        const bool shown = world == run.theLevel;
        const auto showOrDrop = [shown](Ref<Object> piece) {
            if (!piece) return;
            if (shown) {
                piece->setActive(true);
            } else {
                piece->destroy();
            }
        };
        showOrDrop(levelBGs[world]);
        showOrDrop(levelEnvironmentFilters[world]);
        showOrDrop(bgLeavesObject[world]);
    }
    start(&SGmanagerScript::scrollingBGco);

    run.fadeinDone = false;
    run.volumeModifer = 1;
    savedParametersScript2& save = savedParametersScript2::current();
    save.reloadValues();
    if (!runnerConfig().loadedSaveFirstTime) RunnerConfig::initializeSavedParameters();

    availableMajorPowers.clear();
    for (int power = code(RunnerPower::DeathWave); power < runnerPowerCount; ++power)
        if (savedParametersScript2::current().unlockedPowers[power]) availableMajorPowers.push_back(power);

    asource = get<SoundSource>();
    asource->ignoresListenerPause = true;
    mainInstance() = this;
    runner() = this;

    if (jumpSliderBGimg) jumpSliderBGogColor = jumpSliderBGimg->color;

    std::ranges::copy(pointsPerCategory, enemiesPointsValue.begin());
    enemiesKilledScore.fill(0);

    if (run.gainedPowers.empty()) run.gainedPowers.assign(runnerPowerCount, 0);
    powersList.assign(runnerPowerCount, false);
    powersFillValue.assign(runnerPowerCount, 0.f);
    originalPowersChargeSpeed.assign(chargeSpeeds.begin(), chargeSpeeds.end());
    powersChargeSpeed = originalPowersChargeSpeed;
    powersFillCoroutines.assign(runnerPowerCount, RoutineHandle());
    for (const Ref<Slider>& slider : powersSlidersList)
        if (slider) slider->setMaximum(maxSliderValue);

    if (testUnicornType > 0) runnerConfig().selectedUnicorn = testUnicornType;
    if (comboSlider) comboSlider->setMaximum(maxComboGaugeValue);

    // Combos, rides and the like count again in every level; kills count up over the whole run of levels.
    std::vector<int>& unlockCounters = powersUnlockConditionsStats();
    for (int power = 0; power <= code(RunnerPower::DeathWave); ++power) unlockCounters[power] = 0;
}

void SGmanagerScript::onFirstFrame() {
    listOfObjects.assign(objectPoolSize, Ref<Object>());
    listOfEnemies.assign(enemyPoolSize, Ref<Object>());
    // The score kept since the last restart shows at once, with a floating +0.
    theGMscript->SGscoreMod(0);
    myRainbowFadeFX->setActive(true);
    thecanvas->setActive(false);
    start(&SGmanagerScript::objectDeletion);
    start(&SGmanagerScript::waitForHero);
    start(&SGmanagerScript::showAd);
}

void SGmanagerScript::setLevelLength() {
    const int level = runState().selectedSubLevel;
    if (level < 0 || level >= SGmenuManagerScriptStatics::maxNbOfWorldLevels) return;
    levelLength = 2 * halfLevelLengths[worldOf(level)][level % levelsPerWorld];
}

float SGmanagerScript::getCanvasRealWidth() const { return canvasBR->position().x - canvasTL->position().x; }

}  // namespace game
