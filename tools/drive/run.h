#pragma once

#include <random>

#include "engine/audio/speaker.h"
#include "engine/core/world.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace drive {

/// Durations in milliseconds, kept in buckets of a microsecond, so that it takes the same memory however long it runs.
class Timings {
public:
    void add(float milliseconds);
    std::size_t count() const { return count_; }
    double mean() const { return count_ == 0 ? 0 : total_ / static_cast<double>(count_); }
    /// 100 is the longest, exactly; the rest to the microsecond.
    float percentile(std::size_t percent) const;

private:
    static constexpr int bucketsPerMillisecond = 1000;
    static constexpr int longestBucketed = 50;  ///< milliseconds; longer ones share the last bucket

    std::vector<std::uint32_t> buckets_ = std::vector<std::uint32_t>(longestBucketed * bucketsPerMillisecond + 1);
    std::size_t count_ = 0;
    double total_ = 0;
    float longest_ = 0;
};

/// Where drive finds the game's content, and the tests' beside it.
std::vector<std::filesystem::path> contentFolders();

struct RunOptions {
    std::uint64_t seed = 1;
    std::string scene;  ///< empty leaves the choice to the command
    std::filesystem::path saveDir;
    engine::WindowSize size;
    std::filesystem::path wav;
    bool draw = false;
    bool window = false;  ///< draws in a real window, and shows each picture in it
};

/// The real game without a window, stepped as fast as it goes, and the figures that it reports.
class Run {
public:
    explicit Run(RunOptions options);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run();

    /// Opens the scene of the options, or else this one.
    void open(const std::string& defaultScene);
    /// Ends the game, as a program that quits, and starts it again in this scene with the same data folder. The
    /// report counts the frames, time and faults of every launch.
    void relaunch(const std::string& scene);
    int launches() const { return launches_ + 1; }
    /// Of the game's own clock, over every launch: windows and pauses go on counting.
    float seconds() const;
    int faultCount() const;
    void step();
    void saveShot(const std::filesystem::path& file);

    /// Adds a field to the report; `json` is its value as written.
    void report(const std::string& name, const std::string& json);
    /// Notes an expectation that was not met.
    void fail(const std::string& what);
    /// Prints the report and gives the exit code.
    int finish();

    std::uint64_t seed() const { return options_.seed; }

    struct Memory {
        double residentMiB = 0;  ///< of the whole process, as the system counts it
        double heapMiB = 0;      ///< handed out by malloc and not yet freed
    };
    static Memory memory();
    /// Reports the memory after each of a series of runs or matches, as lists of MiB.
    void reportMemory(const std::vector<Memory>& series);

private:
    void launch();
    void draw();

    RunOptions options_;
    std::vector<std::filesystem::path> contentFolders_;
    int launches_ = 0;
    struct {
        std::int64_t frames = 0;
        int faults = 0;
        float gameSeconds = 0;
        float realSeconds = 0;
    } earlier_;
    std::filesystem::path temporaryFolder_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::Speaker> speaker_;

    Timings frameTimes_;
    Timings drawTimes_;
    float longestPause_ = 0;  ///< between two pictures, in milliseconds; a scene change, as a rule
    float firstPicture_ = 0;  ///< from the start of the program until the first picture is shown, in milliseconds
    double drawnTime_ = 0;    ///< of the frames that were drawn, stepping and drawing, in milliseconds
    int mostDrawCalls_ = 0;
    double blendedScreens_ = 0;  ///< added up over the pictures
    double solidScreens_ = 0;
    double filledScreens_ = 0;
    std::size_t mostObjects_ = 0;
    std::string extraFields_;
    bool hasFailed_ = false;
};

/// Seeded random input. It has its own source of chance, so that it does not disturb the game's.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : chance_(seed) {}

    /// Before each frame, for each seat that it plays.
    void fiddle(int slot, bool mayPause);
    /// Before each frame: taps, holds and slides of the finger, anywhere on the screen.
    void touch();

private:
    std::mt19937_64 chance_;
};

}  // namespace drive
