#include "engine/core/component.h"

#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace engine {
namespace {

Scheduler& scheduler() { return World::current().scheduler(); }

}  // namespace

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (object_) World::current().refreshActivity(*this);
}

void Component::remove() {
    // Switched off at once, so that it takes no part in the rest of the frame: a collider that is on its way out
    // must not be touched, hit or stood on again before the frame's end.
    setEnabled(false);
    World::current().removeAtFrameEnd(*this);
}

RoutineHandle Component::start(Routine routine, RoutineName name) {
    if (retired_ || !object_->isActive()) return {};
    return scheduler().start(*this, std::move(routine), name);
}

void Component::stop(RoutineHandle handle) { scheduler().stop(handle); }
void Component::stop(RoutineName name) { scheduler().stop(*this, &name); }
void Component::stopAllRoutines() { scheduler().stop(*this, nullptr); }
bool Component::isRunning(RoutineName name) const { return scheduler().isRunning(*this, name); }

}  // namespace engine
