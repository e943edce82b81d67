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

/// Reads the settings files that the game needs before its first frame, the bindings, the phone's services and the
/// font's index, so that a broken one stops it at launch, as a broken scene does, with the file, the line and the
/// field, and not in the middle of play. Throws `ContentError`.
void readLaunchSettings();

/// Opens a window and plays until the game or the user quits. Throws if it cannot start.
void runApp(const AppOptions& options);

}  // namespace engine
