#pragma once

#include "engine/input/controls.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/shared/line_up.h"
#include "game/shared/match_settings.h"
#include "support/world_test.h"

namespace game {

/// A Deathmatch on a shipped stage between two people who leave their controls alone.
class StageTest : public WorldTest {
public:
    /// Returns once the match is on and both can be hurt.
    void begin(std::string_view scene) {
        LineUp{.seats = {{}, {}}, .teams = {}}.apply();
        settings().camFocus = cameraStaysOnFighters;
        world->openScene(scene);
        ASSERT_TRUE(runUntil([] { return GMscript::mainInstance()->getmatchon(); }, 10));
        hero = GMscript::mainInstance()->getPlayer(0)->get<playerscript>();
        rival = GMscript::mainInstance()->getPlayer(1)->get<playerscript>();
        runUntil([&] { return !hero->GetInvincible(); }, 3);
    }

    static void put(Ref<playerscript> fighter, Vec2 position) {
        fighter->setPosition(position);
        fighter->stopvelocity();
    }

    /// The oldest object of that name, or empty.
    Ref<Object> named(std::string_view name) const {
        for (const auto& object : world->objects())
            if (object->name() == name) return object.get();
        return {};
    }
    Ref<Object> await(std::string_view name, float seconds) {
        runUntil([&] { return named(name); }, seconds);
        return named(name);
    }

    bool heroRisesAbove(float height, float seconds) {
        return runUntil([&] { return hero->position().y > height; }, seconds);
    }
    bool heroGetsHurt(float seconds) {
        const float before = hero->getHP();
        return runUntil([&] { return hero->getHP() < before; }, seconds);
    }

    bool cameraStaysOnFighters = false;
    Ref<playerscript> hero;
    Ref<playerscript> rival;
};

}  // namespace game
