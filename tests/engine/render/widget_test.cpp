// Animators, text, sliders and buttons, none of which needs a picture to be drawn.

#include "engine/input/controls.h"
#include "engine/ui/font.h"
#include "support/world_test.h"

namespace engine {
namespace {

using Widgets = WorldTest;

/// Counts what its buttons tell it.
class Tally final : public Component {
public:
    // Makes the handlers known by name, so that a button's `press:` in a document can call them.
    void describe(Fields& fields) override { PRESS_HANDLERS(fields, Tally, buttonpress_add, buttonpress_clear); }
    // The amount is the `value` given to the button that was pressed.
    void buttonpress_add(int amount) { total += amount; }
    void buttonpress_clear() { total = 0; }

    int total = 0;
};
REGISTER_COMPONENT(Tally);

// Loads the image from a scalar, as if a document had named it, so that it can be compared with
// what a sprite shows.
Image swatch(const std::string& name) {
    return Image::load(Value{.kind = Value::Kind::Scalar, .scalar = "test/swatches/" + name});
}

TEST_F(Widgets, AnAnimatorFollowsItsStateInGameTime) {
    const Ref<Object> figure = make("components: {Sprite: {}, Animator: {set: test/swatches/steps}}");
    const Ref<Animator> animator = figure->get<Animator>();
    // A reference into the sprite, so each check below reads the image of that moment.
    const Image& shown = figure->get<Sprite>()->image;
    EXPECT_EQ(shown, swatch("white"));
    run(0.14f);
    EXPECT_EQ(shown, swatch("disc"));

    // With game time stopped, a tenth of a second of running must not move the clip on.
    setTimeScale(0);
    run(0.1f);
    EXPECT_EQ(shown, swatch("disc"));
    setTimeScale(1);
    animator->setState(99);
    run(0.1f);
    EXPECT_EQ(shown, swatch("white")) << "a state without a clip keeps the running one";

    animator->setState(1);
    // The trigger's clip shows at once, without a step, and goes before the clip of state 1 set
    // just above.
    animator->playAnim();
    EXPECT_EQ(shown, swatch("framed"));
    run(2);
    EXPECT_EQ(shown, swatch("flag")) << "after the trigger comes the state's clip, which stops at its end";

    // A disabled animator takes the new state but leaves the picture alone; enabling it shows that
    // state's clip without waiting for a step.
    animator->setEnabled(false);
    animator->setState(0);
    step();
    EXPECT_EQ(shown, swatch("flag"));
    animator->setEnabled(true);
    EXPECT_EQ(shown, swatch("white"));
}

TEST_F(Widgets, TextBreaksAtLineEndsAndBetweenWords) {
    const Ref<Text> text = make("components: {Text: {}}")->get<Text>();
    // Sets both text and width on each call, so no measurement depends on the one before. A width
    // of 0 means no wrapping.
    const auto measure = [&](const char* words, float wrapWidth = 0) {
        text->text = words;
        text->wrapWidth = wrapWidth;
        return text->measure();
    };
    const Vec2 word = measure("dragon");
    const Vec2 twoLines = measure("dragon\ndragon");
    EXPECT_EQ(twoLines.x, word.x);
    EXPECT_GT(twoLines.y, 1.8f * word.y);
    // One and a half words of room fit the first word but not the second. The break replaces the
    // space, which adds no width, so the result equals the text with a line end.
    EXPECT_EQ(measure("dragon dragon", word.x * 1.5f), twoLines);
    // Counting bytes as letters would make this about as wide as two letters.
    EXPECT_LT(measure("é").x, measure("ee").x * 0.75f) << "two bytes, one letter";
    // The byte 0xe2 opens a UTF-8 sequence of three bytes, and the text ends before the other two.
    EXPECT_GT(measure("dragon\xe2").x, 0) << "a letter that is cut off";
}

TEST_F(Widgets, ASliderIsClampedAndFollowsItsMaximum) {
    // The slider's fill is the object itself, so a full slider is the picture's whole 200 units
    // wide.
    const auto slider = make("components: {Picture: {size: [200, 10]}, Slider: {fill: ., maximum: 5}}")->get<Slider>();
    const auto width = [&] { return slider->fill()->localBounds().size().x; };
    slider->setValue(-1);
    EXPECT_EQ(width(), 0);
    slider->setValue(9);
    EXPECT_EQ(width(), 200);
    // The value was stored as 5, the maximum at the time: 5 / 20 of 200 is 50. A stored 9 would
    // give 90.
    slider->setMaximum(20);
    EXPECT_EQ(width(), 50);
    // An empty range must give an empty bar and not a division by zero.
    slider->setMaximum(0);
    EXPECT_EQ(width(), 0);
}

TEST_F(Widgets, AButtonIsHitThroughItsScaledTreeEvenInAPause) {
    make("{position: [30, 7], components: {Camera: {size: 12}}}");
    // Scaled by the panel, the button's middle lies at 250 and it reaches from 200 to 300 canvas
    // units. The camera's place and size have no part in this.
    const Ref<Object> canvas = make(R"(
        components: {Canvas: {}}
        children:
          panel: {scale: 2, children: {button: {position: [125, 0], components: {Button: {size: [50, 50]}}}}})");
    int presses = 0;
    canvas->getInChildren<Button>()->onPress = [&] { ++presses; };
    setTimeScale(0);
    const auto swipe = [&](float fromX, float toX) {
        // A step after each point lets the button see the finger arrive and then move, as two
        // separate frames.
        for (const float x : {fromX, toX}) {
            service<Controls>().setTouch(0, {x, 360}, true);
            step();
        }
        service<Controls>().liftTouch(0);
        step(2);
    };
    // Starts outside and ends inside, then the reverse: neither is a press. The third swipe moves
    // within the button and counts once.
    swipe(1030, 960);
    swipe(960, 1030);
    EXPECT_EQ(presses, 0);
    swipe(900, 1020);
    EXPECT_EQ(presses, 1);
}

TEST_F(Widgets, OnlyTheTopmostButtonUnderTheFingerCallsItsBoundHandler) {
    make("components: {Camera: {size: 10}}");
    // Two canvases: the later one lies above, unless its order puts it below.
    const Ref<Object> lower = make(R"(
        components: {Canvas: {}, Tally: {}}
        children:
          big: {components: {Button: {size: [400, 400], press: buttonpress_add, value: 5}}}
          small: {components: {Button: {size: [100, 100], press: buttonpress_add, value: 2}}})");
    const Ref<Object> upper = make(R"(
        components: {Canvas: {}, Tally: {}}
        children:
          corner:
            position: [150, 150]
            components: {Button: {size: [100, 100], press: buttonpress_clear, on: ..}})");
    const auto tap = [&](Vec2 pixel) {
        // Touched and lifted with no step between, so a tap shorter than a frame has to count.
        service<Controls>().setTouch(0, pixel, true);
        service<Controls>().liftTouch(0);
        step(2);
    };
    const Vec2 middle = screenPixels / 2.f;
    // Canvas units turned into pixels. This point is the middle of the upper canvas's button and
    // also lies within the big one, which reaches 200 units from the middle.
    const Vec2 corner = middle + Vec2{150, 150} * (screenPixels.x / Canvas::size.x);
    // Here the small button lies over the big one and adds 2; the next tap is beside the small one
    // and adds 5, together 7.
    tap(middle);
    tap(middle + Vec2{120, 0});
    EXPECT_EQ(lower->get<Tally>()->total, 7);
    // Set to 1 so that the clearing can be seen.
    upper->get<Tally>()->total = 1;
    tap(corner);
    EXPECT_EQ(upper->get<Tally>()->total, 0);
    EXPECT_EQ(lower->get<Tally>()->total, 7);
    // Now the upper canvas lies below, and the same tap goes to the big button: 7 + 5 = 12.
    upper->get<Canvas>()->order = 0;
    upper->get<Tally>()->total = 1;
    tap(corner);
    EXPECT_EQ(upper->get<Tally>()->total, 1);
    EXPECT_EQ(lower->get<Tally>()->total, 12);
}

TEST_F(Widgets, AButtonsWordsLeaveOutTheButtonsInsideIt) {
    make("components: {Camera: {size: 10}}");
    // As a card is built: a full-screen shade that takes every press, and its answers on a window above it.
    const Ref<Object> card = make(R"(
        components: {Canvas: {}, Button: {size: [4000, 2000]}}
        children:
          window:
            children:
              question: {position: [0, 70], components: {Text: {text: "Add gems?"}}}
              yes:
                position: [-125, -95]
                components: {Button: {size: [210, 86]}}
                children: {label: {components: {Text: {text: "Yes"}}}})");
    const Ref<Button> yes = card->findChild("window")->findChild("yes")->get<Button>();
    // The card's button is above both texts in the tree, but "Yes" belongs to the button between
    // them.
    EXPECT_EQ(card->get<Button>()->words(), "Add gems?");
    EXPECT_EQ(yes->words(), "Yes");
}

TEST_F(Widgets, TextLiesInItsBoxByItsAnchor) {
    const Ref<Text> text = make("components: {Text: {text: \"gem\", fontSize: 10, box: [200, 100]}}")->get<Text>();
    const Vec2 size = text->measure();
    const auto extent = [&] {
        // Starts inside out, so the first glyph sets all four sides.
        Bounds drawn{Vec2(1e9f), Vec2(-1e9f)};
        for (const auto& [glyph, origin] : appState<Font>().layOut(*text).glyphs) {
            // Glyphs are laid out in em; the factor is the font size of 10.
            drawn.min = glm::min(drawn.min, (glyph->box.min + origin) * 10.f);
            drawn.max = glm::max(drawn.max, (glyph->box.max + origin) * 10.f);
        }
        return drawn;
    };
    // The letters' boxes reach a little past their ink, by the font's spread of 0.2 em.
    text->anchor = Text::Anchor::UpperLeft;
    // The box is centred on the object, so its sides are at -100 and 100, its top at 50 and its
    // bottom at -50. The spread comes to 2 units at this size, which the tolerances allow for.
    EXPECT_NEAR(extent().min.x, -100, 2.5f);
    EXPECT_NEAR(extent().max.y, 50, 3);
    text->anchor = Text::Anchor::LowerRight;
    EXPECT_NEAR(extent().max.x, 100, 2.5f);
    EXPECT_NEAR(extent().min.y, -50, 3);
    text->anchor = Text::Anchor::MiddleCenter;
    EXPECT_NEAR(extent().center().x, 0, 1);
    EXPECT_NEAR(extent().center().y, 0, 2);
    // The anchor moves the text but must not change its measured size.
    EXPECT_EQ(text->measure(), size);
}

TEST_F(Widgets, ATextsBoundsAreItsInkWhereItsObjectDrawsIt) {
    const Ref<Object> label = make(R"(
        position: [50, 20]
        scale: 2
        components: {Text: {text: "OK", fontSize: 10, outline: 0}})");
    const Ref<Text> text = label->get<Text>();
    const Bounds centred = text->bounds();
    // The measure ignores the object's scale while the bounds include it, hence the factor 2.
    const Vec2 line = text->measure() * 2.f;
    // Capitals stand in the middle of the line, and their ink is narrower and lower than the line's box.
    EXPECT_NEAR(centred.center().x, 50, 1);
    EXPECT_NEAR(centred.center().y, 20, 1.5f);
    EXPECT_GT(centred.size().x, line.x * 0.8f);
    EXPECT_LE(centred.size().x, line.x);
    EXPECT_GT(centred.size().y, line.y * 0.5f);
    EXPECT_LT(centred.size().y, line.y * 0.8f);

    text->align = Text::Align::Left;
    // Aligned left, the text begins at the object's x instead of being centred on it; aligned
    // right, it ends there.
    EXPECT_NEAR(text->bounds().min.x, 50, 1.5f);
    text->align = Text::Align::Right;
    EXPECT_NEAR(text->bounds().max.x, 50, 1.5f);
    // An outline of 0.1 em widens the ink by that much on every side: 2 units at this size.
    const Bounds bare = text->bounds();
    text->outline = 0.1f;
    EXPECT_NEAR(text->bounds().min.y, bare.min.y - 2, 0.01f);
    EXPECT_NEAR(text->bounds().max.x, bare.max.x + 2, 0.01f);
    text->text.clear();
    // Without ink the bounds shrink to the object's own place, not to the world's origin.
    EXPECT_EQ(text->bounds().min, Vec2(50, 20));
    EXPECT_EQ(text->bounds().max, Vec2(50, 20));
}

TEST_F(Widgets, LetteringIsReadAlsoWhenEachLetterIsAnObject) {
    make("components: {Camera: {size: 10}}");
    make(R"(
        components: {Canvas: {}}
        children:
          title:
            children:
              a: {position: [-20, 0], components: {Text: {text: "G"}}}
              b: {components: {Text: {text: "O"}}}
              c: {position: [20, 0], components: {Text: {text: "!"}}})");
    EXPECT_TRUE(isTextOnScreen("GO!"));
    // A space in the words asked for makes no difference to the match.
    EXPECT_TRUE(isTextOnScreen("G O"));
    EXPECT_FALSE(isTextOnScreen("GOT"));
}

TEST_F(Widgets, WorldToScreenUndoesScreenToWorld) {
    const Ref<Camera> camera = make("{position: [30, -7], components: {Camera: {size: 11}}}")->get<Camera>();
    EXPECT_EQ(camera->size(), 11);
    // Two opposite corners of the screen and a point with no symmetry, which would show swapped or
    // mirrored axes.
    for (const Vec2 pixel : {Vec2{0, 0}, Vec2{1280, 720}, Vec2{333, 91}}) {
        const Vec2 back = camera->worldToScreen(camera->screenToWorld(pixel));
        EXPECT_NEAR(back.x, pixel.x, 1e-3f);
        EXPECT_NEAR(back.y, pixel.y, 1e-3f);
    }
    // A round trip would also pass if both directions shared the same error, so the camera's own
    // place is checked against the middle of the screen.
    EXPECT_NEAR(camera->worldToScreen({30, -7}).x, 640, 1e-3f);
    EXPECT_NEAR(camera->worldToScreen({30, -7}).y, 360, 1e-3f);
}

}  // namespace
}  // namespace engine
