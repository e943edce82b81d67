// Times the engine on a scene far busier than any match. Run it from an optimised build.

#include <chrono>

#include "engine/content/library.h"
#include "engine/core/world.h"
#include "engine/engine.h"

using namespace engine;

namespace {

// Added to the library as benchmark.yaml below, which is why main asks for names such as
// benchmark/spark.
constexpr const char* templates = R"(
drifter:
  components: {Sprite: {image: effects/particles/star}, Drifter: {}}
ball:
  layer: Prop
  components: {Body: {}, CircleCollider: {radius: 0.4, material: bouncy}}
pulse:
  layer: PProj
  components: {Body: {kinematic: true}, CircleCollider: {radius: 1, trigger: true}, Pulse: {}}
floor:
  layer: Ground
  components: {BoxCollider: {size: [400, 2]}}
spark:
  components: {Sprite: {image: effects/particles/star}, Body: {}, Drifter: {}}
)";

// An endless routine that moves the object a little at each wake-up. The heading turns by 3
// degrees a step and comes round after 120, so objects circle near where they began.
class Drifter final : public Component {
public:
    void onFirstFrame() override { start(&Drifter::drift); }

private:
    Routine drift() {
        for (float heading = randomFloat(0, 360);; heading += 3) {
            object()->translate(directionAt(heading) * 0.1f);
            co_await wait(frameSeconds);
        }
    }
};
REGISTER_COMPONENT(Drifter);

// Rescales its collider on each frame. The scale swings between -2 and 2, and the position in the
// sine keeps the triggers out of step with each other.
class Pulse final : public Component {
public:
    void onFrame() override { setScale(2 * std::sin(gameTime() * 4 + position().x)); }
};
REGISTER_COMPONENT(Pulse);

void scatter(std::string_view name, int count) {
    const Template source = Template::named(name);
    for (int i = 0; i < count; ++i) spawn(source, {randomFloat(-60, 60), randomFloat(2, 20)});
}

/// The median of many runs, in microseconds, so that other work on the machine counts for little.
template <class Work>
double medianTime(int runs, Work work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto before = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - before).count());
    }
    std::ranges::sort(times);
    // For an even number of runs this is the upper of the two middle values; there must be at
    // least one run.
    return times[times.size() / 2];
}

}  // namespace

int main() {
    // Finds the content beside the executable through Linux's /proc, so the working directory does
    // not matter.
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    World world({{build / "content"}, std::filesystem::temp_directory_path()});
    world.library().addDocument("templates/benchmark.yaml", templates);

    constexpr int burst = 750;
    const Template spark = Template::named("benchmark/spark");
    // Measured before the scene is filled, so that the step inside it does not also pay for the
    // crowd below. Its cost is shared out over the 750 objects.
    const double burstTime = medianTime(100, [&] {
        for (int i = 0; i < burst; ++i) spawn(spark, {0, 0})->destroy();
        world.step();
    });
    fmt::print("spawning and removing a template of three components: {:.2f} us\n", burstTime / burst);

    spawn(Template::named("benchmark/floor"));
    scatter("benchmark/drifter", 2000);
    scatter("benchmark/ball", 300);
    scatter("benchmark/pulse", 100);
    const double frameTime = medianTime(1000, [&] { world.step(); });
    fmt::print("a frame of 2,000 sprites with routines, 300 bodies and 100 rescaled triggers: {:.3f} ms\n",
               frameTime / 1000);
    // A fault in the world makes the run fail, so that timings of a broken scene are not taken for
    // good ones.
    return world.faultCount() == 0 ? 0 : 1;
}
