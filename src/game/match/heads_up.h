#pragma once

#include "game/shared/prelude.h"

namespace game {

struct FighterBars;

/// The heads-up display: the slots' panels, the clock, the announcement and the cover.
class canvasRefManScript final : public Component {
public:
    void describe(Fields& fields) override;

    /// `teamSymbol` is empty without teams.
    void showPanel(int slot, Image teamSymbol);
    void hidePanel(int slot) { playertxtlives[slot]->parent()->setActive(false); }
    /// The lives, or the score.
    void showCount(int slot, int count) { playertxtlives[slot]->text = std::to_string(count); }
    FighterBars barsOf(int slot) const;
    void hideBars();
    void showTime(int seconds);
    /// Turns the clock red and makes it jump.
    Routine timersize();
    void announce(const std::string& words);

    PerSlot<Ref<Picture>> playertxticons{};
    Ref<Text> timertxt;
    Ref<Picture> fadeOutImage;
    Ref<Object> comicWords;

private:
    PerSlot<Ref<Text>> playertxtlives{};
    PerSlot<Ref<Text>> playerLabels{};
    PerSlot<Ref<Slider>> HPsliders{};
    PerSlot<Ref<Slider>> MPsliders{};
    PerSlot<Ref<Slider>> ULTsliders{};
    PerSlot<Ref<Picture>> ultcolors{};
    PerSlot<Ref<Picture>> ptilist{};
    Ref<Object> announceTxt;
};

/// Makes its object swell to twice its size and back.
class sizinUIScript final : public Component {
public:
    void onFirstFrame() override { ogscalex = scale().x; }
    void startsizin() { restart(&sizinUIScript::sizin); }

private:
    Routine sizin();

    float ogscalex = 1;
};

/// An announcement that sweeps in from the right, eases to a stop, holds for three seconds and flies off to the left,
/// then goes. No rule makes one: a scene or template that carries it shows it once.
class announcerTextScript final : public Component {
public:
    void onFirstFrame() override;

private:
    /// Its resting place lies this far left of where it was put, in canvas units.
    static constexpr int restOffset = 800;
    static constexpr float holdSeconds = 3;

    Routine movetext();
    void placeAt(float x) { setLocalPosition({x, localPosition().y}); }

    float ogposx = 0;
};

}  // namespace game
