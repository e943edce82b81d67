#pragma once

#include "engine/input/controls.h"
#include "game/creatures/creature_controller.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"
#include "support/world_test.h"

namespace game {

/// Two creatures on a wide floor whose top is at y = 0. The hero has slot 0 and faces its rival, who has slot 1.
class DuelTest : public WorldTest {
public:
    static constexpr float fullHealth = 5;

    /// Returns once both have landed and can be hurt.
    void begin(std::string_view heroKind, float gap, std::string_view rivalKind = "dragon") {
        make("{layer: Ground, position: [0, -1], components: {BoxCollider: {size: [400, 2], material: ground}}}");
        hero = enter(heroKind, 0, {0, 1});
        rival = enter(rivalKind, 1, {gap, 1});
        run(1.5f);
    }

    Ref<playerscript> enter(std::string_view kind, int slot, Vec2 position) {
        const Ref<playerscript> fighter =
            place(fmt::format("creatures/{}/fighter", kind), position)->get<playerscript>();
        fighter->startup(slot, slot, Color::white, GameMode::Deathmatch);
        fighter->controller->setACTRL(slot + 1);
        return fighter;
    }

    void raiseToLevel(int level) {
        for (int i = 0; i < level; ++i) hero->controller->powerup();
    }

    void hold(Action button, bool down = true, int slot = 0) { service<Controls>().setButton(slot, button, down); }
    void tap(Action button, int slot = 0) { WorldTest::tap(slot, button); }
    /// Positive y is down.
    void steer(float x, float y, int slot = 0) { service<Controls>().setStick(slot, {x, y}); }

    /// Presses jump whenever the hero is no longer rising, and counts the presses that lifted it.
    int countFlaps(int presses) {
        int flaps = 0;
        for (int i = 0; i < presses; ++i) {
            runUntil([&] { return hero->rb->velocity().y <= 0; }, 3);
            if (i > 0 && hero->getGrounded()) break;
            tap(Action::Jump);
            if (hero->rb->velocity().y <= 0) break;
            ++flaps;
        }
        return flaps;
    }

    template <class T>
    Ref<T> awaitA(float seconds = 2) {
        runUntil([] { return find<T>(); }, seconds);
        return find<T>();
    }
    bool rivalGetsHurt(float seconds = 3) {
        return runUntil([&] { return rival->getHP() < fullHealth; }, seconds);
    }

    Ref<playerscript> hero;
    Ref<playerscript> rival;
};

/// The same at the lowest and the highest power level.
class LevelledDuelTest : public DuelTest, public testing::WithParamInterface<int> {
public:
    static auto levels() { return testing::Values(0, CreatureController::topPowerLevel); }

    /// Returns once both have landed, with the hero at the level under test.
    void beginAtLevel(std::string_view heroKind, float gap) {
        begin(heroKind, gap);
        raiseToLevel(GetParam());
    }

    float level() const { return static_cast<float>(GetParam()); }
};

}  // namespace game
