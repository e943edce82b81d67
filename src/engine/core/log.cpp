#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void fault(const char* what) { throw Fault(what); }

namespace {

std::function<void(std::string_view)>& logListener() {
    static std::function<void(std::string_view)> listener;
    return listener;
}

bool debugLogIsWanted() {
    static const bool on = std::getenv("FABLEFRAY_LOG") != nullptr;
    return on;
}

}  // namespace

bool debugLogIsOn() { return debugLogIsWanted() || logListener(); }

void writeLogLine(std::string_view line) {
    if (logListener()) logListener()(line);
    fmt::print(stderr, "{}\n", line);
}

void writeDebugLine(std::string_view line) {
    if (logListener()) logListener()(line);
    // A listener alone does not turn the debug lines on for everyone who reads the error stream.
    if (debugLogIsWanted()) fmt::print(stderr, "{}\n", line);
}

void listenToLog(std::function<void(std::string_view)> listener) { logListener() = std::move(listener); }

}  // namespace engine
