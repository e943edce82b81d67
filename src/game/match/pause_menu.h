#pragma once

#include "game/shared/prelude.h"

namespace game {

/// The pause and its menu, which the player who paused steers. It sits beside the director.
class PauseMenu final : public Component {
public:
    void describe(Fields& fields) override;
    void onCreate() override;
    void toggle(int slot);

private:
    enum class Choice { Resume, Quit, Stay, Leave };

    void showhidePauseMenu(bool pausingin);
    void select(Choice choice);
    void confirm();
    Routine showPauseMenu();
    Routine pausemenuco(Ref<Text> line);
    Routine pausechoice();

    Ref<Object> pausemenu;
    Array<Ref<Text>, 3> pausemenutexts{};  ///< a heading and two choices
    Sound menuok;

    Ref<GMscript> director;
    int pausedplayer = 0;
    Choice selectedpauseopt = Choice::Resume;
    float prevTimeScale = 1;
};

}  // namespace game
