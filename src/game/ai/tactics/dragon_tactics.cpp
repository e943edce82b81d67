#include "game/ai/tactics/tactics.h"
#include "game/creatures/dragon/dragon.h"

namespace game {

namespace {

/// Keeps its distance on one of its fireball's three lines, and meets what comes close with a tornado.
class DragonTactics final : public Tactics {
public:
    using Tactics::Tactics;

    bool AIcheckCanMove() const override { return fighter.canmove || isAttacking(); }

    void AIjump(Vec2 /*target*/) override {
        dragon.fly();
        ai.holdBackJumps();
    }

    void AIcheckMovementAbilities(Vec2 target) override {
        if (AIcheckCanMove()) dragon.glide(target.y < here().y && isMoreAcrossThanUp(target - here()));
    }

    bool checkAbility1() const override { return AIcheckCanMove() && !dragon.getFBCD(); }
    bool isReachable(Ref<Object> target) const override { return isInLineOfFire(target); }

    bool AIdoAtk1(Ref<Object> target) override {
        const bool inRange = AIisWithinAttackRange(target);
        const bool possible = isPossibleTarget(target);
        if (isAttacking()) {
            if (inRange || ai.AI_currentBehavior != Behavior::Attack || triesItsLuck(possible)) {
                AIAimAtTarget(target->position());
                dragon.releaseFireball();
            }
            return false;
        }
        if (!inRange && !possible) return false;
        // A quick shot at what is in line, and a charged one for what soon may be.
        if (inRange) AIAimAtTarget(target->position());
        dragon.AIpressatk1 = !inRange;
        dragon.start(&dragonCTRL::breathefire);
        return true;
    }

    void AIuseAtk1Release() override { dragon.AIpressatk1 = false; }

    bool checkAbility2() const override { return fighter.canmove && fighter.myMANA >= dragon.spell2manacost; }

    bool AIuseAbilityOff(Ref<Object> target) override {
        const Vec2 gap = glm::abs(target->position() - here());
        if (gap.x >= tornadoReach.x || gap.y >= tornadoReach.y) return false;
        aimHorizontally(sideOf(here(), target->position()));
        dragon.tornado();
        return true;
    }

    /// A tornado only shields one side.
    bool AIuseAbilityDef() override {
        int side = 0;
        bool isPressing = false;
        for (const Vec2 danger : ai.AI_listofdangers) {
            if (danger.x == here().x) continue;
            if (side == -sideOf(here(), danger)) return false;
            side = sideOf(here(), danger);
            isPressing =
                isPressing || (distanceTo(danger) < tornadoShieldsWithin && isMoreAcrossThanUp(danger - here()));
        }
        if (!isPressing) return false;
        ai.changeSubHspeed(side);
        dragon.tornado();
        return true;
    }

private:
    static constexpr float standOff = 15;
    /// Of a fireball that is aimed up or down.
    static constexpr float aimedSlope = 0.5f;
    /// Units across and up: the tornado is thrown at a target this close, and against a danger this near.
    static constexpr Vec2 tornadoReach{4, 2};
    static constexpr float tornadoShieldsWithin = 8;
    /// A target more than four times as far across as up is shot at on the level line.
    static constexpr float levelShotRatio = 4;

    /// Each time it weighs a charge with nothing in range: one time in three it lets go anyway, and, with its target
    /// off its line of fire, one time in five more.
    static bool triesItsLuck(bool isTargetPossible) {
        const bool givesUp = randomInt(0, 5) == 4 && !isTargetPossible;
        return randomInt(0, 3) == 2 || givesUp;
    }

    void AIAimAtTarget(Vec2 target) {
        const int vertical = target.y > here().y ? -1 : 1;
        aim(sideOf(here(), target), isMoreUpThanAcross(target - here()) ? vertical : 0);
    }

    /// Any enemy on one of the three lines will do.
    bool AIisWithinAttackRange(Ref<Object> target) const {
        const auto side = static_cast<float>(sideOf(here(), target->position()));
        for (const float slope : {0.f, aimedSlope, -aimedSlope}) {
            const Vec2 end = here() + Vec2{side, slope} * dragonCTRL::averageAttackRange;
            for (const CastHit& hit : lineCastAll(here(), end, Layer::Player))
                if (hit.object->get<playerscript>()->getteam() != fighter.myteam) return true;
        }
        return false;
    }

    Vec2 attackSpot(Ref<Object> target) const override {
        const Vec2 mark = target->position();
        const Vec2 gap = glm::abs(mark - here());
        const float slope = gap.x > levelShotRatio * gap.y ? 0 : (mark.y > here().y ? -aimedSlope : aimedSlope);
        if (ai.AI_currentBehavior == Behavior::Objective || gap.x >= standOff)
            return {here().x, mark.y + slope * gap.x};
        return pullBack(target, mark + Vec2{sideOf(mark, here()), slope} * standOff);
    }

    dragonCTRL& dragon = static_cast<dragonCTRL&>(controller);
};

}  // namespace

std::shared_ptr<Tactics> makeDragonTactics(ComputerPlayer& owner) { return std::make_shared<DragonTactics>(owner); }

}  // namespace game
