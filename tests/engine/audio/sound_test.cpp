#include <sndfile.h>

#include "engine/audio/speaker.h"
#include "support/world_test.h"

using namespace engine;
using SoundTest = WorldTest;

TEST_F(SoundTest, PlayingIsTimedByLengthAndPitchAndHaltsUnderTheListenersPause) {
    const Ref<SoundSource> source =
        make("components: {SoundSource: {clip: music/test_tune, pitch: 2}}")->get<SoundSource>();
    source->play();
    setListenerPaused(true);
    run(5);
    setListenerPaused(false);
    run(1.9f);
    EXPECT_TRUE(source->isPlaying());
    run(0.2f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundTest, HundredsOfSoundsAtOnceAreHeardAndDoNotClip) {
    const Ref<SoundSource> source = make("components: {SoundSource: {clip: test/yard/hop}}")->get<SoundSource>();
    const std::filesystem::path file = dataFolder / "mix.wav";
    {
        Speaker speaker(file);
        for (int frame = 0; frame < 25; ++frame) {
            for (int sound = 0; sound < 200; ++sound) source->playOnce(source->clip);
            step();
            speaker.update();
        }
    }
    SF_INFO info{};
    SNDFILE* mix = sf_open(file.c_str(), SFM_READ, &info);
    double peak = 0;
    sf_command(mix, SFC_CALC_NORM_SIGNAL_MAX, &peak, sizeof peak);
    sf_close(mix);
    EXPECT_GT(peak, 0.1);
    EXPECT_LT(peak, 0.99);
}
