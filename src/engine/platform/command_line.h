#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace engine {

/// The exit code of a program that was given a command line it cannot follow.
constexpr int badCommandLine = 2;

/// Reads the command line into `line`'s options. Returns the code to exit with if the program should stop here: 0
/// after printing the help or the version, `badCommandLine` after saying, with the program's name, what is wrong.
std::optional<int> readCommandLine(CLI::App& line, const std::string& program, int count, char** words);

/// Checks the text of a `WindowSize` option, as "1280x720".
CLI::Validator windowSizeCheck();

/// What is wrong with a folder that is made if it is missing, or nothing: it must say where, and be neither a file
/// nor inside one. A link to a folder that is still to be made is a folder; links that loop are not.
std::string folderProblem(const std::filesystem::path& folder);

/// Checks the text of an option that names such a folder, by `folderProblem`.
CLI::Validator folderCheck();

/// What is wrong with the scene that `--scene` names, or nothing. It must be one of the scenes in these content
/// folders by its name alone, as "MainMenu": a path would open a file from anywhere.
std::string sceneProblem(const std::string& scene, const std::vector<std::filesystem::path>& contentFolders);

}  // namespace engine
