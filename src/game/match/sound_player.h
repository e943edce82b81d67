#pragma once

#include "game/shared/prelude.h"

namespace game {

/// The scene's three shared sound sources: its own, and those of its first two children.
/// In a scene without one the sources are empty and nothing plays.
class mainSoundPlayerScript final : public Component {
public:
    static Ref<SoundSource> mainASource();
    static Ref<SoundSource> randomPitchASource();
    static Ref<SoundSource> specialPitchASource();

    /// An entry of `soundsList`.
    static void playSound(int soundIndex);
    static void play(Sound sound);
    /// These cut the sound that the same source played before.
    static void playAtRandomPitch(Sound sound, float lowest = 0.8f, float highest = 1.2f);
    static void playAtPitch(Sound sound, float pitch);

    void describe(Fields& fields) override { fields.optional("soundsList", soundsList); }
    void onCreate() override { current() = this; }

private:
    static Ref<mainSoundPlayerScript>& current() { return appState<Ref<mainSoundPlayerScript>>(); }

    List<Sound> soundsList;
};

/// Holds the sound on its object while the time scale is 0.
class pauseSoundWhenTimescaleZeroScript final : public Component {
public:
    void onFrame() override;

private:
    bool hasPaused = false;
};

}  // namespace game
