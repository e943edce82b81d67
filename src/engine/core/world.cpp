/*
 * Advances the simulation in frames and swaps scenes. A frame moves the clocks, then gives turns
 * to input, physics steps, frame handlers, routines, removals and any requested scene change.
 * First-frame handlers run at several points in between, so a component that appears in one phase
 * can start before the next. Component handlers run through guarded, which turns an exception into
 * a recorded fault and lets the frame go on.
 */
#include "engine/core/world.h"

#include <bit>

#include "engine/content/library.h"
#include "engine/content/prototype.h"
#include "engine/core/scheduler.h"

namespace engine {
namespace {

std::vector<const ComponentClass*> classesWith(bool ComponentClass::*handler) {
    std::vector<const ComponentClass*> found;
    std::ranges::copy_if(componentClasses(), std::back_inserter(found), [&](auto* type) { return type->*handler; });
    std::ranges::stable_sort(found, {}, [](auto* type) { return type->order.frame; });
    return found;
}

/// FNV-1a, a word at a time.
struct Hasher {
    std::uint64_t value = 14695981039346656037ull;

    void add(std::uint64_t word) { value = (value ^ word) * 1099511628211ull; }
    void add(Vec2 vector) { add(std::bit_cast<std::uint64_t>(std::array{vector.x, vector.y})); }
};

}  // namespace

World* World::instance = nullptr;

World::World(WorldOptions options)
    : options_(std::move(options)),
      library_(std::make_unique<Library>(options_.contentFolders)),
      scheduler_(std::make_unique<Scheduler>()),
      instances_(componentClasses().size()),
      frameClasses_(classesWith(&ComponentClass::hasFrame)),
      physicsStepClasses_(classesWith(&ComponentClass::hasPhysicsStep)) {
    if (instance) fault("there is a world already");
    instance = this;
    // seed_seq keeps only the low 32 bits of each number, so the upper half is passed separately;
    // otherwise seeds 1 and 4294967297 would give the same sequence.
    std::seed_seq seed{options_.seed, options_.seed >> 32};
    chance.seed(seed);
}

World::~World() {
    // Destroy steps may still use the scheduler, library and services, so those go afterwards. The
    // instance is cleared last, for code that calls World::current() on the way.
    unloadScene();
    scheduler_.reset();
    library_.reset();
    while (!services_.empty()) services_.pop_back();
    appStates_.clear();
    instance = nullptr;
}

std::int64_t World::toTicks(float seconds) {
    constexpr double never = 1e9;
    // Zero, negative and NaN all give 0, and the cap makes even an infinite wait fit the integer:
    // 1e9 seconds become 1e13 ticks.
    const double bounded = seconds > 0 ? std::min<double>(seconds, never) : 0;
    return std::llround(bounded * ticksPerSecond);
}

void World::step() {
    ++frameCount_;
    clock.frameTicks = static_cast<int>(std::lround(clock.scale * ticksPerFrame));
    clock.game += clock.frameTicks;
    clock.real += ticksPerFrame;

    notifyServices(&Service::beginFrame);
    runFirstFrames();

    // Each physics step covers 200 ticks of game time. At scale 0.5 a frame adds 100, so every
    // second frame has a step; at scale 2 it adds 400 and has two; at scale 0 there is none.
    for (clock.sincePhysicsStep += clock.frameTicks; clock.sincePhysicsStep >= ticksPerFrame;
         clock.sincePhysicsStep -= ticksPerFrame) {
        runUpdates(physicsStepClasses_, &Component::onPhysicsStep);
        notifyServices(&Service::stepPhysics);
        runFirstFrames();
    }

    runUpdates(frameClasses_, &Component::onFrame);
    runFirstFrames();

    scheduler_->runFrame();
    runFirstFrames();

    runRemovals();
    if (nextScene_) {
        try {
            openScene(*std::exchange(nextScene_, std::nullopt));
        } catch (const ContentError& error) {
            sceneError_ = error.what();
            reportFault(nullptr, error.what());
        }
    }
    runFirstFrames();
    notifyServices(&Service::endFrame);
}

void World::notifyServices(void (Service::*turn)()) {
    // A turn may bring a new service into being.
    for (std::size_t i = 0; i < services_.size(); ++i) (*services_[i].*turn)();
}

void World::runUpdates(const std::vector<const ComponentClass*>& classes, void (Component::*handler)()) {
    for (const ComponentClass* type : classes) {
        const std::vector<Component*>& all = instances_[type->index];
        // The count is fixed up front, so components added by a handler wait for a later pass, and
        // indexing survives the list's growth.
        for (std::size_t i = 0, count = all.size(); i < count; ++i) {
            Component& component = *all[i];
            if (component.live_ && component.started_) guarded(component, [&] { (component.*handler)(); });
        }
    }
}

void World::runFirstFrames() {
    while (!firstFramesDue_.empty()) {
        std::vector<Ref<Component>> due = std::exchange(firstFramesDue_, {});
        std::erase(due, nullptr);
        std::ranges::stable_sort(due, {}, [](const Ref<Component>& next) { return next->class_->order.firstFrame; });
        for (const Ref<Component>& component : due) {
            // A component switched off and on again before its turn is queued twice, and started_
            // stops the second entry. One that is off now is queued again when it is next enabled.
            if (!component->live_ || component->started_) continue;
            component->started_ = true;
            guarded(*component, [&] { component->onFirstFrame(); });
        }
    }
}

void World::openScene(std::string_view name) {
    // Loading comes first because it may throw, and the old scene must then be intact. The name is
    // copied since it may point into something that unloading frees.
    const Prototype& scene = library_->loadScene(name);
    std::string opened(name);
    unloadScene();
    notifyServices(&Service::betweenScenes);
    sceneName_ = std::move(opened);
    ++sceneCount_;
    clock.scale = 1;
    clock.sincePhysicsStep = 0;
    refreshActivity(scene.copyChildren());
}

void World::unloadScene() {
    unloading_ = true;
    // Destroy steps may make more objects; those go the same way.
    while (!objects_.empty()) {
        for (const auto& object : objects_)
            if (!object->parent_) removeAtFrameEnd(*object);
        runRemovals();
    }
    delayedRemovals_.clear();
    firstFramesDue_.clear();
    nextScene_.reset();
    unloading_ = false;
}

void World::reportFault(const Component* component, std::string_view what) {
    ++faultCount_;
    const std::string culprit =
        component ? fmt::format(" in {} on \"{}\"", component->class_->name, component->object_->name()) : "";
    // The frame number stays out of the text, so a handler that fails alike in 300 frames raises
    // faultCount_ by 300 but adds one entry and one warning.
    const auto [line, isNew] = faults_.insert(fmt::format("fault{}, scene \"{}\": {}", culprit, sceneName_, what));
    if (isNew) logWarning("{} (frame {})", *line, frameCount_);
}

std::uint64_t World::hash() const {
    Hasher hasher;
    hasher.add(static_cast<std::uint64_t>(clock.game));
    // Draws from a copy, so that taking the hash does not advance the sequence of chance.
    hasher.add(std::mt19937(chance)());
    for (const auto& object : objects_) {
        for (const char letter : object->name()) hasher.add(static_cast<std::uint64_t>(letter));
        hasher.add(object->localPosition());
        hasher.add(object->scale());
        hasher.add(Vec2{object->localAngle(), object->isActive()});
    }
    return hasher.value;
}

}  // namespace engine
