#pragma once

#include "engine/input/controls.h"
#include "engine/ui/font.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/shared/line_up.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"
#include "support/world_test.h"

namespace game {

/// A real match, set up as the menus would.
class MatchTest : public WorldTest {
public:
    static LineUp dragons(int count, GameMode mode = GameMode::Deathmatch) {
        return {.mode = mode, .seats = List<LineUp::Seat>(count)};
    }

    /// Call `LineUp::apply` first. Returns when play has begun and everybody can be hurt.
    void open(std::string_view scene = "Arena") {
        world->openScene(scene);
        ASSERT_TRUE(runUntil([] { return director()->matchon; }, 20));
        run(1);
    }
    void begin(const LineUp& lineUp, std::string_view scene = "Arena") {
        lineUp.apply();
        open(scene);
    }

    static Ref<GMscript> director() { return GMscript::mainInstance(); }
    static Ref<playerscript> fighter(int slot) { return director()->getFighter(slot); }

    /// Positive y is down.
    static void steer(int slot, float x, float y) { service<Controls>().setStick(slot, {x, y}); }

    /// Waits for the slot to have a fighter that can be hurt, and kills it.
    void kill(int slot, int attacker = noSlot) {
        ASSERT_TRUE(
            runUntil([&] { return fighter(slot) && !fighter(slot)->isDead() && !fighter(slot)->invincible; }, 15));
        fighter(slot)->hurt(fighter(slot)->getHP(), 0, false, attacker);
    }
    bool reaches(std::string_view scene, float seconds) {
        return runUntil([&] { return sceneName() == scene; }, seconds);
    }
    bool shows(std::string_view words, float seconds) {
        return runUntil([&] { return isTextOnScreen(words); }, seconds);
    }
};

}  // namespace game
