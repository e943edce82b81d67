#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace engine {

/// A programming error, such as using an empty handle. It ends the callback or routine in which it happens;
/// the world counts and logs it, and the game goes on.
struct Fault : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void fault(const char* what);

/// Debug lines show only when the environment variable FABLEFRAY_LOG is set, or someone listens.
bool debugLogIsOn();
void writeLogLine(std::string_view line);
void writeDebugLine(std::string_view line);
/// Hears every line written from now on, debug lines included, until it is replaced or cleared. For tests.
void listenToLog(std::function<void(std::string_view)> listener);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    if (debugLogIsOn()) writeDebugLine(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLogLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
