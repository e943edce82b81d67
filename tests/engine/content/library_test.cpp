/*
 * Feeds the content library small documents, most with one thing wrong, and checks the objects
 * that come out or the text of the error. Documents are added under a path such as
 * templates/t.yaml, and a template in it is then placed as t/pair. The tests on baked indexes
 * write real files instead and build a world over them. Tables of faults share one pattern: try
 * the case, record a failure if nothing was thrown, and compare the ContentError, so one bad case
 * does not keep the others from running.
 */
#include "engine/content/library.h"

#include <fstream>

#include "engine/physics/physics.h"
#include "engine/platform/app.h"
#include "engine/platform/window.h"
#include "support/world_test.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Holds a jar for each of three shelves, may leave a shelf without a lamp, and has a colour among a few codes.
class Pantry final : public Component {
public:
    void describe(Fields& fields) override {
        // Entries sets how many the list must hold and the words for the message. Its last
        // argument, true for the lamps, lets entries be empty (~); without it an empty jar is an
        // error.
        fields.required("jars", jars, Entries{3, "one for each shelf"});
        fields.optional("lamps", lamps, Entries{3, "one for each shelf, or ~", true});
        fields.optional("colour", colour, colours);
    }

    // Both ends of a range count: {0, 2} takes 0, 1 and 2, and {7, 7} takes just 7, which the
    // messages write as "0 to 2 or 7".
    static constexpr auto colours = std::to_array<CodeRange>({{0, 2}, {7, 7}});
    List<Template> jars;
    List<Ref<Object>> lamps;
    int colour = 0;
};
REGISTER_COMPONENT(Pantry);

class LibraryTest : public WorldTest {
public:
    LibraryTest() { world->library().addDocument("templates/jar.yaml", "plain: {}\n"); }
};

}  // namespace

TEST_F(LibraryTest, ExtensionMergesFieldsAndNestingKeepsReferencesLocal) {
    world->library().addDocument("templates/t.yaml", R"(
bar:
  components: {Slider: {fill: fill, maximum: 4}, Sprite: {order: 1, flipX: true}}
  children: {fill: {components: {Picture: {size: [10, 1]}}}, knob: {}}
pair:
  children:
    left: {extends: t/bar}
    right: {extends: t/bar, components: {Sprite: {order: 2}}, children: {knob: ~}}
)");
    const Ref<Object> pair = place("t/pair");
    pair->child(1)->get<Slider>()->setValue(9);

    // Left shows a quarter, 2.5 of 10, while right, set to 9 with a maximum of 4, is full at 10.
    // Had the name fill led both sliders to one picture, the two widths would be the same.
    EXPECT_EQ(pair->child(0)->getInChildren<Picture>()->size->x, 2.5f);
    EXPECT_EQ(pair->child(1)->getInChildren<Picture>()->size->x, 10);
    // Extending merges field by field: the new order replaces 1, but flipX, which right leaves
    // out, stays true.
    EXPECT_EQ(pair->child(1)->get<Sprite>()->order, 2);
    EXPECT_TRUE(pair->child(1)->get<Sprite>()->flipX);
    // The entry "knob: ~" removes the inherited child, so fill is left alone.
    EXPECT_EQ(pair->child(1)->childCount(), 1);
}

TEST_F(LibraryTest, ErrorsNameTheFileTheLineAndTheField) {
    const auto cases = std::to_array<std::pair<const char*, const char*>>({
        {"components: {Sprit: {}}", "Sprit: there is no such component class"},
        {"components: {Sprite: {ordr: 1}}", "ordr: is not a field of Sprite"},
        {"components: {Sprite: {order: 1.5}}", "order: must be a whole number"},
        {"components: {Sprite: {image: test/yard/moon}}", "image: there is no image \"test/yard/moon\""},
        {"components: {SoundSource: {clip: test/yard/moo}}", "clip: there is no sound \"test/yard/moo\""},
        {"components: {CircleCollider: {}}", "CircleCollider: needs the field \"radius\""},
        {"components: {Slider: {fill: .}}", "fill: \".\" has no component of the right class"},
        {"components: {Button: {size: [1, 1], press: buttonpress_fly}}",
         "press: no component here or above lists the handler buttonpress_fly"},
        {"components: {Button: {size: [1, 1], gems: 500, on: .}}",
         "gems: no component at \".\" lists the handlers purchaseGems_success and purchaseGems_fail"},
        {"layer: Sky", "layer: there is no layer \"Sky\""},
        {"extends: nowhere/thing", "extends: there is no template \"nowhere/thing\""},
        {"children: {inner: {extends: bad/thing}}", "extends: \"bad/thing\" contains itself"},
        {"components: {Pantry: {}}", "Pantry: needs the field \"jars\""},
        {"components: {Pantry: {jars: [jar/plain, jar/plain]}}", "jars: needs 3 entries, one for each shelf; it has 2"},
        {"components: {Pantry: {jars: [jar/plain, ~, jar/plain]}}",
         "jars: entry 1 is empty, and it must name something"},
        {"components: {Pantry: {jars: jar/plain}}", "jars: must be a list"},
        {"components: {Pantry: {jars: [jar/plain, jar/plain, jar/plain], lamps: [., .]}}",
         "lamps: needs 3 entries, one for each shelf, or ~; it has 2"},
        {"components: {Pantry: {jars: [jar/plain, jar/plain, jar/plain], colour: 5}}",
         "colour: 5 is not a code here: it must be 0 to 2 or 7"},
        {"components: {Pantry: {jars: [jar/plain, jar/plain, jar/plain], colour: -1}}",
         "colour: -1 is not a code here: it must be 0 to 2 or 7"},
        // A double holds these, but a float would take them as infinity.
        {"components: {CircleCollider: {radius: 1e39}}", "radius: must be a number from -3.4e38 to 3.4e38"},
        {"position: [0, -1e39]", "position: must be a number from -3.4e38 to 3.4e38"},
        {"scale: 4e38", "scale: must be a number from -3.4e38 to 3.4e38"},
        {"components: {Sprite: {color: [1, 1, 1e300, 1]}}", "color: must be a number from -3.4e38 to 3.4e38"},
        {"components: {CircleCollider: {radius: -0.75}}", "radius: is -0.75, and it cannot be below 0"},
        {"components: {BoxCollider: {size: [2, -1]}}", "size: is -1, and it cannot be below 0"},
        {"components: {Sprite: {size: [-0.5, 1]}}", "size: is -0.5, and it cannot be below 0"},
        {"components: {Text: {fontSize: -30}}", "fontSize: is -30, and it cannot be below 0"},
        {"components: {Camera: {size: -8}}", "size: is -8, and it cannot be below 0"},
    });
    for (const auto& [line, problem] : cases) {
        world->library().addDocument("templates/bad.yaml", fmt::format("thing:\n  {}\n", line));
        try {
            place("bad/thing");
            ADD_FAILURE() << line << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.what(), fmt::format("templates/bad.yaml:2: {}", problem));
        }
    }
}

TEST_F(LibraryTest, AListWithAnEntryForEachThingIsFullEvenWhereTheFileLeavesItOut) {
    world->library().addDocument("templates/pantry.yaml", R"(
bare:
  components: {Pantry: {jars: [jar/plain, jar/plain, jar/plain], colour: 7}}
lit:
  components: {Pantry: {jars: [jar/plain, jar/plain, jar/plain], lamps: [~, lamp, .]}}
  children: {lamp: {}}
)");
    const Ref<Pantry> bare = place("pantry/bare")->get<Pantry>();
    EXPECT_EQ(bare->jars.count(), 3);
    EXPECT_EQ(bare->lamps.count(), 3) << "left out, it has an empty entry for each shelf";
    EXPECT_FALSE(bare->lamps[2]);
    EXPECT_EQ(bare->colour, 7);

    const Ref<Object> lit = place("pantry/lit");
    // A name in the list is looked up in the placed copy itself: lamp is its child, "." the object
    // that holds the component, and ~ an empty entry.
    const Ref<Pantry> pantry = lit->get<Pantry>();
    EXPECT_FALSE(pantry->lamps[0]);
    EXPECT_EQ(pantry->lamps[1], lit->child(0)) << "a copy's entries are its own parts";
    EXPECT_EQ(pantry->lamps[2], lit);
}

TEST_F(LibraryTest, APhysicsSettingOutOfRangeIsBlamedWhereItIsWritten) {
    const auto cases = std::to_array<std::array<const char*, 3>>({
        {"Prop: 40", "bare: {friction: 0, restitution: 0}", "physics.yaml:3: Prop: layers go from 0 to 31"},
        // Mixed with a friction above 0, one below it would make every contact's friction NaN.
        {"Prop: 22", "bare: {friction: -1, restitution: 0}",
         "physics.yaml:8: friction: is -1, and it cannot be below 0"},
        {"Prop: 22", "bare: {friction: 0.3, restitution: 1.5}",
         "physics.yaml:8: restitution: is 1.5, and it must be from 0 to 1"},
        {"Prop: 22", "bare: {friction: 0.3, restitution: -0.2}",
         "physics.yaml:8: restitution: is -0.2, and it must be from 0 to 1"},
    });
    for (const auto& [layer, material, problem] : cases) {
        world->library().addDocument("physics.yaml", fmt::format(R"(layers:
  Ground: 8
  {}
meets:
  Ground: [Prop]
hiddenFromCasts: []
materials:
  {}
)",
                                                                 layer, material));
        try {
            Physics physics;
            ADD_FAILURE() << layer << ", " << material << " was accepted";
        } catch (const ContentError& error) {
            // Both sides are C strings, and without the string_view the test would compare their
            // addresses.
            EXPECT_EQ(error.what(), std::string_view(problem));
        }
    }
}

TEST_F(LibraryTest, ABakedIndexThatWasEditedIsBlamedWithItsFileAndLine) {
    struct Case {
        const char* file;
        const char* text;
        const char* problem;
        const char* naming = "components: {Sprite: {image: test/yard/star}}";
    };
    const char* const hop = "components: {SoundSource: {clip: test/yard/hop}}";
    const auto cases = std::to_array<Case>({
        {"art/test/yard.sheet",
         "ground  0 0 1 1  0 0 1 1  0 0 1 1  0 1 1 0  0\nlog  0 x 1 1  0 0 1 1  0 0 1 1  0 1 1 0  0\n",
         ":2: \"x\" stands where a number belongs"},
        {"art/test/yard.sheet", "star  0 0 1 1  0 0 1 1  0 0 1 1  0 1 1 0\n",
         ":1: needs a name and 17 numbers; it has 16 numbers"},
        // Boxes that the bake cannot write, which would be drawn smeared, mirrored or not at all.
        {"art/test/yard.sheet",
         "star  0 0 1 1  0 0 1 1  0 0 1 1  0 1 1 0  0\nlog  1 0 0 1  1 0 0 1  1 0 0 1  0 1 1 0  0\n",
         ":2: the cell of \"log\" is -1 wide, and it cannot be below 0"},
        {"art/test/yard.sheet", "star  0 0 1 1  0 0 1 1  0 0 1 1  0.5 1 0.25 0  0\n",
         ":1: the place on the page of \"star\" is -0.25 wide, and it cannot be below 0"},
        {"art/test/yard.sheet", "star  0 0 1 1  0 0 1 1  0 0 1 1  0 0 1 1  0\n",
         ":1: the place on the page of \"star\" is -1 high, and it cannot be below 0"},
        {"art/test/yard.sheet", "star  0 0 1 1  0 0 1 1  0 0 1 1  0.5 1 1.5 0  0\n",
         ":1: the place on the page of \"star\" reaches outside the page, which runs from 0 to 1"},
        {"art/test/yard.sheet", "star  0 0 1 1  0 0 1.5 1  0 0 1 1  0 1 1 0  0\n",
         ":1: the inked part of \"star\" reaches outside its cell"},
        {"art/test/yard.sheet", "star  0 0 1 1  0 0 1 1  0 -1 1 1  0 1 1 0  0\n",
         ":1: the part inside the borders of \"star\" reaches outside its cell"},
        {"font.glyphs", "", ": holds no letters"},
        {"font.glyphs", "65 0.5  0 0 1 1  0 0 1 1\n", ": has no \"?\", which stands in for any letter that it lacks"},
        {"font.glyphs", "63 0.5  0 0 1 1  0 0 1 1\nB 0.5  0 0 1 1  0 0 1 1\n",
         ":2: \"B\" stands where a letter's code belongs"},
        // The index of a file's sounds is blamed, and not the template that names one of them.
        {"sounds/test/yard.clips", "hop 0.2 s\n", ":1: \"s\" stands where a number belongs", hop},
        {"sounds/test/yard.clips", "thud 0.3\nhop nan\n", ":2: \"nan\" stands where a number belongs", hop},
        {"sounds/test/yard.clips", "hop inf\n", ":1: \"inf\" stands where a number belongs", hop},
        {"sounds/test/yard.clips", "hop 0.2\nthud -0.5\n",
         ":2: the length of \"thud\" is -0.5, and it cannot be below 0", hop},
    });
    const fs::path shipped = findContentFolder();
    const fs::path over = dataFolder / "over";
    for (const auto& [file, text, problem, naming] : cases) {
        // As a build whose baked file was edited: it lies over the rest.
        world.reset();
        // Clears away the last case's file, which would otherwise still lie over the shipped
        // content.
        fs::remove_all(over);
        fs::create_directories((over / file).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is written
        // out before the world is built.
        std::ofstream(over / file) << text;
        // The folder named first wins, so the edited file hides the one behind it. The world is
        // built outside the try: the error has to come from reading the settings or from placing
        // the object.
        world = std::make_unique<World>(
            WorldOptions{{over, shipped, shipped.parent_path() / "test-content"}, dataFolder, 1});
        try {
            readLaunchSettings();
            make(naming);
            ADD_FAILURE() << file << " was read as it is: " << text;
        } catch (const ContentError& error) {
            // A file read from disk is named by its full path, unlike an added document, which
            // goes by the path it was given.
            EXPECT_EQ(error.what(), (over / file).string() + problem);
        }
    }
}

TEST_F(LibraryTest, BytesThatAreNotUtf8AreNamedWithTheirLineAndColumn) {
    // Columns count from 1: "name: " takes 6 and "caf" 7 to 9, so the stray byte is in column 10.
    // In the longer sequences the first byte is blamed. C3 lacks its second byte, C0 AF is an
    // overlong form of a slash, and ED A0 80 encodes a surrogate, which UTF-8 forbids.
    const auto cases = std::to_array<std::pair<std::string, std::string>>({
        {"a: 1\nname: caf\xe9\n", "x.yaml:2: the byte 0xE9 in column 10 is not UTF-8 text, which content files are"},
        {"\xff: 1\n", "x.yaml:1: the byte 0xFF in column 1 is not UTF-8 text, which content files are"},
        {"a: [1, 2]\nb: \xc3\n", "x.yaml:2: the byte 0xC3 in column 4 is not UTF-8 text, which content files are"},
        {"a: \xc0\xafx\n", "x.yaml:1: the byte 0xC0 in column 4 is not UTF-8 text, which content files are"},
        {"a: \xed\xa0\x80\n", "x.yaml:1: the byte 0xED in column 4 is not UTF-8 text, which content files are"},
    });
    for (const auto& [text, problem] : cases) {
        try {
            Value::parse(text, "x.yaml");
            ADD_FAILURE() << problem << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.what(), problem);
        }
    }
    // Well-formed sequences of two and of four bytes pass unchanged.
    EXPECT_EQ(Value::parse("name: caf\xc3\xa9 \xf0\x9f\xa6\x84\n", "x.yaml").at("name").text(),
              "caf\xc3\xa9 \xf0\x9f\xa6\x84");
}

TEST_F(LibraryTest, AMissingOrEmptySceneIsAFaultThatNamesItAndTheGameStaysWhereItIs) {
    world->library().addDocument("scenes/Blank.yaml", "\n# to be drawn later\n\n");
    const auto cases = std::to_array<std::pair<const char*, const char*>>({
        {"Atlantis", "there is no scene \"Atlantis\""},
        {"Blank", "scenes/Blank.yaml:1: holds no scene: it is empty, or only comments"},
    });
    world->openScene("Playground");
    for (const auto& [scene, problem] : cases) {
        ++expectedFaults;
        // This call just asks for the scene. The error is still empty right after it, also in the
        // second case, where the first had left one, and it appears after the steps.
        loadScene(scene);
        EXPECT_EQ(sceneLoadError(), "");
        step(2);
        EXPECT_EQ(sceneLoadError(), problem);
        EXPECT_EQ(sceneName(), "Playground");
        EXPECT_TRUE(Camera::main());
    }
    const int opened = world->sceneCount();
    loadScene("Playground");
    step();
    // The name alone would prove nothing, as the scene was Playground already; the count shows
    // that it was opened anew.
    EXPECT_EQ(world->sceneCount(), opened + 1);
    EXPECT_EQ(sceneLoadError(), "");
}

TEST_F(LibraryTest, AliasesCopyWhatTheyNameButMaySpellOutNoMoreThanAFewValuesAByte) {
    // Each line names the one before ten times over: the ninth would come to a billion words.
    std::string laughs = "a: &a [ha, ha, ha, ha, ha, ha, ha, ha, ha, ha]\n";
    for (char name = 'b'; name < 'j'; ++name) {
        laughs += fmt::format("{0}: &{0} [*{1}", name, static_cast<char>(name - 1));
        for (int copy = 1; copy < 10; ++copy) laughs += fmt::format(", *{}", static_cast<char>(name - 1));
        laughs += "]\n";
    }
    try {
        Value::parse(laughs, "bindings.yaml");
        ADD_FAILURE() << "the aliases were spelt out";
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()).substr(0, 16), "bindings.yaml:4:") << error.what();
        EXPECT_NE(std::string(error.what()).find("aliases"), std::string::npos) << error.what();
    }

    const Value plain = Value::parse("a: &a [ha, ho]\nb:\n  - 1\n  - {c: ~, d: *a}\ne: *a\n", "plain.yaml");
    EXPECT_EQ(plain.at("a").list().size(), 2u);
    EXPECT_EQ(plain.at("a").list()[1].key, "a");
    EXPECT_EQ(plain.at("e").list()[1].scalar, "ho");
    // The values are copied but not the key: the words keyed a in the original are keyed e here,
    // and d inside b.
    EXPECT_EQ(plain.at("e").list()[1].key, "e");
    EXPECT_EQ(plain.at("b").list()[1].at("d").list()[0].key, "d");
    EXPECT_EQ(plain.at("b").list()[1].at("c").line, 4);
    EXPECT_TRUE(plain.at("b").list()[1].at("c").isNull());
    EXPECT_EQ(plain.at("b").list()[0].line, 3);
    // A document of comments alone is null and no error at this level; the scene loader, which
    // needs content, refuses one in the test above.
    EXPECT_TRUE(Value::parse("# nothing\n", "empty.yaml").isNull());
}
