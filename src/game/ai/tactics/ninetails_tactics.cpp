/*
 * Decides for a computer player how a ninetailsCTRL jumps, dashes and counters. A jump is held
 * through a flag until steering releases it, and a dash covers the rest of a climb when no jump is
 * left. Attacking charges over repeated calls until the target lies on a line the dash can follow,
 * while attackSpot picks the point to steer for meanwhile. Against dangers it either dashes at
 * once or holds its second ability for as long as the threat lasts.
 */
#include "game/ai/tactics/tactics.h"
#include "game/creatures/ninetails/ninetails.h"

namespace game {

namespace {

/// Charges its dash until an enemy lies on one of the eight lines, and counters what it sees coming.
class NineTailsTactics final : public Tactics {
public:
    using Tactics::Tactics;

    // Stays true during the second ability, so checkAbility2 does not close while a counter is
    // being held.
    bool AIcheckCanMove() const override { return fighter.canmove || isUsingAbility(); }

    bool AIcheckCanJump() const override {
        return (fox.canmove || fox.mystate == FighterState::Ability) &&
               (fox.grounded || fox.canmidairjump || fox.canholdjump);
    }

    void AIjump(Vec2 /*target*/) override {
        // Steering calls this repeatedly during a climb; a jump still being held must not be
        // started again.
        if (fox.holdingJump) return;
        fox.jump();
        fox.AIpressjump = true;
        ai.holdBackJumps();
    }

    void AIreleaseJump() override { fox.AIpressjump = false; }

    /// Out of jumps, it dashes up the rest of the way.
    void AIcheckMovementAbilities(Vec2 target) override {
        if (!checkAbility1() || ai.AI_currentBehavior == Behavior::Evade || ai.AI_canJump) return;
        const float height = target.y - here().y;
        // Only the height is compared: with a dash of 6 units, goals more than 1 and less than 6
        // above qualify, however far to the side.
        if (height <= 1 || height >= fox.getTotalDashDist()) return;
        aimCardinal(here(), target);
        fox.dodash();
    }

    bool checkAbility1() const override { return fighter.canmove; }

    bool isReachable(Ref<Object> target) const override {
        return distanceTo(target->position()) <= dashSight && hasClearLineTo(target);
    }

    bool AIdoAtk1(Ref<Object> target) override {
        if (!isPossibleTarget(target)) return false;
        const bool inRange = AIisWithinAttackRange(target);
        // The charge starts once, and later calls leave it running until the target is in range.
        // If it is so at once, the dash follows in the same call.
        if (!fox.chargingDash) {
            fox.AIpressatk1 = true;
            fox.start(&ninetailsCTRL::chargedash);
        }
        if (inRange) {
            aimCardinal(here(), target->position());
            fox.AIpressatk1 = false;
            fox.dodash();
        }
        return true;
    }

    /// It dashes through a lone danger beside it, and away from one above or below.
    bool AIuseAtk1Def() override {
        if (ai.AI_listofdangers.count() != 1 || ai.gonnaHitHazard) return false;
        const Vec2 step = stepOf(getCardinalAngle(here(), ai.AI_listofdangers[0]));
        const bool isDiagonal = step.x != 0 && step.y != 0;
        const Vec2 landing = isDiagonal ? here() + step * (0.75f * fox.getTotalDashDist()) : here();
        if (const CastHit hit = ai.firstObstacle(here(), landing); hit && !hit.collider->isTrigger()) return false;
        ai.changeSubHspeed(static_cast<int>(step.x));
        // The stick's vertical axis runs against the world's, with -1 as up. A danger overhead
        // gives step (0, 1), which presses down and away; one to the right gives (1, 0), which
        // presses towards it.
        ai.changeSubVspeed(static_cast<int>(step.y));
        fox.dodash();
        return true;
    }

    bool checkAbility2() const override { return AIcheckCanMove() && !fox.cantnine; }

    bool AIuseAbilityDef() override {
        if (!isDangerWithin(counterDistance)) return false;
        // The order matters: a counter begins only with a danger between point blank and 8 units,
        // but once begun it is kept up even at point blank.
        if (isUsingAbility()) return !(ai.gonnaHitHazard && ai.AI_listofdangers.count() == 1);
        if (isDangerWithin(pointBlank)) return false;
        fox.AIpressatk2 = true;
        fox.start(&ninetailsCTRL::ability2);
        return true;
    }

private:
    static constexpr float counterDistance = 8;
    /// Units: a dash is charged at what it sees this near, and a diagonal one aims this far past the target.
    static constexpr float dashSight = 15;
    static constexpr float diagonalOvershoot = 3;

    /// Tries the straight and the diagonal line between which the target lies.
    bool AIisWithinAttackRange(Ref<Object> target) const {
        const Vec2 offset = target->position() - here();
        const float reach = fox.getTotalDashDist();
        if (length(offset) >= reach) return false;
        const Vec2 diagonal{sign(offset.x), sign(offset.y)};
        const Vec2 straight = isMoreUpThanAcross(offset) ? Vec2{0, diagonal.y} : Vec2{diagonal.x, 0};
        // For an offset of (4, 1) the lines tried are right and up-right. The diagonal is
        // normalized so that both casts are one dash long. They search the target's layer alone,
        // so cover on other layers does not show here.
        for (const Vec2 way : {straight, normalized(diagonal)})
            for (const CastHit& hit : lineCastAll(here(), here() + way * reach, target->layer()))
                if (hit.object == target) return true;
        return false;
    }

    Vec2 attackSpot(Ref<Object> target) const override {
        const Vec2 mark = target->position();
        const Vec2 step = stepOf(getCardinalAngle(here(), mark));
        if (step.x == 0 || step.y == 0) return mark;
        // Seen from (0, 0), a target at (5, 5) gives (8, 8). If something other than the target
        // stands between those points, the target's own position is used.
        const Vec2 beyond = mark + step * diagonalOvershoot;
        const CastHit hit = ai.firstObstacle(mark, beyond);
        return hit && hit.object != target ? mark : beyond;
    }

    // The cast is unchecked, so these tactics may only be made for a fighter whose controller is a
    // ninetailsCTRL.
    ninetailsCTRL& fox = static_cast<ninetailsCTRL&>(controller);
};

}  // namespace

std::shared_ptr<Tactics> makeNineTailsTactics(ComputerPlayer& owner) {
    return std::make_shared<NineTailsTactics>(owner);
}

}  // namespace game
