// Three powers that a slide fires: the Zoom Dash throws the hero forward in a frozen flash, the Death Wave sends a
// dark wave ahead along the ground with a sung note, and the Zap Cloud calls a thunder cloud where the finger came
// down.

#include "game/match/director.h"
#include "game/match/music_player.h"
#include "game/match/sound_player.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"
#include "game/runner/runner_director.h"

namespace game {
namespace {

// Gives each of the three powers an entry that works only while the run is Playing and that takes
// maxSliderValue off the power's slider. The dash hands its work to dashFX, which freezes time,
// throws the hero and then restores what it changed. The wave keeps state between shots:
// deathProjSpeedFactor drops with each one and deathChargeSpeedCo raises it again, while two more
// routines fade and cut the note. stopDeathPower puts back the look, volumes and music held in the
// previous fields, so these must be filled before it runs.
constexpr float stepSeconds = 0.02f;
constexpr int flashSteps = 10;
constexpr Vec2 dashImpulse{45, 0};
constexpr int afterImages = 10;
constexpr float afterImageSeconds = 0.05f;
constexpr float afterImageLife = 0.3f;
constexpr float dashTailSeconds = 0.4f;
constexpr float waveImpulse = 50;
constexpr float waveLife = 2.5f;
constexpr Color darkestSky{0.3f, 0, 0, 1};
constexpr float skyDarkening = 0.1f;
constexpr float noteFadeDelay = 0.3f;
constexpr float noteFadeStep = 0.05f;
constexpr float noteCutSeconds = 3;
constexpr float deathWaveSeconds = 30;
constexpr float speedFactorRecovery = 0.02f;
/// The cloud stays as long as its bolt.
constexpr float zapCloudSeconds = 1.2f;

}  // namespace

// Zoom Dash

void SGmanagerScript::dash() {
    if (mainMenuState != RunWindow::Playing) return;
    if (theHeroRB) start(&SGmanagerScript::dashFX);
    modifyPowerSlider(code(RunnerPower::ZoomDash), -maxSliderValue);
}

Routine SGmanagerScript::dashFX() {
    while (timeScale() == 0) co_await nextFrame();
    if (!theHeroPscript || !theHeroTransform) co_return;
    // Invincibility starts before the freeze and lasts through the after-images and the tail,
    // about 0.9 game seconds after time resumes.
    theHeroPscript->toggleinvincible(true);
    setTimeScale(0);
    playOn(asource, sfxDashInitiate);

    // The flash: a streak across the hero that narrows to nothing while the run stands still.
    if (dashFXParticle) {
        const Ref<Object> flash = spawn(dashFXParticle, theHeroTransform->position(), 90);
        const Vec2 from = flash->scale();
        for (int step = 0; step < flashSteps && flash; ++step) {
            // Only the width shrinks. The last step leaves a tenth of it, and the destroy below
            // removes the rest.
            flash->setScale(lerp(from, Vec2{0, from.y}, static_cast<float>(step) / flashSteps));
            co_await waitReal(stepSeconds);
        }
        destroy(flash);
    }

    setTimeScale(1);
    playOn(asource, sfxDash);
    if (!theHeroPscript || !theHeroRB) co_return;
    theHeroRB->addImpulse(dashImpulse);
    theHeroPscript->stopSlow();
    // Without gravity the dash flies level; resetgravity at the end brings the fall back.
    theHeroPscript->SetGravity(0);
    doingDashAttack = true;

    for (int image = 0; image < afterImages; ++image) {
        // This leaves only the loop, so the code after it still ends the dash state.
        if (!theHeroTransform || !theHeroSR) break;
        if (dashFXspriteObj) {
            const Ref<Object> ghost =
                spawn(dashFXspriteObj, theHeroSR->object()->position(), theHeroSR->object()->angle());
            // The sprite sits under the hero, so both scales are multiplied to give the ghost the
            // size seen on screen.
            ghost->setScale(theHeroSR->object()->scale() * theHeroTransform->scale());
            if (const Ref<Sprite> look = ghost->getInChildren<Sprite>()) {
                look->image = theHeroSR->image;
                look->flipX = theHeroSR->flipX;
            }
            // One ghost appears every 0.05 seconds and lives 0.3, so about six trail the hero at a
            // time.
            destroyAfter(ghost, afterImageLife);
        }
        co_await wait(afterImageSeconds);
    }

    co_await wait(dashTailSeconds);
    doingDashAttack = false;
    if (!theHeroPscript) co_return;
    theHeroPscript->toggleinvincible(false);
    theHeroPscript->resetgravity();
}

// Death Wave

int SGmanagerScript::deathNoteIndex(float fingerHeight, float screenHeight, int notes) {
    // This also keeps the division below from dividing by zero.
    if (notes < 1) return 0;
    // Splits the screen into equal bands from the bottom up. With a height of 1000 and 4 notes a
    // band is 250, so a finger at 600 passes the borders 250 and 500 and gets index 2. A finger
    // exactly on a border belongs to the lower band, and pixels left over by the whole division go
    // to the top one.
    const int band = static_cast<int>(screenHeight) / notes;
    int index = 0;
    for (int border = 1; border < notes; ++border)
        if (fingerHeight > static_cast<float>(border * band)) ++index;
    return index;
}

void SGmanagerScript::deathAttack() {
    if (mainMenuState != RunWindow::Playing) return;
    // A fade still running from the last wave would pull down the volume of the new note.
    stop(&SGmanagerScript::deathASourceVolumeCo);
    if (const Ref<SoundSource> main = mainSoundPlayerScript::mainASource()) main->stop();

    if (deathAsource && !sfxDeathNotesList.empty()) {
        deathAsource->volume = 1;
        const float height = touches().empty() ? 0 : touches().back().position.y;
        const int note = touches().empty() ? 0 : deathNoteIndex(height, screenPixels.y, sfxDeathNotesList.count());
        if (note < sfxVocals.count()) deathAsource->playOnce(sfxVocals[note]);
        start(&SGmanagerScript::deathASourceVolumeCo);
        // Restarted, so the three seconds count from the newest note and an older timer cannot cut
        // it short.
        restart(&SGmanagerScript::deathNoteCheckCo);
    }

    if (deathProjectile && theHeroTransform) {
        const Ref<Object> wave = spawn(deathProjectile, theHeroTransform->position(), 0);
        if (const Ref<PPROJscript> hitbox = wave->getInChildren<PPROJscript>())
            hitbox->setPlayerbynum(0, 0, Color::black);
        if (const Ref<Body> body = wave->getInChildren<Body>())
            body->addImpulse({waveImpulse * deathProjSpeedFactor, 0});
        destroyAfter(wave, waveLife);
    }

    const int world = runState().theLevel;
    if (levelBGdarkenableSky[world]) {
        Ref<Sprite>& sky = levelBGdarkenableSky[world];
        // Each wave goes a tenth of the remaining way, so a red of 1 becomes 0.93 and then 0.867.
        // The sky nears darkestSky in ever smaller steps.
        sky->color = lerp(sky->color, darkestSky, skyDarkening);
    }

    modifyPowerSlider(code(RunnerPower::DeathWave), -maxSliderValue);
    // Halved only after the launch, so this wave keeps its full speed. Starting from 1, waves
    // fired in quick succession get impulses of 50, 25 and 12.5, less whatever deathChargeSpeedCo
    // has not yet won back.
    changeDeathProjSpeedFactor(deathProjSpeedFactor * 0.5f);
}

void SGmanagerScript::changeDeathProjSpeedFactor(float newFactor) {
    deathProjSpeedFactor = newFactor;
    // The indicator shows the overload: scale 0 at a factor of 1, and 0.5 right after a first
    // wave.
    if (overloadIndicator) overloadIndicator->setScale({1 - newFactor, 1 - newFactor});
}

Routine SGmanagerScript::deathChargeSpeedCo() {
    // Has no end of its own; stopDeathPower stops it. It regains 0.02 every 0.02 seconds, so going
    // from 0.5 back to 1 takes about half a second.
    for (;;) {
        co_await wait(stepSeconds);
        if (deathProjSpeedFactor < 1)
            changeDeathProjSpeedFactor(std::clamp(deathProjSpeedFactor + speedFactorRecovery, 0.f, 1.f));
    }
}

Routine SGmanagerScript::deathASourceVolumeCo() {
    co_await wait(noteFadeDelay);
    if (!deathAsource) co_return;
    deathAsource->volume = 1;
    // The fade stops just above silence and does not end the sound; deathNoteCheckCo does that.
    while (deathAsource && deathAsource->volume - noteFadeStep > 0) {
        deathAsource->volume -= noteFadeStep;
        co_await wait(stepSeconds);
    }
}

Routine SGmanagerScript::deathNoteCheckCo() {
    co_await wait(noteCutSeconds);
    if (deathAsource) deathAsource->stop();
}

Routine SGmanagerScript::checkDeathPowerLife() {
    co_await wait(deathWaveSeconds);
    while (mainMenuState != RunWindow::Playing) co_await nextFrame();
    // A match that ended during the wait is left as it is.
    if (matchon) stopDeathPower();
}

void SGmanagerScript::stopDeathPower() {
    activatePower(code(RunnerPower::DeathWave), false);
    stop(&SGmanagerScript::deathChargeSpeedCo);
    changeACTRL(previousACTRLindex);
    setColorIndex(previousColorindex);
    setWingsColorIndex(previousWingsColorIndex, false);
    // Comes after the colour indices are set back, so that the sprites are checked against the
    // restored ones.
    checkColorOfSprites();

    deathMusicOn = false;
    if (const Ref<SoundSource> main = mainSoundPlayerScript::mainASource()) main->volume = previousVolume;
    if (const Ref<SoundSource> randomPitch = mainSoundPlayerScript::randomPitchASource())
        randomPitch->volume = previousVolume;
    runState().volumeModifer = 1;

    // With a boss present its theme plays instead of the track from before the power.
    if (theBoss) {
        theGMscript->playMusic(Theme::Boss);
    } else if (const Ref<SoundSource> music = theGMscript->getMusicPlayer()) {
        if (const Ref<musicplayerScript> player = music->get<musicplayerScript>()) player->resetVolume();
        music->clip = previousMusic;
        music->loop = true;
        music->play();
    }
}

// Zap Cloud

void SGmanagerScript::thunderAttack() {
    if (mainMenuState != RunWindow::Playing) return;
    // The cloud uses startPos, not the finger's present place, and is set to go after 1.2 seconds
    // as soon as it is spawned.
    if (thunderObject) destroyAfter(spawn(thunderObject, startPos, 0), zapCloudSeconds);
    modifyPowerSlider(code(RunnerPower::ZapCloud), -maxSliderValue);
}

}  // namespace game
