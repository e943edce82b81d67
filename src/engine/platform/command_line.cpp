#include "engine/platform/command_line.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/platform/window.h"

namespace engine {

std::optional<int> readCommandLine(CLI::App& line, const std::string& program, int count, char** words) {
    try {
        line.parse(count, words);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // The help and the version are successes, and print themselves.
        if (error.get_exit_code() == 0) return line.exit(error);
        std::string what = error.what();
        // CLI11 begins some of its sentences with a capital, which reads oddly after the program's name.
        if (!what.empty() && what[0] != '-') what[0] = static_cast<char>(std::tolower(what[0]));
        logWarning("{}: {}", program, what);
        return badCommandLine;
    }
}

CLI::Validator windowSizeCheck() {
    return CLI::Validator(
        [](const std::string& text) {
            try {
                WindowSize::parse(text);
                return std::string();
            } catch (const std::invalid_argument& wrong) {
                return std::string(wrong.what());
            }
        },
        "");
}

}  // namespace engine
