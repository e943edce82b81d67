#pragma once

#include <deque>
#include <queue>
#include <vector>

#include "engine/core/component.h"

namespace engine {

/// Runs the components' routines. A waiting routine sits in a queue ordered by its waking time.
class Scheduler {
public:
    RoutineHandle start(Component& owner, Routine routine, RoutineName name);
    void stop(RoutineHandle handle);
    /// A null name stops all of the owner's.
    void stop(Component& owner, const RoutineName* name);
    bool isRunning(RoutineHandle handle) const;
    bool isRunning(const Component& owner, RoutineName name) const;

    /// Resumes those whose wait is over, then those that wait for the frame's end.
    void runFrame();

    // For the routine that is executing.
    void suspend(std::coroutine_handle<> resumeAt, Wait wait);
    void suspendUntilEnd(std::coroutine_handle<> resumeAt, RoutineHandle awaited);
    void fail(std::string_view what);
    bool hasFailed() const { return executing_->failed; }

private:
    struct Task {
        Routine routine;
        std::coroutine_handle<> resumeAt;  ///< the innermost routine's; null unless it waits
        Component* owner = nullptr;
        RoutineName name;
        RoutineHandle handle;
        std::vector<RoutineHandle> waiters;
        int overshootTicks = 0;  ///< how late its last wait ended; the next is shorter by as much
        bool executing = false;
        bool stopped = false;
        bool failed = false;
    };

    struct Sleeper {
        std::int64_t wakeAt;
        std::uint64_t order;
        RoutineHandle task;
        bool carriesOvershoot;
        bool isReal;

        bool operator>(const Sleeper& other) const { return wakeAt > other.wakeAt; }
    };
    using Queue = std::priority_queue<Sleeper, std::vector<Sleeper>, std::greater<>>;

    void collectDue(Queue& queue, std::int64_t now);
    void resume(RoutineHandle handle);
    void stop(Task& task);
    void release(Task& task);

    std::deque<Task> tasks_;
    std::vector<std::uint32_t> unusedTasks_;
    Task* executing_ = nullptr;

    Queue gameSleepers_;
    Queue realSleepers_;
    std::vector<Sleeper> nappers_;  ///< most waits are one frame; these are kept in order, and out of the queues
    std::vector<Sleeper> due_;
    std::vector<RoutineHandle> atFrameEnd_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
