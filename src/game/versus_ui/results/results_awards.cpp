// The title that a player earns by holding one or more of the round's records.

#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"
#include "game/versus_ui/results/results_screen.h"
#include "game/versus_ui/text_effects.h"

namespace game {
namespace {

// Each record is a bit of its own, so one number can hold a player's whole set: Destroyer and
// Victim together are 1 + 4 = 5.
enum Record : unsigned { Destroyer = 1, Meatbag = 2, Victim = 4, Cheeky = 8, Strategist = 16 };

struct Award {
    unsigned records;
    std::string_view title;
    std::optional<Color> color{};  ///< none keeps the text's own
};

/// The first that fits is given.
constexpr auto awards = arrayOf<Award>({
    {Destroyer | Meatbag | Victim, "The Dodo Award", Color::black},
    {Destroyer | Meatbag, "The Ballsy", Color{1, 235.f / 255, 4.f / 255}},
    {Destroyer | Cheeky, "Had the time of his life", Color{1, 0, 1}},
    {Destroyer, "The Destroyer", Color{1, 0, 0}},
    {Strategist | Meatbag, "The Hustler", Color{0, 1, 0}},
    {Strategist | Victim, "The Nerd", Color{0, 1, 1}},
    {Strategist, "The Strategist", Color{0, 0, 1}},
    {Cheeky | Meatbag | Victim, "The Unbreakable Spirit", Color{1, 0.8f, 0.8f}},
    {Cheeky | Meatbag, "The Toothless Smile", Color::black},
    {Cheeky | Victim, "The Participation Prize", Color{1, 0.8f, 0}},
    {Cheeky, "The Cheeky", Color{0.7f, 0.5f, 0}},
    {Meatbag | Victim, "The Give this one a break"},
    {Meatbag, "The Meatbag"},
    {Victim, "The Victim"},
});

unsigned recordsOf(int slot) {
    const MatchOutcome& result = outcome();
    const auto held = [slot](int holder, Record record) { return holder == slot ? unsigned{record} : 0u; };
    return held(result.theDestroyer, Destroyer) | held(result.theMeatbag, Meatbag) | held(result.theVictim, Victim) |
           held(result.theCheeky, Cheeky) | held(result.theStrategist, Strategist);
}

}  // namespace

void winscreenScript::showTitles(int slot) {
    // The boss of a cooperative match gets no title.
    if (thegamemode == GameMode::Boss && settings().coopmode && slot == settings().theboss) return;
    const unsigned held = recordsOf(slot);
    // An award fits when it asks for no record the player lacks; further records don't matter.
    // With held = 5, Destroyer | Meatbag leaves 3 & ~5 = 2 and fails, and the first to fit is The
    // Destroyer. A combination therefore has to stand above the single records it contains, or it
    // would never be reached.
    const auto award = std::ranges::find_if(awards, [&](const Award& any) { return (any.records & ~held) == 0; });
    if (award == awards.end()) return;

    const Ref<Text> text = playerTitleList[slot];
    text->parent()->setActive(true);
    text->parent()->get<SoundSource>()->pitch = randomFloat(0.8f, 1.2f);
    text->text = award->title;
    text->color = award->color.value_or(text->color);
    // The outline follows the final colour, so it comes after the award's own has been applied.
    text->outlineColor = outlineFor(text->color);
}

void winscreenScript::hideTitles() {
    // Clears the words and leaves the lines' parents active.
    for (const Ref<Text>& title : playerTitleList) title->text.clear();
}

}  // namespace game
