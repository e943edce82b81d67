#pragma once

#include "game/creatures/duel_test.h"
#include "game/player/hit_receiver.h"
#include "game/shared/match_settings.h"

namespace game {

/// One Dragon, the hero, on a wide floor whose top is at y = 0.
class FighterTest : public DuelTest {
public:
    /// Returns once it has landed and can be hurt.
    void stand(GameMode mode = GameMode::Deathmatch, const FighterBars& bars = {}) {
        make("{layer: Ground, position: [0, -1], components: {BoxCollider: {size: [400, 2], material: ground}}}");
        hero = place("creatures/dragon/fighter", {0, 1})->get<playerscript>();
        hero->startup(0, 0, Color::white, mode, bars);
        run(1.5f);
    }

    /// A hitbox of nobody's that touches `target` from the left. `fields` are those of its hitbox data.
    Ref<Object> hitboxAt(Vec2 target, std::string_view fields, std::string_view layer = "PProj") {
        return make(fmt::format(
            "{{layer: {}, position: [{}, {}], components: {{CircleCollider: {{radius: 0.5, trigger: true}}, "
            "PPROJscript: {{{}}}}}}}",
            layer, target.x - 0.6f, target.y, fields));
    }
    /// Touches the hero for one frame.
    void strike(std::string_view fields) {
        hitboxAt(hero->position(), fields)->destroy();
        step();
    }

    /// How far the hero rises from where it is within that time.
    float riseWithin(float seconds) {
        const float from = hero->position().y;
        float top = from;
        runUntil([&] { return top = std::max(top, hero->position().y), false; }, seconds);
        return top - from;
    }
    bool isStunned() const { return hero->Getstate() == FighterState::Stunned; }
};

}  // namespace game
