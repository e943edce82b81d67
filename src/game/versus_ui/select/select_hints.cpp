/*
 * Rebuilds the bar of hints each frame while the screen is open. onFrame finds the player who
 * acted last, hintsFor lists what the controls do at that player's step under the present
 * settings, and show lays the list out from left to right in a fixed set of entries. The player is
 * remembered between frames, so the bar stays with them until somebody else acts; at first it is
 * player 0.
 */
#include "game/versus_ui/select/select_hints.h"

#include "game/shared/match_settings.h"
#include "game/versus_ui/select/character_select.h"

namespace game {

REGISTER_COMPONENT(SelectHints);

namespace {

using Step = pselectScript::Step;

// In canvas units: where the bar begins, the room for an icon, roughly that of a letter, and the gap between entries.
constexpr float firstEntry = -450;
constexpr float iconWidth = 16;
constexpr float letterWidth = 7.1f;
constexpr float gap = 28;

}  // namespace

void SelectHints::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, select, entries, buttonA, buttonB, stickAcross, stickUpright, shoulders);
}

void SelectHints::onFrame() {
    // Until the screen takes the buttons, no hint promises what they do.
    if (!select->isOpen()) return show({});
    for (int slot = 0; slot < slotCount; ++slot) {
        const InputPlayer& input = inputPlayer(slot);
        // A stick that is held counts in each frame, and when several players act at once the
        // highest slot wins.
        if (input.anyPressed() || input.horizontal() != 0 || input.vertical() != 0) player = slot;
    }
    show(hintsFor(player));
}

std::vector<SelectHints::Hint> SelectHints::hintsFor(int acting) const {
    // As the shipped bindings have them: the keyboard's right half is player 1's, its left half player 2's.
    constexpr std::array<Keys, 2> keyboards{{{"Space", "Backspace", "arrows", "U, O"}, {"A", "S", "T F G H", "1, 3"}}};
    // Players beyond the first two get empty key names, for which show adds no brackets.
    const Keys keys = acting < std::ssize(keyboards) ? keyboards[acting] : Keys{};
    const MatchSettings& rules = settings();
    const Hint computers{{}, "C, D: add computers", {}};
    // Where everybody has the one creature, across does nothing, and the level goes up and down.
    const bool switches = select->canSwitchCreature();

    std::vector<Hint> hints;
    switch (select->stepOf(acting)) {
        case Step::Join: hints = {{buttonA, fmt::format("P{}: join", acting + 1), keys.confirm}, computers}; break;
        case Step::Choose:
            if (switches) hints.push_back({stickAcross, "Creature", keys.stick});
            // The stick's keys are named once: beside the creature if it can be switched,
            // otherwise beside the colour.
            if (!rules.midmatch) hints.push_back({stickUpright, "Color", switches ? std::string_view{} : keys.stick});
            hints.push_back({buttonA, "Ready", keys.confirm});
            // Only the first player, and only outside a running match, is told of holding the
            // button to leave.
            hints.push_back({buttonB, acting == 0 && !rules.midmatch ? "Back, hold to leave" : "Back", keys.back});
            if (rules.teamson) hints.push_back({shoulders, "Team", keys.teams});
            break;
        case Step::Roam:
            hints = {{stickAcross, "Cursor, up: START", keys.stick},
                     {buttonA, "3x on a free box: computer", keys.confirm},
                     {buttonB, "Not ready", keys.back},
                     computers};
            break;
        case Step::OnStart:
            hints = {{buttonA, "Start the match", keys.confirm},
                     {stickUpright, "Down: back to the boxes", {}},
                     {buttonB, "Not ready", keys.back}};
            break;
        case Step::ComputerCreature:
            if (switches) hints.push_back({stickAcross, "Its creature", keys.stick});
            hints.push_back({stickUpright, "Its color", switches ? std::string_view{} : keys.stick});
            hints.push_back({buttonA, "Next: its level", keys.confirm});
            hints.push_back({buttonB, "Take it out", keys.back});
            break;
        case Step::ComputerLevel:
            hints = {{switches ? stickAcross : stickUpright, "Its level", keys.stick},
                     {buttonA, "Done", keys.confirm},
                     {buttonB, "Take it out", keys.back}};
            break;
    }
    return hints;
}

void SelectHints::show(const std::vector<Hint>& hints) {
    float x = firstEntry;
    // Goes by the entries and not the hints: spare entries are hidden, and hints beyond the last
    // entry aren't shown.
    for (int i = 0; i < entries.count(); ++i) {
        const Ref<Object> entry = entries[i];
        entry->setActive(i < std::ssize(hints));
        if (i >= std::ssize(hints)) continue;
        const Hint& hint = hints[static_cast<std::size_t>(i)];
        const Ref<Picture> icon = entry->get<Picture>();
        if (hint.icon) icon->image = hint.icon;
        // The picture is hidden by its alpha because the entry also holds the words and has to
        // stay active.
        icon->color.a = hint.icon ? 1 : 0;
        const std::string words = hint.key.empty() ? hint.words : fmt::format("{} ({})", hint.words, hint.key);
        const Ref<Text> text = entry->child(0)->get<Text>();
        // This runs each frame, so the text is written only when it differs.
        if (text->text != words) text->text = words;
        // Without an icon the entry moves left by an icon's width, so that its words close the
        // space the icon would fill.
        entry->setLocalPosition({hint.icon ? x : x - iconWidth, entry->localPosition().y});
        // The width is estimated from the length: "Ready (Space)" has 13 characters and an icon,
        // so the next entry begins 16 + 92.3 + 28 = 136.3 units further on.
        x += (hint.icon ? iconWidth : 0) + static_cast<float>(words.size()) * letterWidth + gap;
    }
}

}  // namespace game
