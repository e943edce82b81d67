/*
 * Checks two effects for text: letters that appear one after another and circle their places, and
 * a text that slides in, rests and leaves again. Both are built from small pieces of YAML in a
 * test world and wait until they are activated or restarted. The tests then let a known time pass
 * and compare positions, colours and letters with what the delays in the YAML lead to.
 */
#include "game/versus_ui/text_effects.h"

#include "game/shared/match_settings.h"
#include "game/versus_ui/select/character_select.h"
#include "support/world_test.h"

namespace game {
namespace {

class TextEffects : public WorldTest {
public:
    /// The results screen's banner, two units from letter to letter, waiting to be told what to say.
    Ref<UIrotatingLettersScript> banner(Vec2 at = {0, 0}) {
        const Ref<Object> made = make(R"(
components:
  UIrotatingLettersScript:
    preletter: results/parts/letter
    preimage: results/parts/symbol
    awaitActivation: true
    letterdistance: 2
    myradius: 0.5
    delaybetween: 0.1
)");
        made->setPosition(at);
        return made->get<UIrotatingLettersScript>();
    }
    /// Its letters from left to right, with the symbol as "#".
    static std::string shown(const Ref<UIrotatingLettersScript>& letters) {
        std::string text;
        for (const Ref<Object>& place : letters->object()->children()) {
            // Letters of an earlier activation can still be among the children while they are
            // being removed, and they must not count as shown.
            if (place->isBeingRemoved()) continue;
            text += place->get<Text>() ? place->get<Text>()->text : "#";
        }
        return text;
    }

    Ref<TextSlideInScript> slide(bool reverse) {
        // The doubled braces are literal ones for fmt; the single pair takes the value of
        // `reverse`.
        const Ref<Object> made = make(fmt::format(R"(
position: [3, 1]
components:
  Text: {{text: SURGE!}}
  TextSlideInScript: {{awaitActivation: true, moveaway: true, moveawaywait: 0.5, moveawayreverse: {}}}
)",
                                                  reverse));
        return made->get<TextSlideInScript>();
    }
};

TEST_F(TextEffects, LettersAppearOneByOneAndCircleTheirPlaces) {
    const Ref<UIrotatingLettersScript> letters = banner({10, 4});
    letters->activate("WIN");
    EXPECT_EQ(shown(letters), "W");
    // The first letter is there at once, and with 0.1 seconds between letters the others follow at
    // about 0.1 and 0.2, so 0.25 seconds are enough for all three.
    run(0.25f);
    ASSERT_EQ(shown(letters), "WIN");

    // A row centred on the component, each letter within its radius of its place, and none standing still.
    const List<Ref<Object>> places = letters->object()->children();
    for (int place = 0; place < 3; ++place) {
        // With two units between letters and the middle one at x = 10, the homes are at 8, 10 and
        // 12.
        const Vec2 home{10.f + 2.f * static_cast<float>(place - 1), 4};
        const Vec2 before = places[place]->position();
        EXPECT_NEAR(length(before - home), 0.5f, 1e-3f) << place;
        // Four of the 30 steps of a turn are 48 degrees, which moves a letter by about 0.4 units
        // on its circle of radius 0.5.
        step(4);
        EXPECT_NEAR(length(places[place]->position() - home), 0.5f, 1e-3f) << place;
        EXPECT_GT(length(places[place]->position() - before), 0.1f) << place;
    }
    // One turn takes 30 steps.
    const Vec2 now = places[0]->position();
    step(30);
    EXPECT_NEAR(length(places[0]->position() - now), 0, 1e-3f);
}

TEST_F(TextEffects, ANewActivationClearsTheLettersOfTheLast) {
    const Ref<UIrotatingLettersScript> letters = banner();
    letters->activate("DRAW");
    // The second activation comes while "DRAW" is still being written, so its remaining letters
    // must not appear among the new ones.
    run(0.15f);
    letters->activate("P1 WINS!!!");
    step();
    EXPECT_EQ(shown(letters), "P");
    run(2);
    EXPECT_EQ(shown(letters), "P1 WINS!!!");
    // "P1 WINS!!!" has ten characters and the space gets an object of its own, so any child beyond
    // ten would be a leftover.
    EXPECT_EQ(letters->object()->children().count(), 10);
}

TEST_F(TextEffects, ASymbolTakesItsPlaceAndTheRowMovesHalfAPlaceRight) {
    const Ref<UIrotatingLettersScript> letters = banner();
    letters->addSymbol(Image::load(Value{.kind = Value::Kind::Scalar, .scalar = "match/markers/team2"}), 0);
    letters->activate(" TEAM WINS!!!");
    run(3);
    EXPECT_EQ(shown(letters), "# TEAM WINS!!!");
    const List<Ref<Object>> places = letters->object()->children();
    // Thirteen characters, the leading space among them, and one symbol.
    ASSERT_EQ(places.count(), 14);
    float middle = 0;
    for (const Ref<Object>& place : places) middle += place->position().x;
    EXPECT_NEAR(middle / 14, 1, 0.2f);  // half of the two units between places, give or take the orbits
}

TEST_F(TextEffects, LettersTakeTheColoursOfTheSlotsListed) {
    // The colour comes from the player entered in slot 2, so the slot is filled before the letters
    // are made.
    settings().playerslist[2] = playerValue(Creature::Phoenix, 2);
    const Ref<UIrotatingLettersScript> letters = banner();
    // The list goes letter by letter: the first two take slot 2's colour, noSlot keeps the third
    // plain, and letters beyond the end of the list are plain too.
    letters->activate("P3 WINS!!!", {2, 2, noSlot});
    run(2);
    const List<Ref<Object>> places = letters->object()->children();
    const Color plain = places[2]->get<Text>()->color;
    EXPECT_EQ(places[0]->get<Text>()->color, places[1]->get<Text>()->color);
    EXPECT_NE(places[0]->get<Text>()->color, plain);
    for (int place = 3; place < places.count(); ++place) EXPECT_EQ(places[place]->get<Text>()->color, plain);
}

TEST_F(TextEffects, ATextSlidesInAndLeavesToTheSideThatItWasSetTo) {
    for (const bool reverse : {false, true}) {
        const Ref<TextSlideInScript> text = slide(reverse);
        constexpr Vec2 rest{3, 1};
        text->restartText();
        // Restarting puts the text far out on the right at once, before any step has run.
        EXPECT_GT(text->localPosition().x, rest.x + 1000);
        run(0.7f);
        EXPECT_EQ(text->localPosition(), rest);
        // At 0.7 seconds the text is at rest, at 1.3 it is on its way out, at 1.9 it is still
        // active and at 2.1 it has switched itself off. Leaving in reverse means going back to the
        // right, where it came from.
        run(0.6f);
        EXPECT_EQ(text->localPosition().x > rest.x, reverse) << reverse;
        run(0.6f);
        EXPECT_TRUE(text->object()->isActive());
        run(0.2f);
        EXPECT_FALSE(text->object()->isActive()) << reverse;
    }
}

TEST_F(TextEffects, ARestartDuringTheWayOutStartsAgainFromTheRight) {
    const Ref<TextSlideInScript> text = slide(false);
    constexpr Vec2 rest{3, 1};
    text->restartText();
    // After 1.5 seconds the text is on its way out to the left, which the assertion makes sure of
    // before the restart.
    run(1.5f);
    ASSERT_LT(text->localPosition().x, rest.x);
    text->restartText();
    EXPECT_GT(text->localPosition().x, rest.x + 1000);
    step(3);
    // Jumps to the resting place in the middle of sliding in. The text must then stay there, still
    // active, so neither the slide in nor the interrupted way out may move it any more.
    text->gotoOgPos();
    EXPECT_EQ(text->localPosition(), rest);
    run(0.7f);
    EXPECT_EQ(text->localPosition(), rest);
    EXPECT_TRUE(text->object()->isActive());
}

}  // namespace
}  // namespace game
