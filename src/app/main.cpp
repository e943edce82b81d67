#include <random>

#include <CLI/CLI.hpp>

#include "engine/platform/app.h"

namespace {

/// Where the runner begins.
constexpr const char* runnerScene = "IntroScene";

}  // namespace

int main(int count, char** words) try {
    engine::AppOptions options{.title = "Fablefray", .scene = "MainMenu"};
    std::string size = "1280x720";
    CLI::App line("Fablefray: up to eight mythical creatures fight on one screen.");
    line.set_version_flag("--version", "Fablefray " FABLEFRAY_VERSION);
    line.add_option("--scene", options.scene, "Open this scene instead of the title")->type_name("NAME");
    bool runner = false;
    line.add_flag("--runner", runner, "Open the runner, the one-unicorn rush, instead of the versus game")
        ->excludes("--scene");
    line.add_flag("--fullscreen", options.fullscreen, "Fill the screen (F11 switches)");
    line.add_option("--size", size, "The window's size")->type_name("WxH");
    line.add_option("--save-dir", options.world.dataFolder, "Keep progress and bindings here")->type_name("DIR");
    CLI11_PARSE(line, count, words);

    if (runner) options.scene = runnerScene;
    const std::optional<engine::WindowSize> parsed = engine::WindowSize::parse(size);
    if (!parsed) throw std::runtime_error("--size: must look like 1280x720");
    options.size = *parsed;
    if (options.world.dataFolder.empty()) options.world.dataFolder = engine::defaultDataFolder();
    options.world.contentFolders = {engine::findContentFolder()};
    options.world.seed = std::random_device()();
    engine::runApp(options);
} catch (const std::exception& error) {
    engine::logWarning("fablefray: {}", error.what());
    return 1;
}
