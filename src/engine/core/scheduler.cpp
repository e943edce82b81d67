/*
 * Runs components' coroutines as tasks kept in reusable slots. start takes a slot and runs the
 * routine at once, up to its first wait or its end; after that runFrame wakes it when a clock, the
 * frame's end or another routine's end allows. The queues hold handles, not pointers, and release
 * raises the slot's generation, so entries left by a stopped routine simply fail isRunning. While
 * a routine runs, executing_ points to its task, and suspend, suspendUntilEnd and fail rely on
 * that.
 */
#include "engine/core/scheduler.h"

#include "engine/core/world.h"

namespace engine {
namespace {

Scheduler& scheduler() { return World::current().scheduler(); }

}  // namespace

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

std::coroutine_handle<> Routine::promise_type::Finish::await_suspend(
    std::coroutine_handle<promise_type> finished) const noexcept {
    const std::coroutine_handle<> caller = finished.promise().caller;
    // Hands control to the routine that awaited this one. After a failure control returns to
    // resume instead, which finds resumeAt still null and ends the whole chain of nested routines.
    return caller && !scheduler().hasFailed() ? caller : std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const {
    try {
        throw;
    } catch (const std::exception& error) {
        scheduler().fail(error.what());
    }
}

bool RoutineHandle::isRunning() const { return scheduler().isRunning(*this); }
void RoutineHandle::await_suspend(std::coroutine_handle<> waiter) const { scheduler().suspendUntilEnd(waiter, *this); }
void Wait::await_suspend(std::coroutine_handle<> waiter) const { scheduler().suspend(waiter, *this); }

RoutineHandle Scheduler::start(Component& owner, Routine routine, RoutineName name) {
    if (unusedTasks_.empty()) {
        unusedTasks_.push_back(static_cast<std::uint32_t>(tasks_.size()));
        tasks_.emplace_back().handle = {unusedTasks_.back(), 1};
    }
    Task& task = tasks_[unusedTasks_.back()];
    unusedTasks_.pop_back();

    task.resumeAt = routine.frame_;
    task.routine = std::move(routine);
    task.owner = &owner;
    task.name = name;
    owner.tasks_.push_back(task.handle.index);

    // Copied, since a routine that ends without waiting is released inside resume, which gives the
    // slot's handle a new generation.
    const RoutineHandle handle = task.handle;
    resume(handle);
    return handle;
}

bool Scheduler::isRunning(RoutineHandle handle) const {
    return handle.index < tasks_.size() && tasks_[handle.index].handle.generation == handle.generation &&
           !tasks_[handle.index].stopped;
}

bool Scheduler::isRunning(const Component& owner, RoutineName name) const {
    return std::ranges::any_of(owner.tasks_, [&](std::uint32_t index) { return tasks_[index].name == name; });
}

void Scheduler::stop(RoutineHandle handle) {
    if (isRunning(handle)) stop(tasks_[handle.index]);
}

void Scheduler::stop(Component& owner, const RoutineName* name) {
    // Backwards, because stop takes the index out of the list being walked.
    for (std::size_t i = owner.tasks_.size(); i-- > 0;) {
        Task& task = tasks_[owner.tasks_[i]];
        if (!name || task.name == *name) stop(task);
    }
}

void Scheduler::stop(Task& task) {
    task.stopped = true;
    std::erase(task.owner->tasks_, task.handle.index);
    // A routine that stops itself is still on the call stack, so its frame must outlive this call;
    // resume releases it once control is back.
    if (!task.executing) release(task);
}

void Scheduler::release(Task& task) {
    // If runFrame is in its due loop, the waiters resume later in that same loop, otherwise in the
    // next runFrame.
    for (const RoutineHandle waiter : task.waiters) due_.push_back({0, nextOrder_++, waiter, false});
    const RoutineHandle next{task.handle.index, task.handle.generation + 1};
    task = Task{.handle = next};
    unusedTasks_.push_back(next.index);
}

void Scheduler::resume(RoutineHandle handle) {
    if (!isRunning(handle)) return;
    Task& task = tasks_[handle.index];
    Task* const outer = std::exchange(executing_, &task);
    task.executing = true;
    // Emptied before resuming. A wait fills it again, so if it is still null afterwards the
    // routine has ended or failed.
    std::exchange(task.resumeAt, nullptr).resume();
    task.executing = false;
    executing_ = outer;

    if (task.stopped) {
        release(task);
    } else if (!task.resumeAt) {
        stop(task);
    }
}

void Scheduler::suspend(std::coroutine_handle<> resumeAt, Wait wait) {
    Task& task = *executing_;
    task.resumeAt = resumeAt;
    const int overshoot = std::exchange(task.overshootTicks, 0);
    if (wait.clock == Wait::Clock::EndOfFrame) {
        atFrameEnd_.push_back(task.handle);
        return;
    }
    const World::Clock& clock = World::current().clock;
    const bool real = wait.clock == Wait::Clock::Real;
    const std::int64_t ticks = World::toTicks(wait.seconds);
    // A wait of 500 ticks from 1000 is due at 1500 but wakes in the frame at 1600, 100 late. The
    // next such wait then ends at 1600 + 500 - 100 = 2000, not 2100. The minimum of one tick keeps
    // a wait from ending at the clock value at which it began.
    const std::int64_t wakeAt = (real ? clock.real : clock.game) + std::max<std::int64_t>(ticks - overshoot, 1);
    const bool isLong = ticks > World::ticksPerFrame;
    const Sleeper sleeper{wakeAt, nextOrder_++, task.handle, isLong, real};
    if (isLong) {
        (real ? realSleepers_ : gameSleepers_).push(sleeper);
    } else {
        nappers_.push_back(sleeper);
    }
}

void Scheduler::suspendUntilEnd(std::coroutine_handle<> resumeAt, RoutineHandle awaited) {
    executing_->resumeAt = resumeAt;
    executing_->overshootTicks = 0;
    tasks_[awaited.index].waiters.push_back(executing_->handle);
}

void Scheduler::fail(std::string_view what) {
    executing_->failed = true;
    World::current().reportFault(executing_->owner, what);
}

void Scheduler::collectDue(Queue& queue, std::int64_t now) {
    for (; !queue.empty() && queue.top().wakeAt <= now; queue.pop()) {
        const Sleeper& sleeper = queue.top();
        if (!isRunning(sleeper.task)) continue;
        if (sleeper.carriesOvershoot)
            tasks_[sleeper.task.index].overshootTicks = static_cast<int>(now - sleeper.wakeAt);
        due_.push_back(sleeper);
    }
}

void Scheduler::runFrame() {
    const World::Clock& clock = World::current().clock;
    collectDue(gameSleepers_, clock.game);
    collectDue(realSleepers_, clock.real);
    std::ranges::sort(due_, {}, &Sleeper::order);
    const auto fromQueues = std::ssize(due_);
    const auto isDue = [&](const Sleeper& napper) {
        return napper.wakeAt <= (napper.isReal ? clock.real : clock.game);
    };
    // Nappers were appended with rising order numbers, so a merge is enough; the queue entries
    // arrive by waking time and needed a sort.
    std::ranges::copy_if(nappers_, std::back_inserter(due_), isDue);
    std::erase_if(nappers_, isDue);
    std::ranges::inplace_merge(due_, due_.begin() + fromQueues, {}, &Sleeper::order);
    // A routine that ends adds those that waited for it, so the list can grow.
    for (std::size_t i = 0; i < due_.size(); ++i) resume(due_[i].task);
    due_.clear();

    // Taken out first, so a routine that waits for the frame's end again resumes in the next frame
    // and not in this loop.
    for (const RoutineHandle handle : std::exchange(atFrameEnd_, {})) resume(handle);
}

}  // namespace engine
