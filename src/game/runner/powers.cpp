// The six powers' gauges: a pick-up makes a power active and fills its gauge, the gauge refills by itself after each
// firing, and a slide in a power's direction arms it while its gauge is full. Also the fingers that snatch
// pick-ups, the rainbows that count as ridden, and the rainbow particles that fly to the rainbow gauge.

#include "engine/physics/casts.h"
#include "game/effects/bounce.h"
#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/match/follow_target.h"
#include "game/match/music_player.h"
#include "game/match/sound_player.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/runner_config.h"

namespace game {
namespace {

constexpr float fillStepSeconds = 0.02f;
/// A finger snatches what lies within this many units to either side of it.
constexpr float grabReach = 2;
constexpr int grabHitsKept = 2;
constexpr float grabFollowBlend = 0.15f;
/// The blob dash is armed by any short slide, and by a longer one that points right.
constexpr float blobDashAnyway = 25;
constexpr float blobDashRightward = 3.75f;
constexpr float deathWaveFastEnough = 0.1f;
constexpr float beamPitchRise = 0.05f;
constexpr float beamGrowth = 0.2f;
constexpr float longestBeam = 4;
/// A rainbow particle flies free for a moment, then closes a tenth of its way to the gauge each step, and pops once
/// it is this near.
constexpr float particleFreeMin = 0.3f;
constexpr float particleFreeMax = 0.6f;
constexpr float particlePull = 0.1f;
constexpr float particleArrival = 5;
constexpr float boopMinPitch = 0.5f;
constexpr float boopMaxPitch = 1.5f;

}  // namespace

void SGmanagerScript::describePowers(Fields& fields) {
    OPTIONAL_FIELDS(fields, grabBubbleFX, pickableLayerMask, sfxPowerReady, sfxBoop, dashFXParticle, dashFXspriteObj,
                    sfxDashInitiate, sfxDash, deathProjectile, overloadIndicator, deathAsource, sfxDeathNotesList,
                    sfxVocals);
    fields.check(sfxVocals.count() >= sfxDeathNotesList.count(), "sfxVocals needs a note for every band");
    fields.optional("levelBGdarkenableSky", levelBGdarkenableSky, forEachWorldOrNone);
    OPTIONAL_FIELDS(fields, thunderObject, preblobProj, dashCloud, blobSprites, blobWingSprite, sfxBlobStart,
                    sfxBlobEnd, sfxBlobDash, rainbowBeam, rainbowBeamasource);
}

// Pick-ups and activation

void SGmanagerScript::getPowerItem(int power) {
    if (power < 0 || power >= runnerPowerCount) return;
    // The blob and the beam end by themselves; the others are carried into the next level.
    List<int>& gained = runState().gainedPowers;
    if (power != code(RunnerPower::Blob) && power != code(RunnerPower::RainbowBeam) && power < gained.count())
        ++gained[power];
    activatePower(power, true);
}

void SGmanagerScript::activatePower(int power, bool activating) {
    if (power < 0 || power >= powersList.count()) return;
    if (powersFillCoroutines.count() < runnerPowerCount) powersFillCoroutines.resize(runnerPowerCount);
    const Ref<Object> icon = powersIconsList[power];

    if (!activating) {
        powersList[power] = false;
        if (icon) icon->setActive(false);
        if (powersFillCoroutines[power].isRunning()) stop(powersFillCoroutines[power]);
        powersFillCoroutines[power] = {};
        powersChargeSpeed[power] = originalPowersChargeSpeed[power];
        if (power == code(RunnerPower::DeathWave)) changeDeathProjSpeedFactor(1);
        return;
    }

    const bool wasActive = powersList[power];
    if (wasActive) {
        powersChargeSpeed[power] = std::min(powersChargeSpeed[power] * 2, fastestChargeSpeed());
        if (power == code(RunnerPower::DeathWave)) changeDeathProjSpeedFactor(1);
    }
    powersList[power] = true;
    if (icon) icon->setActive(true);
    modifyPowerSlider(power, maxSliderValue);
    if (!wasActive) powersFillCoroutines[power] = start(&SGmanagerScript::fillPowersGaugeCo, power);

    switch (static_cast<RunnerPower>(power)) {
        case RunnerPower::Blob:
            if (!curseOfTheBlob) {
                // A change already on its way is the one: a second would take the new ball away again.
                if (!isRunning(&SGmanagerScript::curseOfTheBlobAnimation))
                    start(&SGmanagerScript::curseOfTheBlobAnimation, true);
            } else if (runnerConfig().selectedUnicorn != static_cast<int>(UnicornType::Fat)) {
                restart(&SGmanagerScript::checkBlobPowerLife);
            }
            break;
        case RunnerPower::DeathWave: {
            changeDeathProjSpeedFactor(1);
            changeACTRL(HeroLook::deathWave);
            setColorIndex(code(HeroColour::Dark));
            setWingsColorIndex(code(WingsTint::DarkRed), true);
            checkColorOfSprites();
            if (!deathMusicOn) {
                const Ref<SoundSource> music = theGMscript->getMusicPlayer();
                if (music) previousMusic = music->clip;
                deathMusicOn = true;
                const Ref<SoundSource> main = mainSoundPlayerScript::mainASource();
                const Ref<SoundSource> randomPitch = mainSoundPlayerScript::randomPitchASource();
                if (main) {
                    previousVolume = main->volume;
                    main->volume *= 0.5f;
                }
                if (randomPitch) randomPitch->volume *= 0.5f;
                runState().volumeModifer = 0.5f;
                theGMscript->playMusic(theBoss ? Theme::DeathWaveBoss : Theme::DeathWave);
            }
            restart(&SGmanagerScript::deathChargeSpeedCo);
            const auto unicorn = static_cast<UnicornType>(currentUnicorn);
            if (unicorn != UnicornType::Dark && unicorn != UnicornType::Death) {
                if (deathLifeRoutine.isRunning()) stop(deathLifeRoutine);
                deathLifeRoutine = start(&SGmanagerScript::checkDeathPowerLife);
            }
            break;
        }
        case RunnerPower::Wings: setUnicornWings(); break;
        default: break;
    }

    // A first pick-up while the run is on shows how its power is used, unless the player has said not to.
    if (!wasActive && matchon && power < static_cast<int>(dsaList().size()) && !dsaList()[power]) {
        tipsDisplayedPower = power;
        restart(&SGmanagerScript::displayGameTip);
    }

    if (power == code(RunnerPower::RainbowBeam)) createRainbowBeam();
}

void SGmanagerScript::modifyPowerSlider(int power, float modPower) {
    if (power < 0 || power >= powersFillValue.count()) return;
    const float old = powersFillValue[power];
    powersFillValue[power] = std::clamp(old + modPower, 0.f, maxSliderValue);
    if (old < maxSliderValue && matchon && powersFillValue[power] >= maxSliderValue) {
        mainSoundPlayerScript::play(sfxPowerReady);
        const Ref<Object> icon = powersIconsList[power];
        if (const Ref<bounceFXscript> bounce = icon ? icon->get<bounceFXscript>() : Ref<bounceFXscript>())
            bounce->bounceSprite(Bounce::TallThenWide);
    }
    if (powersSlidersList[power]) powersSlidersList[power]->setValue(powersFillValue[power]);
}

/// In game seconds: the gauges stand still while the run is frozen.
Routine SGmanagerScript::fillPowersGaugeCo(int power) {
    for (;;) {
        co_await wait(fillStepSeconds);
        if (powersFillValue[power] >= maxSliderValue) continue;
        modifyPowerSlider(power, static_cast<float>(powersChargeSpeed[power]) / 10);
        if (power == code(RunnerPower::Wings) && powersFillValue[power] >= maxSliderValue) {
            // The Wings' gauge is the jump gauge's spare: once it is full a refused jump no longer shows.
            stop(&SGmanagerScript::cannotJumpIndicatorCo);
            if (jumpSliderBGimg) jumpSliderBGimg->color = jumpSliderBGogColor;
        }
    }
}

// Arming

bool SGmanagerScript::slideArmsDash(Vec2 slide) {
    return slide.x > 0 && slide.x > baseSwipeDistanceRequired && std::abs(slide.x) > std::abs(slide.y);
}

bool SGmanagerScript::slideArmsDeath(Vec2 slide) {
    return slide.x < 0 && std::abs(slide.x) > baseSwipeDistanceRequired && std::abs(slide.x) > std::abs(slide.y);
}

bool SGmanagerScript::slideArmsBlobDash(Vec2 slide) {
    const float reach = length(slide);
    return reach < blobDashAnyway || (slide.x > 0 && reach >= blobDashRightward);
}

bool SGmanagerScript::slideArmsThunder(Vec2 slide) {
    return slide.y < 0 && std::abs(slide.y) > std::abs(slide.x) && slide.y < -baseSwipeDistanceRequired;
}

void SGmanagerScript::checkPowersConditions() {
    if (mainMenuState == RunWindow::TipIdle) {
        switch (static_cast<RunnerPower>(tipsDisplayedPower)) {
            case RunnerPower::ZoomDash: return checkConditionsToDash();
            case RunnerPower::DeathWave: return checkConditionsToDeath();
            case RunnerPower::Blob: return checkConditionsToBlobDash();
            case RunnerPower::ZapCloud: return checkConditionsToThunder();
            default: return;
        }
    }
    if (curseOfTheBlob) return checkConditionsToBlobDash();
    checkConditionsToDeath();
    if (currentPowerCondition == 1 || currentPowerCondition == -1) checkConditionsToDash();
    if (currentPowerCondition == 4 || currentPowerCondition == -1) checkConditionsToThunder();
}

/// The arrow takes the armed power's colour, and red again when it is disarmed.
void SGmanagerScript::armPower(int condition, bool armed, Color color) {
    if (armed) {
        if (currentPowerCondition == condition) return;
        currentPowerCondition = condition;
        if (theArrowImage) theArrowImage->color = color;
    } else if (currentPowerCondition == condition) {
        if (theArrowImage) theArrowImage->color = DefaultColor;
        currentPowerCondition = -1;
    }
}

namespace {

bool ready(const SGmanagerScript& run, RunnerPower power) {
    const int p = code(power);
    return run.powersList[p] &&
           (run.powersFillValue[p] >= run.maxSliderValue || run.mainMenuState == RunWindow::TipIdle);
}

}  // namespace

void SGmanagerScript::checkConditionsToDash() {
    armPower(1, ready(*this, RunnerPower::ZoomDash) && slideArmsDash(direction), DashColor);
}

/// The wave goes off as soon as it is armed, and again each time the gauge is full while the finger stays left.
void SGmanagerScript::checkConditionsToDeath() {
    const bool wasArmed = currentPowerCondition == 2;
    armPower(2, ready(*this, RunnerPower::DeathWave) && slideArmsDeath(direction), DeathColor);
    if (wasArmed || currentPowerCondition != 2) return;
    if (gamePaused || deathProjSpeedFactor <= deathWaveFastEnough) return;
    deathAttack();
    restart(&SGmanagerScript::resetArrowColor);
}

void SGmanagerScript::checkConditionsToBlobDash() {
    armPower(3, ready(*this, RunnerPower::Blob) && slideArmsBlobDash(direction), BlobDashColor);
}

void SGmanagerScript::checkConditionsToThunder() {
    armPower(4, ready(*this, RunnerPower::ZapCloud) && slideArmsThunder(direction), ThunderColor);
}

// Pick-ups in reach of a finger, and rainbows

void SGmanagerScript::checkItemGrabbing() {
    if (!theHeroTransform) return;
    const Ref<Camera> camera = thecam ? thecam->get<Camera>() : Camera::main();
    if (!camera) return;
    for (const Touch& touch : touches()) {
        const Vec2 point = camera->screenToWorld(touch.position);
        List<CastHit> hits = lineCastAll(point - Vec2{grabReach, 0}, point + Vec2{grabReach, 0}, pickableLayerMask);
        if (hits.count() > grabHitsKept) hits.resize(grabHitsKept);
        for (const CastHit& hit : hits) {
            if (!hit.collider || !hit.object) continue;
            Ref<followTargetScript> follow = hit.object->get<followTargetScript>();
            if (follow && follow->gettarget()) continue;
            playOn(asource, sfxGetRainbow);
            if (grabBubbleFX) spawn(grabBubbleFX, point, 0, canvasIndicatorPositionParent);
            if (!follow) {
                follow = hit.object->add<followTargetScript>();
                follow->lerpValue = grabFollowBlend;
            }
            follow->settarget(theHeroTransform);
        }
    }
}

void SGmanagerScript::rideRainbow(Ref<Object> rainbow) {
    if (!rainbow || rainbow == lastRainbow) return;
    std::vector<int>& counters = powersUnlockConditionsStats();
    if (counters.size() > 1) ++counters[1];
    lastRainbow = rainbow;
}

Routine SGmanagerScript::rbParticleCo(Ref<Object> theParticle) {
    const float flying = randomFloat(particleFreeMin, particleFreeMax);
    co_await wait(flying);
    if (!theParticle) co_return;
    if (const Ref<Body> body = theParticle->get<Body>()) {
        body->setVelocity({0, 0});
        body->kinematic = true;
    }
    while (theParticle && RBgaugeSlider &&
           distance(theParticle->position(), RBgaugeSlider->position()) > particleArrival) {
        theParticle->setPosition(lerp(theParticle->position(), RBgaugeSlider->position(), particlePull));
        co_await wait(fillStepSeconds);
    }
    if (!theParticle) co_return;
    mainSoundPlayerScript::playAtRandomPitch(sfxBoop, boopMinPitch, boopMaxPitch);
    theParticle->destroy();
}

void SGmanagerScript::growRainbowBeam() {
    if (!myRainbowBeam) return;
    if (rainbowBeamasource) {
        rainbowBeamasource->stop();
        rainbowBeamasource->pitch += beamPitchRise;
        rainbowBeamasource->playOnce(sfxPowerReady);
    }
    const Vec2 size = myRainbowBeam->scale();
    myRainbowBeam->setScale({size.x, std::clamp(size.y + beamGrowth, 1.f, longestBeam)});
}

}  // namespace game
