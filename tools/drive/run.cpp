/*
 * Runs the game's world frame by frame, measures it, and prints the result as one line of JSON.
 * The Run constructor launches a world, open picks its scene, step advances it and, when drawing
 * is on, draws a picture, and finish prints the totals and gives the exit code. A relaunch
 * replaces the world, so the old one's counts are first added to earlier_, while timings and peaks
 * run on across launches. Monkey, apart from this, feeds random buttons and touches to the shared
 * Controls service.
 */
#include "run.h"

#include <chrono>
#include <ctime>
#include <fstream>

#include <fmt/ranges.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/input/bindings.h"
#include "engine/input/controls.h"
#include "engine/platform/app.h"
#include "engine/services/services.h"
#include "runner.h"

namespace drive {
using namespace engine;
namespace fs = std::filesystem;
namespace {

// Wall-clock time, unlike the function below, so it includes any wait for the graphics work; step
// times its drawing with it.
template <class Work>
float millisecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Counts only the time in which this thread ran, so that a busy machine does not show as slow frames.
template <class Work>
float processorMillisecondsFor(Work work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    const auto start = now();
    work();
    return std::chrono::duration<float, std::milli>(now() - start).count();
}

/// As near the program's launch as it can be taken.
const auto programStart = std::chrono::steady_clock::now();

/// Opens no browser, so that a run stays inside this process: it logs the page instead.
class LoggedDevice final : public Device {
public:
    void openPage(std::string_view address) override { logDebug("opening the page {}", address); }
    void vibrate() override {}
};

}  // namespace

// Times are counted in buckets, so memory stays fixed however long the run. One beyond the table
// lands in the last bucket, while total_ and longest_ keep the exact figures.
void Timings::add(float milliseconds) {
    const auto bucket = static_cast<std::size_t>(std::lround(std::max(milliseconds, 0.f) * bucketsPerMillisecond));
    ++buckets_[std::min(bucket, buckets_.size() - 1)];
    ++count_;
    total_ += milliseconds;
    longest_ = std::max(longest_, milliseconds);
}

// Walks the buckets until more than `rank` times lie at or below the current one. With 200 times
// and percent 99, rank is 199 * 99 / 100 = 197, so it stops at the bucket that holds the 198th
// shortest. The walk ends inside the table because rank is always less than count_.
float Timings::percentile(std::size_t percent) const {
    if (count_ == 0) return 0;
    if (percent >= 100) return longest_;
    const std::size_t rank = (count_ - 1) * percent / 100;
    std::size_t below = 0;
    std::size_t bucket = 0;
    while ((below += buckets_[bucket]) <= rank) ++bucket;
    // A bucket's value is rounded and may lie above every time in it, so the longest time caps it.
    return std::min(static_cast<float>(bucket) / bucketsPerMillisecond, longest_);
}

std::vector<fs::path> contentFolders() {
    const fs::path content = findContentFolder();
    return {content, content.parent_path() / "test-content"};
}

Run::Run(RunOptions options) : options_(std::move(options)), contentFolders_(contentFolders()) {
    if (options_.saveDir.empty()) {
        std::string pattern = fs::temp_directory_path() / "fablefray-XXXXXX";
        // mkdtemp fills in the X's in place, so pattern holds the real folder name afterwards.
        // temporaryFolder_ is set only here, which keeps the destructor from deleting a folder
        // that the caller named.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        options_.saveDir = temporaryFolder_ = pattern;
    }
    launch();
}

void Run::launch() {
    // Each launch adds to the seed, so a relaunched world does not repeat the one before. The save
    // folder stays the same, so what was saved there is carried over.
    world_ = std::make_unique<World>(WorldOptions{contentFolders_, options_.saveDir, options_.seed + launches_});
    if (!options_.wav.empty()) speaker_ = std::make_unique<Speaker>(options_.wav);
    setServices(nullptr, nullptr, std::make_unique<LoggedDevice>());
    // As the app does before its first frame: the bindings and the services are read at launch, not during play.
    readLaunchSettings();
}

void Run::relaunch(const std::string& scene) {
    // These sums must be taken before the world is released below, since its counts go with it.
    earlier_.frames += world_->frameCount();
    earlier_.faults += world_->faultCount();
    earlier_.gameSeconds += gameTime();
    earlier_.realSeconds += realTime();
    // All that the game keeps goes with its world, as with a program that ends.
    renderer_.reset();
    // Released in the reverse order of their making. draw opens a window and renderer again when
    // it finds none.
    window_.reset();
    speaker_.reset();
    world_.reset();
    ++launches_;
    launch();
    world_->openScene(scene);
}

Run::~Run() {
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program from a destructor.
    std::error_code ignored;
    if (!temporaryFolder_.empty()) fs::remove_all(temporaryFolder_, ignored);
}

void Run::open(const std::string& defaultScene) {
    world_->openScene(options_.scene.empty() ? defaultScene : options_.scene);
}

void Run::step() {
    // Taken before the step, so that a change afterwards shows that this frame loaded a scene.
    const int scene = world_->sceneCount();
    const auto start = std::chrono::steady_clock::now();
    const float time = processorMillisecondsFor([&] { world_->step(); });
    // The frame that loads a scene, and the very first, which sets one up, count as loading.
    if (scene == world_->sceneCount() && world_->frameCount() > 1) frameTimes_.add(time);
    mostObjects_ = std::max(mostObjects_, world_->objects().size());
    if (speaker_) speaker_->update();
    if (!options_.draw) return;
    const float drawTime = millisecondsFor([&] { draw(); });
    // The first picture also opens the window.
    if (drawTimes_.count() > 0) {
        longestPause_ = std::max(longestPause_, time + drawTime);
        drawnTime_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    } else {
        firstPicture_ =
            std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - programStart).count();
    }
    // Added only after the test above, which takes an empty drawTimes_ to mean the first picture.
    drawTimes_.add(drawTime);
    blendedScreens_ += renderer_->blendedScreens();
    solidScreens_ += renderer_->solidScreens();
    filledScreens_ += renderer_->filledScreens();
}

void Run::draw() {
    if (!window_) {
        window_ = std::make_unique<Window>("drive", options_.size,
                                           options_.window ? Window::Kind::Windowed : Window::Kind::Offscreen);
        renderer_ = std::make_unique<Renderer>();
    }
    renderer_->draw(options_.size.width, options_.size.height);
    if (options_.window) {
        window_->present();
    } else {
        // Without a window nothing is presented, so this wait makes the measured time cover the
        // finished picture.
        Renderer::waitUntilDrawn();
    }
    mostDrawCalls_ = std::max(mostDrawCalls_, renderer_->drawCalls());
}

// Draws outside step, so the picture enters no timing, though it does count toward mostDrawCalls_.
// It works with drawing turned off too.
void Run::saveShot(const fs::path& file) {
    draw();
    if (file.has_parent_path()) create_directories(file.parent_path());
    renderer_->savePng(file);
}

int Run::faultCount() const { return earlier_.faults + world_->faultCount(); }

float Run::seconds() const { return earlier_.realSeconds + realTime(); }

// The value goes in as it stands, so a caller must pass valid JSON, with quotes around a string.
// Each field brings its own leading comma, as it follows the fixed fields in finish.
void Run::report(const std::string& name, const std::string& json) {
    extraFields_ += fmt::format(", \"{}\": {}", name, json);
}

// The run goes on; only the exit code from finish changes.
void Run::fail(const std::string& what) {
    logWarning("{}", what);
    hasFailed_ = true;
}

int Run::finish() {
    if (options_.draw) {
        report("draw_ms_median", fmt::format("{:.3f}", drawTimes_.percentile(50)));
        report("longest_pause_ms", fmt::format("{:.0f}", longestPause_));
        report("draw_calls_max", std::to_string(mostDrawCalls_));
        // At least 1, so that a run without pictures does not divide by zero.
        const double drawn = std::max<double>(static_cast<double>(drawTimes_.count()), 1);
        report("blended_screens_mean", fmt::format("{:.2f}", blendedScreens_ / drawn));
        report("solid_screens_mean", fmt::format("{:.2f}", solidScreens_ / drawn));
        report("filled_screens_mean", fmt::format("{:.2f}", filledScreens_ / drawn));
        report("first_picture_ms", fmt::format("{:.0f}", firstPicture_));
        // Each picture after the first with the frame before it, as the game would show them if nothing held it back.
        const double pictures = static_cast<double>(drawTimes_.count()) - 1;
        // With 101 pictures and 2000 ms in drawnTime_, this is 100 * 1000 / 2000 = 50.0.
        report("pictures_per_second", fmt::format("{:.1f}", drawnTime_ > 0 ? pictures * 1000 / drawnTime_ : 0));
    }
    fmt::print(
        R"({{"scene": "{}", "frames": {}, "game_seconds": {:.2f}, "faults": {}, "hash": "{:016x}", "peak_objects": {}, )"
        R"("frame_ms_mean": {:.3f}, "frame_ms_p99": {:.3f}, "frame_ms_max": {:.3f}{}}})"
        "\n",
        sceneName(), earlier_.frames + world_->frameCount(), earlier_.gameSeconds + gameTime(), faultCount(),
        world_->hash(), mostObjects_, frameTimes_.mean(), frameTimes_.percentile(99), frameTimes_.percentile(100),
        extraFields_);
    return hasFailed_ || faultCount() > 0 ? 1 : 0;
}

Run::Memory Run::memory() {
    constexpr double mebibyte = 1 << 20;
    std::size_t pages = 0;
    std::size_t residentPages = 0;
    // The first two figures are total and resident size, in pages: 25600 pages of 4096 bytes make
    // 100 MiB. If the file cannot be opened, both stay 0.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are not part of uordblks, so hblkhd is added.
    return {.residentMiB = static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / mebibyte,
            .heapMiB = static_cast<double>(heap.uordblks + heap.hblkhd) / mebibyte};
}

void Run::reportMemory(const std::vector<Memory>& series) {
    const auto list = [&](double Memory::*figure) {
        std::vector<std::string> values;
        values.reserve(series.size());
        for (const Memory& after : series) values.push_back(fmt::format("{:.2f}", after.*figure));
        return fmt::format("[{}]", fmt::join(values, ", "));
    };
    report("resident_mib", list(&Memory::residentMiB));
    report("heap_mib", list(&Memory::heapMiB));
}

void Monkey::fiddle(int slot, bool mayPause) {
    const auto oneIn = [&](unsigned count) { return chance_() % count == 0; };
    const auto lean = [&] { return static_cast<float>(chance_() % 3) - 1; };
    auto& controls = service<Controls>();
    if (oneIn(20)) controls.setStick(slot, {lean(), oneIn(2) ? lean() : 0});

    for (int index = 0; index < actionNames.count(); ++index) {
        // The rarity below compares actions by their order in the enum, so moving an enumerator
        // changes how often it is pressed.
        const auto action = static_cast<Action>(index);
        // Frames between presses, on average: moves come often, pauses and emotes seldom.
        const unsigned rarity = action <= Action::Jump ? 25 : action < Action::Start ? 120 : 1500;
        // A held button is let go with a chance of 1 in 12, so a press lasts about 12 calls.
        if (controls.player(slot).held(action)) {
            if (oneIn(12)) controls.setButton(slot, action, false);
        } else if (oneIn(rarity) && (mayPause || action != Action::Start)) {
            controls.setButton(slot, action, true);
        }
    }
}

void Monkey::touch() {
    const auto oneIn = [&](unsigned count) { return chance_() % count == 0; };
    auto& controls = service<Controls>();
    // Read before any new touch, so a finger put down in this call stays where it is until the
    // next.
    const bool isDown = !controls.touches().empty() && controls.touches()[0].isDown();
    const auto anywhere = [&] {
        return Vec2{static_cast<float>(chance_() % static_cast<unsigned>(screenPixels.x)),
                    static_cast<float>(chance_() % static_cast<unsigned>(screenPixels.y))};
    };
    // Now and then the back key, as a thumb that strays.
    static const int backKey = *keyNamed("Escape");
    controls.setKey(backKey, oneIn(900));
    if (!isDown && oneIn(30)) {
        // Half the taps go where something shows that looks pressable, or a monkey would hardly leave a window.
        const std::vector<Vec2> buttons = oneIn(2) ? placesOfButtons() : std::vector<Vec2>{};
        controls.setTouch(0, buttons.empty() ? anywhere() : buttons[chance_() % buttons.size()], true);
    }
    // A held finger rests in a third of the calls and lifts in a quarter of the others, 1 in 6
    // overall, so a touch lasts about six calls.
    if (!isDown || oneIn(3)) return;
    if (oneIn(4)) {
        controls.liftTouch(0);
    } else {
        // A slide: the finger drifts a little each frame.
        const Vec2 at = controls.touches()[0].position;
        // From -30 to 30 pixels on each axis; the clamp keeps the finger on the screen.
        const Vec2 drift{static_cast<float>(chance_() % 61) - 30, static_cast<float>(chance_() % 61) - 30};
        controls.setTouch(0, glm::clamp(at + drift, Vec2{0, 0}, screenPixels), true);
    }
}

}  // namespace drive
