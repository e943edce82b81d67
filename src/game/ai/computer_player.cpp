/*
 * Drives a computer-controlled fighter with routines that run side by side. One waits for the
 * match, starts the others and then steers every frame; another chooses at intervals between
 * evading, an objective and attacking, and works the ability, item and attack accordingly. They
 * meet in shared members: the chooser writes the current behaviour and targets, steering follows
 * them, and a third routine builds up impatience while the fighter evades. The `tactics` object
 * decides what the fighter can do and carries out its attacks and abilities.
 */
#include "game/ai/computer_player.h"

#include "game/ai/scout_zones.h"
#include "game/ai/tactics/tactics.h"
#include "game/match/director.h"

namespace game {

namespace {

constexpr float startDelaySeconds = 0.5f;
/// The time between two choices falls from a second by this much for each level.
constexpr float secondsSavedPerLevel = 0.15f;
constexpr float babysittingZoneScale = 1.5f;
constexpr float impatienceSpentOnIgnoring = 3;
/// On its way to an objective it still takes note of an enemy this near.
constexpr float passingTargetDistance = 10;
/// This close to the point beside a hazard, it has got round.
constexpr float hazardPassedDistance = 2;

}  // namespace

REGISTER_COMPONENT(ComputerPlayer);

void ComputerPlayer::describe(Fields& fields) { REQUIRED_FIELDS(fields, AI_preScoutZone, AI_prePlatformScoutZone); }

// `makeTactics` receives this whole component, so `fighter` is set first.
void ComputerPlayer::onCreate() {
    fighter = get<playerscript>();
    tactics = makeTactics(*this);
}

void ComputerPlayer::die() { stopAllRoutines(); }

// Takes effect at once, between two choices; the next choice may replace both values.
void ComputerPlayer::returnToParent() {
    AI_currentBehavior = Behavior::Objective;
    AI_objectiveTarget = fighter->babyParentObj;
}

bool ComputerPlayer::isMode(GameMode mode) const { return fighter->thegamemode == mode; }

Ref<Object> ComputerPlayer::spawnZone(Template source) const {
    const Ref<Object> zone = spawn(source, position());
    zone->setParent(object());
    return zone;
}

// Every frame

Routine ComputerPlayer::AIbehaviorCo() {
    while (!fighter->getGM() || !fighter->getGM()->getmatchon()) co_await nextFrame();
    co_await wait(startDelaySeconds);
    // Started before the wait below, so it already runs while a baby is imprisoned.
    start(&ComputerPlayer::antiQuicksandCo);
    while (fighter->babyEmprisoned) co_await wait(tick);
    if (fighter->isBaby) fighter->start(&playerscript::parentProximityCalming);

    // The zone is stored before the choosing and pathing routines start.
    myplatformScoutZone = spawnZone(AI_prePlatformScoutZone)->get<AIplatformScoutZone>();
    start(&ComputerPlayer::evaluateAIBehaviorCo);
    start(&ComputerPlayer::AIpathingCo);
    while (true) {
        if (fighter->mystate != FighterState::Stunned) steer();
        co_await wait(0);
    }
}

void ComputerPlayer::steer() {
    AI_canJump = tactics->AIcheckCanJump();
    if (AI_currentBehavior == Behavior::None) {
        AIstopMoving();
    } else if (tactics->AIcheckCanMove() && !blockMovementChanges) {
        // Only the distance across counts, and only while a jump is possible. Clearing the flag
        // comes before the move, so this frame's heading already reflects it.
        if (AI_canJump && std::abs(position().x - AI_targetposTemporary.x) < hazardPassedDistance)
            gonnaHitHazard = false;
        if (gonnaHitHazard)
            logDebug("player {} moving towards temporary pos ({}, {})", fighter->playernumber, heading().x,
                     heading().y);
        AImoveTowards(heading());
    }
    // The block holds for one steering step and must be set again to last. A stunned fighter is
    // not steered, so a block set then waits until the stun ends.
    blockMovementChanges = false;
}

// Choosing

Routine ComputerPlayer::evaluateAIBehaviorCo() {
    // Level 0 chooses once a second and level 4 every 0.4 seconds. The level must stay below 7,
    // where the period would turn negative.
    const float period = 1 - secondsSavedPerLevel * static_cast<float>(fighter->AI_diff);
    const Ref<AIscoutzone> zone = spawnZone(AI_preScoutZone)->get<AIscoutzone>();
    if (isMode(GameMode::Babysitting)) zone->setScale(zone->scale() * babysittingZoneScale);
    zone->setplayerAndteam(fighter->myteam);
    start(&ComputerPlayer::AIimpatienceCo);

    while (true) {
        // Cleared before each choice, so passing through a platform lasts only if it is asked for
        // again.
        AIgothroughplatform = false;
        const bool isStunned = fighter->mystate == FighterState::Stunned;
        if (!isStunned) chooseBehavior(*zone);
        AI_canJump = tactics->AIcheckCanJump();
        if (isStunned) {
            // The wiggling routine outlasts one period, so a second copy must not be started
            // beside it.
            if (!isRunning(&ComputerPlayer::aiWigglingCo)) start(&ComputerPlayer::aiWigglingCo);
        } else if (!fighter->isBaby) {
            useAbility();
            throwItemAtTarget();
            useAttack();
        }
        co_await wait(period);
    }
}

// The order is the priority: danger first, then the objective, then an enemy. A frogged fighter
// may evade or follow an objective but gets no attack. Evading leaves the earlier attack target in
// place.
void ComputerPlayer::chooseBehavior(const AIscoutzone& zone) {
    if (choosesToEvade(zone)) {
        AI_currentBehavior = Behavior::Evade;
    } else if (choosesObjective(zone)) {
        AI_currentBehavior = Behavior::Objective;
    } else if (fighter->isfrogged) {
        AI_currentBehavior = Behavior::None;
    } else {
        AI_attackTarget = evaluateAttackTarget(zone);
        AI_currentBehavior = AI_attackTarget ? Behavior::Attack : Behavior::None;
    }
}

bool ComputerPlayer::choosesToEvade(const AIscoutzone& zone) {
    const bool isMidMove = fighter->mystate == FighterState::Attack || fighter->mystate == FighterState::Ability;
    const bool isUnhurtable = (fighter->invincible && isMidMove) || isMode(GameMode::RainbowRace) ||
                              isMode(GameMode::BiggestOne) || (isMode(GameMode::Babysitting) && !fighter->isBaby);
    // A baby already following an objective does not break off for danger.
    const bool followsParent = fighter->isBaby && AI_currentBehavior == Behavior::Objective;
    if (isUnhurtable || followsParent) return false;

    AI_listofdangers = evaluateDanger(zone);
    if (AI_listofdangers.empty()) return false;
    // With no impatience the draw always reaches it and the fighter evades; the more has built up,
    // the likelier it ignores the danger. Babies and fighters about to hit a hazard never gamble.
    if (fighter->isBaby || gonnaHitHazard || randomFloat(0, maxAIrdmImpaChk) >= AI_impatience) return true;
    AI_impatience -= impatienceSpentOnIgnoring;
    return false;
}

bool ComputerPlayer::choosesObjective(const AIscoutzone& zone) {
    // Cleared before the objectives are evaluated, so a mark from the last choice cannot turn the
    // new objective into something to attack.
    AI_objectiveIsDestroyableTarget = false;
    AI_objectiveTarget = evaluateObjectives(zone);
    if (!AI_objectiveTarget) return false;
    if (!fighter->isBaby && randomInt(0, 4) == 0) {
        const Ref<Object> target = evaluateAttackTarget(zone);
        // This only notes a target near at hand; the behaviour stays with the objective, and a
        // distant enemy leaves the old target unchanged.
        if (target && distance(position(), target->position()) < passingTargetDistance) AI_attackTarget = target;
    }
    // A racer who has finished no longer runs for the finish line, so the choice falls through to
    // attacking.
    return !(fighter->finishedRace && AI_objectiveTarget == fighter->raceFinishLine);
}

Routine ComputerPlayer::AIimpatienceCo() {
    // Weak players tire of running sooner.
    const float growth = static_cast<float>(10 - fighter->AI_diff) * 0.01f;
    while (true) {
        // Each tick adds (10 - level) / 100: 0.08 at level 2, 0.02 at level 8. Any other behaviour
        // resets it to 0.
        AI_impatience = AI_currentBehavior == Behavior::Evade ? AI_impatience + growth : 0;
        co_await wait(tick);
    }
}

// Acting. A held button is let go at the first choice that does not renew it.

void ComputerPlayer::useAbility() {
    bool isInUse = false;
    if (!fighter->abilitylocked && tactics->checkAbility2()) {
        if (AI_currentBehavior == Behavior::Evade) {
            isInUse = tactics->AIuseAbilityDef();
        } else if (AI_attackTarget && (AI_currentBehavior == Behavior::Attack || isMode(GameMode::BiggestOne))) {
            isInUse = tactics->AIuseAbilityOff(AI_attackTarget);
        }
    }
    // Reached also when the ability is locked or has no target, so the button cannot stay held.
    if (!isInUse) tactics->AIuseAbilityRelease();
}

void ComputerPlayer::throwItemAtTarget() {
    if (!fighter->canmove || fighter->getItemCarried() == noItem) return;
    if (AI_currentBehavior != Behavior::Attack || !AI_attackTarget) return;
    // Items are thrown only at a target above the fighter, who is turned towards it first.
    if (AI_attackTarget->position().y <= position().y) return;
    fighter->setDirection(sideOf(position(), AI_attackTarget->position()));
    fighter->throwItem();
}

void ComputerPlayer::useAttack() {
    const bool attacksEnemy = AI_currentBehavior == Behavior::Attack;
    const bool breaksObjective = AI_currentBehavior == Behavior::Objective && AI_objectiveIsDestroyableTarget;
    // Against an enemy only the game mode can forbid the attack. Otherwise it serves to break an
    // objective, or to carry on an attack already under way. Either way a target is needed below.
    const bool wantsToAttack =
        attacksEnemy ? !isMode(GameMode::Vuzezozevavi) : breaksObjective || fighter->mystate == FighterState::Attack;
    bool isInUse = false;
    if (tactics->checkAbility1()) {
        if (AI_currentBehavior == Behavior::Evade) {
            isInUse = tactics->AIuseAtk1Def();
        } else if (wantsToAttack && AI_attackTarget) {
            isInUse = tactics->AIdoAtk1(AI_attackTarget);
        }
    }
    if (!isInUse) tactics->AIuseAtk1Release();
}

Routine ComputerPlayer::aiWigglingCo() {
    // Ends by itself when the stun is over, so the chooser can start it afresh at the next one.
    while (fighter->mystate == FighterState::Stunned && fighter->getMustWiggle()) {
        fighter->wiggle(0);
        // Higher levels wiggle faster: level 3 waits between 0.09 and 0.19 seconds.
        const float pause = randomFloat(0.15f, 0.25f) - 0.02f * static_cast<float>(fighter->AI_diff);
        co_await wait(pause);
    }
}

}  // namespace game
