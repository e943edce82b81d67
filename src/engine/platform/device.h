#pragma once

#include <filesystem>

namespace engine {

/// Where the save file and the user's bindings live. It may be read-only.
const std::filesystem::path& dataFolder();

/// What the game has asked of the program around it: `appState<DeviceRequests>()`.
struct DeviceRequests {
    bool quit = false;
    bool hidePointer = false;   ///< until the mouse moves again
    bool pointerShown = false;  ///< as the last frame left it; never without a window
};

void quitApp();
void hidePointer();
bool isPointerShown();

}  // namespace engine
