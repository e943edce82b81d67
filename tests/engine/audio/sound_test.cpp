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

class MixTest : public SoundTest {
public:
    struct Mix {
        double peak = 0;
        double energy = 0;  ///< the sum of the squared samples
    };

    /// Records the sound of `frames` frames, calling `play` before each.
    template <class Play>
    Mix record(int frames, Play play) {
        const std::filesystem::path file = dataFolder / fmt::format("mix{}.wav", ++recordings);
        {
            Speaker speaker(file);
            for (int frame = 0; frame < frames; ++frame) {
                play(frame);
                step();
                speaker.update();
            }
        }
        SF_INFO info{};
        SNDFILE* wave = sf_open(file.c_str(), SFM_READ, &info);
        std::vector<double> samples(info.frames * info.channels);
        sf_readf_double(wave, samples.data(), info.frames);
        sf_close(wave);
        Mix mix;
        for (const double sample : samples) {
            mix.peak = std::max(mix.peak, std::abs(sample));
            mix.energy += sample * sample;
        }
        return mix;
    }

    const Ref<SoundSource> source = make("components: {SoundSource: {clip: test/yard/hop}}")->get<SoundSource>();
    int recordings = 0;
};

TEST_F(MixTest, HundredsOfSoundsAtOnceAreHeardAndDoNotClip) {
    const Mix mix = record(25, [&](int) {
        for (int sound = 0; sound < 200; ++sound) source->playOnce(source->clip);
    });
    EXPECT_GT(mix.peak, 0.1);
    EXPECT_LT(mix.peak, 0.99);
}

TEST_F(MixTest, AHailOfOneSoundIsHeardAsAFewCopiesAtATime) {
    constexpr int frames = 50;  // the sound lasts 10
    const Mix one = record(frames, [&](int frame) {
        if (frame == 0) source->playOnce(source->clip);
    });
    const Mix hail = record(frames, [&](int /*frame*/) { source->playOnce(source->clip); });
    // Three at once, and the next three when they have ended: about 15 copies in all, where 50 were asked for.
    EXPECT_GT(hail.energy, 8 * one.energy);
    EXPECT_LT(hail.energy, 25 * one.energy);
}
