#pragma once

#include "engine/core/world.h"
#include "engine/platform/window.h"

namespace engine {

struct AppOptions {
    std::string title;
    std::string scene;
    WindowSize size;
    bool fullscreen = false;
    WorldOptions world;
};

/// Opens a window and plays until the game or the user quits. Throws if it cannot start.
void runApp(const AppOptions& options);

}  // namespace engine
