#pragma once

#include "game/runner_shared/story.h"

namespace game {

class effectsScript;

/// The story scene: the opening, in which the Unicorn finds its babies gone and rushes off after them, or, after the
/// last boss, the ending. Its lines are typed letter by letter; skip goes on to the runner menu.
class ManScript_Intro final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;

    void buttonpress_skipIntro();
    /// 0 covers the screen, 1 uncovers it.
    void rainbowFade(int type);
    void narrate(std::string line);

    Routine introCo();
    Routine endingCo();
    Routine cloudDelaysCo();
    Routine goToTitle();
    Routine slowTextCo();

    Ref<Object> theHero;
    Ref<GMscript> theGMscript;
    Ref<Text> txt_narration;
    Ref<Object> skipButton;
    Ref<Object> babiesPictureOff;
    Ref<Object> babiesPictureOn;
    Ref<Object> babiesPictureEnding;
    Ref<Object> myRainbowFadeFX;
    List<Ref<effectsScript>> cloudBubbleFXList;
    Ref<SoundSource> asource;
    Sound ost_intro;
    Sound ost_panic;
    Sound ost_ending;
    Sound sfx_exclamation;
    Sound sfx_letterSqueak;
    std::string narrationString;
    bool skippedIntro = false;

private:
    RoutineHandle typing_;
};

}  // namespace game
