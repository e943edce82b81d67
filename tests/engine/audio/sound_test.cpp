/*
 * Checks playback in two ways: by the game's clock, asking isPlaying() after stepping the world,
 * and by ear, letting a Speaker write the mix to a wave file and measuring its samples. The
 * recorder runs each frame in a fixed order, first the test's own play function, then the world's
 * step, then the speaker. The fixtures build on each other, the recorder first and a listener to
 * the log on top. The last test replaces the world in each case with one that finds a damaged
 * sound first.
 */
#include <sndfile.h>
#include <sys/stat.h>

#include "engine/audio/speaker.h"
#include "engine/platform/window.h"
#include "support/world_test.h"

using namespace engine;
using SoundTest = WorldTest;

TEST_F(SoundTest, PlayingIsTimedByLengthAndPitchAndHaltsUnderTheListenersPause) {
    const Ref<SoundSource> source =
        make("components: {SoundSource: {clip: music/test_tune, pitch: 2}}")->get<SoundSource>();
    source->play();
    // Five seconds pass while paused and must not count. The sound is still playing 1.9 s after
    // that and over at 2.1 s, so at pitch 2 the tune takes about 2 s, half of its own length.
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

    /// Records the sound of `frames` frames, calling `play` before each, and measures it from frame `measuredFrom` on.
    template <class Play>
    Mix record(int frames, Play play, int measuredFrom = 0) {
        const std::filesystem::path file = dataFolder / fmt::format("mix{}.wav", ++recordings);
        {
            // Its block ends before the file is opened again, so that the speaker is gone by the
            // time its recording is read.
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
        // Counts in frames, not samples: the buffer holds frames * channels values, with the
        // channels of a frame side by side.
        sf_readf_double(wave, samples.data(), info.frames);
        sf_close(wave);
        Mix mix;
        // 50 steps make a second. At 48000 Hz in stereo, frame 200 begins after 200 * 48000 / 50 *
        // 2 = 384000 samples.
        const auto skipped = static_cast<std::ptrdiff_t>(measuredFrom * info.samplerate / 50 * info.channels);
        // The min keeps subspan() within the buffer: a recording shorter than the part to skip
        // yields an empty span and a Mix of zeros.
        for (const double sample : std::span(samples).subspan(std::min<std::size_t>(skipped, samples.size()))) {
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
        // 5000 plays in all, 200 in each of 25 frames. Peaks are measured against a full scale of
        // 1, so the bounds ask for a mix that is clearly heard and yet stays short of the top.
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
    // Copies that start a frame apart add up roughly in energy, so 15 copies come to about 15
    // times one. The bounds leave room around that and shut out both single copies one after
    // another, about 5, and the full 50.
    EXPECT_LT(hail.energy, 25 * one.energy);
}

/// Hears the log.
class DamagedSoundTest : public MixTest {
public:
    DamagedSoundTest() {
        listenToLog([this](std::string_view line) { lines.emplace_back(line); });
    }
    // The listener holds a pointer to this object, so it must be taken off before lines is gone.
    ~DamagedSoundTest() override { listenToLog({}); }

    std::vector<std::string> lines;
};

TEST_F(DamagedSoundTest, ASoundThatCannotBeReadIsNamedOnceAndStaysSilent) {
    namespace fs = std::filesystem;
    /// What stands in the sound's place.
    enum class Kind { Copy, LinkToCopy, NamedPipe, Folder, LinkToDevice };
    struct Damage {
        const char* sound;
        const char* file;
        const char* index;
        std::uintmax_t cutTo;  ///< bytes; 0 leaves the copy whole
        const char* why;
        Kind kind = Kind::Copy;
    };
    const auto cases = std::to_array<Damage>({
        {"music/results", "music/results.ogg", "music/results.clips", 0, ""},
        {"music/results", "music/results.ogg", "music/results.clips", 1000, "malformed"},
        {"music/results", "music/results.ogg", "music/results.clips", 50000, "it ends after"},
        {"runner/enemies/flyer_death", "sounds/runner/enemies/flyer_death.flac", "sounds/runner/enemies.clips", 0, ""},
        {"runner/enemies/flyer_death", "sounds/runner/enemies/flyer_death.flac", "sounds/runner/enemies.clips", 100,
         "lost sync"},
        {"runner/enemies/flyer_death", "sounds/runner/enemies/flyer_death.flac", "sounds/runner/enemies.clips", 5000,
         "lost sync"},
        // Anything but a plain file, which opening might wait on for ever; a link to a plain one plays.
        {"music/results", "music/results.ogg", "music/results.clips", 0, "", Kind::LinkToCopy},
        {"music/results", "music/results.ogg", "music/results.clips", 0, "named pipe", Kind::NamedPipe},
        {"runner/enemies/flyer_death", "sounds/runner/enemies/flyer_death.flac", "sounds/runner/enemies.clips", 0,
         "named pipe", Kind::NamedPipe},
        {"runner/enemies/flyer_death", "sounds/runner/enemies/flyer_death.flac", "sounds/runner/enemies.clips", 0,
         "folder", Kind::Folder},
        {"runner/enemies/flyer_death", "sounds/runner/enemies/flyer_death.flac", "sounds/runner/enemies.clips", 0,
         "device", Kind::LinkToDevice},
    });
    for (std::size_t at = 0; at < cases.size(); ++at) {
        const Damage& damage = cases[at];
        SCOPED_TRACE(fmt::format("case {}: {} cut to {} bytes", at, damage.file, damage.cutTo));
        // A content folder that holds the damaged copy, in front of the shipped one.
        const fs::path damaged = dataFolder / fmt::format("damaged{}", at);
        const fs::path copy = damaged / damage.file;
        fs::create_directories(copy.parent_path());
        // The index goes along undamaged, so the sound is still known with its length while its
        // file is broken.
        fs::copy_file(findContentFolder() / damage.index, damaged / damage.index);
        switch (damage.kind) {
            case Kind::Copy: fs::copy_file(findContentFolder() / damage.file, copy); break;
            case Kind::LinkToCopy: fs::create_symlink(findContentFolder() / damage.file, copy); break;
            case Kind::NamedPipe: ASSERT_EQ(mkfifo(copy.c_str(), 0644), 0); break;
            case Kind::Folder: fs::create_directory(copy); break;
            case Kind::LinkToDevice: fs::create_symlink("/dev/zero", copy); break;
        }
        // The rows with a cutTo are plain copies. Keep it so: resize_file() follows links, and
        // with LinkToCopy it would cut the shipped file itself.
        if (damage.cutTo > 0) fs::resize_file(copy, damage.cutTo);
        world.reset();
        // The folder named first wins, so the broken copy hides the shipped one and the rest is
        // still found behind it.
        world = std::make_unique<World>(WorldOptions{{damaged, findContentFolder()}, dataFolder, 1});
        lines.clear();

        // Played, and played again once a stream that reads short has come to its end.
        const Ref<SoundSource> player =
            make(fmt::format("components: {{SoundSource: {{clip: {}}}}}", damage.sound))->get<SoundSource>();
        // Frame 200 is 4 s in. Measuring starts there, with the second play, so what a cut stream
        // gave out at first is not counted.
        constexpr int again = 200;
        const Mix mix = record(
            again + 50,
            [&](int frame) {
                if (frame == 0 || frame == again) player->play();
                // The game's clock still times it by its length.
                if (frame == again + 1) {
                    EXPECT_TRUE(player->isPlaying());
                }
            },
            again);

        std::vector<std::string> naming;
        std::ranges::copy_if(lines, std::back_inserter(naming),
                             [&](const std::string& line) { return line.find(copy.string()) != std::string::npos; });
        // Silence is dithered into the last bit of each sample.
        constexpr double lastBit = 1.0 / 32768;
        if (*damage.why == '\0') {
            EXPECT_GT(mix.peak, 100 * lastBit);
            EXPECT_EQ(naming, std::vector<std::string>{});
            continue;
        }
        EXPECT_LE(mix.peak, lastBit);
        // One line for two plays: the fault is reported once and not repeated.
        EXPECT_EQ(naming.size(), 1u) << testing::PrintToString(lines);
        for (const std::string& line : naming) {
            EXPECT_NE(line.find(damage.why), std::string::npos) << line;
        }
    }
}
