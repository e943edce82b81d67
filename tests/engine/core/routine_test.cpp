/*
 * Pins down the frame in which a routine resumes after each kind of wait, and what ends a routine
 * early. A test starts methods of a Sleeper, steps the world and compares the frame numbers that
 * were noted. Frames last 0.02 seconds and count from 1 again after a restart, which also calls
 * for a new Sleeper.
 */
#include "support/world_test.h"

using namespace engine;

namespace {

/// Writes down the frame of each step that its routines take.
class Sleeper final : public Component {
public:
    Routine repeat(float seconds) {
        for (;;) {
            co_await wait(seconds);
            note();
        }
    }
    Routine repeatReal() {
        for (;;) {
            co_await waitReal(0.04f);
            note();
        }
    }
    Routine replaceSelf(bool again) {
        co_await wait(0.02f);
        stop(&Sleeper::replaceSelf);
        // Has to come after the stop, which goes by method and would end the copy as well.
        if (again) start(&Sleeper::replaceSelf, false);
        note();
        co_await wait(0.02f);
        // Not reached: the stopped routine ends at the wait above, so a -1 in the list would show
        // that it lived on.
        frames.push_back(-1);
    }
    Routine waitForOthers() {
        co_await once(0.04f);
        const RoutineHandle other = start(&Sleeper::once, 0.06f);
        co_await other;
        co_await endOfFrame();
        note();
        co_await endOfFrame();
        note();
    }
    Routine once(float seconds) {
        co_await wait(seconds);
        note();
    }
    Routine stumble() {
        co_await nextFrame();
        Ref<Object>()->destroy();
    }
    Routine stumbleInside() {
        // The fault inside stumble ends this routine too, so the note below is never written.
        co_await stumble();
        note();
    }

    std::vector<int> frames;

private:
    void note() { frames.push_back(static_cast<int>(World::current().frameCount())); }
};
REGISTER_COMPONENT(Sleeper);

class RoutineTest : public WorldTest {
public:
    Ref<Sleeper> sleeper = createObject("sleeper")->add<Sleeper>();
};

TEST_F(RoutineTest, WaitsAreCountedExactly) {
    // A wait's overshoot is taken off the next one: 0.05 seconds are 2.5 frames, so the waits fall
    // due at 2.5, 5, 7.5 and 10 and resume in frames 3, 5, 8 and 10. Waits shorter than a frame
    // resume once a frame.
    const auto cases = std::to_array<std::pair<float, std::vector<int>>>({
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {0.015f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {0.05f, {3, 5, 8, 10}},
        {0.1f, {5, 10}},
    });
    for (const auto& [seconds, frames] : cases) {
        restart();
        sleeper = createObject("sleeper")->add<Sleeper>();
        sleeper->start(&Sleeper::repeat, seconds);
        step(10);
        EXPECT_EQ(sleeper->frames, frames) << seconds;
    }
}

TEST_F(RoutineTest, OnlyRealWaitsPassAtTimeScaleZero) {
    setTimeScale(0);
    sleeper->start(&Sleeper::repeat, 0);
    sleeper->start(&Sleeper::repeatReal);
    step(4);
    EXPECT_EQ(sleeper->frames, (std::vector{2, 4}));
}

TEST_F(RoutineTest, OneThatStopsItselfRunsToItsNextWaitAndALaterCopyLives) {
    sleeper->start(&Sleeper::replaceSelf, true);
    step(5);
    EXPECT_EQ(sleeper->frames, (std::vector{1, 2}));
}

TEST_F(RoutineTest, OneCanWaitForAnotherAndForTheEndOfTheFrame) {
    sleeper->start(&Sleeper::waitForOthers);
    step(8);
    // The first once ends in frame 2 and the other, 0.06 seconds later, in frame 5. The next end
    // of frame is still that of frame 5, the one after it that of frame 6.
    EXPECT_EQ(sleeper->frames, (std::vector{2, 5, 5, 6}));
}

TEST_F(RoutineTest, DisablingKeepsRoutinesAndDeactivatingEndsThem) {
    sleeper->start(&Sleeper::repeat, 0);
    sleeper->setEnabled(false);
    step();
    sleeper->object()->setActive(false);
    // A start on an inactive object leaves nothing to resume later, so frame 1, noted while just
    // the component was disabled, stays the only entry.
    sleeper->start(&Sleeper::repeat, 0);
    sleeper->object()->setActive(true);
    step(2);
    EXPECT_EQ(sleeper->frames, (std::vector{1}));
}

TEST_F(RoutineTest, AFaultEndsOnlyItsOwnRoutine) {
    expectedFaults = 1;
    sleeper->start(&Sleeper::stumbleInside);
    sleeper->start(&Sleeper::once, 0.04f);
    step(3);
    EXPECT_EQ(sleeper->frames, (std::vector{2}));
}

}  // namespace
