/*
 * Turns a bindings document into tables that pair the code of a key or controller button with its
 * meaning, either an action bit or a steering direction. load picks the user's own file or the
 * shipped one, read checks its shape, and readMap builds one table, looking up control names with
 * the function it is given.
 */
#include "engine/input/bindings.h"

#include <SDL.h>

#include "engine/content/library.h"
#include "engine/core/world.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

std::optional<int> controllerButtonNamed(std::string_view name) {
    // SDL treats triggers as axes, not buttons, so they have codes of their own and are matched
    // before SDL is asked.
    if (name == "lefttrigger") return Bindings::leftTrigger;
    if (name == "righttrigger") return Bindings::rightTrigger;
    const int button = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
    return button == SDL_CONTROLLER_BUTTON_INVALID ? std::nullopt : std::optional(button);
}

Binding meaningOf(const Value& entry) {
    // Actions are looked up first, so one that is named like a direction wins over steering.
    if (const std::optional<Action> action = actionNamed(entry.key)) return {.action = InputPlayer::bit(*action)};
    if (entry.key == "left") return {.steer = {-1, 0}};
    if (entry.key == "right") return {.steer = {1, 0}};
    if (entry.key == "up") return {.steer = {0, -1}};
    if (entry.key == "down") return {.steer = {0, 1}};
    entry.fail("is neither a direction nor one of the game's buttons");
}

List<Binding> readMap(const Value& map, std::optional<int> (*controlNamed)(std::string_view)) {
    List<Binding> bindings;
    for (const Value& entry : map.entries()) {
        // A single name is treated as a list of one, and each name gets its own binding: an entry
        // "left" with the keys A and Left gives two, both steering {-1, 0}.
        for (const Value& name : entry.isList() ? entry.items : std::vector{entry}) {
            const std::optional<int> control = controlNamed(name.text());
            if (!control) name.fail(fmt::format("there is no key or button \"{}\"", name.text()));
            bindings.emplace_back(meaningOf(entry)).control = *control;
        }
    }
    return bindings;
}

}  // namespace

std::optional<Action> actionNamed(std::string_view name) {
    const auto* found = std::ranges::find(actionNames, name);
    // The position in actionNames becomes the enum value, so the names must stay in the enum's
    // order.
    return found == actionNames.end() ? std::nullopt : std::optional(static_cast<Action>(found - actionNames.begin()));
}

std::optional<int> keyNamed(std::string_view name) {
    const int key = SDL_GetScancodeFromName(std::string(name).c_str());
    return key == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(key);
}

Bindings Bindings::read(const Value& file) {
    file.allowOnly({"keyboards", "controller"});
    Bindings bindings;
    for (const Value& map : file.at("keyboards").list()) bindings.keyboards.push_back(readMap(map, keyNamed));
    if (bindings.keyboards.count() > inputPlayerCount)
        file.at("keyboards").fail("has more maps than there are players");
    bindings.controller = readMap(file.at("controller"), controllerButtonNamed);
    return bindings;
}

Bindings Bindings::load() {
    std::error_code ignored;
    // With the error code, a path that can't be examined counts as absent instead of throwing.
    if (const auto own = dataFolder() / "bindings.yaml"; std::filesystem::exists(own, ignored)) {
        try {
            // The user's file replaces the shipped one as a whole; nothing is merged. If it is
            // broken the defaults are used, while an error in the shipped file goes to the caller.
            return read(Value::parseFile(own));
        } catch (const ContentError& error) {
            logWarning("{}; using the default bindings", error.what());
        }
    }
    const Value* shipped = World::current().library().document("bindings.yaml");
    if (!shipped) throw ContentError("bindings.yaml is missing");
    return read(*shipped);
}

}  // namespace engine
