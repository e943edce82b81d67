#pragma once

// What game code asks of the world around it: objects, time, chance, scenes and lasting state.

#include "engine/content/template.h"
#include "engine/core/component.h"

namespace engine {

// Objects. Creation steps have run when these return; first-frame steps come later.

/// At the template's own pose.
Ref<Object> spawn(Template source);
/// At a world position, with the template's own angle.
Ref<Object> spawn(Template source, Vec2 position);
/// At a world position and angle. Under a parent, the template's scale is its local scale.
Ref<Object> spawn(Template source, Vec2 position, float angle, Ref<Object> parent = {});
/// The template's pose becomes its local pose.
Ref<Object> spawnChild(Template source, Ref<Object> parent);
/// Spawns and gives the root's `T`: `spawn<Geyser>(geyser, position())->erupt()`.
template <class T, class... Args>
Ref<T> spawn(Template source, Args&&... args) {
    return spawn(source, std::forward<Args>(args)...)->template get<T>();
}
Ref<Object> createObject(std::string name, Vec2 position = {0, 0});

// Lookups see active objects only, oldest first.

/// Every instance of a class, on inactive objects too.
const std::vector<Component*>& instancesOf(const ComponentClass& type);

template <class T>
List<Ref<T>> findAll() {
    List<Ref<T>> found;
    for (const ComponentClass* type : componentClasses()) {
        if (std::is_final_v<T> && type != classOf<T>) continue;
        for (Component* component : instancesOf(*type)) {
            T* match = componentAs<T>(component);
            if (!match) break;
            if (component->owner().isActive()) found.push_back(match);
        }
    }
    return found;
}
template <class T>
Ref<T> find() {
    const List<Ref<T>> all = findAll<T>();
    return all.empty() ? Ref<T>() : all[0];
}
List<Ref<Object>> findAllTagged(std::string_view tag);
Ref<Object> findTagged(std::string_view tag);

// Time

/// One frame in real seconds, and one physics step in game seconds.
inline constexpr float frameSeconds = 0.02f;
float timeScale();
void setTimeScale(float scale);
/// This frame's length in game seconds.
float deltaTime();
/// Since the app started.
float gameTime();
float realTime();

// Chance. A range may be empty or reversed.

/// Both ends included.
float randomFloat(float from, float to);
/// `to` excluded.
int randomInt(int from, int to);
inline Vec2 randomPointIn(const Bounds& area) {
    return {randomFloat(area.min.x, area.max.x), randomFloat(area.min.y, area.max.y)};
}
template <class Container>
const auto& randomOf(const Container& choices) {
    return choices[randomInt(0, static_cast<int>(choices.size()))];
}

// Scenes

/// Takes effect at the end of the frame.
void loadScene(std::string_view name);
/// Whether the content has a scene of that name, for a way out that leads to a scene still to be written.
bool sceneExists(std::string_view name);
const std::string& sceneName();
/// Why the scene last asked for could not be opened, from the end of that frame on; empty when it opened or while it
/// waits. The old scene stays, so that it can tell the player and carry on.
const std::string& sceneLoadError();
bool sceneIsUnloading();

// State that outlives scenes

std::shared_ptr<void>& appStateSlot(int index);
int nextAppStateIndex();

/// The app's one `T`, made on first use. Unlike a static it starts afresh in each test's world.
template <class T>
T& appState() {
    static const int index = nextAppStateIndex();
    if (!appStateSlot(index)) {
        std::shared_ptr<void> made = std::make_shared<T>();
        appStateSlot(index) = std::move(made);
    }
    return *static_cast<T*>(appStateSlot(index).get());
}

}  // namespace engine
