/*
 * Makes the game's sounds by running outside programs and finishing their output in memory.
 * recipes has sox build each effect from layers and writes FLAC files; score turns a tune in ABC
 * notation into MIDI, has fluidsynth play it, and writes Ogg Vorbis. Both work on Samples and keep
 * one order: first whatever makes a loop, then the loudness, which looping changes, and last the
 * trimming, whose silence threshold counts on the final level. Each also writes an index of clip
 * names and lengths in seconds.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include <sndfile.h>

#include "bake.h"

namespace bake {
namespace {

// Samples keeps no rate of its own, so each tool that makes audio here must be told to use this
// one.
constexpr int rate = 44100;
// Loudness is the level of the loudest stretch, in dB below full scale.
constexpr double effectLoudness = -17;
constexpr double jingleLoudness = -18;
constexpr double musicLoudness = -21;
constexpr double highestPeak = -2;

// For amplitudes, so 20 dB is a factor of ten: -20 gives 0.1.
double gainOf(double decibels) { return std::pow(10, decibels / 20); }

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

struct Samples {
    int channels = 1;
    // Channels are interleaved, so the size should stay a multiple of channels.
    std::vector<float> values;

    static Samples read(const std::string& path) {
        SF_INFO info{};
        const SoundFile file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
        if (!file) throw ContentError(sf_strerror(nullptr));
        Samples samples{info.channels, std::vector<float>(info.frames * info.channels)};
        sf_readf_float(file.get(), samples.values.data(), info.frames);
        return samples;
    }

    void write(const std::string& path, int format) const {
        SF_INFO info{.samplerate = rate, .channels = channels, .format = format};
        const SoundFile file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
        if (!file) throw ContentError(sf_strerror(nullptr));
        // The Vorbis encoder puts each batch on the stack.
        constexpr std::size_t batch = 8192;
        // A batch is a whole number of frames for mono and stereo, as libsndfile requires of each
        // write.
        for (std::size_t done = 0; done < values.size(); done += batch)
            sf_write_float(file.get(), &values[done], static_cast<sf_count_t>(std::min(batch, values.size() - done)));
    }

    // Rounds to whole frames before multiplying, so that a cut never splits one: 0.1 s of stereo
    // is 4410 * 2 = 8820 values.
    std::size_t countIn(double seconds) const {
        return static_cast<std::size_t>(std::lround(seconds * rate)) * channels;
    }
    double seconds() const { return static_cast<double>(values.size()) / channels / rate; }

    // Both start together, and the longer one sets the length. Sums may pass full scale until
    // bringTo lowers them.
    void mixIn(const Samples& other) {
        values.resize(std::max(values.size(), other.values.size()));
        for (std::size_t i = 0; i < other.values.size(); ++i) values[i] += other.values[i];
    }

    // Slides a window over the sound and scales by the loudest one, so that quiet parts do not
    // count. A sound shorter than the window is still averaged over all of it, and so passes for
    // quieter.
    void bringTo(double loudness, double stretchSeconds) {
        const std::size_t stretch = countIn(stretchSeconds);
        double energy = 0;
        double most = 0;
        double peak = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            energy += values[i] * values[i] - (i >= stretch ? values[i - stretch] * values[i - stretch] : 0);
            most = std::max(most, energy);
            peak = std::max<double>(peak, std::abs(values[i]));
        }
        if (peak == 0) throw ContentError("is silent");
        // The peak limit wins over the loudness. A loudest stretch of 0.05 with a peak of 0.5
        // would need a gain of 2.52 to reach -18 dB, but gets 0.794 / 0.5 = 1.59.
        const double gain =
            std::min(gainOf(loudness) / std::sqrt(most / static_cast<double>(stretch)), gainOf(highestPeak) / peak);
        for (float& value : values) value *= static_cast<float>(gain);
    }

    /// Cuts the silence at the end, and fades what is left so that it stops without a click.
    void trimEnd() {
        constexpr float silence = 0.001f;
        // At least 20 ms stay. The remainder test goes on removing until the last frame is whole,
        // so stereo channels do not swap.
        while (values.size() > countIn(0.02) && (std::abs(values.back()) < silence || values.size() % channels != 0))
            values.pop_back();
        const std::size_t fade = std::min(values.size(), countIn(0.004));
        for (std::size_t i = 0; i < fade; ++i)
            values[values.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }

    /// Lays what rings on after `length` over the start.
    void foldAt(std::size_t length) {
        // The remainder lets a tail longer than the loop wrap more than once, so length must be
        // above 0. If the sound is shorter than length, the resize fills up with silence.
        for (std::size_t i = length; i < values.size(); ++i) values[i % length] += values[i];
        values.resize(length);
    }

    // Fades the start in and the end out, then lays the end over the start. The square roots keep
    // the summed power nearly constant where the two overlap. The loop gets shorter by the fade: 1
    // s becomes 0.9 s.
    void crossFadeIntoLoop() {
        const std::size_t fade = std::min(values.size() / 4, countIn(0.1));
        for (std::size_t i = 0; i < fade; ++i) {
            const float gain = std::sqrt(static_cast<float>(i) / static_cast<float>(fade));
            values[i] *= gain;
            values[values.size() - 1 - i] *= gain;
        }
        foldAt(values.size() - fade);
    }
};

// Effects are split at white space, with no quoting. The -R option makes sox's random numbers
// repeat, so noise comes out the same in each build.
Samples runSox(const std::string& input, const std::string& effects, const fs::path& stem) {
    const Scratch output(stem, ".wav");
    std::vector<std::string> command{"sox", "-R", "-V1", "-r",    std::to_string(rate), "-c", "1", input,
                                     "-b",  "32", "-e",  "float", output.path};
    std::istringstream words(effects);
    for (std::string word; words >> word;) command.push_back(word);
    // A chain that never ends would fill the disk.
    command.insert(command.end(), {"trim", "0", "30"});
    run(command);
    return Samples::read(output.path);
}

Samples cook(const engine::Value& recipe, const fs::path& stem) {
    Samples mix;
    for (const engine::Value& layer : recipe.at("layers").list()) mix.mixIn(runSox("-n", layer.text(), stem));
    if (const engine::Value* effects = recipe.find("then")) {
        const Scratch dry(stem, "-dry.wav");
        // Levelled before the effects, so that those which react to loudness get the same input
        // however many layers were mixed.
        mix.bringTo(effectLoudness, 0.1);
        mix.write(dry.path, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
        mix = runSox(dry.path, effects->text(), stem);
    }
    const bool loops = recipe.find("loop") && recipe.at("loop").flag();
    if (loops) mix.crossFadeIntoLoop();
    // level is an offset in dB: -6 aims for -23. A recipe without layers fails here as silent.
    mix.bringTo(effectLoudness + (recipe.find("level") ? recipe.at("level").number() : 0), 0.1);
    // A loop must keep its end, which already runs on into its start.
    if (!loops) mix.trimEnd();
    return mix;
}

/// The time of the last bar line: the last note's end, rounded up to a whole beat.
double lengthOfMidi(const std::string& bytes) {
    // Skips the header's name, size, format and track count; the ticks per beat come next.
    std::size_t at = 12;
    const auto next = [&] { return static_cast<unsigned char>(bytes.at(at++)); };
    const auto fixed = [&](int count) {
        long value = 0;
        while (count-- > 0) value = value << 8 | next();
        return value;
    };
    // Seven bits per byte, with the top bit set on all but the last: 0x81 0x48 is 1 * 128 + 72 =
    // 200.
    const auto variable = [&] {
        long value = 0;
        for (unsigned byte = 0x80; byte & 0x80;) value = value << 7 | ((byte = next()) & 0x7f);
        return value;
    };

    const long ticksPerBeat = fixed(2);
    long microsecondsPerBeat = 500'000;
    long lastNote = 0;
    while (at < bytes.size()) {
        at += 4;
        const long size = fixed(4);
        const std::size_t trackEnd = at + size;
        unsigned status = 0;
        for (long tick = 0; at < trackEnd;) {
            tick += variable();
            // A byte below 0x80 is already data, and the event repeats the status before it.
            if (bytes.at(at) & 0x80) status = next();
            if (status >= 0xf0) {
                // Only 0xff events have a type byte, so the second read must not happen for
                // others.
                const bool isTempo = status == 0xff && next() == 0x51;
                const long length = variable();
                // One tempo has to hold throughout, because the ticks are turned into seconds in a
                // single step at the end.
                if (isTempo && tick > 1) throw ContentError("a loop must keep one tempo");
                if (isTempo) microsecondsPerBeat = fixed(3);
                at += isTempo ? 0 : length;
            } else {
                // Program changes and channel pressure carry one data byte, the other channel
                // events two.
                at += status >> 4 == 0xc || status >> 4 == 0xd ? 1 : 2;
                if (status < 0xa0) lastNote = std::max(lastNote, tick);
            }
        }
    }
    // A note ending just past a beat must not add another. At 480 ticks per beat, tick 7690 is
    // beat 16.02 and still counts as 16; tick 7600, at 15.83, is rounded up to 16.
    constexpr double slack = 0.1;
    const double beats = std::ceil(static_cast<double>(lastNote) / static_cast<double>(ticksPerBeat) - slack);
    return beats * static_cast<double>(microsecondsPerBeat) / 1e6;
}

}  // namespace

void recipes(const fs::path& source, const fs::path& stem) {
    const engine::Value file = engine::Value::parseFile(source);
    create_directories(stem);
    std::string index;
    for (const engine::Value& recipe : file.entries()) {
        recipe.allowOnly({"layers", "then", "level", "loop"});
        try {
            const Samples sound = cook(recipe, stem);
            sound.write(stem / (recipe.key + ".flac"), SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
            index += fmt::format("{} {}\n", recipe.key, sound.seconds());
        } catch (const ContentError& error) {
            recipe.fail(error.what());
        }
    }
    writeText(stem.string() + ".clips", index);
}

void score(const fs::path& source, const fs::path& stem, const fs::path& soundFont, bool loops) {
    const Scratch midi(stem, ".mid");
    const Scratch wave(stem, ".wav");
    // run returns warnings too, even when the program reports success, so they can be searched
    // here.
    const std::string remarks = run({"abc2midi", source, "-o", midi.path});
    // A bar of the wrong length is only a warning to it, but puts the voices out of step.
    if (remarks.find("Error") != std::string::npos || remarks.find("time units") != std::string::npos)
        throw ContentError(remarks);
    run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", std::to_string(rate), "-O", "float", "-F",
         wave.path, soundFont, midi.path});

    Samples tune = Samples::read(wave.path);
    // At least one frame, since a tune without notes has length 0 and foldAt would divide by it.
    if (loops) tune.foldAt(std::max<std::size_t>(tune.countIn(lengthOfMidi(readText(midi.path))), tune.channels));
    tune.bringTo(loops ? musicLoudness : jingleLoudness, loops ? 3 : 0.5);
    if (!loops) tune.trimEnd();
    tune.write(stem.string() + ".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    writeText(stem.string() + ".clips", fmt::format("{} {}\n", stem.filename().string(), tune.seconds()));
}

}  // namespace bake
