/*
 * Gives each test a world that advances only when the test steps it, and turns input and inline
 * YAML into calls on that world. The constructor makes a data folder and starts the first world; a
 * restart replaces the world but keeps the folder, and the destructor removes both. Whenever a
 * world closes, its faults are checked.
 */
#include "support/world_test.h"

#include <algorithm>
#include <cstdlib>

#include "engine/content/library.h"
#include "engine/input/controls.h"

using namespace engine;
namespace fs = std::filesystem;

WorldTest::WorldTest() {
    std::string pattern = fs::temp_directory_path() / "fablefray-test-XXXXXX";
    // mkdtemp replaces the X's in the string itself, so the pattern holds the real name
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder");
    dataFolder = pattern;
    restart();
}

WorldTest::~WorldTest() {
    closeWorld();
    // With an error code the removal does not throw for file system errors, which a destructor
    // must not let out.
    std::error_code ignored;
    fs::remove_all(dataFolder, ignored);
}

void WorldTest::closeWorld() {
    if (!world) return;
    EXPECT_EQ(world->faultCount(), expectedFaults) << testing::PrintToString(world->faults());
    // An announcement covers one world; the next starts at zero again.
    expectedFaults = 0;
    world.reset();
}

void WorldTest::restart(std::uint64_t seed) {
    // The old world is closed first, so that two never share the data folder.
    closeWorld();
    // The content is looked up beside the running test program, whatever the working directory is.
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    world = std::make_unique<World>(WorldOptions{{build / "content", build / "test-content"}, dataFolder, seed});
}

Ref<Object> descendant(Ref<Object> root, std::string_view path) {
    Ref<Object> at = root;
    // For "a/b" this looks up "a" from position 0, then "b" from position 2. After the last slash
    // find() gives npos, which min() cuts to the length; an empty path gives the root.
    for (std::size_t from = 0; at && from < path.size();) {
        const std::size_t to = std::min(path.find('/', from), path.size());
        at = at->findChild(path.substr(from, to - from));
        from = to + 1;
    }
    return at;
}

void WorldTest::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) world->step();
}

void WorldTest::press(Vec2 pixel) {
    service<Controls>().setTouch(0, pixel, true);
    step();
}

void WorldTest::lift() {
    service<Controls>().liftTouch(0);
    step();
}

void WorldTest::tap(int slot, Action button) {
    service<Controls>().setButton(slot, button, true);
    step();
    service<Controls>().setButton(slot, button, false);
    step();
}

Ref<Object> WorldTest::place(std::string_view name, Vec2 position) { return spawn(Template::named(name), position); }

Ref<Object> WorldTest::make(const std::string& yaml) {
    std::string text = "made:\n  ";
    // Two spaces after each line break put the whole text below the key "made".
    for (const char letter : yaml) text += letter == '\n' ? std::string("\n  ") : std::string(1, letter);
    // The counter gives each object a document of its own, so several can be made in one world.
    const std::string file = fmt::format("inline{}", ++madeCount);
    world->library().addDocument("templates/" + file + ".yaml", text);
    return spawn(Template::named(file + "/made"));
}
