#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

namespace engine {

/// The exit code of a program that was given a command line it cannot follow.
constexpr int badCommandLine = 2;

/// Reads the command line into `line`'s options. Returns the code to exit with if the program should stop here: 0
/// after printing the help or the version, `badCommandLine` after saying, with the program's name, what is wrong.
std::optional<int> readCommandLine(CLI::App& line, const std::string& program, int count, char** words);

/// Checks the text of a `WindowSize` option, as "1280x720".
CLI::Validator windowSizeCheck();

}  // namespace engine
