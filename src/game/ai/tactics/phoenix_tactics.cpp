#include "game/ai/tactics/tactics.h"
#include "game/creatures/phoenix/phoenix.h"

namespace game {

namespace {

/// Hovers at the reach of its flames and sweeps them onto the target; takes to its egg when threatened.
class PhoenixTactics final : public Tactics {
public:
    using Tactics::Tactics;

    bool AIcheckCanMove() const override { return fighter.canmove || isAttacking() || isUsingAbility(); }

    bool AIcheckCanJump() const override {
        if (!phoenix.getCanJump()) return false;
        const CastHit ceiling = ai.firstObstacle(here(), here() + Vec2{0, headroom});
        return !ceiling || !isSolid(ceiling);
    }

    void AIjump(Vec2 /*target*/) override {
        phoenix.fly();
        ai.holdBackJumps();
    }

    bool checkAbility1() const override { return (fighter.canmove && !phoenix.fbCD) || isAttacking(); }

    bool isReachable(Ref<Object> target) const override {
        return distanceTo(target->position()) <= flameReach() + sightBeyondFlames && hasClearLineTo(target);
    }

    bool AIdoAtk1(Ref<Object> target) override {
        const bool possible = isPossibleTarget(target);
        if (ai.AI_currentBehavior == Behavior::Objective ? !possible : !AIisWithinAttackRange(target)) return false;
        AIAimAtTarget(possible ? target->position() : ai.AI_targetpos);
        if (!isAttacking()) {
            phoenix.AIpressatk1 = true;
            phoenix.start(&phoenixCTRL::breathefire);
        }
        return true;
    }

    void AIuseAtk1Release() override { phoenix.AIpressatk1 = false; }

    bool checkAbility2() const override { return (fighter.canmove && !phoenix.cantegg) || isUsingAbility(); }

    bool AIuseAbilityDef() override {
        const bool canHeal = phoenix.getIsHealPossible();
        if (isUsingAbility()) return canHeal || !isDangerWithin(eggLeavesAt);
        if (!canHeal && !isDangerWithin(eggEntersAt)) return false;
        phoenix.start(&phoenixCTRL::inegg);
        return true;
    }

    void AIuseAbilityRelease() override {
        if (isUsingAbility()) phoenix.stopegg();
    }

private:
    /// Distances in units, beyond the flames' reach: what it watches, and what it attacks.
    static constexpr float sightBeyondFlames = 13;
    static constexpr float rangeBeyondFlames = 8;
    /// It keeps this far from the reach, so that the flames' tips land.
    static constexpr float spotWithinFlames = 2;
    /// A flame's reach for each point of the breath's speed.
    static constexpr float reachPerFlameSpeed = 3;
    /// A solid ceiling nearer than this above stops a flap.
    static constexpr float headroom = 1.2f;
    /// It takes to its egg when a danger comes this near, and leaves it when none is this near.
    static constexpr float eggEntersAt = 5;
    static constexpr float eggLeavesAt = 12;
    /// Cover farther than this from the target is left for the path finding to go round.
    static constexpr float coverToRound = 10;
    /// Aims, in degrees from straight up: within the first band it holds its height, and outside the second
    /// it stops moving sideways.
    static constexpr float levelAimFrom = 67;
    static constexpr float levelAimTo = 113;
    static constexpr float sideAimFrom = 22;
    static constexpr float sideAimTo = 158;
    static constexpr float restingAim = 90;

    /// It grows during a breath.
    float flameReach() const { return reachPerFlameSpeed * phoenix.flamevelocitybonus; }

    /// It cannot turn round while it breathes.
    bool AIisWithinAttackRange(Ref<Object> target) const {
        const float ahead = (target->position().x - here().x) * static_cast<float>(fighter.mydirection);
        return distanceTo(target->position()) <= flameReach() + rangeBeyondFlames &&
               (!isAttacking() || ahead > -pointBlank);
    }

    void AIAimAtTarget(Vec2 target) {
        if (!isAttacking() && target.x != here().x) fighter.setDirection(sideOf(here(), target));
        // Degrees from straight up, towards the side that it faces.
        const auto facing = static_cast<float>(fighter.mydirection);
        const float wanted = -facing * angleBetween({0, 1}, target - here());
        const float present = isAttacking() ? -facing * phoenix.flameangle : restingAim;
        if (!isAttacking() && wanted > levelAimFrom && wanted < levelAimTo) {
            ai.changeSubVspeed(0);
        } else if (wanted != present) {
            ai.changeSubVspeed(wanted < present ? -1 : 1);
        }
        aimHorizontally(wanted > sideAimFrom && wanted < sideAimTo ? fighter.mydirection : 0);
    }

    Vec2 attackSpot(Ref<Object> target) const override {
        const Vec2 mark = target->position();
        if (ai.AI_currentBehavior == Behavior::Objective) return mark + normalized(here() - mark) * pointBlank;

        const auto inRangeTowards = [&](Vec2 point) {
            return mark + normalized(point - mark) * (spotWithinFlames + flameReach());
        };
        if (const CastHit cover = ai.firstObstacle(mark, here())) {
            if (cover.distance >= coverToRound) return mark;
            return pullBack(target, inRangeTowards(cornerToRound(cover.collider->bounds(), mark)), 1);
        }
        Vec2 from = here();
        if (std::abs(mark.y - from.y) / 2 > std::abs(mark.x - from.x))
            from.x += pointBlank * static_cast<float>(isAttacking() ? -fighter.mydirection : sideOf(mark, from));
        return pullBack(target, inRangeTowards(from));
    }

    /// The nearer of the two corners, 2 units out, past which `mark` comes into view.
    Vec2 cornerToRound(const Bounds& box, Vec2 mark) const {
        const Vec2 side{sign(mark.x - box.center().x), sign(mark.y - box.center().y)};
        const auto corner = [&](float x, float y) { return box.center() + (box.extents() + 2.f) * Vec2{x, y}; };
        const bool isAboveOrBelow = box.min.x < mark.x && mark.x < box.max.x;
        const bool isBeside = !isAboveOrBelow && box.min.y < mark.y && mark.y < box.max.y;
        const Vec2 first = isBeside ? corner(side.x, side.y) : corner(-side.x, side.y);
        const Vec2 second = isAboveOrBelow ? corner(side.x, side.y) : corner(side.x, -side.y);
        return distanceTo(second) < distanceTo(first) ? second : first;
    }

    phoenixCTRL& phoenix = static_cast<phoenixCTRL&>(controller);
};

}  // namespace

std::shared_ptr<Tactics> makePhoenixTactics(ComputerPlayer& owner) { return std::make_shared<PhoenixTactics>(owner); }

}  // namespace game
