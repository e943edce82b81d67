// The runner's content lists and codes that the code indexes by world, power or kind: a list that is too short, or a
// code that means nothing, is refused when the file loads, with its line and field.

#include <fstream>
#include <sstream>

#include "engine/content/library.h"
#include "engine/platform/window.h"
#include "support/world_test.h"

using namespace engine;

namespace {

// Feeds the library altered content from memory and compares what the loader says, so the shipped
// files stay untouched. The altered run scenes start from the shipped text, so a change to the
// wording or line breaks of a quoted list in RunArea1.yaml must be made here too.
class RunnerContentTest : public WorldTest {
public:
    /// The shipped run scene with the first `from` replaced by `to`, loaded under another name: what it says, if
    /// anything, and the line of the replaced text.
    std::pair<std::string, int> loadRunSceneWith(std::string_view from, std::string_view to) {
        std::ostringstream shipped;
        shipped << std::ifstream(findContentFolder() / "scenes" / "RunArea1.yaml").rdbuf();
        std::string text = shipped.str();
        // Only the first match is replaced, so the text sought must be long enough to pick out the
        // intended field.
        const std::size_t at = text.find(from);
        // Not a ContentError, so text that is no longer in the scene fails the test instead of
        // passing for a message from the loader.
        if (at == std::string::npos) throw std::runtime_error(fmt::format("RunArea1 has no \"{}\"", from));
        const int line =
            static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
        text.replace(at, from.size(), to);
        // Each load gets a name of its own, BrokenRun1 first, so no scene is mistaken for an
        // earlier one.
        const std::string name = fmt::format("BrokenRun{}", ++loads);
        world->library().addDocument("scenes/" + name + ".yaml", text);
        // An empty message stands for a scene that loaded. Errors of other types pass through and
        // fail the test.
        try {
            world->library().loadScene(name);
            return {"", line};
        } catch (const ContentError& error) {
            return {error.what(), line};
        }
    }

    // Raised before each load, so after a call it is the number in the name of the scene just
    // loaded, which the tests use to build the expected message.
    int loads = 0;
};

TEST_F(RunnerContentTest, ARunSceneWithAListTooShortForEveryWorldPowerOrKindIsRefused) {
    struct Case {
        const char* from;
        const char* to;
        int lineOffset;  ///< from the replaced text to the line that is blamed
        const char* problem;
    };
    // Entries are counted from 0 in the messages, so entry 5 is the last of six. A ~ counts as an
    // entry: added to a full list of nine, it makes ten.
    const auto cases = std::to_array<Case>({
        {"preEnemies:\n          [runner/enemies/flyer/enemy, runner/enemies/jelly/enemy, "
         "runner/enemies/walker/enemy,\n"
         "           runner/enemies/bomb_bird/enemy, runner/enemies/shooter/enemy, runner/coin/coin]",
         "preEnemies: [runner/enemies/flyer/enemy, runner/enemies/jelly/enemy, runner/enemies/walker/enemy, "
         "runner/enemies/bomb_bird/enemy]",
         0, "preEnemies: needs 6 entries, the world's five kinds of enemy, then its coin; it has 4"},
        {"runner/enemies/worlds/spider4, runner/coin/coin]", "runner/enemies/worlds/spider4, ~]", 0,
         "preEnemies1: entry 5 is empty, and it must name something"},
        {"levelBGs: [camera/sky_terrace, camera/crystal_forest, camera/emerald_dunes]",
         "levelBGs: [camera/sky_terrace]", 0, "levelBGs: needs 3 entries, one for each world, or ~; it has 1"},
        {"powersIconsList:\n          [hud/powersWindowObj/wings, hud/powersWindowObj/dash, hud/powersWindowObj/wave,\n"
         "           hud/powersWindowObj/blob, hud/powersWindowObj/zap, hud/powersWindowObj/beam]",
         "powersIconsList: [hud/powersWindowObj/wings, hud/powersWindowObj/dash, hud/powersWindowObj/wave, "
         "hud/powersWindowObj/blob]",
         0, "powersIconsList: needs 6 entries, one for each power; it has 4"},
        {"preCritters: [runner/critters/lamb, runner/critters/hedgehog, runner/critters/jerboa]",
         "preCritters: [runner/critters/lamb, runner/critters/hedgehog]", 0,
         "preCritters: needs 3 entries, one for each world; it has 2"},
        {"levelBGdarkenableSky: [camera/sky_terrace/sky, camera/crystal_forest/sky, camera/emerald_dunes/sky]",
         "levelBGdarkenableSky: [camera/sky_terrace/sky, camera/crystal_forest/sky, camera/emerald_dunes/sky, ~]", 0,
         "levelBGdarkenableSky: needs 3 entries, one for each world, or ~; it has 4"},
        {"           hud/results/rows/coins]", "           hud/results/rows/coins, ~]", -3,
         "enemiesScoreList: needs 9 entries, one for each score category, or ~; it has 10"},
    });
    for (const Case& each : cases) {
        const auto [said, line] = loadRunSceneWith(each.from, each.to);
        EXPECT_EQ(said, fmt::format("scenes/BrokenRun{}.yaml:{}: {}", loads, line + each.lineOffset, each.problem));
    }
}

TEST_F(RunnerContentTest, AListThatTheLevelDrawsFromMustNameSomething) {
    // No offsets are needed here, as each problem is blamed on the line where the replaced text
    // starts.
    const auto cases = std::to_array<std::array<const char*, 3>>({
        {"listOfBoxes2: [runner/world2/level/jar, runner/world2/level/sand_crate]", "listOfBoxes2: []",
         "listOfBoxes2: needs at least one entry, the boxes that hold the world's rainbows; it has none"},
        {"listOfDecor1:\n          [runner/world1/level/crystal_cluster, runner/world1/level/glow_shroom, "
         "runner/world1/level/fern_stump,\n           runner/world1/level/fern, runner/world1/level/toadstools]",
         "listOfDecor1: []",
         "listOfDecor1: needs at least one entry, the decor that each ground segment carries; it has none"},
        {"runner/world2/level/emerald_rocks, runner/world2/level/cactus]", "~, runner/world2/level/cactus]",
         "listOfDecor2: entry 1 is empty, and it must name something"},
    });
    for (const auto& [from, to, problem] : cases) {
        const auto [said, line] = loadRunSceneWith(from, to);
        EXPECT_EQ(said, fmt::format("scenes/BrokenRun{}.yaml:{}: {}", loads, line, problem));
    }
    // Replacing the field with nothing leaves it out altogether, which is reported differently
    // from an empty list. There is no line of its own to blame, so only the end of the message is
    // compared.
    const std::string leftOut =
        loadRunSceneWith("listOfBoxes1: [runner/world1/level/geode, runner/world1/level/log_crate]", "").first;
    EXPECT_TRUE(leftOut.ends_with(": SGmanagerScript: needs the field \"listOfBoxes1\"")) << leftOut;
}

TEST_F(RunnerContentTest, AnEntryThatTheRunCanGoWithoutMayStayEmpty) {
    // Three ways to leave something empty: a list of the right length with only ~ in it, ~ in
    // place of the list, and no field at all.
    const auto cases = std::to_array<std::pair<const char*, const char*>>({
        {"levelBGs: [camera/sky_terrace, camera/crystal_forest, camera/emerald_dunes]", "levelBGs: [~, ~, ~]"},
        {"bgLeavesObject: [sky_terrace_petals, crystal_forest_petals, emerald_dunes_petals]", "bgLeavesObject: ~"},
        {"levelBGdarkenableSky: [camera/sky_terrace/sky, camera/crystal_forest/sky, camera/emerald_dunes/sky]", ""},
    });
    for (const auto& [from, to] : cases) EXPECT_EQ(loadRunSceneWith(from, to).first, "") << to;
}

TEST_F(RunnerContentTest, ACodeThatMeansNothingIsRefused) {
    // The wrong codes include near misses: 206 is one past the range 200 to 205, -1 one below the
    // lowest code, and 5 one past 0 to 4.
    const auto cases = std::to_array<std::pair<const char*, const char*>>({
        {"collCryAppearScript: {mytype: 99999}",
         "mytype: 99999 is not a code here: it must be 0 to 12, 20 to 22, 30 to 31, 40 to 49, 51, 70 to 73, 80, "
         "100 to 105, 200 to 205, 251 or 301"},
        {"collCryAppearScript: {mytype: 206}", "mytype: 206 is not a code here"},
        {"collCryAppearScript: {mytype: -1}", "mytype: -1 is not a code here"},
        {"enemyscript: {enemyScoreType: 5}", "enemyScoreType: 5 is not a code here: it must be 0 to 4"},
    });
    for (const auto& [component, problem] : cases) {
        world->library().addDocument("templates/bad.yaml", fmt::format("thing:\n  components: {{{}}}\n", component));
        try {
            // The template is read when it is placed, so this call has to be inside the try.
            place("bad/thing");
            ADD_FAILURE() << component << " was accepted";
        } catch (const ContentError& error) {
            // Compares only the start of the message, as the list of valid codes may follow. The
            // 22 is the length of "templates/bad.yaml:2: ", which comes before the problem.
            EXPECT_EQ(std::string(error.what()).substr(0, std::strlen(problem) + 22),
                      fmt::format("templates/bad.yaml:2: {}", problem));
        }
    }
    int made = 0;
    // Codes at the edges of what is allowed: the lowest, the end of a range, and two that stand
    // alone. 205 is the neighbour of the refused 206.
    for (const char* kept : {"{mytype: 0}", "{mytype: 205}", "{mytype: 251}", "{mytype: 301}"}) {
        const std::string name = fmt::format("good{}", ++made);
        world->library().addDocument("templates/" + name + ".yaml",
                                     fmt::format("thing:\n  components: {{collCryAppearScript: {}}}\n", kept));
        // A refusal would throw out of the test here, since nothing catches it.
        EXPECT_TRUE(place(name + "/thing")) << kept;
    }
}

}  // namespace
