#include "game/match/music_player.h"

#include "game/shared/match_settings.h"

namespace game {

REGISTER_COMPONENT(musicplayerScript, .firstFrame = -20);

void musicplayerScript::describe(Fields& fields) {
    fields.required("bgm1", bgm1);
    fields.required("bgm2", bgm2);
    fields.required("bossthemeIntro", bossthemeIntro);
    fields.required("bosstheme", bosstheme);
}

void musicplayerScript::onFirstFrame() {
    // In a fight, full music is two thirds as loud as in the menus.
    constexpr float levelOfFullVolume = 150;
    asource->volume = static_cast<float>(settings().musiclevel) / levelOfFullVolume;
}

void musicplayerScript::PlayMusic(Theme theme) {
    if (theme == Theme::Battle) return play(randomInt(0, 2) == 0 ? bgm1 : bgm2, true);
    start(&musicplayerScript::introMusicCo);
}

void musicplayerScript::play(Sound clip, bool loops) {
    asource->clip = clip;
    asource->loop = loops;
    asource->play();
}

Routine musicplayerScript::introMusicCo() {
    play(bossthemeIntro, false);
    while (asource->isPlaying()) co_await nextFrame();
    if (asource->clip == bossthemeIntro) play(bosstheme, true);
}

Routine musicplayerScript::fadeoutmusic() {
    while (asource->volume > 0) {
        asource->volume = std::max(asource->volume - 0.05f, 0.f);
        co_await wait(0.05f);
    }
}

}  // namespace game
