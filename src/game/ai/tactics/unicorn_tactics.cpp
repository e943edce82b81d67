#include "game/ai/tactics/tactics.h"
#include "game/creatures/unicorn/unicorn.h"

namespace game {

namespace {

/// Rushes through whatever is level with it, and beams at what is above or below.
class UnicornTactics final : public Tactics {
public:
    using Tactics::Tactics;

    bool AIcheckCanMove() const override {
        return fighter.canmove || unicorn.chargingjump || isAttacking() || isUsingAbility();
    }

    void AIjump(Vec2 target) override {
        const float height = target.y - here().y;
        const float riseSpeed = fighter.rb->velocity().y;
        if (isAttacking() || isUsingAbility()) {
            unicorn.jump();
            ai.holdBackJumps();
        } else if (!unicorn.chargingjump && riseSpeed < newJumpRiseSpeed) {
            unicorn.AIpressjump = height > hopHeight && !fighter.inQuicksand;
            if (!unicorn.AIpressjump) ai.holdBackJumps();
            unicorn.jump();
        } else {
            const bool isEnough = fighter.inQuicksand || height <= hopHeight + heightPerCharge * unicorn.jumpcharge;
            if (!isEnough && (unicorn.jumpcharge < unicorn.maxjumpcharge || riseSpeed > 0)) return;
            unicorn.AIpressjump = false;
            ai.holdBackJumps();
        }
    }

    void AIreleaseJump() override { unicorn.AIpressjump = false; }

    bool checkAbility1() const override { return (fighter.canmove && unicorn.jumpcharge == 0) || isAttacking(); }
    bool isReachable(Ref<Object> target) const override { return isInLineOfFire(target, rushReach); }

    bool AIdoAtk1(Ref<Object> target) override {
        const bool racesAhead = target == fighter.raceFinishLine && fighter.mydirection == 1;
        if (!racesAhead && !AIisWithinAttackRange(target)) return false;
        rushTowards(target->position());
        return true;
    }

    /// The rush's shield carries it through what lies ahead.
    bool AIuseAtk1Def() override {
        const auto side = static_cast<float>(sideOf(here(), ai.heading()));
        const bool mustBreakThrough = std::ranges::any_of(ai.AI_listofdangers, [&](Vec2 danger) {
            return (danger.x - here().x) * side > -dangerBehind &&
                   distanceTo(danger) < shieldReachPerLife * unicorn.getTotalShieldLife();
        });
        if (mustBreakThrough) rushTowards(ai.AI_targetpos);
        return mustBreakThrough;
    }

    void AIuseAtk1Release() override { unicorn.AIpressatk1 = false; }

    bool checkAbility2() const override { return fighter.canmove || isUsingAbility(); }

    bool AIuseAbilityOff(Ref<Object> target) override {
        const Vec2 offset = target->position() - here();
        if (length(offset) <= beamNearest || length(offset) >= beamFarthest || !isMoreUpThanAcross(offset))
            return false;
        if (ai.firstObstacle(here(), target->position())) return false;

        const auto stickFor = [](float gap) {
            return std::abs(gap) > beamAimDeadZone ? static_cast<int>(sign(gap)) : 0;
        };
        aim(stickFor(offset.x), stickFor(-offset.y));
        if (!isUsingAbility()) {
            unicorn.AIpressatk2 = true;
            unicorn.rainbowBeam();
        }
        return true;
    }

private:
    static constexpr float hopHeight = 3;
    static constexpr float heightPerCharge = 0.35f;
    /// Slower than this, in units a second, a rise may begin a new jump.
    static constexpr float newJumpRiseSpeed = 5;
    static constexpr float runUp = 5;
    /// Distances in units. A rush reaches far ahead but begins only near its target.
    static constexpr float rushReach = 20;
    static constexpr float rushRange = 10;
    /// A rush breaks through a danger ahead, or this little behind, while its shield lasts.
    static constexpr float dangerBehind = 5;
    static constexpr float shieldReachPerLife = 8;
    /// The beam is for what lies above or below, between these distances.
    static constexpr float beamNearest = 5;
    static constexpr float beamFarthest = 10;
    static constexpr float beamAimDeadZone = 3;
    /// A wall is the first solid that the line behind the target meets, after the target itself.
    static constexpr int hitsBehindTarget = 2;

    void rushTowards(Vec2 point) {
        if (isAttacking()) return;
        aimHorizontally(sideOf(here(), point));
        unicorn.AIpressatk1 = true;
        unicorn.startCharge();
    }

    bool AIisWithinAttackRange(Ref<Object> target) const {
        const Vec2 offset = target->position() - here();
        return length(offset) < pointBlank || (length(offset) < rushRange && isMoreAcrossThanUp(offset));
    }

    /// Beyond the target, or short of it when a wall stands behind.
    Vec2 attackSpot(Ref<Object> target) const override {
        const Vec2 mark = target->position();
        if (AIisWithinAttackRange(target)) return mark;
        const Vec2 beyond{runUp * static_cast<float>(sideOf(here(), mark)), 0};
        const auto isOther = [&](const CastHit& hit) { return hit.object != target; };
        if (std::ranges::none_of(ai.obstaclesBetween(mark, mark + beyond, hitsBehindTarget), isOther))
            return mark + beyond;
        return ai.obstaclesBetween(mark, mark - beyond, hitsBehindTarget).count() < hitsBehindTarget ? mark - beyond
                                                                                                     : mark;
    }

    UnicornCTRL& unicorn = static_cast<UnicornCTRL&>(controller);
};

}  // namespace

std::shared_ptr<Tactics> makeUnicornTactics(ComputerPlayer& owner) { return std::make_shared<UnicornTactics>(owner); }

}  // namespace game
