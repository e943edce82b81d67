#pragma once

#include "game/shared/prelude.h"

namespace game {

/// What the director's `playMusic` and the music player can play, by the numbers that the runner uses too.
enum class Theme {
    /// Nothing; the music then pauses with the game again.
    HeedPause = -1,
    /// The stage's own, or the run's.
    Battle = 0,
    /// Its intro, then its loop.
    Boss = 2,
    Results = 5,
    /// The victory tune, then the results theme.
    Victory = 6,
    /// The two loud themes of the Death Wave: without a boss, and with one.
    DeathWave = 7,
    DeathWaveBoss = 8,
};

/// The match's music, on the sound source of its object.
class musicplayerScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onCreate() override { asource = get<SoundSource>(); }
    void onFirstFrame() override;

    void PlayMusic(Theme theme);
    Routine fadeoutmusic();
    void resetVolume() { asource->volume = ogmusicPlayerVolume; }

private:
    Routine introMusicCo();
    void play(Sound clip, bool loops);

    Sound bgm1;
    Sound bgm2;
    Sound bossthemeIntro;
    Sound bosstheme;
    List<Sound> metalMusic;
    Ref<SoundSource> asource;
    float ogmusicPlayerVolume = 1;
};

}  // namespace game
