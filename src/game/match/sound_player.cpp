/*
 * Plays the scene's shared sounds through static calls that reach the current player object, and
 * holds sounds while time stands still. Plain calls go to the main source without a stop, while
 * pitched calls go through playAlone, which stops its source first. Random and fixed pitches have
 * a source each, so neither cuts the other.
 */
#include "game/match/sound_player.h"

namespace game {
namespace {

// The pitch belongs to the source, so the old sound is stopped before the new pitch could bend it.
void playAlone(Ref<SoundSource> source, Sound sound, float pitch) {
    if (!source) return;
    source->stop();
    source->pitch = pitch;
    source->playOnce(sound);
}

}  // namespace

REGISTER_COMPONENT(mainSoundPlayerScript);
REGISTER_COMPONENT(pauseSoundWhenTimescaleZeroScript);

Ref<SoundSource> mainSoundPlayerScript::mainASource() { return current() ? current()->get<SoundSource>() : nullptr; }

Ref<SoundSource> mainSoundPlayerScript::randomPitchASource() {
    return current() ? current()->child(0)->get<SoundSource>() : nullptr;
}

Ref<SoundSource> mainSoundPlayerScript::specialPitchASource() {
    return current() ? current()->child(1)->get<SoundSource>() : nullptr;
}

// An empty list plays nothing; otherwise the index must lie within the list.
void mainSoundPlayerScript::playSound(int soundIndex) {
    if (current() && !current()->soundsList.empty()) play(current()->soundsList[soundIndex]);
}

void mainSoundPlayerScript::play(Sound sound) {
    if (current()) mainASource()->playOnce(sound);
}

// A sound with nowhere to play draws no pitch, so that the random numbers that follow stay as they were.
void mainSoundPlayerScript::playAtRandomPitch(Sound sound, float lowest, float highest) {
    if (const Ref<SoundSource> source = randomPitchASource()) playAlone(source, sound, randomFloat(lowest, highest));
}

void mainSoundPlayerScript::playAtPitch(Sound sound, float pitch) { playAlone(specialPitchASource(), sound, pitch); }

// hasPaused marks a sound that was paused here, so one that was not playing is left alone. The
// exchange clears it, so that resume runs once per pause.
void pauseSoundWhenTimescaleZeroScript::onFrame() {
    const Ref<SoundSource> source = get<SoundSource>();
    if (timeScale() == 0 && source->isPlaying()) {
        source->pause();
        hasPaused = true;
    } else if (timeScale() != 0 && std::exchange(hasPaused, false)) {
        source->resume();
    }
}

}  // namespace game
