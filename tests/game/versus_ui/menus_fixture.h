/*
 * Presses buttons and pushes the stick to walk from the title through character select towards a
 * match. The steps build on each other: openCharacterSelect skips the title itself, and
 * lineUpAndStart expects that screen to be open with nobody joined yet.
 */
#pragma once

#include "engine/input/controls.h"
#include "game/match/director.h"
#include "support/world_test.h"

namespace game {

/// Works the menus as a player would.
class MenusTest : public WorldTest {
public:
    static constexpr Vec2 up{0, -1}, down{0, 1}, left{-1, 0}, right{1, 0};

    void press(Action button = Action::Jump, int slot = 0) {
        service<Controls>().setButton(slot, button, true);
        step();
        service<Controls>().setButton(slot, button, false);
        run(0.3f);
    }
    void push(Vec2 direction, int times = 1, int slot = 0) {
        for (; times > 0; --times) {
            service<Controls>().setStick(slot, direction);
            step(2);
            service<Controls>().setStick(slot, {0, 0});
            run(0.3f);
        }
    }
    static bool shows(std::string_view words) {
        return std::ranges::any_of(findAll<Text>(), [&](const Ref<Text>& text) { return text->text == words; });
    }

    void skipTitle() {
        world->openScene("MainMenu");
        step(5);
        press();
    }
    void openCharacterSelect() {
        skipTitle();
        press();
        run(1);
    }
    /// Player 1 against a computer in the second box.
    void lineUpAndStart() {
        // Join, ready, cursor to the second box, three presses to add the computer and accept its
        // creature and level, then up to the start button.
        press();
        press();
        push(right);
        for (int presses = 0; presses < 3; ++presses) press();
        push(up);
        press();
    }
    bool matchBegins() {
        // There may be no director before a stage has loaded, so mainInstance is tested first.
        return runUntil([] { return GMscript::mainInstance() && GMscript::mainInstance()->getmatchon(); }, 20);
    }
};

}  // namespace game
