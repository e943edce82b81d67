#pragma once

#include "game/ai/compass.h"

namespace game {

class AIplatformScoutZone;
class AIscoutzone;
class Tactics;

enum class Behavior { None = 0, Evade = 2, Objective, Attack };

/// Plays a fighter: it steers every frame, plans a way once a second, and chooses what to do up to four times a
/// second, by its level. What differs between the creatures is in their `Tactics`. Every fighter carries one, which
/// is idle until `AIbehaviorCo` is started. Each group below has a source file of its own.
class ComputerPlayer final : public Component {
public:
    /// Impatience this high ignores any danger.
    static constexpr float maxAIrdmImpaChk = 10;

    // The loops: computer_player.cpp

    void describe(Fields& fields) override;
    void onCreate() override;
    /// Waits for the match, then plays. In a fighter's first life two of these run, which makes it the keener.
    Routine AIbehaviorCo();
    /// Its fighter has died.
    void die();
    /// A baby has calmed down.
    void returnToParent();

    Behavior AI_currentBehavior = Behavior::None;
    Ref<Object> AI_objectiveTarget;
    Ref<Object> AI_attackTarget;
    List<Vec2> AI_listofdangers;

    // Steering and jumping: steering.cpp

    /// The virtual stick; +1 is right and down. Only a change reaches the controller.
    void changeSubHspeed(int newspeed);
    void changeSubVspeed(int newspeed);
    void AIaimAtCardDir(Compass cardDir);
    void AIstopMoving();
    /// Does nothing right after another jump.
    void AIjump(Vec2 actualTarget);
    /// Keeps the next jump from following at once.
    void holdBackJumps() { start(&ComputerPlayer::forceJumpDelay); }

    bool AI_canJump = false;
    bool blockMovementChanges = false;  ///< the stick is aiming for this frame

    // Path finding: path_finding.cpp

    /// The last point in sight on the way round whatever hides the target.
    Vec2 AIfindPath(Vec2 initialTarget);
    /// Where it is going: round a hazard, or else to `AI_targetpos`.
    Vec2 heading() const { return gonnaHitHazard ? AI_targetposTemporary : AI_targetpos; }
    /// The obstacles that a line crosses, nearest first; those beyond `most` are overlooked.
    List<CastHit> obstaclesBetween(Vec2 from, Vec2 to, int most) const;
    CastHit firstObstacle(Vec2 from, Vec2 to) const;

    Vec2 AI_targetpos{0, 0};

    // Dangers and escape: dangers.cpp, escape.cpp

    Vec2 AImoveAwayFromDangers();

    bool gonnaHitHazard = false;  ///< it is going round one

private:
    // computer_player.cpp
    void steer();
    Routine evaluateAIBehaviorCo();
    void chooseBehavior(const AIscoutzone& zone);
    bool choosesToEvade(const AIscoutzone& zone);
    bool choosesObjective(const AIscoutzone& zone);
    void useAbility();
    void throwItemAtTarget();
    void useAttack();
    Routine AIimpatienceCo();
    Routine aiWigglingCo();
    Ref<Object> spawnZone(Template source) const;
    bool isMode(GameMode mode) const;

    Template AI_preScoutZone;
    Template AI_prePlatformScoutZone;
    Ref<playerscript> fighter;
    std::shared_ptr<Tactics> tactics;
    float AI_impatience = 0;  ///< grows while it evades

    // steering.cpp
    /// How much higher its present speed will carry it; negative while it falls.
    float expectedRise() const;
    void AImoveTowards(Vec2 targetdist);
    void steerVertically(Vec2 target);
    Routine forceJumpDelay();
    Routine aiquicksanddelaygracedelay();
    Routine antiStuckCheck();
    Routine antiQuicksandCo();

    int AI_hspeed = 0;
    int AI_vspeed = 0;
    bool AI_forcedJumpDelay = false;
    bool AI_quicksandJumpDelayGrace = false;
    Vec2 AI_prevpos{0, 0};
    int AI_stuckCounter = 0;

    // path_finding.cpp
    struct Walk;
    Routine AIpathingCo();
    void onePathingInstance();
    void aimOutOfQuicksand();
    void aimForBehavior();
    Vec2 spotBehindParent() const;
    void goRoundObstacles();
    Walk walkRound(Vec2 target, int turn, int& direction) const;
    void AIcheckYReach(Vec2 initTarget);
    void AIfindNearestGround(Vec2 initTarget);

    Ref<AIplatformScoutZone> myplatformScoutZone;
    bool AIgothroughplatform = false;

    // dangers.cpp
    List<Vec2> evaluateDanger(const AIscoutzone& myscoutzone);
    void fearWhatIsAhead();
    bool isFlyingAtMe(Ref<PPROJscript> projectile) const;
    std::optional<Vec2> whereIRunInto(Ref<PPROJscript> projectile) const;
    /// Where a hazard lies on the way there. It then begins to go round it, and reports no other until it has.
    std::optional<Vec2> AIevaluateHazard(Vec2 hazardcheckdest, float estimatedDangerDistance);
    Routine avoidHazardForAWhile();

    Vec2 AI_targetposTemporary{0, 0};  ///< beside the hazard

    // objectives.cpp
    enum class Priority;
    Ref<Object> evaluateObjectives(const AIscoutzone& myscoutzone);
    Ref<Object> nearestFleeingBaby() const;
    Priority priorityOf(Ref<Object> thing) const;
    Ref<Object> bestObjective(const List<Ref<Object>>& things, const AIscoutzone& zone);

    bool AI_objectiveIsDestroyableTarget = false;

    // targets.cpp
    Ref<Object> evaluateAttackTarget(const AIscoutzone& myscoutzone) const;
    Ref<Object> drawTarget(const List<Ref<Object>>& candidates) const;
    Ref<Object> AIfindFarTarget() const;
};

}  // namespace game
