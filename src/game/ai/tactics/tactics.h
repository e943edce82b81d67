#pragma once

#include "game/ai/computer_player.h"
#include "game/creatures/creature_controller.h"
#include "game/player/fighter.h"

namespace game {

inline bool isOneWay(const CastHit& hit) { return hit.object->has<OneWayPlatform>(); }
/// Neither a trigger nor a one-way platform.
inline bool isSolid(const CastHit& hit) { return !hit.collider->isTrigger() && !isOneWay(hit); }

/// How a computer player handles one kind of creature. It lives as long as its `ComputerPlayer`.
/// The `AIuse...` and `AIdo...` operations answer whether the button is to stay held.
class Tactics {
public:
    explicit Tactics(ComputerPlayer& owner);
    virtual ~Tactics() = default;

    // Moving

    virtual bool AIcheckCanMove() const = 0;
    virtual bool AIcheckCanJump() const { return controller.getCanJump(); }
    virtual void AIjump(Vec2 target) = 0;
    virtual void AIreleaseJump() {}
    /// Glides and dashes that help it along; after each frame's steering.
    virtual void AIcheckMovementAbilities(Vec2 /*target*/) {}
    /// It moves wherever the stick points.
    virtual bool steersUpAndDown() const { return false; }

    // The basic attack

    virtual bool checkAbility1() const = 0;
    /// Worth preparing an attack for, from here; never while stunned or dead itself.
    bool isPossibleTarget(Ref<Object> target) const { return target && canFight() && isReachable(target); }
    /// The Dragon's rule, whatever the creature, which shortlists whom to attack.
    bool isPossibleTargetAsDragon(Ref<Object> target) const { return target && canFight() && isInLineOfFire(target); }
    /// The spot to attack it from.
    Vec2 AImoveInRangeOfTarget(Ref<Object> target) const;
    virtual bool AIdoAtk1(Ref<Object> target) = 0;
    virtual bool AIuseAtk1Def() { return false; }
    virtual void AIuseAtk1Release() {}

    // The special ability

    virtual bool checkAbility2() const = 0;
    virtual bool AIuseAbilityOff(Ref<Object> /*target*/) { return false; }
    virtual bool AIuseAbilityDef() { return false; }
    virtual void AIuseAbilityRelease() { controller.AIpressatk2 = false; }

    /// Roughly level, in plain sight and within `reach`, which is a Dragon's unless given.
    bool isInLineOfFire(Ref<Object> target) const;
    bool isInLineOfFire(Ref<Object> target, float reach) const;

protected:
    /// The creature's own test of a possible target.
    virtual bool isReachable(Ref<Object> target) const = 0;
    bool canFight() const { return fighter.mystate != FighterState::Stunned && fighter.mystate != FighterState::Dead; }

    /// What may hide a target from `checkLinecastCardinal`.
    enum class Cover { Solids, AnyObstacle };
    /// Anything this near is hit whatever the aim.
    static constexpr float pointBlank = 3;

    /// For a possible target.
    virtual Vec2 attackSpot(Ref<Object> target) const { return target->position(); }

    Vec2 here() const { return fighter.position(); }
    float distanceTo(Vec2 point) const { return distance(here(), point); }
    bool isAttacking() const { return fighter.mystate == FighterState::Attack; }
    bool isUsingAbility() const { return fighter.mystate == FighterState::Ability; }
    bool isDangerWithin(float reach) const;
    bool hasClearLineTo(Ref<Object> target) const;
    /// A line of that length, in the compass direction nearest to the target's, meets it.
    bool checkLinecastCardinal(Ref<Object> target, float distToTest, Cover cover) const;
    /// `spot`, or one unit short of the first obstacle on the way there from the target.
    Vec2 pullBack(Ref<Object> target, Vec2 spot, int hitsToTest = 2) const;

    // Aiming keeps the steering off the stick for this frame.
    void aimHorizontally(int hspeed);
    void aim(int hspeed, int vspeed);
    void aimCardinal(Vec2 from, Vec2 to);

    ComputerPlayer& ai;
    playerscript& fighter;
    CreatureController& controller;
};

/// For the creature on the owner's object.
std::shared_ptr<Tactics> makeTactics(ComputerPlayer& owner);

std::shared_ptr<Tactics> makeDragonTactics(ComputerPlayer& owner);
std::shared_ptr<Tactics> makeUnicornTactics(ComputerPlayer& owner);
std::shared_ptr<Tactics> makeNineTailsTactics(ComputerPlayer& owner);
std::shared_ptr<Tactics> makePhoenixTactics(ComputerPlayer& owner);
std::shared_ptr<Tactics> makeArachneTactics(ComputerPlayer& owner);
std::shared_ptr<Tactics> makeManticoreTactics(ComputerPlayer& owner);

}  // namespace game
