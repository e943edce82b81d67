/*
 * Gives game code plain functions that act on the current World, which holds nearly all the state
 * they read and change. Spawning checks a given pose, copies the template, places the copy and
 * only then brings it to life. Loading a scene merely records a request for the world.
 */
#include "engine/core/scene.h"

#include "engine/content/library.h"
#include "engine/content/prototype.h"
#include "engine/core/world.h"

namespace engine {
namespace {

World& world() { return World::current(); }

Ref<Object> bringToLife(Object& object) {
    // Creation steps can run in here, so callers set the name and pose beforehand.
    world().refreshActivity(object);
    return &object;
}

/// Checked before the copy is made, so that a fault leaves no half-made object behind.
void requireFinite(Vec2 position, float angle) {
    // One sum covers all three values: a NaN or an infinity carries through, and opposite
    // infinities add up to NaN.
    if (!std::isfinite(position.x + position.y + angle)) fault("spawning at a pose that is not a number");
}

float toSeconds(std::int64_t ticks) { return static_cast<float>(static_cast<double>(ticks) / World::ticksPerSecond); }

}  // namespace

Ref<Object> spawn(Template source) { return bringToLife(source.prototype().copy(nullptr)); }

Ref<Object> spawn(Template source, Vec2 position) { return spawn(source, position, source.prototype().root().angle); }

Ref<Object> spawn(Template source, Vec2 position, float angle, Ref<Object> parent) {
    requireFinite(position, angle);
    Object& object = source.prototype().copy(parent.get());
    object.setPosition(position);
    object.setAngle(angle);
    return bringToLife(object);
}

// Dereferencing makes an empty parent a fault, whereas the spawn above takes an empty one to mean
// no parent.
Ref<Object> spawnChild(Template source, Ref<Object> parent) { return bringToLife(source.prototype().copy(&*parent)); }

Ref<Object> createObject(std::string name, Vec2 position) {
    requireFinite(position, 0);
    Object& object = world().newObject();
    object.setName(std::move(name));
    object.setLocalPosition(position);
    return bringToLife(object);
}

const std::vector<Component*>& instancesOf(const ComponentClass& type) { return world().instances_[type.index]; }

List<Ref<Object>> findAllTagged(std::string_view tag) {
    List<Ref<Object>> found;
    if (const auto entry = world().tagged_.find(tag); entry != world().tagged_.end())
        for (Object* object : entry->second)
            if (object->isActive()) found.push_back(object);
    return found;
}

Ref<Object> findTagged(std::string_view tag) {
    const List<Ref<Object>> all = findAllTagged(tag);
    return all.empty() ? nullptr : all[0];
}

float timeScale() { return world().clock.scale; }
// A NaN fails the comparison as well and becomes 0.
void setTimeScale(float scale) { world().clock.scale = scale > 0 ? scale : 0; }
float deltaTime() { return toSeconds(world().clock.frameTicks); }
float gameTime() { return toSeconds(world().clock.game); }
float realTime() { return toSeconds(world().clock.real); }

// The standard distributions differ between libraries; these give one run for one seed everywhere.
float randomFloat(float from, float to) {
    constexpr float largest = (1 << 24) - 1;
    return from + (to - from) * (static_cast<float>(world().chance() >> 8) / largest);
}

int randomInt(int from, int to) {
    const auto span = static_cast<std::uint64_t>(std::abs(std::int64_t{to} - from));
    // Scales a 32-bit draw to 0..span-1. From 3 to 7 the span is 4, so a draw of 2^31 gives 2
    // steps and the result 5; reversed, from 7 to 3, it is 7 - 2 = 5. A span of 0 returns `from`.
    const auto steps = static_cast<std::int64_t>(span * world().chance() >> 32);
    return static_cast<int>(to >= from ? from + steps : from - steps);
}

void loadScene(std::string_view name) {
    world().nextScene_ = name;
    world().sceneError_.clear();
}
bool sceneExists(std::string_view name) {
    return world().library().document(fmt::format("scenes/{}.yaml", name)) != nullptr;
}
const std::string& sceneName() { return world().sceneName_; }
const std::string& sceneLoadError() { return world().sceneError_; }
bool sceneIsUnloading() { return world().unloading_; }

std::shared_ptr<void>& appStateSlot(int index) {
    auto& states = world().appStates_;
    // Growing may move the slots, so a returned reference is good only until a call with a higher
    // index.
    if (index >= std::ssize(states)) states.resize(index + 1);
    return states[index];
}

int nextAppStateIndex() {
    // Counted once per process while the slots belong to a world, so a type keeps its index from
    // one world to the next.
    static int count = 0;
    return count++;
}

}  // namespace engine
