#include "engine/platform/command_line.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/content/library.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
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
        // CLI11 begins some of its sentences with a capital, which reads oddly after the program's name. A sentence
        // may also begin with a name in capitals, as an argument's FILE, which stays as it is.
        const std::string_view firstWord = std::string_view(what).substr(0, what.find(' '));
        const bool isName = firstWord.size() > 1 && std::ranges::all_of(firstWord, [](char letter) {
                                return std::isupper(static_cast<unsigned char>(letter)) != 0;
                            });
        if (!what.empty() && what[0] != '-' && !isName)
            what[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(what[0])));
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

std::string folderProblem(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    if (folder.empty()) return "must name a folder, not nothing";
    std::error_code error;
    const fs::path leads = whereLinksLead(folder, error);
    if (error) return fmt::format("{} is a link that cannot be followed: {}", folder.string(), error.message());
    // Without links on the way, it is named as it was given.
    const fs::path walked = leads == fs::absolute(folder).lexically_normal() ? folder : leads;
    // The nearest of it and the folders around it that is there must be a folder, or none can be made.
    for (fs::path place = walked; !place.empty(); place = place.parent_path()) {
        const fs::file_status status = fs::status(place, error);
        if (fs::is_directory(status)) return "";
        if (fs::exists(status))
            return place == folder
                       ? fmt::format("{} is a file, not a folder", folder.string())
                       : fmt::format("{} cannot be a folder: {} is a file", folder.string(), place.string());
        if (place == place.parent_path()) break;
    }
    return "";
}

CLI::Validator folderCheck() {
    return CLI::Validator([](const std::string& text) { return folderProblem(text); }, "");
}

std::string sceneProblem(const std::string& scene, const std::vector<std::filesystem::path>& contentFolders) {
    const std::vector<std::string> scenes = Library(contentFolders).fileNames("scenes", ".yaml");
    if (std::ranges::binary_search(scenes, scene)) return "";
    return fmt::format("--scene: there is no scene \"{}\"; there are {}", scene, fmt::join(scenes, ", "));
}

}  // namespace engine
