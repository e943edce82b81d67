#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "engine/core/scene.h"

namespace engine {

class Library;
class Scheduler;

/// A part of the engine that takes a turn in each frame. `engine::service<T>()` makes it on first use.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    /// Before anything else in the frame: sample input.
    virtual void beginFrame() {}
    /// After the components' physics-step handlers: step the bodies and deliver contacts.
    virtual void stepPhysics() {}
    /// In every frame, after whatever is about to be removed has been disabled and while it can still be read.
    virtual void beforeRemovals() {}
    /// After removals and any scene change; the state is what will be drawn.
    virtual void endFrame() {}
    /// The old scene's objects are gone, and the new scene's do not exist yet.
    virtual void betweenScenes() {}
};

struct WorldOptions {
    /// Folders of baked content, searched in order.
    std::vector<std::filesystem::path> contentFolders;
    /// Where the save file and the user's bindings live.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
};

/// The running simulation: the scene's objects, the clock and the services. One exists at a time, and it needs
/// no window or sound device. Programs and tests drive it; game code uses the functions of scene.h.
class World {
public:
    explicit World(WorldOptions options);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& current() { return *instance; }

    const WorldOptions& options() const { return options_; }
    Library& library() { return *library_; }
    Scheduler& scheduler() { return *scheduler_; }

    /// Replaces the scene at once, between frames. Throws `ContentError` and keeps the old one if it is broken.
    void openScene(std::string_view name);
    /// Advances one frame.
    void step();

    std::int64_t frameCount() const { return frameCount_; }
    /// Grows by one with each scene opened.
    int sceneCount() const { return sceneCount_; }
    int faultCount() const { return faultCount_; }
    /// Each distinct fault, as it was logged.
    const std::set<std::string>& faults() const { return faults_; }
    /// Every object of the scene, oldest first.
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    /// Of every object's name, pose and activity, the clock and the state of chance.
    std::uint64_t hash() const;

    /// Runs game code on a component's behalf. A fault ends that call only.
    template <class Call>
    void guarded(const Component& component, Call&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            reportFault(&component, error.what());
        }
    }
    void reportFault(const Component* component, std::string_view what);

    /// Services take their turns in the order in which they were made, and go after the last object has.
    void addService(std::unique_ptr<Service> service) { services_.push_back(std::move(service)); }

    // For the engine's core and loader.

    /// The clocks count in these, so that waits are exact.
    static constexpr int ticksPerSecond = 10'000;
    static constexpr int ticksPerFrame = 200;
    static std::int64_t toTicks(float seconds);

    struct Clock {
        std::int64_t game = 0;
        std::int64_t real = 0;
        int frameTicks = ticksPerFrame;  ///< the game time of this frame
        int sincePhysicsStep = 0;
        float scale = 1;
    } clock;
    std::mt19937 chance;

    /// An inactive, parentless object; `refreshActivity` brings it to life.
    Object& newObject();
    void enrol(Component& component);
    void retag(Object& object, std::string_view tag);
    /// Runs the creation, enable and disable steps that the present flags of these trees call for.
    void refreshActivity(Object& root);
    void refreshActivity(const std::vector<Object*>& roots);
    void refreshActivity(Component& component);
    void removeAtFrameEnd(Object& object);
    void removeAtFrameEnd(Component& component);
    void removeLater(Object& object, float seconds);

private:
    friend const std::vector<Component*>& instancesOf(const ComponentClass&);
    friend List<Ref<Object>> findAllTagged(std::string_view);
    friend void loadScene(std::string_view);
    friend const std::string& sceneName();
    friend const std::string& sceneLoadError();
    friend bool sceneIsUnloading();
    friend std::shared_ptr<void>& appStateSlot(int);

    void spreadActivity(Object& object, std::vector<Component*>& affected);
    void refreshAll(const std::vector<Component*>& components);
    void runFirstFrames();
    void runUpdates(const std::vector<const ComponentClass*>& classes, void (Component::*handler)());
    void notifyServices(void (Service::*turn)());
    void runRemovals();
    void retire(Object& object, std::vector<Component*>& leaving);
    /// A destroy step may have put something under an object that is going.
    void doomLateChildren();
    void deleteComponents(const std::vector<Component*>& leaving);
    void deleteRetiredObjects();
    void unloadScene();

    static World* instance;

    WorldOptions options_;
    std::vector<std::unique_ptr<Service>> services_;
    std::vector<std::shared_ptr<void>> appStates_;
    std::unique_ptr<Library> library_;
    std::unique_ptr<Scheduler> scheduler_;

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<std::vector<Component*>> instances_;  ///< by class index
    std::map<std::string, std::vector<Object*>, std::less<>> tagged_;
    std::vector<const ComponentClass*> frameClasses_;
    std::vector<const ComponentClass*> physicsStepClasses_;
    std::vector<Ref<Component>> firstFramesDue_;
    std::vector<Object*> doomedObjects_;
    std::vector<Object*> retiredObjects_;
    std::vector<Component*> doomedComponents_;
    std::multimap<std::int64_t, Ref<Object>> delayedRemovals_;

    std::string sceneName_;
    std::optional<std::string> nextScene_;
    std::string sceneError_;
    bool unloading_ = false;
    int sceneCount_ = 0;
    std::int64_t frameCount_ = 0;
    int faultCount_ = 0;
    std::set<std::string> faults_;
};

/// Visits the enabled and active instances of a class, oldest first. The visit must not add any.
template <class T, class Visit>
void forEachLive(Visit visit) {
    for (Component* component : instancesOf(*classOf<T>))
        if (component->isLive()) visit(static_cast<T&>(*component));
}

/// The world's one `T`, a `Service`, made on first use.
template <class T>
T& service() {
    struct Slot {
        T* made = nullptr;
    };
    Slot& slot = appState<Slot>();
    if (!slot.made) {
        auto made = std::make_unique<T>();
        slot.made = made.get();
        World::current().addService(std::move(made));
    }
    return *slot.made;
}

}  // namespace engine
