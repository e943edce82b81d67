/*
 * Runs the baker as a program of its own on small sheets written into the test's data folder, then
 * checks its status, its error text and the pictures it leaves. The last test bakes nothing: it
 * writes sheet files by hand, builds a world over them, and checks what spawning a sprite reports
 * when a picture or sheet is absent. The tests compare whole phrases of the messages, so a change
 * of wording in the baker or the library has to be made here too.
 */
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include <stb_image.h>

#include "engine/content/library.h"
#include "engine/platform/window.h"
#include "support/world_test.h"

namespace engine {
namespace {

using SheetBaking = WorldTest;

/// Bakes the `sheet.svg` of `folder` with the skins of `skinTable`: the baker's status, and what it said.
std::pair<int, std::string> bakeSheet(const std::filesystem::path& folder, std::string_view skinTable) {
    const std::filesystem::path baker = findContentFolder().parent_path() / "bake";
    // Running inside the folder keeps the paths relative, which is why messages start with a bare
    // "sheet.svg:". Only the error stream is kept, in a file beside the sheet.
    const std::string command = fmt::format("cd '{}' && '{}' sheet sheet.svg out/sheet '{}' 2>errors", folder.string(),
                                            baker.string(), skinTable);
    // The value is the system's own form of the exit status, so callers only compare it with 0.
    const int status = std::system(command.c_str());
    std::ostringstream said;
    // A silent baker leaves an empty file; the copy then inserts nothing and the text stays "".
    said << std::ifstream(folder / "errors").rdbuf();
    return {status, said.str()};
}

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
    for (const auto& [line, error] : cases) {
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before the baker reads it.
        std::ofstream(dataFolder / "sheet.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                                << "\n"
                                                << good << "\n"
                                                << line << "\n</svg>";
        // A sheet without skins never reads its table.
        const auto [status, said] = bakeSheet(dataFolder, ".");
        EXPECT_NE(status, 0) << line;
        EXPECT_NE(said.find(error), std::string::npos) << said;
        // The cases share one folder, so a sheet left by an earlier case would show up here as
        // well.
        EXPECT_FALSE(exists(dataFolder / "out/sheet.sheet")) << line;
    }
}

TEST_F(SheetBaking, EachSkinFillsAndStrokesWithItsRowOfTheTable) {
    const auto bake = [&](std::string_view skins, std::string_view table) {
        std::ofstream(dataFolder / "skins.yaml") << "classes: [main, belly]\nskins:\n" << table;
        // The belly fills the upper half. The line is stroked from y = 26 to 34 in the colour of
        // `main`, which the class `main-line` refers to. The rest stays transparent.
        std::ofstream(dataFolder / "sheet.svg")
            << fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" data-skins="{}">)", skins)
            << "\n"
            << R"(<svg id="a" width="40" height="40"><rect class="belly" width="40" height="20"/>)"
            << R"(<path class="main-line" d="M0 30H40" stroke-width="8"/></svg>)"
            << "\n</svg>";
        return bakeSheet(dataFolder, "skins.yaml");
    };
    // The colours of a page's opaque texels, as 0xRRGGBB.
    const auto colorsOf = [&](const std::string& skin) {
        int width = 0;
        int height = 0;
        const std::string file = (dataFolder / ("out/sheet@" + skin + ".png")).string();
        // The 4 asks for RGBA whatever the file holds, so a texel is always four bytes.
        const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(file.c_str(), &width, &height, nullptr, 4),
                                                               stbi_image_free);
        std::set<int> colors;
        // A picture that can't be loaded gives an empty set, which fails the comparison in the
        // test.
        if (!pixels) return colors;
        for (int i = 0; i < width * height; ++i) {
            const stbi_uc* texel = pixels.get() + static_cast<std::ptrdiff_t>(4 * i);
            // Texels blended at an edge are not fully opaque and are left out, so the set holds
            // just the pure colours.
            if (texel[3] == 255) colors.insert(texel[0] << 16 | texel[1] << 8 | texel[2]);
        }
        return colors;
    };

    const std::string table = R"(  red: ["#ff0000", "#ffffff"]
  blue: ["#0000ff", "#ffff00"]
)";
    EXPECT_EQ(bake("all", table).first, 0);
    EXPECT_EQ(colorsOf("red"), (std::set<int>{0xff0000, 0xffffff}));
    EXPECT_EQ(colorsOf("blue"), (std::set<int>{0x0000ff, 0xffff00}));

    const auto [unknown, unknownSaid] = bake("red green", table);
    EXPECT_NE(unknown, 0);
    EXPECT_NE(unknownSaid.find("data-skins: there is no skin green"), std::string::npos) << unknownSaid;
    // One colour for the two classes main and belly.
    const auto [short_, shortSaid] = bake("all", table + "  green: [\"#00ff00\"]\n");
    EXPECT_NE(short_, 0);
    EXPECT_NE(shortSaid.find("skins.yaml:5: green: needs 2 colours, one for each class"), std::string::npos)
        << shortSaid;
}

// The content is right and the bake is not: the error says which baked file is missing.
TEST_F(SheetBaking, AMissingBakedPictureIsNamedByItsFile) {
    const std::filesystem::path extra = dataFolder / "extra";
    std::filesystem::create_directories(extra / "art");
    const std::string spark = "spark  -0.5 -0.5 0.5 0.5  -0.5 -0.5 0.5 0.5  -0.5 -0.5 0.5 0.5  0 1 1 0  0\n";
    std::ofstream(extra / "art" / "lost.sheet") << spark;
    std::ofstream(extra / "art" / "skinned.sheet") << spark;
    // Nothing is written, but opening the stream creates the file. Its name alone makes this a
    // sheet with skins, one of which is red.
    std::ofstream(extra / "art" / "skinned@red.png") << "";
    // The old world goes first; assigning the new one directly would build it while the old one
    // still exists.
    world.reset();
    world = std::make_unique<World>(WorldOptions{{extra, findContentFolder()}, dataFolder, 1});

    const auto cases = std::to_array<std::pair<const char*, const char*>>({
        {"lost/spark", "the sheet \"lost\" has no picture: its baked picture art/lost.png is missing"},
        {"skinned/spark", "the sheet \"skinned\" needs a skin"},
        {"skinned/spark@blue",
         "the sheet \"skinned\" has no such skin: its baked picture art/skinned@blue.png is missing"},
        {"gone/spark", "there is no sheet \"gone\": no content folder holds art/gone.sheet"},
    });
    int made = 0;
    for (const auto& [image, problem] : cases) {
        // Each case gets a document of its own, so the number in the file name and in the
        // template's name must agree.
        const std::string file = fmt::format("templates/pictures{}.yaml", ++made);
        world->library().addDocument(file, fmt::format("thing:\n  components: {{Sprite: {{image: {}}}}}\n", image));
        try {
            spawn(Template::named(fmt::format("pictures{}/thing", made)), {0, 0});
            ADD_FAILURE() << image << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.what(), fmt::format("{}:2: image: {}", file, problem));
        }
    }
}

}  // namespace
}  // namespace engine
