// The entrance, the choice of what to do next, turning round and the scream.

#include "game/bosses/hydra/hydra.h"
#include "game/bosses/nearest.h"
#include "game/match/camera.h"
#include "game/match/director.h"

namespace game {

namespace {

/// The half axes of the idle bob, by type.
constexpr Array<Vec2, hydraTypeCount> bobAxes{Vec2{3, 2}, Vec2{2, 3}, Vec2{2, 2}};
/// Ready ticks that are added to the wait for the first action.
constexpr int openingGrace = 150;

}  // namespace

// Raises knowsPlayers once the match is on. Without a director it ends at once and leaves the flag
// alone, since listOfPlayers() takes a raised flag as leave to dereference theGMscript.
Routine enemy_BOSS_Hydra::getListOfPlayers() {
    if (!theGMscript) co_return;
    while (!theGMscript->getmatchon()) co_await wait(pollSeconds);
    knowsPlayers = true;
}

List<Ref<Object>> enemy_BOSS_Hydra::listOfPlayers() const {
    List<Ref<Object>> fighters;
    if (knowsPlayers)
        for (const Ref<Object>& fighter : theGMscript->getPlayersList())
            if (fighter) fighters.push_back(fighter);
    return fighters;
}

Ref<Object> enemy_BOSS_Hydra::searchForPlayersInFront(Criteria criteria) const {
    const float side = criteria == Criteria::AnyBehind ? -facing() : facing();
    const float mouthX = breathSpot->position().x;
    List<Ref<Object>> found = listOfPlayers();
    // The product is positive on the wanted side. With the mouth at x 4 and side -1, a fighter at
    // x 1 gives 3 and stays, while one at x 6 gives -2 and goes. One exactly level with the mouth
    // counts as neither in front nor behind.
    std::erase_if(found, [&](Ref<Object> fighter) { return (fighter->position().x - mouthX) * side <= 0; });
    // std::ranges::min needs at least one element, so an empty list has to leave by this line.
    if (criteria != Criteria::LowestInFront || found.empty()) return nearestTo(myIris->position(), found);
    return std::ranges::min(found, {}, [](Ref<Object> fighter) { return fighter->position().y; });
}

Routine enemy_BOSS_Hydra::enemyBehavior() {
    co_await enter();
    targetPosition = myhead->position();
    // From below zero the count needs 300 ready ticks to reach the 150 of difficulty 0. A bite
    // sets it to 0 and so cuts the grace short.
    countdownValue = -openingGrace;
    for (;;) {
        // Actions that take the head elsewhere or change initPosition end in ActionOver instead of
        // Ready, so that the bob gets its centre back before the next decision, which can follow
        // in the same tick.
        if (mystate == HydraState::ActionOver) {
            targetPosition = initPosition;
            mystate = HydraState::Ready;
        }
        if (mystate == HydraState::Ready) decide();
        const bool isAtEase =
            mystate == HydraState::Ready || mystate == HydraState::Screaming || mystate == HydraState::Chomping;
        if (isAtEase && !movingHead) bob();
        co_await wait(tick);
    }
}

/// It shoots up out of the pit, and creeps the rest of the way while it screams.
Routine enemy_BOSS_Hydra::enter() {
    constexpr float inViewHeight = -9;
    constexpr float riseStep = 0.008f;
    constexpr float creepStep = riseStep / 5;
    setHeadCollidersEnabled(false);
    const Vec2 posBeforeMove = myhead->position();
    float moveLerpValue = 0.01f;
    for (; myhead->position().y < inViewHeight; moveLerpValue += riseStep) {
        myhead->setPosition(lerp(posBeforeMove, {0, initPosition.y}, moveLerpValue));
        co_await wait(tick);
    }

    if (theGMscript) theGMscript->getcamscript()->AddPlayer(myhead);
    // The scream sets the state to Ready when it ends, but enemyBehavior() is still waiting for
    // this routine, so nothing is decided before the head has arrived and its colliders are on.
    start(&enemy_BOSS_Hydra::screamCo);
    for (; std::abs(myhead->position().y - initPosition.y) > 0.1f; moveLerpValue += creepStep) {
        const Vec2 onCourse = lerp(posBeforeMove, initPosition, moveLerpValue);
        // The first loop steered for x 0 while this course leads to initPosition.x, so x closes a
        // tenth of the gap each tick rather than jumping sideways.
        myhead->setPosition({lerp(myhead->position().x, onCourse.x, 0.1f), onCourse.y});
        co_await wait(tick);
    }
    while (mystate == HydraState::Screaming) co_await wait(pollSeconds);
    setHeadCollidersEnabled(true);
    start(&enemy_BOSS_Hydra::constantOrbColorFlash);
}

void enemy_BOSS_Hydra::decide() {
    const int actionCountdownValue = testAttack == Action::Choose ? 150 - 15 * difficulty : 60;
    const int chompCountdownValue = 30 - 2 * difficulty;
    ++countdownValue;
    // Held fighters come first: until the jaws are empty the head only chews, and a requested turn
    // waits in gonnaTurnAround.
    if (nbOfGrabbedPlayers() > 0) {
        if (countdownValue < chompCountdownValue) return;
        start(&enemy_BOSS_Hydra::chompPlayers);
        countdownValue = 0;
    } else if (gonnaTurnAround) {
        start(&enemy_BOSS_Hydra::turnAround);
    } else if (countdownValue < actionCountdownValue) {
        if (biteIfInReach()) countdownValue = 0;
    } else {
        const Action action = chooseAction();
        carryOut(action);
        // A turn costs only a third of the wait: with 150 the count resumes at 100, which leaves
        // 50 ticks.
        countdownValue = action == Action::Turn ? actionCountdownValue / 3 * 2 : 0;
    }
}

void enemy_BOSS_Hydra::bob() {
    const Vec2 goal = targetPosition + bobAxes[code(mytype)] * directionAt(static_cast<float>(idlingAngle));
    myhead->setPosition(lerp(myhead->position(), goal, 0.25f));
    idlingAngle = (idlingAngle + 2) % 360;
}

enemy_BOSS_Hydra::Action enemy_BOSS_Hydra::chooseAction() {
    // The draw below covers consecutive codes, so Scream, FirstAttack and SecondAttack must stay
    // adjacent and in that order. The scream drops out while screamDelay runs, and an ice head
    // with nobody to shield loses its second attack; when both apply, only the first attack can be
    // drawn.
    const Action first = isRunning(&enemy_BOSS_Hydra::screamDelay) ? Action::FirstAttack : Action::Scream;
    Action last = Action::SecondAttack;
    if (mytype == HydraType::Ice) {
        shieldTarget = determineFrostShieldTarget();
        if (!shieldTarget) last = Action::FirstAttack;
    }
    if (testAttack != Action::Choose) return testAttack;

    const auto drawn = static_cast<Action>(randomInt(code(first), code(last) + 1));
    const bool turns = !searchForPlayersInFront(Criteria::NearestInFront) ||
                       (randomInt(0, 3) == 0 && searchForPlayersInFront(Criteria::AnyBehind));
    return turns ? Action::Turn : drawn;
}

void enemy_BOSS_Hydra::carryOut(Action action) {
    using Attack = Routine (enemy_BOSS_Hydra::*)();
    // Both tables are indexed by the code of mytype, as bobAxes is, so their entries have to
    // follow the order of HydraType.
    constexpr Array<Attack, hydraTypeCount> firstAttacks{&enemy_BOSS_Hydra::fireballs, &enemy_BOSS_Hydra::iceBreath,
                                                         &enemy_BOSS_Hydra::tornadoBreath};
    constexpr Array<Attack, hydraTypeCount> secondAttacks{
        &enemy_BOSS_Hydra::flameBreath, &enemy_BOSS_Hydra::frostBubbleShield, &enemy_BOSS_Hydra::purpleLavaBreath};
    switch (action) {
        case Action::Scream: start(&enemy_BOSS_Hydra::screamCo); break;
        case Action::FirstAttack: start(firstAttacks[code(mytype)]); break;
        case Action::SecondAttack: start(secondAttacks[code(mytype)]); break;
        case Action::Turn: start(&enemy_BOSS_Hydra::turnAround); break;
        case Action::Choose: break;
    }
}

/// The head swings over to the other side of the pit, and is seen from the front as it passes the middle.
Routine enemy_BOSS_Hydra::turnAround() {
    logDebug("start turnaround sequence");
    mystate = HydraState::Turning;
    gonnaTurnAround = false;
    // A timer left running could raise the flag again and swing the head straight back.
    stop(&enemy_BOSS_Hydra::turnAroundDelay);

    const Vec2 endPosition{-initPosition.x, initPosition.y};
    const int endDirection = -mydirection;

    const int maxAngle = myangle;
    startMove(endPosition);
    while (movingHead) {
        // With the boss at x 0 this runs from about 1 through 0 to -1. initPosition sets the
        // scale, so it must keep its old value until the loop is over.
        const float offset = (myhead->position().x - position().x) / (initPosition.x - position().x);
        // With three angles, offsets of 1, 0.5 and 0.2 would give the views 2, 1 and 0. An offset
        // of 0 gives -1, and a head that has bobbed outwards can give too much, hence the clamp.
        const int band = static_cast<int>(std::ceil(std::abs(offset) * HydraLook::angleCount)) - 1;
        if (const int newangle = std::clamp(band, 0, maxAngle); newangle != myangle)
            start(&enemy_BOSS_Hydra::rotateBody, newangle);
        if (mydirection != endDirection && offset < 0) flip();
        co_await wait(tick);
    }
    // A head that was already bobbing about its goal gets there without a swing.
    if (mydirection != endDirection) flip();
    if (myangle != maxAngle) start(&enemy_BOSS_Hydra::rotateBody, maxAngle);
    initPosition = endPosition;
    mystate = HydraState::ActionOver;
    logDebug("end of turnaround sequence");
}

// Only raises a flag, so the turn itself waits until decide() runs in the Ready state.
// chooseStareTarget() stops this routine if a fighter comes into view within the three seconds.
Routine enemy_BOSS_Hydra::turnAroundDelay() {
    co_await wait(3);
    if (searchingForPlayers) gonnaTurnAround = true;
}

/// It lasts as long as its sound.
Routine enemy_BOSS_Hydra::screamCo() {
    constexpr int mostWaves = 10;
    mystate = HydraState::Screaming;
    start(&enemy_BOSS_Hydra::screamDelay);
    asource->playOnce(sfxRoar1);
    bounceSprite(Bounce::EndlessWide, 0.1f);
    mouthAnimation(true, gapeTilt, gapeJaw);
    for (int waves = 0; asource->isPlaying(); ++waves) {
        if (waves < mostWaves) roarWave(0);
        co_await wait(0.5f);
    }
    co_await endBreath();
    // Ending in Ready skips the ActionOver step of enemyBehavior(), so the centre of the bob is
    // set here.
    targetPosition = initPosition;
    mystate = HydraState::Ready;
}

Routine enemy_BOSS_Hydra::screamDelay() { co_await wait(25); }

}  // namespace game
