/*
 * Lets the game leave requests in `appState<DeviceRequests>()`, which `runApp` and `Devices::poll`
 * act on later, not during the call.
 */
#include "engine/platform/device.h"

#include "engine/core/world.h"

namespace engine {

const std::filesystem::path& dataFolder() { return World::current().options().dataFolder; }
void quitApp() { appState<DeviceRequests>().quit = true; }
void hidePointer() { appState<DeviceRequests>().hidePointer = true; }
bool isPointerShown() { return appState<DeviceRequests>().pointerShown; }

}  // namespace engine
