#include <random>

#include <fmt/format.h>

#include "engine/platform/app.h"
#include "engine/platform/command_line.h"

namespace {

/// Where the runner begins.
constexpr const char* runnerScene = "IntroScene";

/// The scenes of the runner; every other scene belongs to the versus game.
bool isRunnerScene(const std::string& name) {
    return name == runnerScene || name == "SGmainMenuScene" || name == "RunArea1";
}

/// What is wrong with opening this scene, with the runner or without it; nothing if it can be opened.
std::string sceneProblem(const std::string& scene, bool runner, const std::filesystem::path& content) {
    if (std::string problem = engine::sceneProblem(scene, {content}); !problem.empty()) return problem;
    if (runner && !isRunnerScene(scene))
        return fmt::format("--runner and --scene {0} contradict each other: {0} belongs to the versus game", scene);
    return "";
}

}  // namespace

int main(int count, char** words) try {
    engine::AppOptions options{.title = "Fablefray", .scene = "MainMenu"};
    std::string size = "1280x720";
    CLI::App line("Fablefray: up to eight mythical creatures fight on one screen.");
    // A plain flag, read once the whole line is: CLI11's own would print the version before it saw the rest, and take
    // any stray word after it.
    bool version = false;
    line.add_flag("--version", version, "Print the version and exit");
    CLI::Option* scene =
        line.add_option("--scene", options.scene, "Open this scene instead of the title")->type_name("NAME");
    bool runner = false;
    line.add_flag(
        "--runner", runner,
        "Open the runner, the one-unicorn rush, instead of the versus game; with --scene, in that scene of it");
    line.add_flag("--fullscreen", options.fullscreen, "Fill the screen (F11 switches)");
    line.add_option("--size", size, "The window's size")->type_name("WxH")->check(engine::windowSizeCheck());
    line.add_option("--save-dir", options.world.dataFolder, "Keep progress and bindings here")
        ->type_name("DIR")
        ->check(engine::folderCheck());
    // For ./play, which has no display to open the game on but checks its options all the same: it says which game
    // they open and in which scene, and opens nothing.
    bool dryRun = false;
    line.add_flag("--dry-run", dryRun)->group("");
    if (const std::optional<int> exit = engine::readCommandLine(line, "fablefray", count, words)) return *exit;
    if (version) {
        fmt::print("Fablefray " FABLEFRAY_VERSION "\n");
        return 0;
    }

    if (runner && !*scene) options.scene = runnerScene;
    options.world.contentFolders = {engine::findContentFolder()};
    if (const std::string problem = sceneProblem(options.scene, runner, options.world.contentFolders[0]);
        !problem.empty()) {
        engine::logWarning("fablefray: {}", problem);
        return engine::badCommandLine;
    }
    if (dryRun) {
        fmt::print("{} {}\n", isRunnerScene(options.scene) ? "runner" : "versus", options.scene);
        return 0;
    }
    options.size = engine::WindowSize::parse(size);
    if (options.world.dataFolder.empty()) {
        options.world.dataFolder = engine::defaultDataFolder();
        // It is checked as --save-dir is, so that progress is never played and then lost for a folder that cannot be.
        if (const std::string problem = engine::folderProblem(options.world.dataFolder); !problem.empty()) {
            engine::logWarning("fablefray: progress cannot be kept: {}", problem);
            return engine::badCommandLine;
        }
    }
    options.world.seed = std::random_device()();
    engine::runApp(options);
} catch (const std::exception& error) {
    engine::logWarning("fablefray: {}", error.what());
    return 1;
}
