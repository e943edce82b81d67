#include "engine/content/library.h"

#include "support/world_test.h"

using namespace engine;
using LibraryTest = WorldTest;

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

    EXPECT_EQ(pair->child(0)->getInChildren<Picture>()->size->x, 2.5f);
    EXPECT_EQ(pair->child(1)->getInChildren<Picture>()->size->x, 10);
    EXPECT_EQ(pair->child(1)->get<Sprite>()->order, 2);
    EXPECT_TRUE(pair->child(1)->get<Sprite>()->flipX);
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

TEST_F(LibraryTest, AMissingOrEmptySceneIsAFaultThatNamesItAndTheGameStaysWhereItIs) {
    world->library().addDocument("scenes/Blank.yaml", "\n# to be drawn later\n\n");
    const auto cases = std::to_array<std::pair<const char*, const char*>>({
        {"Atlantis", "there is no scene \"Atlantis\""},
        {"Blank", "scenes/Blank.yaml:1: holds no scene: it is empty, or only comments"},
    });
    world->openScene("Playground");
    for (const auto& [scene, problem] : cases) {
        ++expectedFaults;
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
    EXPECT_EQ(plain.at("e").list()[1].key, "e");
    EXPECT_EQ(plain.at("b").list()[1].at("d").list()[0].key, "d");
    EXPECT_EQ(plain.at("b").list()[1].at("c").line, 4);
    EXPECT_TRUE(plain.at("b").list()[1].at("c").isNull());
    EXPECT_EQ(plain.at("b").list()[0].line, 3);
    EXPECT_TRUE(Value::parse("# nothing\n", "empty.yaml").isNull());
}
