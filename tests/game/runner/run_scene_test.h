#pragma once

#include "engine/core/world.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/run_state.h"
#include "game/runner_shared/runner_config.h"
#include "game/versus_ui/text_effects.h"
#include "support/world_test.h"

namespace game {

/// Opens the run scene for a player who has had the jump tip in this app run: the tip would stop the clock.
inline void openRunScene(engine::World& world) {
    runState().showedInitialJumpTip = true;
    world.openScene("RunArea1");
}

/// A test in the run scene, with the run's director and its hero at hand and the usual ways to open a level.
class RunSceneTest : public WorldTest {
public:
    static Ref<SGmanagerScript> director() { return SGmanagerScript::mainInstance(); }
    static Ref<playerscript> hero() { return director()->theHeroPscript; }

    /// Opens `level` as the runner menus open it and lets its first frame pass.
    void openAsPlayed(int level) {
        runState().notTesting = true;
        runState().selectedSubLevel = level;
        openRunScene(*world);
        step();
    }
    /// Stretches the rainbow gauge's drain beyond any level, for tests that nobody plays to keep it up.
    static void keepGaugeUp() {
        constexpr float longerThanAnyLevel = 1000;
        GMscript::mainInstance()->rbGaugeDelay = longerThanAnyLevel;
    }
    /// Returns once the run is on and the hero rushes.
    void untilRushing() {
        ASSERT_TRUE(
            runUntil([] { return director()->matchon && hero() && hero()->Getstate() == FighterState::Attack; }, 15));
    }
    /// Opens `level` with `unicorn` as a tool sets a run up, with a gauge that lasts, and returns once the run is on.
    void openAsATool(int level, UnicornType unicorn = UnicornType::Plain) {
        runTestSetup() = {.active = true, .level = level, .unicorn = code(unicorn), .gaugeDelay = 1};
        runState().selectedSubLevel = level;
        runnerConfig().selectedUnicorn = code(unicorn);
        openRunScene(*world);
        step();
        ASSERT_TRUE(runUntil([] { return director()->matchon; }, 12));
    }
    /// Opens the first level as a tool does, with a gauge that lasts, and returns once the hero runs at speed.
    void openRunningAsATool() {
        runTestSetup() = {.active = true, .gaugeDelay = 1};
        openRunScene(*world);
        ASSERT_TRUE(runUntil([] { return director() && director()->matchon && director()->theHeroScript; }, 30));
        ASSERT_TRUE(runUntil([] { return director()->theHeroRB->velocity().x > 5; }, 5)) << "the hero never rushes";
    }
};

/// Whether the run shows `words` in turning letters, as it names a level or a find.
inline bool announces(std::string_view words) {
    for (const Ref<UIrotatingLettersScript>& lettering : findAll<UIrotatingLettersScript>())
        if (lettering->thestring == words) return true;
    return false;
}

}  // namespace game
