// Holds the baked sound effects, jingles and music to the levels that make them sound like one game.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include <gtest/gtest.h>
#include <sndfile.h>

namespace fs = std::filesystem;

namespace {

constexpr double rate = 44100;
/// Nothing may come closer to full scale than this, in dB.
constexpr double highestPeak = -1;
/// The loudest 100 ms of an effect, weighted as the ear hears it: small frequent sounds sit near the bottom,
/// explosions near the top. Outside this they are lost under the others or drown them.
constexpr double quietestEffect = -28;
constexpr double loudestEffect = -14;
constexpr double shortestLoop = 45;
/// Played on one speaker, a tune may lose this much against either channel before it sounds hollow.
constexpr double monoLoss = 3;

struct Clip {
    int channels = 0;
    std::vector<float> samples;

    explicit Clip(const fs::path& path) {
        SF_INFO info{};
        SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
        if (!file) return;
        channels = info.channels;
        samples.resize(static_cast<std::size_t>(info.frames * info.channels));
        sf_readf_float(file, samples.data(), info.frames);
        sf_close(file);
    }

    std::size_t frames() const { return channels ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double seconds() const { return static_cast<double>(frames()) / rate; }

    /// Each frame's channels weighted by `weights` and added.
    std::vector<double> mixed(std::vector<double> weights) const {
        std::vector<double> out(frames());
        for (std::size_t frame = 0; frame < out.size(); ++frame)
            for (int channel = 0; channel < channels; ++channel)
                out[frame] += weights[channel] * samples[frame * channels + channel];
        return out;
    }

    double peak() const {
        float most = 0;
        for (const float sample : samples) most = std::max(most, std::abs(sample));
        return 20 * std::log10(most);
    }
};

double decibels(double power) { return 10 * std::log10(power + 1e-15); }

double meanPower(const std::vector<double>& signal) {
    double sum = 0;
    for (const double value : signal) sum += value * value;
    return sum / static_cast<double>(std::max<std::size_t>(signal.size(), 1));
}

/// The curve that loudness meters put before they measure: a shelf that lifts what is above 1.7 kHz by 4 dB, and a
/// high-pass at 38 Hz. Rumble that the ear hardly notices counts for little, hiss for more.
std::vector<double> weighted(std::vector<double> signal) {
    struct Biquad {
        double b0, b1, b2, a1, a2;
        void apply(std::vector<double>& values) const {
            double z1 = 0;
            double z2 = 0;
            for (double& value : values) {
                const double out = b0 * value + z1;
                z1 = b1 * value - a1 * out + z2;
                z2 = b2 * value - a2 * out;
                value = out;
            }
        }
    };
    const auto shelf = [] {
        const double k = std::tan(std::numbers::pi * 1681.974 / rate);
        const double q = 0.7071752;
        const double high = std::pow(10, 3.999844 / 20);
        const double band = std::pow(high, 0.4996668);
        const double a0 = 1 + k / q + k * k;
        return Biquad{(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / q + k * k) / a0,
                      2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    }();
    const auto highPass = [] {
        const double k = std::tan(std::numbers::pi * 38.13547 / rate);
        const double q = 0.5003270;
        const double a0 = 1 + k / q + k * k;
        return Biquad{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    }();
    shelf.apply(signal);
    highPass.apply(signal);
    return signal;
}

/// The weighted power of the loudest 100 ms, in dB.
double loudestStretch(const std::vector<double>& signal) {
    const auto stretch = static_cast<std::size_t>(rate / 10);
    double sum = 0;
    double most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        sum += signal[i] * signal[i] - (i >= stretch ? signal[i - stretch] * signal[i - stretch] : 0);
        most = std::max(most, sum);
    }
    return decibels(most / static_cast<double>(stretch));
}

fs::path baked() { return fs::read_symlink("/proc/self/exe").parent_path() / "content"; }

std::vector<fs::path> filesIn(const fs::path& folder, const std::string& ending) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ending) found.push_back(entry.path());
    std::ranges::sort(found);
    return found;
}

TEST(ShippedSoundTest, EffectsSitAtOneLoudness) {
    const std::vector<fs::path> effects = filesIn(baked() / "sounds", ".flac");
    ASSERT_GT(effects.size(), 100u);
    for (const fs::path& path : effects) {
        SCOPED_TRACE(fs::relative(path, baked()).string());
        const Clip clip(path);
        ASSERT_EQ(clip.channels, 1);
        EXPECT_LT(clip.peak(), highestPeak);
        const double loudness = loudestStretch(weighted(clip.mixed({1})));
        EXPECT_GE(loudness, quietestEffect);
        EXPECT_LE(loudness, loudestEffect);
    }
}

TEST(ShippedSoundTest, ScoresHoldTogetherOnOneSpeaker) {
    std::vector<fs::path> scores = filesIn(baked() / "music", ".ogg");
    ASSERT_FALSE(scores.empty());
    for (const fs::path& path : scores) {
        SCOPED_TRACE(path.filename().string());
        EXPECT_GE(Clip(path).seconds(), shortestLoop);
    }
    std::ranges::copy(filesIn(baked() / "jingles", ".ogg"), std::back_inserter(scores));
    for (const fs::path& path : scores) {
        SCOPED_TRACE(fs::relative(path, baked()).string());
        const Clip clip(path);
        ASSERT_EQ(clip.channels, 2);
        EXPECT_LT(clip.peak(), highestPeak);
        const double louder = std::max(meanPower(clip.mixed({1, 0})), meanPower(clip.mixed({0, 1})));
        EXPECT_GE(decibels(meanPower(clip.mixed({0.5, 0.5}))), decibels(louder) - monoLoss);
    }
}

}  // namespace
