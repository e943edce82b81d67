/*
 * Chooses and plays the match's clips on one sound source. PlayMusic switches clip and volume by
 * theme, and the loud themes leave their volume behind until resetVolume restores the level that
 * onFirstFrame worked out from the settings.
 */
#include "game/match/music_player.h"

#include "game/shared/match_settings.h"

namespace game {

REGISTER_COMPONENT(musicplayerScript, .firstFrame = -20);

void musicplayerScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, bgm1, bgm2, bossthemeIntro, bosstheme);
    fields.optional("metalMusic", metalMusic);
}

void musicplayerScript::onFirstFrame() {
    // In a fight, full music is two thirds as loud as in the menus.
    constexpr float levelOfFullVolume = 150;
    ogmusicPlayerVolume = static_cast<float>(settings().musiclevel) / levelOfFullVolume;
    asource->volume = ogmusicPlayerVolume;
}

void musicplayerScript::PlayMusic(Theme theme) {
    // Above the range of the music level, so that the wave drowns everything else out.
    constexpr float deathWaveVolume = 1.2f;
    constexpr float deathWaveBossVolume = 1.3f;
    switch (theme) {
        case Theme::Battle: return play(randomInt(0, 2) == 0 ? bgm1 : bgm2, true);
        case Theme::Boss: start(&musicplayerScript::introMusicCo); return;
        case Theme::DeathWave:
            // The list is optional, so it may be empty. Either loud theme counts as already
            // playing, which keeps this one from replacing the boss variant; the boss variant
            // below may replace this one.
            if (metalMusic.count() < 1 || std::ranges::count(metalMusic, asource->clip) > 0) return;
            asource->volume = deathWaveVolume;
            return play(metalMusic[0], true);
        case Theme::DeathWaveBoss:
            if (metalMusic.count() < 2 || asource->clip == metalMusic[1]) return;
            asource->volume = deathWaveBossVolume;
            return play(metalMusic[1], true);
        default: return;
    }
}

void musicplayerScript::play(Sound clip, bool loops) {
    asource->clip = clip;
    asource->loop = loops;
    asource->play();
}

Routine musicplayerScript::introMusicCo() {
    play(bossthemeIntro, false);
    while (asource->isPlaying()) co_await nextFrame();
    // Another theme may have taken over the source while this routine waited, and the loop must
    // not cut it off.
    if (asource->clip == bossthemeIntro) play(bosstheme, true);
}

Routine musicplayerScript::fadeoutmusic() {
    while (asource->volume > 0) {
        // The clamp ends the loop at exactly 0. A volume of 0.6 fades in about 0.6 seconds.
        asource->volume = std::max(asource->volume - 0.05f, 0.f);
        co_await wait(0.05f);
    }
}

}  // namespace game
