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
        const CastHit ceiling = ai.firstObstacle(here(), here() + Vec2{0, 1.2f});
        return !ceiling || !isSolid(ceiling);
    }

    void AIjump(Vec2 /*target*/) override {
        phoenix.fly();
        ai.holdBackJumps();
    }

    bool checkAbility1() const override { return (fighter.canmove && !phoenix.fbCD) || isAttacking(); }

    bool isPossibleTarget(Ref<Object> target) const override {
        return distanceTo(target->position()) <= flameReach() + 13 && hasClearLineTo(target);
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
        if (isUsingAbility()) return canHeal || !isDangerWithin(12);
        if (!canHeal && !isDangerWithin(5)) return false;
        phoenix.start(&phoenixCTRL::inegg);
        return true;
    }

    void AIuseAbilityRelease() override {
        if (isUsingAbility()) phoenix.stopegg();
    }

private:
    /// It grows during a breath.
    float flameReach() const { return 3 * phoenix.flamevelocitybonus; }

    /// It cannot turn round while it breathes.
    bool AIisWithinAttackRange(Ref<Object> target) const {
        const float ahead = (target->position().x - here().x) * static_cast<float>(fighter.mydirection);
        return distanceTo(target->position()) <= flameReach() + 8 && (!isAttacking() || ahead > -pointBlank);
    }

    void AIAimAtTarget(Vec2 target) {
        if (!isAttacking() && target.x != here().x) fighter.setDirection(sideOf(here(), target));
        // Degrees from straight up, towards the side that it faces.
        const auto facing = static_cast<float>(fighter.mydirection);
        const float wanted = -facing * angleBetween({0, 1}, target - here());
        const float present = isAttacking() ? -facing * phoenix.flameangle : 90;
        if (!isAttacking() && wanted > 67 && wanted < 113) {
            ai.changeSubVspeed(0);
        } else if (wanted != present) {
            ai.changeSubVspeed(wanted < present ? -1 : 1);
        }
        aimHorizontally(wanted > 22 && wanted < 158 ? fighter.mydirection : 0);
    }

    Vec2 attackSpot(Ref<Object> target) const override {
        const Vec2 mark = target->position();
        if (ai.AI_currentBehavior == Behavior::Objective) return mark + normalized(here() - mark) * pointBlank;

        const auto inRangeTowards = [&](Vec2 point) { return mark + normalized(point - mark) * (2 + flameReach()); };
        if (const CastHit cover = ai.firstObstacle(mark, here())) {
            if (cover.distance >= 10) return mark;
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
