#pragma once

#include "game/shared/prelude.h"

namespace game {

/// The outline on which lettering of that colour can be read: ink, or a pale one around the darkest.
Color outlineFor(Color lettering);

/// Shows a text as letters that appear one by one, each circling its place. Distances are in world units.
class UIrotatingLettersScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;

    void setvalues(std::string text, float distance, float radius, float delay);
    void setLDistance(float distance) { letterdistance = distance; }
    void addSymbol(Image symbol, int place);
    void activate();
    /// `colors` gives each letter a slot whose colour it takes; `noSlot`, or a missing entry, keeps the template's.
    void activate(std::string text, List<int> colors = {});
    void deletePreviousLetters();

    std::string thestring;
    float letterdistance = 1;
    float myradius = 0;
    float delaybetween = 0;

private:
    Routine setupletters();
    Routine rotateletter(Ref<Object> letter);

    Template preletter;
    Template preimage;
    bool awaitActivation = false;
    Image mysymbol;
    int symbolpos = 0;
    List<int> lettercolors;
};

/// Slides its object in from the right, and perhaps away again.
class TextSlideInScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;

    void restartText();
    void setText(std::string text) { get<Text>()->text = std::move(text); }
    void gotoOgPos() { setLocalPosition(ogpos); }

private:
    /// Each step of a glide, 0.02 s, covers a share of the way left that grows by `glideWeightStep`. The way in
    /// starts at a fifth, so the text rushes in and settles; the way out starts at nothing, so it lingers first.
    static constexpr float glideWeightStep = 0.025f;
    static constexpr float slideInFirstWeight = 0.2f;
    static constexpr int slideInSteps = 33;
    static constexpr int slideAwaySteps = 40;

    Routine slidein();
    Routine glideTo(Vec2 target, float firstWeight, int steps);

    float initialwait = 0;
    bool moveaway = false;
    float moveawaywait = 0;
    bool moveawayreverse = false;  ///< back to the right
    float initialposoffset = 2000;
    bool awaitActivation = false;
    Vec2 ogpos{0, 0};
};

/// Keeps its object at the top edge of the view, a quarter of the way in from the left, however the camera moves.
class textboxScript final : public Component {
public:
    void onFrame() override;
};

}  // namespace game
