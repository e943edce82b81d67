#pragma once

#include "game/shared/prelude.h"

namespace game {

enum class Theme { Battle = 0, Boss = 2 };

/// The match's music, on the sound source of its object.
class musicplayerScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onCreate() override { asource = get<SoundSource>(); }
    void onFirstFrame() override;

    void PlayMusic(Theme theme);
    Routine fadeoutmusic();

private:
    Routine introMusicCo();
    void play(Sound clip, bool loops);

    Sound bgm1;
    Sound bgm2;
    Sound bossthemeIntro;
    Sound bosstheme;
    Ref<SoundSource> asource;
};

}  // namespace game
