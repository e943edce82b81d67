#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void fault(const char* what) { throw Fault(what); }

bool debugLogIsOn() {
    static const bool on = std::getenv("FABLEFRAY_LOG") != nullptr;
    return on;
}

void writeLogLine(std::string_view line) { fmt::print(stderr, "{}\n", line); }

}  // namespace engine
