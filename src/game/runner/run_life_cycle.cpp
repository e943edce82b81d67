// The spine of a runner level: its start once the hero is there, the level clock, the two ways a run ends, the ways
// out of the level, and the watchdogs that keep the hero where it can play.

#include "game/creatures/unicorn/unicorn.h"
#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/match/music_player.h"
#include "game/match/sound_player.h"
#include "game/player/fighter.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/runner_config.h"
#include "game/save/save_file.h"
#include "game/save/save_record.h"
#include "game/versus_ui/text_effects.h"

namespace game {
namespace {

constexpr float pollSeconds = 0.1f;
/// The hero must have come this far since the last counted second for the next one to count.
constexpr float progressPerSecond = 3;
/// An enemy this close behind the hero, or ahead of it, holds the level's end for a while.
constexpr float enemyHoldReach = 3;
constexpr float endHoldPoll = 0.25f;
constexpr float endHoldSeconds = 5;
/// What a revive late in a level costs: a tenth of the clock, once it is past nine tenths.
constexpr float reviveSetBackFrom = 0.9f;
constexpr float reviveSetBack = 0.1f;
constexpr float stopWaitSeconds = 3;
/// The quickest way to the camera's widest view as a level is left.
constexpr float leavingCameraSize = 22;
/// Far below the ground line the hero has fallen out; far above it, it has been flung out.
constexpr float fallenBelow = 10;
constexpr float flungAbove = 30;
constexpr float putBackAbove = 3;
constexpr float flungDownSpeed = -25;
constexpr float bossPutBackShare = 0.05f;
constexpr float backGuardMargin = 3;
constexpr float hitStopSeconds = 0.08f;

}  // namespace

void SGmanagerScript::describeLifeCycle(Fields& fields) {
    REQUIRED_FIELDS(fields, camBackGuardColl, loadingTxtObj);
    OPTIONAL_FIELDS(fields, levelAnnouncementObj, prePupHints, pupHintsParent, bossHPslider, sfxNeigh, sfxFinishLine,
                    sfxInvincible);
}

Routine SGmanagerScript::waitForHero() {
    previousACTRLindex = HeroLook::normal;
    previousWingsColorIndex = 0;
    currentUnicorn = runnerConfig().selectedUnicorn;

    while (!runState().theHero) co_await wait(pollSeconds);
    if (mainMenuState == RunWindow::Leaving) co_return;
    co_await nextFrame();
    setUnicornData();
    // Powers picked up in a level that was reloaded without a fresh start come back, as often as they were taken.
    for (int power = 0; power < runState().gainedPowers.count() && power < runnerPowerCount; ++power)
        for (int pickups = 0; pickups < runState().gainedPowers[power]; ++pickups) activatePower(power, true);
    toggleObjectsSpawning(true);

    while (!theGMscript->getmatchon()) co_await wait(pollSeconds);
    if (mainMenuState == RunWindow::Leaving) co_return;
    while (!thecanvas->isActive()) co_await wait(pollSeconds);
    while (levelAnnounceTitleRotBox) co_await wait(pollSeconds);

    matchon = true;
    start(&SGmanagerScript::bugCheckHeroHeight);
    start(&SGmanagerScript::bugCheckHeroBackCam);

    // A test set-up's powers: 1 unlocks a power, more also charges it that many times twice as fast; -2 only unlocks.
    for (int power = 0; power < runnerPowerCount; ++power) {
        const int wanted = testPowers[power];
        if (wanted > 0 || wanted == -2) savedParametersScript2::setUnlockedPower(power, true);
        if (wanted <= 0) continue;
        activatePower(power, true);
        if (wanted > 1)
            powersChargeSpeed[power] = std::min(powersChargeSpeed[power] * 2 * wanted, fastestChargeSpeed());
        if (power == code(RunnerPower::DeathWave)) changeDeathProjSpeedFactor(1);
        co_await wait(pollSeconds);
        if (mainMenuState == RunWindow::Leaving) co_return;
    }

    co_await wait(0.5f);
    if (!testDontMove && theHeroScript) theHeroScript->startCharge();
    if (btn_pauseMenu) btn_pauseMenu->setActive(true);
    start(&SGmanagerScript::clearLevelTimer);
}

Routine SGmanagerScript::clearLevelTimer() {
    // A boss level has no clock: it lasts as long as its boss.
    if (bossLevel) {
        co_await bossPhaseCo();
    } else {
        co_await levelClockCo();
    }

    thecamScript->levelEnded = true;

    while (!theHeroPscript || theHeroPscript->isDead() || mainMenuState != RunWindow::Playing) co_await nextFrame();
    theGMscript->playMusic(Theme::Victory);
    mainMenuState = RunWindow::LevelClearing;
    levelCleared = true;
    toggleObjectsSpawning(false);
    asource->pitch = 1;
    asource->playOnce(sfxFinishLine);
    // A cleared level keeps the fuel it has, through the results.
    theGMscript->stop(&GMscript::rainbowGaugeCo);
    start(&SGmanagerScript::unicornStop);

    if (bossLevel) {
        co_await babyRescueCo();
        co_return;
    }
    thecamScript->setCameraMode(CameraMode::Off);
    co_await wait(0.5f);
    const std::string cleared = "LEVEL " + RunnerConfig::getLevelName(runState().selectedSubLevel) + " CLEARED!!!";
    levelClearedRTB->setvalues(cleared, getCanvasRealWidth() / 30, 0.5f, 0.05f);
    levelClearedRTB->activate();
    start(&SGmanagerScript::stopGame, 1);
}

Routine SGmanagerScript::levelClockCo() {
    if (levelProgressSlider) {
        const Ref<Object> bar =
            levelProgressSlider->parent() ? levelProgressSlider->parent() : levelProgressSlider->object();
        bar->setActive(true);
        levelProgressSlider->setMaximum(static_cast<float>(levelLength));
        levelProgressSlider->setValue(0);
    }
    float lastCountedX = theHeroTransform ? theHeroTransform->position().x : 0;
    for (int counted = 0; counted <= levelLength; ++counted) {
        if (theHeroTransform && theHeroTransform->position().x > lastCountedX + progressPerSecond) {
            lastCountedX = theHeroTransform->position().x;
        } else {
            --counted;
        }
        if (levelProgressSlider) levelProgressSlider->setValue(static_cast<float>(std::max(counted, 0)));
        co_await wait(1);
        while (mainMenuState != RunWindow::Playing) co_await wait(pollSeconds);
        if (reviveLevelProgressionCheck) {
            if (static_cast<float>(counted) > reviveSetBackFrom * static_cast<float>(levelLength))
                counted -= static_cast<int>(reviveSetBack * static_cast<float>(levelLength));
            reviveLevelProgressionCheck = false;
        }
    }

    // Enemies that the hero is still fighting hold the end, for a few seconds at most; no more come.
    stop(&SGmanagerScript::enemySpawning);
    cantEndGlobal = true;
    start(&SGmanagerScript::cantEndDelay);
    for (bool held = true; held && cantEndGlobal;) {
        held = !theHeroTransform;
        for (const Ref<Object>& enemy : listOfEnemies)
            if (theHeroTransform && enemy && enemy->position().x > theHeroTransform->position().x - enemyHoldReach)
                held = true;
        co_await wait(endHoldPoll);
    }
}

Routine SGmanagerScript::cantEndDelay() {
    co_await wait(endHoldSeconds);
    while (!runState().theHero) co_await nextFrame();
    cantEndGlobal = false;
}

Routine SGmanagerScript::stopGame(int reason) {
    // Once the results have begun the run is over: a hurt that empties the gauge then must not stall them. Nor is a
    // level that the player is leaving played any more: the gauge that drains on under the cover takes no life.
    if (RunWindow::isLostOrReviving(mainMenuState) || levelOver || mainMenuState == RunWindow::Leaving) co_return;
    // A boss beaten as the gauge runs dry wins the level: the boss takes a moment to fall and to be found gone,
    // and the gauge must not take the win away meanwhile.
    if (reason == 0 && bossBeaten()) co_return;
    if (theHeroPscript) theHeroPscript->stopSlow();
    if (reason == 0) {
        // The gauge can run dry in the frame in which a pick-up opens its tip or the player pauses; a window left
        // standing would take the window state from the loss and keep the revive window under it.
        dismissTip();
        dismissPause();
        mainMenuState = RunWindow::Lost;
        start(&SGmanagerScript::death_emphasizeRBgauge);
    }
    despawnArrow();

    while (!matchon) co_await nextFrame();
    matchon = false;
    if (levelAnnouncementObj) levelAnnouncementObj->setActive(false);

    if (reason == 1) {
        stop(&SGmanagerScript::clearLevelTimer);
        SGmanagerScriptStatics& run = runState();
        savedParametersScript2& save = savedParametersScript2::current();
        if (run.selectedSubLevel == save.unlockedSubLevel &&
            run.selectedSubLevel < SGmenuManagerScriptStatics::maxUnlockableLevels) {
            unlockedNextLevel = true;
            ++save.unlockedSubLevel;
            SaveLoad::Save();
            ++run.selectedSubLevel;
        }
        co_await wait(stopWaitSeconds);
        co_await endCombo();
        start(&SGmanagerScript::resultsScreen);
    } else {
        if (myRainbowBeam) stopRainbowBeam();
        asource->playOnce(sfxNeigh);
        if (theHeroPscript) theHeroPscript->die();
        theGMscript->start(&GMscript::fadeoutmusic);
        co_await wait(stopWaitSeconds);
        co_await endCombo();
        // The fallen hero is gone by now; the curse ends with it, so that a revived hero starts out of the ball.
        stopBlobPower();
        start(&SGmanagerScript::openReviveWindow);
    }
}

Routine SGmanagerScript::death_emphasizeRBgauge() {
    if (!RBgaugeSlider) co_return;
    restoreRBgauge();
    const Ref<Picture> picture = RBgaugeSlider->getInChildren<Picture>();
    RBgaugeOgColor = picture ? picture->color : Color::white;
    RBgaugeOgScale = RBgaugeSlider->scale();
    emphasizingRBgauge = true;
    if (picture) picture->color = Color{1, 0, 0};
    constexpr int pulseSteps = 5;
    constexpr float pulseShare = 0.2f;
    // Each pulse swells the gauge to half as big again and back to its own size.
    const Vec2 swollen = RBgaugeOgScale * 1.5f;
    const std::array<std::pair<Vec2, Vec2>, 2> halves{{{RBgaugeOgScale, swollen}, {swollen, RBgaugeOgScale}}};
    while (mainMenuState == RunWindow::Lost) {
        for (const auto& [from, to] : halves) {
            for (int step = 1; step <= pulseSteps; ++step) {
                RBgaugeSlider->setScale(lerp(from, to, pulseShare * static_cast<float>(step)));
                co_await wait(tick);
            }
        }
        co_await nextFrame();
    }
    restoreRBgauge();
}

void SGmanagerScript::endRBgaugeEmphasis() {
    // The revive offer stops the game's clock in the middle of a pulse; the gauge must not stay swollen, reaching
    // under the score and the coins beside it, while the offer stands.
    stop(&SGmanagerScript::death_emphasizeRBgauge);
    restoreRBgauge();
}

void SGmanagerScript::restoreRBgauge() {
    if (!std::exchange(emphasizingRBgauge, false) || !RBgaugeSlider) return;
    RBgaugeSlider->setScale(RBgaugeOgScale);
    if (const Ref<Picture> picture = RBgaugeSlider->getInChildren<Picture>()) picture->color = RBgaugeOgColor;
}

Routine SGmanagerScript::quitLevel(int typeOfChoice) {
    SaveLoad::Save();
    thecanvas->setActive(false);
    setTimeScale(1);
    stopCharacters();
    loadingTxtObj->setActive(true);
    thecamScript->setEnabled(false);

    const Ref<Camera> view = thecam->get<Camera>();
    for (float size = view->size(); size < leavingCameraSize; size += 1) {
        view->setSize(size);
        co_await wait(tick);
    }
    // The hint comes with the cover rather than after it: the next scene loads in a fraction of a second, and a
    // hint shown only for the last half second could not be read.
    rainbowFade(code(Cover::Close));
    if (prePupHints && pupHintsParent) spawn(prePupHints, pupHintsParent->position(), 0.f, pupHintsParent);
    co_await wait(1.5f + 0.5f);
    // The coins that the run picked up are the player's also when the level is left from the pause menu, before the
    // results would pay them in; a coin still flying to the display when the leaving began has landed by now.
    if (currentCoins > 0) {
        savedParametersScript2::modifyCoins(currentCoins);
        currentCoins = 0;
    }

    constexpr std::string_view menuScene = "SGmainMenuScene";
    if (typeOfChoice != 0 && sceneExists(menuScene)) {
        loadScene(menuScene);
        co_return;
    }
    // A build without the runner menus starts the level again rather than leave for nowhere.
    if (typeOfChoice != 0) logWarning("There is no scene \"{}\" to go back to; the level starts again", menuScene);
    resetGame();
    loadScene(sceneName());
}

Routine SGmanagerScript::unicornStop() {
    if (myRainbowBeam) stopRainbowBeam();
    if (theHeroPscript) theHeroPscript->toggleinvincible(true);
    while (theHeroPscript && theHeroPscript->getquicksand()) {
        if (theHeroScript) theHeroScript->jump();
        co_await wait(pollSeconds);
    }
    co_await wait(bossLevel ? 0.5f : 6.f);
    if (theHeroScript) theHeroScript->stopTheCharge();
    // A hero inside the blob stops with its ball, which would otherwise roll and bounce on.
    if (blobProjRB) {
        stop(&SGmanagerScript::blobRollCo);
        blobProjRB->gravityScale = 0;
        blobProjRB->setVelocity({0, 0});
    }
}

// The watchdogs move the blob ball along with the hero inside it, since the ball carries the hero.

Routine SGmanagerScript::bugCheckHeroHeight() {
    while (!levelOver) {
        if (theHeroTransform) {
            const Vec2 at = theHeroTransform->position();
            if (at.y < floorY - fallenBelow) {
                if (blobProj) blobProj->setPosition({blobProj->position().x, floorY + putBackAbove});
                theHeroTransform->setPosition({at.x, floorY + putBackAbove});
            } else if (at.y > floorY + flungAbove) {
                if (const Ref<Body> body = blobProj ? blobProjRB : theHeroRB)
                    body->setVelocity({body->velocity().x, flungDownSpeed});
            }
        }
        if (theBoss && theBoss->position().y < floorY - fallenBelow) {
            const Vec2 at = theBoss->position();
            theBoss->setPosition(lerp(at, Vec2{at.x, floorY + putBackAbove}, bossPutBackShare));
        }
        co_await wait(tick);
    }
}

Routine SGmanagerScript::bugCheckHeroBackCam() {
    while (!levelOver) {
        if (theHeroTransform) {
            const float edge = camBackGuardColl->bounds().max.x;
            const Vec2 at = theHeroTransform->position();
            if (at.x < edge) {
                const Vec2 putBack{edge + backGuardMargin, at.y + 1};
                if (blobProj) blobProj->setPosition(putBack);
                if (blobProjRB) blobProjRB->setVelocity({0, blobProjRB->velocity().y});
                theHeroTransform->setPosition(putBack);
            }
        }
        co_await wait(tick);
    }
}

Routine SGmanagerScript::timeStopCoroutine() {
    while (timeScale() == 0) co_await nextFrame();
    const Ref<SoundSource> pitched = mainSoundPlayerScript::randomPitchASource();
    if (pitched) pitched->ignoresListenerPause = true;
    setTimeScale(0);
    co_await waitReal(hitStopSeconds);
    setTimeScale(1);
    if (pitched) pitched->ignoresListenerPause = false;
}

void SGmanagerScript::stopCharacters() {
    if (theHeroTransform) start(&SGmanagerScript::unicornStop);
}

void SGmanagerScript::resetGame() {
    SGmanagerScriptStatics& run = runState();
    run.theLevel = code(RunnerWorld::SkyTerrace);
    run.SGscore = 0;
    run.gainedPowers.clear();
}

void SGmanagerScript::slowDownTime() {
    if (timeScale() != 0) restart(&SGmanagerScript::timeStopCoroutine);
}

Ref<Object> SGmanagerScript::tryGetHeroTransform() const { return theHeroTransform; }

void SGmanagerScript::changeBossHPslider(float amount) {
    if (bossHPslider) bossHPslider->setValue(std::clamp(bossHPslider->value() + amount, 0.f, bossHPslider->maximum()));
}

void SGmanagerScript::playInvincibleSound() {
    if (currentUnicorn != code(UnicornType::Gold) && currentUnicorn != code(UnicornType::Lucky)) return;
    if (const Ref<SoundSource> shared = mainSoundPlayerScript::mainASource()) {
        shared->stop();
        shared->playOnce(sfxInvincible);
    }
}

}  // namespace game
