#pragma once

#include "../stages/stage_test.h"
#include "game/bosses/plant/plant_arena.h"
#include "game/bosses/plant/root.h"
#include "game/player/hitbox.h"

namespace game {

/// Two fighters in the shipped arena. The plant stands at (16, -1) and sleeps until both are in the clearing.
class PlantArenaTest : public StageTest {
public:
    static constexpr Vec2 plantPlace{16, -1};

    void SetUp() override {
        begin("BossFightPlant");
        hero->takeNoDamage = rival->takeNoDamage = true;
        gate = find<bossgateScript>();
        plant = named("plant")->get<bossplantScript>();
        root = named("root")->get<rootScript>();
    }

    /// Both stand in the clearing, clear of the plant, and the gate has shut.
    void wake() {
        put(hero, {4, -8});
        put(rival, {28, -8});
        ASSERT_TRUE(runUntil([&] { return plant->object()->isActive(); }, 1));
    }

    /// A fireball of the hero's, which lives for one frame there.
    void strike(Vec2 where) {
        const Ref<PPROJscript> fireball = spawn<PPROJscript>(Template::named("creatures/dragon/fireball"), where);
        fireball->setPlayer(hero);
        step(2);
        if (fireball) fireball->object()->destroy();
        step();
    }

    Ref<bossgateScript> gate;
    Ref<bossplantScript> plant;
    Ref<rootScript> root;
};

}  // namespace game
