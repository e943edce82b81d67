#include "game/ai/tactics/tactics.h"
#include "game/creatures/manticore/manticore.h"

namespace game {

namespace {

/// Stings at anything in sight, sends bubbles at distant enemies and rides one out of a crowd.
class ManticoreTactics final : public Tactics {
public:
    using Tactics::Tactics;

    bool AIcheckCanMove() const override { return fighter.canmove || manticore.ridingbubble; }
    bool steersUpAndDown() const override { return manticore.ridingbubble; }

    void AIjump(Vec2 /*target*/) override {
        manticore.fly();
        ai.holdBackJumps();
    }

    void AIcheckMovementAbilities(Vec2 target) override {
        if (fighter.canmove || isAttacking())
            manticore.glide(target.y < here().y && isMoreAcrossThanUp(target - here()));
    }

    bool checkAbility1() const override { return AIcheckCanMove() || isAttacking(); }

    /// The stinger passes through walls.
    bool isReachable(Ref<Object> target) const override {
        const bool isHidden = static_cast<bool>(ai.firstObstacle(here(), target->position()));
        return distanceTo(target->position()) < (isHidden ? manticore.getEstimatedAttackDistance() : stingSight);
    }

    bool AIdoAtk1(Ref<Object> target) override {
        if (isAttacking()) {
            aimCardinal(manticore.getStingerPos(), target->position());
            return true;
        }
        if (!isPossibleTarget(target)) return false;
        aimCardinal(here(), target->position());
        manticore.usestinger();
        return true;
    }

    bool checkAbility2() const override { return AIcheckCanMove() || isUsingAbility(); }

    bool AIuseAbilityOff(Ref<Object> target) override {
        if (manticore.ridingbubble) return true;
        const bool hasShot = hasBubbleShotAt(target);
        if (isUsingAbility()) {
            // Once the shot is gone it rides the bubble instead.
            aimCardinal(here(), target->position());
            manticore.AIpressatk2 = !hasShot;
            return true;
        }
        if (hasShot) manticore.start(&manticoreCTRL::growbubble);
        return hasShot;
    }

    bool AIuseAbilityDef() override {
        if (isUsingAbility() || manticore.ridingbubble) return true;
        if (ai.gonnaHitHazard || ai.AI_listofdangers.count() < dangersToFlee || isDangerWithin(pointBlank))
            return false;
        manticore.AIpressatk2 = true;
        manticore.start(&manticoreCTRL::growbubble);
        return true;
    }

    void AIuseAbilityRelease() override {
        if (isUsingAbility()) {
            manticore.AIpressatk2 = false;
        } else {
            manticore.disembarkBubble();
        }
    }

private:
    /// Units. What it sees is worth a sting from this far; a bubble is shot at what is between the two.
    static constexpr float stingSight = 20;
    static constexpr float bubbleNearest = 10;
    static constexpr float bubbleReach = 25;
    /// It rides a bubble away from this many dangers at once.
    static constexpr int dangersToFlee = 2;

    bool hasBubbleShotAt(Ref<Object> target) const {
        const float gap = distanceTo(target->position());
        return gap > bubbleNearest && gap < bubbleReach && !ai.firstObstacle(here(), target->position()) &&
               checkLinecastCardinal(target, bubbleReach, Cover::AnyObstacle);
    }

    /// A sting's length past the target.
    Vec2 attackSpot(Ref<Object> target) const override {
        const Vec2 way = normalized(stepOf(getCardinalAngle(here(), target->position())));
        return pullBack(target, target->position() + way * manticore.getEstimatedAttackDistance());
    }

    manticoreCTRL& manticore = static_cast<manticoreCTRL&>(controller);
};

}  // namespace

std::shared_ptr<Tactics> makeManticoreTactics(ComputerPlayer& owner) {
    return std::make_shared<ManticoreTactics>(owner);
}

}  // namespace game
