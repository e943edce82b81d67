#pragma once

#include "game/shared/prelude.h"

namespace game {

class pselectScript;

/// On a figure of character select: drives its real controller through its jump, attack and ability, over and over.
class Demonstration final : public Component {
public:
    /// A shot at the figure belongs to the slot and team of its box plus this, and so is nobody's friend.
    static constexpr int attackerOffset = 100;

    enum class Cue {
        // The stick, which stays where it is put.
        Left,
        Right,
        Stay,
        Up,
        Down,
        Level,
        // The buttons, likewise.
        HoldJump,
        FreeJump,
        HoldAttack,
        FreeAttack,
        HoldAbility,
        FreeAbility,
        // The creature's moves.
        Jump,
        Attack,
        Ability,
        LetFly,  ///< ends the charging of a fireball or a fang
        Glide,
        StopGliding,
        Hatch,
        CutWeb,
        // What happens around it.
        ShotFromLeft,
        ShotFromRight,
        LightOff,  ///< the indicator of the move that is being shown
    };
    struct Step {
        std::vector<Cue> cues;
        float seconds;
        int times = 1;
    };
    /// The steps for the jump, the attack and the ability.
    using Script = Array<std::vector<Step>, 3>;

    Routine pselectScreenBehavior(Ref<pselectScript> screen);

private:
    static const Script& scriptOf(Creature creature);

    void perform(Cue cue);
    void jump();
    void attack();
    void useAbility();
    void letFly();
    void shootFrom(float offset);

    Ref<pselectScript> thepselect;
    Ref<playerscript> figure;
    Ref<CreatureController> controller;
    int phase = 0;  ///< the `Move` that is being shown
};

}  // namespace game
