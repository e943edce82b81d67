/*
 * Draws small scenes into an offscreen window and reads the pixels back to see what a player would
 * see. The fixture steps the world, lets the renderer capture it and draws it at a chosen blend;
 * the checks then read the framebuffer at points given in world units. Other tests look at the
 * textures held in memory, or at the renderer's own counts of draw calls and filled area, which
 * pixels cannot show. Several draw one picture in two ways and compare them, or use a glaring
 * background that shows through wherever something was wrongly left out.
 */
#include <thread>

#include <GLES3/gl3.h>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

/// Names looks that the game would pick from, and a template that it would spawn.
class Wardrobe final : public Component {
public:
    void describe(Fields& fields) override { OPTIONAL_FIELDS(fields, looks, spawns); }

    List<Image> looks;
    Template spawns;
};
REGISTER_COMPONENT(Wardrobe);

// Loads the image by name, as content would. The reference outlives the temporary Image, so the
// page has to be owned by something that lasts longer.
const Page& pageOf(const std::string& name) {
    return *Image::load(Value{.kind = Value::Kind::Scalar, .scalar = name}).data()->page;
}

/// Draws for real, at ten pixels to a unit, on black.
class Drawing : public WorldTest {
public:
    // The camera's size of 9 is half the height of the view: 180 pixels for 18 units make ten to a
    // unit. The view runs from -16 to 16 across and from -9 to 9 upwards.
    static constexpr WindowSize size{320, 180};

    Drawing() : camera(make("components: {Camera: {size: 9, background: '#000000'}}")->get<Camera>()) {}

    /// A white square, two units across.
    Ref<Sprite> square(Vec2 position, Color color, int order = 0) {
        const Ref<Sprite> sprite = make("components: {Sprite: {image: test/swatches/white}}")->get<Sprite>();
        sprite->setPosition(position);
        sprite->color = color;
        sprite->order = order;
        return sprite;
    }

    // A blend of 1 shows the newest state. A smaller one lies that part of the way from the state
    // captured at the draw before to the new one, which is why each draw steps first and then
    // captures.
    void draw(float blend = 1) {
        step();
        renderer.capture();
        renderer.draw(size.width, size.height, blend);
    }

    static Color pixel(int x, int y) {
        // OpenGL counts rows from the bottom, as the world's y does, so nothing needs turning
        // over. The alpha is read but dropped.
        std::array<unsigned char, 4> bytes{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        const auto part = [&](int index) { return static_cast<float>(bytes[index]) / 255; };
        return {part(0), part(1), part(2)};
    }
    /// `point` is in units from the middle of the picture.
    static testing::AssertionResult shows(Vec2 point, Color wanted) {
        // For example, {1, 1.5} becomes 10 + 160 = 170 across and 15 + 90 = 105 up.
        const glm::ivec2 place = point * 10.f + Vec2{size.width, size.height} / 2.f;
        const Color seen = pixel(place.x, place.y);
        // The three differences together may come to about 10 steps of 255, which allows for
        // rounding in blends.
        if (std::abs(seen.r - wanted.r) + std::abs(seen.g - wanted.g) + std::abs(seen.b - wanted.b) < 0.04f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << seen.r << " " << seen.g << " " << seen.b;
    }

    // The window must stand before the renderer, whose calls need its OpenGL context, and it is
    // destroyed after it. Members are built in the order they are declared.
    Window window{"test", size, Window::Kind::Offscreen};
    Renderer renderer;
    Ref<Camera> camera;
};

TEST_F(Drawing, HigherOrdersAndThenNewerSpritesLieInFront) {
    // The older square has the higher order and must win. The orders are large and next to each
    // other, so they must be told apart without loss.
    square({0, 0}, red, 100'000);
    square({0, 0}, green, 99'999);
    // Equal orders: the newer, half transparent blue lies over the red and mixes with it evenly.
    square({4, 0}, red);
    square({4, 0}, blue.withAlpha(0.5f));
    draw();
    EXPECT_TRUE(shows({0, 0}, red));
    EXPECT_TRUE(shows({4, 0}, {0.5f, 0, 0.5f}));
}

TEST_F(Drawing, AnImageStandsOnItsPivotAndFlipsAboutIt) {
    const Ref<Sprite> flag = make("components: {Sprite: {image: test/swatches/flag}}")->get<Sprite>();
    draw();
    // The image spreads right and up from the object's position, so its pivot is the lower left
    // corner. Flipped both ways it spreads left and down, and its bounds end at {0, 0}.
    EXPECT_TRUE(shows({1, 1.5f}, red));
    EXPECT_TRUE(shows({1, 0.5f}, blue));
    EXPECT_TRUE(shows({-1, 1.5f}, Color::black));

    flag->flipX = flag->flipY = true;
    draw();
    EXPECT_TRUE(shows({-1, -1.5f}, red));
    EXPECT_EQ(flag->bounds().max, Vec2(0, 0));
}

TEST_F(Drawing, AFlashColoursTheShapeAndNothingAroundIt) {
    make("components: {Sprite: {image: test/swatches/disc, flashColor: '#00ff00', flashAmount: 0.5}}");
    draw();
    // The disc is red, and half a flash of green leaves half of each. The second point is about
    // 2.5 units from the middle, in the empty corner of the image, where the flash must not show.
    EXPECT_TRUE(shows({0, 0}, {0.5f, 0.5f, 0}));
    EXPECT_TRUE(shows({1.8f, 1.8f}, Color::black));
}

TEST_F(Drawing, BordersKeepTheirSizeAndTilesMeetWithoutSeams) {
    // The picture reaches from -10 to 10, so the two points lie 0.2 and 0.8 in from its left edge.
    // Stretched with the rest, the red border would cover both.
    make("{position: [0, 4], components: {Sprite: {image: test/swatches/framed, size: [20, 4], mode: sliced}}}");
    make(
        "{position: [0.03, -4], angle: 2, components: {Sprite: {image: test/swatches/white, size: [25, 5], mode: "
        "tiled}}}");
    draw();
    EXPECT_TRUE(shows({-9.8f, 4}, red));
    EXPECT_TRUE(shows({-9.2f, 4}, green));
    // One sample per pixel along the row. The slight turn and the offset of 0.03 keep the tiles'
    // edges off the pixel grid, where a seam would show as a dark spot.
    for (float x = -12; x < 12; x += 0.1f) ASSERT_TRUE(shows({x, -4}, Color::white)) << x;
}

TEST_F(Drawing, AMaskActsOnItsOwnOrdersOnly) {
    make("components: {SpriteMask: {image: test/swatches/disc, backOrder: 5, frontOrder: 7}}");
    const Ref<Sprite> sheet = square({0, 0}, red);
    // Eight units across, so the sheet covers both the middle and the corner point that lies
    // outside the disc.
    sheet->setScale(4);

    struct Case {
        Masking masking;
        int order;
        bool within, around;
    };
    // The mask acts on orders above 5 and up to 7. Beyond that range a sprite that wants to be
    // inside a mask has none and vanishes, while one that wants to be outside is seen whole.
    for (const Case& rule : {Case{Masking::Inside, 5, false, false}, Case{Masking::Inside, 6, true, false},
                             Case{Masking::Inside, 7, true, false}, Case{Masking::Inside, 8, false, false},
                             Case{Masking::Outside, 7, false, true}, Case{Masking::Outside, 8, true, true},
                             Case{Masking::None, 6, true, true}}) {
        sheet->masking = rule.masking;
        sheet->order = rule.order;
        draw();
        EXPECT_TRUE(shows({0, 0}, rule.within ? red : Color::black)) << rule.order;
        EXPECT_TRUE(shows({1.8f, 1.8f}, rule.around ? red : Color::black)) << rule.order;
    }
}

TEST_F(Drawing, HundredsOfMasksDoNotLeakIntoEachOther) {
    // A grid of 30 columns and 10 rows, with each spot in the middle of a unit square: index 0
    // lies at {-14.5, -4.5} and index 299 at {14.5, 4.5}.
    const auto spot = [](int index) { return Vec2{index % 30 - 15, index / 30 - 5} + 0.5f; };
    const auto colorOf = [](int index) { return index % 2 == 0 ? red : green; };
    for (int index = 0; index < 300; ++index) {
        const auto mask =
            make("components: {SpriteMask: {image: test/swatches/white, size: [1, 1]}}")->get<SpriteMask>();
        mask->setPosition(spot(index));
        // The back order is excluded and the front one included, so each mask acts on the one
        // sprite that has its index as order.
        mask->backOrder = index - 1;
        mask->frontOrder = index;
        const Ref<Sprite> sheet = square({0, 0}, colorOf(index), index);
        // 32 units across, as wide as the view: a sprite that escaped its mask would flood the
        // spots of the others.
        sheet->setScale(16);
        sheet->masking = Masking::Inside;
    }
    draw();
    for (int index = 0; index < 300; ++index) ASSERT_TRUE(shows(spot(index), colorOf(index))) << index;
}

TEST_F(Drawing, StepsAreBlendedAndTeleportsAndMirrorsAreNot) {
    const Ref<Sprite> walker = square({0, 4}, red);
    const Ref<Sprite> jumper = square({0, -4}, green);
    const Ref<Sprite> turner = square({-10, 0}, blue);
    draw();
    walker->setPosition({3, 4});
    jumper->setPosition({12, -4});
    // Blended, a turn would squeeze it to nothing halfway.
    turner->setPosition({-9, 0});
    turner->setScale({-1, 1});
    draw(0.5f);
    // Halfway from 0 to 3 the walker stands at 1.5 and covers 0.5 to 2.5, so 0.6 is just inside
    // and 2.6 just outside.
    EXPECT_TRUE(shows({0.6f, 4}, red));
    EXPECT_TRUE(shows({2.6f, 4}, Color::black));
    // A move of 12 units in one step counts as a teleport and shows at its end at once. The
    // mirrored square likewise stands at -9 already, covering -10 to -8.
    EXPECT_TRUE(shows({12, -4}, green));
    EXPECT_TRUE(shows({-8.2f, 0}, blue));
    EXPECT_TRUE(shows({-9, 0}, blue));

    // A quarter of the way at 0.25; the blend is even.
    walker->setPosition({7, 4});
    draw(0.25f);
    // A quarter of the way from 3 to 7 is 4, which puts the right edge at 5.
    EXPECT_TRUE(shows({4.9f, 4}, red));
    EXPECT_TRUE(shows({5.1f, 4}, Color::black));
}

TEST_F(Drawing, ACanvasStaysOnScreenAndMaySortAmongTheSprites) {
    // A canvas unit is 0.032 of a world unit here, so 250 lies at 8. The green picture ends at
    // 8.32 and the red one at 8.64, which is why 8.5 shows red. The order of 9 does not lift the
    // red one above its later sibling.
    const Ref<Object> canvas = make(R"(
        components: {Canvas: {}}
        children:
          under: {position: [250, 0], components: {Picture: {size: [40, 40], color: '#ff0000', order: 9}}}
          over: {position: [250, 0], components: {Picture: {size: [20, 20], color: '#00ff00'}}})");
    // Covers the whole view at order 50, and the canvas still lies in front of it until it is
    // given an order of its own.
    square({0, 0}, blue, 50)->setScale(100);
    draw();
    // The camera moves and zooms and the picture is blended between steps, yet the canvas must not
    // shift.
    camera->setPosition({3, 2});
    camera->setSize(20);
    draw(0.3f);
    EXPECT_TRUE(shows({8, 0}, green));
    EXPECT_TRUE(shows({8.5f, 0}, red));

    // With an order the canvas sorts among the sprites, and 49 lies behind the blue square's 50.
    canvas->get<Canvas>()->order = 49;
    draw();
    EXPECT_TRUE(shows({8, 0}, blue));
}

TEST_F(Drawing, LetteringHasItsOutlineOnBothSides) {
    make("components: {Text: {text: l, fontSize: 14, color: '#ff0000', outlineColor: '#00ff00'}}");
    draw();
    std::vector<Color> crossed;
    for (int x = 0; x < size.width; ++x) {
        const Color seen = pixel(x, size.height / 2);
        // Only pure colours count, so the softened pixels at the edges are passed over, and
        // repeats are joined into one. A single upright stroke then reads as outline, letter,
        // outline.
        if ((seen == red || seen == green) && (crossed.empty() || crossed.back() != seen)) crossed.push_back(seen);
    }
    EXPECT_EQ(crossed, (std::vector{green, red, green}));
}

TEST_F(Drawing, AWindowOfAnotherShapeGetsBars) {
    camera->background = blue;
    square({0, 0}, red)->setScale({100, 1});
    // At a height of 90 the picture is 160 wide and starts at (320 - 160) / 2 = 80, so pixel 78 is
    // in the bar and 82 in the picture. At five pixels to a unit the red strip covers rows 40 to
    // 50, and row 80 shows the camera's background.
    renderer.draw(320, 90);
    EXPECT_EQ(pixel(78, 45), Color::black);
    EXPECT_EQ(pixel(82, 45), red);
    EXPECT_EQ(pixel(82, 80), blue);
}

TEST_F(Drawing, ThousandsOfSpritesOfOneSheetShareADrawCall) {
    for (int index = 0; index < 2000; ++index) {
        const Ref<Sprite> sprite = square({randomFloat(-15, 15), randomFloat(-8, 8)}, red, index % 7);
        // Solid and see-through ones in turn.
        sprite->setAlpha(index % 2 == 0 ? 1 : 0.5f);
    }
    step();
    // Taken after the step, so that drawing alone lies between the two hashes: it must not change
    // the world.
    const std::uint64_t before = world->hash();
    renderer.draw(size.width, size.height);
    EXPECT_LE(renderer.drawCalls(), 3);
    EXPECT_EQ(world->hash(), before);
}

TEST_F(Drawing, PagesOutOfUseMakeRoomAndThoseOnScreenStay) {
    const auto pageOf = [](const std::string& skin) {
        return Image::load(Value{.kind = Value::Kind::Scalar, .scalar = "creatures/dragon/idle0@" + skin}).data()->page;
    };
    // With no room allowed at all, whatever is still held is held because it is in use.
    Textures textures(0);
    const unsigned kept = textures.of(*pageOf("red"));
    const std::size_t onePage = textures.bytesHeld();
    for (const char* skin : {"blue", "black", "white", "green", "cyan"}) {
        textures.beginPicture();
        textures.of(*pageOf(skin));
        // Red has not yet been asked for in this picture, but it was shown in the last one, so
        // loading another page must not push it out.
        EXPECT_TRUE(glIsTexture(kept));
        EXPECT_EQ(textures.of(*pageOf("red")), kept);
    }
    // Red and two of the five other skins; the rest have been freed along the way.
    EXPECT_EQ(textures.bytesHeld(), 3 * onePage);

    // A picture that uses red alone, between two drops, leaves just that page.
    textures.dropUnused();
    textures.beginPicture();
    textures.of(*pageOf("red"));
    textures.dropUnused();
    EXPECT_EQ(textures.bytesHeld(), onePage);
}

TEST_F(Drawing, PagesDecodedAheadCostNothingUntilDrawnAndCanBeForgotten) {
    const auto pageOf = [](const std::string& name) {
        return Image::load(Value{.kind = Value::Kind::Scalar, .scalar = name}).data()->page;
    };
    const std::vector<std::string> names{"creatures/dragon/idle0@blue", "creatures/unicorn/idle0@red",
                                         "creatures/phoenix/idle0@green", "test/swatches/white"};
    Textures textures;
    // Preparing starts the decoding but makes no texture, so no bytes are counted until `of` asks
    // for the page.
    for (const std::string& name : names) textures.prepare(*pageOf(name));
    EXPECT_EQ(textures.bytesHeld(), 0u);

    // Asked for again after the decodes were forgotten, a page is decoded afresh.
    textures.dropUnused();
    // A new picture between the two drops makes the decodes count as unused, and the second drop
    // forgets them.
    textures.beginPicture();
    textures.dropUnused();
    for (const std::string& name : names) EXPECT_TRUE(glIsTexture(textures.of(*pageOf(name)))) << name;
    // Some are left on their way when it closes.
    for (const char* skin : {"black", "white", "cyan"})
        textures.prepare(*pageOf(fmt::format("creatures/arachne/idle0@{}", skin)));
}

TEST_F(Drawing, APageDrawnFarSmallerThanItsSizeIsHeldCoarseUntilItIsDrawnLarger) {
    const Page& page =
        *Image::load(Value{.kind = Value::Kind::Scalar, .scalar = "creatures/dragon/idle0@red"}).data()->page;
    Textures full;
    // Held in full here, to give a size to compare with.
    full.of(page);
    const std::size_t fullBytes = full.bytesHeld();

    Textures textures;
    // The last argument is the size at which the page is drawn. At 64 by 64 a coarse copy is
    // enough, and it takes less than a third of the memory.
    textures.prepare(page, true, {64, 64});
    textures.of(page);
    EXPECT_LT(textures.bytesHeld() * 3, fullBytes);

    // Drawn at its full size, it goes on being drawn coarse while the whole page is read, and then in full.
    bool isSharp = false;
    // The full page is read in the background, so this waits for it, for at most 500 pauses of 10
    // milliseconds. Meanwhile each picture must still get a usable texture.
    for (int picture = 0; picture < 500 && !isSharp; ++picture) {
        textures.beginPicture();
        textures.prepare(page, true, {1e5f, 1e5f});
        const unsigned texture = textures.of(page);
        // Equal and not merely larger: the coarse copy must be gone once the full one is there.
        isSharp = textures.bytesHeld() == fullBytes;
        EXPECT_TRUE(glIsTexture(texture));
        if (!isSharp) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(isSharp);

    // Drawn small again, it stays sharp: nothing is read twice in a scene.
    textures.beginPicture();
    textures.prepare(page, true, {64, 64});
    textures.of(page);
    EXPECT_EQ(textures.bytesHeld(), fullBytes);
}

TEST_F(Drawing, ALargePictureIsDrawnAsWellWithoutItsEmptyParts) {
    const Image hills = Image::load(Value{.kind = Value::Kind::Scalar, .scalar = "stages/forest_scenery/far"});
    Textures textures;
    textures.of(*hills.data()->page);
    const Coverage* coverage = textures.coverageOf(*hills.data());
    ASSERT_TRUE(coverage);
    // The picture needs both kinds of cell, or the comparison below would prove nothing about
    // leaving parts out.
    EXPECT_GT(std::ranges::count(coverage->grids.back().cells, Coverage::Cell::Empty), 0);
    EXPECT_GT(std::ranges::count(coverage->grids.back().cells, Coverage::Cell::Solid), 0);

    // A sliced picture whose middle is all of it looks the same, and is drawn whole.
    const auto picture = [&](const char* mode) {
        const Ref<Object> shown =
            make(fmt::format("{{angle: 20, components: {{Sprite: {{image: stages/forest_scenery/far, size: [30, 24], "
                             "flipX: true, mode: {}}}}}}}",
                             mode));
        draw();
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height);
        glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // Destroyed once its pixels are read, so that the next picture does not lie over this one.
        shown->destroy();
        return pixels;
    };
    const std::vector<std::uint32_t> covered = picture("simple");
    const std::vector<std::uint32_t> whole = picture("sliced");
    int differing = 0;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        int difference = 0;
        // Shifts of 0, 8 and 16 pick the three colour channels and leave out the alpha at 24.
        for (int shift = 0; shift < 24; shift += 8)
            difference +=
                std::abs(static_cast<int>(covered[at] >> shift & 0xff) - static_cast<int>(whole[at] >> shift & 0xff));
        if (difference > 6) ++differing;
    }
    // Three pixels of the 57,600 may differ, which allows for rounding along slanted edges.
    EXPECT_LE(differing, 3);
    // Two black pictures would agree as well, so a good part of this one must show something.
    EXPECT_GT(std::ranges::count_if(whole, [](std::uint32_t pixel) { return (pixel & 0xffffff) != 0; }), 5000);
}

TEST_F(Drawing, TiledAndSlicedPicturesAreDrawnAsWellWithoutTheirEmptyParts) {
    const auto picture = [&](const std::string& sprite) {
        const Ref<Object> shown = make(sprite);
        draw();
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height);
        glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        shown->destroy();
        return pixels;
    };
    camera->background = {1, 0, 1};
    // The bytes in memory run red, green, blue, alpha, so a little-endian number has them in
    // reverse: full alpha, full blue, no green, full red.
    const std::uint32_t magenta = 0xffff00ffu;
    for (const char* mode : {"simple", "sliced", "tiled"}) {
        // The sky is 50 units across and the view about 37 from corner to corner, so it covers the
        // view at each of these angles.
        for (const int angle : {0, 1, 3, 7, 20, 45}) {
            // Solid all over: whatever shows through is a pinhole between its pieces.
            const std::vector<std::uint32_t> sky = picture(fmt::format(
                "{{angle: {}, components: {{Sprite: {{image: stages/forest_scenery/sky, size: [50, 50], mode: {}}}}}}}",
                angle, mode));
            EXPECT_EQ(std::ranges::count(sky, magenta), 0) << mode << " " << angle;

            // Solid and partly see-through: a hair less than opaque is drawn blended all over, and looks the same.
            const auto hills = [&](float alpha) {
                return picture(
                    fmt::format("{{angle: {}, components: {{Sprite: {{image: stages/forest_scenery/far, "
                                "size: [70, 24], mode: {}, color: [1, 1, 1, {}]}}}}}}",
                                angle, mode, alpha));
            };
            const std::vector<std::uint32_t> solid = hills(1);
            // An alpha of 0.998 moves a channel by about half a step of 255, too little to tell,
            // but it keeps the picture from being drawn as solid.
            const std::vector<std::uint32_t> blended = hills(0.998f);
            int differing = 0;
            for (std::size_t at = 0; at < solid.size(); ++at) {
                int difference = 0;
                for (int shift = 0; shift < 24; shift += 8)
                    difference += std::abs(static_cast<int>(solid[at] >> shift & 0xff) -
                                           static_cast<int>(blended[at] >> shift & 0xff));
                if (difference > 6) ++differing;
            }
            EXPECT_LE(differing, 3) << mode << " " << angle;
            // Some background must show, or there were no empty parts to leave out, and less than
            // nine tenths of it, or there was hardly a picture.
            EXPECT_GT(std::ranges::count(solid, magenta), 1000) << mode << " " << angle;
            EXPECT_LT(std::ranges::count(solid, magenta), size.width * size.height * 9 / 10) << mode << " " << angle;
        }
    }
}

TEST_F(Drawing, WhatSolidLayersHideIsLeftOutWithoutHoles) {
    camera->background = {1, 0, 1};
    make("components: {Sprite: {image: stages/forest_scenery/sky, size: [50, 50], order: -3}}");
    // Three layers, the sky rearmost. Parts of a layer may be skipped where one in front is solid,
    // and if that judgement is wrong anywhere, the magenta background shows.
    const Ref<Sprite> hills =
        make("components: {Sprite: {image: stages/forest_scenery/far, size: [40, 12], order: -2}}")->get<Sprite>();
    const Ref<Sprite> near =
        make(
            "{position: [3, -5], components: {Sprite: {image: stages/forest_scenery/near, size: [60, 10], mode: "
            "tiled, order: -1}}}")
            ->get<Sprite>();
    draw();
    // Odd sizes put the pixels' middles on the lines between the squares of the view.
    for (const WindowSize window : {WindowSize{320, 180}, WindowSize{317, 181}, WindowSize{256, 144}}) {
        for (const bool flips : {false, true}) {
            // Flipping moves the solid and empty parts of a layer, so what it hides has to be
            // worked out for the flipped picture.
            hills->flipX = flips;
            near->flipY = flips;
            renderer.draw(window.width, window.height);
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(window.width) * window.height);
            glReadPixels(0, 0, window.width, window.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            EXPECT_EQ(std::ranges::count(pixels, 0xffff00ffu), 0) << window.width << " " << flips;
        }
    }
}

TEST_F(Drawing, AFaintBlackCoverOverTheWholeViewShadesWhatLiesBehindItOnly) {
    camera->background = blue;
    square({0, 0}, red, -10);
    const Ref<Sprite> flashing = square({4, 0}, red, -10);
    flashing->flashAmount = 1;
    flashing->flashColor = green;
    // Something of each kind lies behind the covers: a plain sprite, a flashing one, lettering and
    // the background. All must be dimmed alike.
    make("{position: [-8, 0], components: {Text: {text: l, fontSize: 14, color: '#ffffff', order: -10}}}");
    make(R"(
        components: {Canvas: {}}
        children:
          cover: {components: {Picture: {size: [1004, 567], color: '#00000080'}}}
          in_front: {position: [250, 0], components: {Picture: {size: [20, 20], color: '#00ff00'}}})");
    const Ref<Object> second = make(
        "{components: {Canvas: {order: -1}}, children: {cover: {components: {Picture: {size: [1004, 567], "
        "color: '#00000080'}}}}}");
    // 600 canvas units are 19.2 world units, so this cover ends at 9.6 on either side, and the
    // point at -15 lies beyond it.
    const Ref<Object> small = make(
        "{components: {Canvas: {order: -2}}, children: {cover: {components: {Picture: {size: [600, 567], "
        "color: '#00000080'}}}}}");
    const auto dimmed = [](Color color, float left) { return Color{color.r * left, color.g * left, color.b * left}; };
    // The letter stands at -8 units, around pixel 80. The blue background has no green in it, so
    // the brightest green found there belongs to the letter.
    const auto brightestLetter = [] {
        float brightest = 0;
        for (int x = 60; x < 100; ++x) brightest = std::max(brightest, pixel(x, size.height / 2).g);
        return brightest;
    };

    // Two covers over the whole view, and one over its middle, each of alpha 1/2. The canvases of low orders lie
    // among the sprites.
    draw();
    // Three covers that each let half through leave 1/8 in the middle, and the two wide ones leave
    // 1/4 at the side.
    EXPECT_TRUE(shows({0, 0}, dimmed(red, 0.125f)));
    EXPECT_TRUE(shows({4, 0}, dimmed(green, 0.125f)));
    EXPECT_TRUE(shows({-15, 0}, dimmed(blue, 0.25f)));
    EXPECT_NEAR(brightestLetter(), 0.125f, 0.02f);
    // This picture comes after the cover in its own canvas, so it lies in front of all three and
    // keeps its full colour.
    EXPECT_TRUE(shows({8, 0}, green));

    small->destroy();
    second->destroy();
    draw();
    EXPECT_TRUE(shows({0, 0}, dimmed(red, 0.5f)));
    EXPECT_TRUE(shows({-15, 0}, dimmed(blue, 0.5f)));
    EXPECT_NEAR(brightestLetter(), 0.5f, 0.02f);
    EXPECT_TRUE(shows({8, 0}, green));
}

TEST_F(Drawing, PlainColoursAndEvenBlendsAreDrawnWithoutThePageAndLookTheSame) {
    // The sea: a gradient down its upper part and one colour below, with a round hole where the air is.
    const Ref<Sprite> sea =
        make("components: {Sprite: {image: stages/water_scenery/sea, size: [20, 16.47]}}")->get<Sprite>();
    // Mixes two colours written as 0xRRGGBB, channel by channel. Halfway from 0x56 to 0x35 is
    // 69.5, or about 0.27 of full. Two equal ends give a plain colour.
    const auto mixed = [](std::uint32_t from, std::uint32_t to, float part) {
        const auto channel = [&](int shift) {
            return lerp(static_cast<float>(from >> shift & 0xff), static_cast<float>(to >> shift & 0xff), part) / 255;
        };
        return Color{channel(16), channel(8), channel(0)};
    };
    // Down from the top of the picture, near its left edge, and what it shows there.
    const std::vector<std::pair<float, Color>> stripe{{0.02f, mixed(0x56c8ee, 0x56c8ee, 0)},
                                                      {0.18f, mixed(0x56c8ee, 0x35a3dd, 0.5f)},
                                                      {0.5f, mixed(0x35a3dd, 0x2580c4, 0.8f)},
                                                      {0.85f, mixed(0x164a94, 0x164a94, 0)}};
    const auto looksRight = [&](bool isFlipped) {
        draw();
        const Bounds bounds = sea->bounds();
        for (const auto& [down, color] : stripe) {
            // Flipped, the picture's own top lies at the lower edge of its bounds, so the distance
            // down is measured upwards from there.
            const float y = isFlipped ? lerp(bounds.min.y, bounds.max.y, down) : lerp(bounds.max.y, bounds.min.y, down);
            for (const float across : {0.05f, 0.95f}) {
                const Vec2 point{lerp(bounds.min.x, bounds.max.x, across), y};
                // A point outside the view has no pixel to read, so the check stays a little
                // within its edges.
                if (std::abs(point.x) < 15 && std::abs(point.y) < 8.5f) {
                    EXPECT_TRUE(shows(point, color)) << down << " " << across << (isFlipped ? " flipped" : "");
                }
            }
        }
        // The colours alone would also be right if the page had been drawn as usual. This shows
        // that more than a tenth of a screen was filled without it.
        EXPECT_GT(renderer.filledScreens(), 0.1) << (isFlipped ? "flipped" : "");
    };
    looksRight(false);
    sea->flipY = true;
    looksRight(true);

    // Drawn large, it is cut finer, and a blend over many cells meets itself without steps.
    sea->flipY = false;
    // Five times the size used above, in both directions.
    sea->size = Vec2{100, 82.35f};
    sea->setPosition({0, 0});
    // Wide of the hole.
    sea->setPosition({30, 8 - sea->bounds().max.y});
    draw();
    // From the bottom of the view to just under the top of the picture.
    std::array<float, 165> column{};
    for (int y = 0; y < static_cast<int>(column.size()); ++y) column[static_cast<std::size_t>(y)] = pixel(10, y).g;
    // Neighbouring rows may differ by one step of 255, with some allowance for rounding. Two cells
    // that did not meet exactly would jump further.
    for (std::size_t y = 1; y < column.size(); ++y) EXPECT_NEAR(column[y], column[y - 1], 1.5f / 255) << y;
    // An even colour would pass the check above, so the column must also grow clearly brighter
    // towards the top.
    EXPECT_GT(column.back(), column.front() + 0.05f);
    EXPECT_GT(renderer.filledScreens(), 0.6);
}

TEST_F(Drawing, AHiddenSpriteIsDrawnWhenItAppears) {
    const Ref<Sprite> dragon = make("components: {Sprite: {image: creatures/dragon/idle0@white}}")->get<Sprite>();
    dragon->setScale(8);
    dragon->setAlpha(0);
    // Far outside the view, so the first picture has two sprites to leave out for different
    // reasons, one transparent and one out of sight. Both must be back in the next picture.
    const Ref<Sprite> away = square({100, 0}, red);
    draw();
    EXPECT_TRUE(shows({0, 0}, Color::black));
    dragon->setAlpha(1);
    away->setPosition({0, -7});
    draw();
    EXPECT_FALSE(shows({0, 0}, Color::black));
    EXPECT_TRUE(shows({0, -7}, red));
}

TEST_F(Drawing, AScenesFirstPictureReadsAllThatItCanShowAndTheNextSceneFreesIt) {
    make(
        "{components: {Sprite: {image: test/yard/ground}}, children: {off: {active: false, components: {Sprite: "
        "{image: test/swatches/white}}}}}");
    make("components: {Sprite: {image: creatures/dragon/idle0@red}}");
    make("components: {MayShow: {images: [creatures/dragon/idle0@green]}}");
    // The template is named but not spawned yet, and the two looks are not worn by anything.
    make(
        "components: {Wardrobe: {looks: [creatures/dragon/idle0@blue, creatures/phoenix_shell/piece0@blue], spawns: "
        "test/gallery/dot}}");
    draw();
    const Textures& textures = renderer.textures();
    // What active objects show, and the skin that one wears, are textures before the first picture.
    for (const char* shown : {"test/yard/ground", "creatures/dragon/idle0@red"})
        EXPECT_TRUE(textures.isHeld(pageOf(shown))) << shown;
    // What an inactive object or a template shows is read, to be made a texture when it is shown.
    for (const char* later : {"test/swatches/white", "items/items/orange"}) {
        EXPECT_TRUE(textures.isReadIn(pageOf(later))) << later;
        EXPECT_FALSE(textures.isHeld(pageOf(later))) << later;
    }
    // Of the looks that are not worn, a small one and one that content says may be shown are read, and a large one
    // is left out.
    for (const char* look : {"creatures/phoenix_shell/piece0@blue", "creatures/dragon/idle0@green"}) {
        EXPECT_TRUE(textures.isReadIn(pageOf(look))) << look;
        EXPECT_FALSE(textures.isHeld(pageOf(look))) << look;
    }
    // The large look that nothing wears is the one page not read ahead. The green one of the same
    // creature was read because MayShow lists it.
    EXPECT_FALSE(textures.isReadIn(pageOf("creatures/dragon/idle0@blue")));

    // Spawned after the first picture, the template's image must show in the very next one.
    place("test/gallery/dot", {0, 5});
    draw();
    EXPECT_FALSE(shows({0, 5}, Color::black));

    world->openScene("Playground");
    draw();
    // The ground's page is held in the new scene too, while the pages of the old scene's other
    // pictures are let go, read or made into textures alike.
    EXPECT_TRUE(textures.isHeld(pageOf("test/yard/ground")));
    for (const char* gone : {"test/swatches/white", "creatures/dragon/idle0@red", "items/items/orange"})
        EXPECT_FALSE(textures.isReadIn(pageOf(gone))) << gone;
}

}  // namespace
}  // namespace engine
