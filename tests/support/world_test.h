#pragma once

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/engine.h"

/// A test with a world of its own, the shipped and the test content, and an empty data folder.
/// It fails on any fault that it has not announced in `expectedFaults`.
/// The object below `root` that `path` names: its children's names, joined by '/'. Empty where one is missing.
engine::Ref<engine::Object> descendant(engine::Ref<engine::Object> root, std::string_view path);

class WorldTest : public testing::Test {
public:
    WorldTest();
    ~WorldTest() override;

    /// As if the app were started again: only the data folder stays.
    void restart(std::uint64_t seed = 1);

    void step(int frames = 1);
    /// In real seconds.
    void run(float seconds) { step(framesIn(seconds)); }
    /// The finger, touch 0: held down on `pixel` (in screen pixels, y up) for a frame, or lifted for a frame.
    void press(engine::Vec2 pixel);
    void lift();
    /// Input player `slot` presses `button` for a frame, then lets go of it for a frame.
    void tap(int slot, engine::Action button);
    /// Steps until `done()` holds, and says whether it did in time.
    template <class Condition>
    bool runUntil(Condition done, float seconds) {
        for (int left = framesIn(seconds); left > 0 && !done(); --left) step();
        return static_cast<bool>(done());
    }

    /// Spawns a shipped or test template.
    engine::Ref<engine::Object> place(std::string_view name, engine::Vec2 position = {0, 0});
    /// Spawns an object written in place, as it would stand in a scene file.
    engine::Ref<engine::Object> make(const std::string& yaml);

    std::filesystem::path dataFolder;
    std::unique_ptr<engine::World> world;
    int expectedFaults = 0;

private:
    static int framesIn(float seconds) { return static_cast<int>(std::lround(seconds / engine::frameSeconds)); }
    void closeWorld();

    int madeCount = 0;
};
