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

TEST_F(LibraryTest, AMissingSceneIsAFaultAndTheGameStaysWhereItIs) {
    expectedFaults = 1;
    world->openScene("Playground");
    loadScene("Atlantis");
    step(2);
    EXPECT_EQ(sceneName(), "Playground");
    EXPECT_TRUE(Camera::main());
}
