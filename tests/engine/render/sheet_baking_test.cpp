#include <fstream>
#include <sstream>

#include "engine/platform/window.h"
#include "support/world_test.h"

namespace engine {
namespace {

using SheetBaking = WorldTest;

TEST_F(SheetBaking, ABrokenSheetGivesOneErrorWithItsLine) {
    const std::string good = R"(<svg id="a" width="20" height="20"/>)";
    const auto cases = std::to_array<std::pair<std::string, std::string>>({
        {R"(<svg id="b" x="10" width="20" height="20"/>)", "sheet.svg:3: b: clashes with a"},
        {R"(<svg id="a" x="20" width="20" height="20"/>)", "sheet.svg:3: a: clashes with a"},
        {R"(<svg id="b" x="30" width="20" height="20"/>)", "sheet.svg:3: b: lies outside the sheet"},
        {R"(<svg id="b" x="20" height="20"/>)", "sheet.svg:3: width: must be given"},
        {R"(<svg id="b" x="20" width="20" height="20" data-border="1 2"/>)", "sheet.svg:3: data-border: needs 4"},
        {"<g>", "sheet.svg: "},
    });
    const std::filesystem::path baker = findContentFolder().parent_path() / "bake";
    for (const auto& [line, error] : cases) {
        std::ofstream(dataFolder / "sheet.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                                << "\n"
                                                << good << "\n"
                                                << line << "\n</svg>";
        const std::string command =
            fmt::format("cd '{}' && '{}' sheet sheet.svg out/sheet . 2>errors", dataFolder.string(), baker.string());
        EXPECT_NE(std::system(command.c_str()), 0) << line;
        std::ostringstream said;
        said << std::ifstream(dataFolder / "errors").rdbuf();
        EXPECT_NE(said.str().find(error), std::string::npos) << said.str();
        EXPECT_FALSE(exists(dataFolder / "out/sheet.sheet")) << line;
    }
}

}  // namespace
}  // namespace engine
