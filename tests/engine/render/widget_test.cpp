// Animators, text, sliders and buttons, none of which needs a picture to be drawn.

#include "engine/input/controls.h"
#include "support/world_test.h"

namespace engine {
namespace {

using Widgets = WorldTest;

Image swatch(const std::string& name) {
    return Image::load(Value{.kind = Value::Kind::Scalar, .scalar = "test/swatches/" + name});
}

TEST_F(Widgets, AnAnimatorFollowsItsStateInGameTime) {
    const Ref<Object> figure = make("components: {Sprite: {}, Animator: {set: test/swatches/steps}}");
    const Ref<Animator> animator = figure->get<Animator>();
    const Image& shown = figure->get<Sprite>()->image;
    EXPECT_EQ(shown, swatch("white"));
    run(0.14f);
    EXPECT_EQ(shown, swatch("disc"));

    setTimeScale(0);
    run(0.1f);
    EXPECT_EQ(shown, swatch("disc"));
    setTimeScale(1);
    animator->setState(99);
    run(0.1f);
    EXPECT_EQ(shown, swatch("white")) << "a state without a clip keeps the running one";

    animator->setState(1);
    animator->playAnim();
    EXPECT_EQ(shown, swatch("framed"));
    run(2);
    EXPECT_EQ(shown, swatch("flag")) << "after the trigger comes the state's clip, which stops at its end";

    animator->setEnabled(false);
    animator->setState(0);
    step();
    EXPECT_EQ(shown, swatch("flag"));
    animator->setEnabled(true);
    EXPECT_EQ(shown, swatch("white"));
}

TEST_F(Widgets, TextBreaksAtLineEndsAndBetweenWords) {
    const Ref<Text> text = make("components: {Text: {}}")->get<Text>();
    const auto measure = [&](const char* words, float wrapWidth = 0) {
        text->text = words;
        text->wrapWidth = wrapWidth;
        return text->measure();
    };
    const Vec2 word = measure("dragon");
    const Vec2 twoLines = measure("dragon\ndragon");
    EXPECT_EQ(twoLines.x, word.x);
    EXPECT_GT(twoLines.y, 1.8f * word.y);
    EXPECT_EQ(measure("dragon dragon", word.x * 1.5f), twoLines);
    EXPECT_LT(measure("é").x, measure("ee").x * 0.75f) << "two bytes, one letter";
    EXPECT_GT(measure("dragon\xe2").x, 0) << "a letter that is cut off";
}

TEST_F(Widgets, ASliderIsClampedAndFollowsItsMaximum) {
    const auto slider = make("components: {Picture: {size: [200, 10]}, Slider: {fill: ., maximum: 5}}")->get<Slider>();
    const auto width = [&] { return slider->fill()->localBounds().size().x; };
    slider->setValue(-1);
    EXPECT_EQ(width(), 0);
    slider->setValue(9);
    EXPECT_EQ(width(), 200);
    slider->setMaximum(20);
    EXPECT_EQ(width(), 50);
    slider->setMaximum(0);
    EXPECT_EQ(width(), 0);
}

TEST_F(Widgets, AButtonIsHitThroughItsScaledTreeEvenInAPause) {
    make("{position: [30, 7], components: {Camera: {size: 12}}}");
    const Ref<Object> canvas = make(R"(
        components: {Canvas: {}}
        children:
          panel: {scale: 2, children: {button: {position: [125, 0], components: {Button: {size: [50, 50]}}}}})");
    int presses = 0;
    canvas->getInChildren<Button>()->onPress = [&] { ++presses; };
    setTimeScale(0);
    const auto swipe = [&](float fromX, float toX) {
        for (const float x : {fromX, toX}) {
            service<Controls>().setTouch(0, {x, 360}, true);
            step();
        }
        service<Controls>().liftTouch(0);
        step(2);
    };
    swipe(1030, 960);
    swipe(960, 1030);
    EXPECT_EQ(presses, 0);
    swipe(900, 1020);
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace engine
