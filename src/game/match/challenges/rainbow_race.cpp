/*
 * Builds a cloud course for a race, rescues racers who fall, and decides the order of finish. The
 * finish line exists from creation, racers are counted as they spawn, and the course is laid out
 * two frames after set-up because its items depend on that count. During the race, the finish line
 * and the chasing cloud both report to playerFinishRace, which records a result per slot and ends
 * the match when no more than one racer is still running.
 */
#include "game/match/challenges/rainbow_race.h"

#include "game/effects/contact_reaction.h"
#include "game/match/camera.h"
#include "game/match/follow_target.h"
#include "game/player/fighter.h"
#include "game/player/hit_receiver.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"

namespace game {
namespace {

using Finish = CHALLRainbowRaceMan::Finish;

void attach(Template effect, Ref<Object> racer, float seconds) {
    const Ref<followTargetScript> follower = spawn<followTargetScript>(effect, racer->position());
    follower->settarget(racer);
    follower->destroyObjectAfter(seconds);
}

/// The finish line.
class CHALLfinishLineScript final : public Component {
public:
    void onTriggerBegin(const Contact& contact) override {
        if (const Ref<playerscript> racer = contact.object->get<playerscript>())
            find<CHALLRainbowRaceMan>()->playerFinishRace(racer->Getpnumber(), Finish::Crossed);
    }
};

/// The cloud that chases the racers, and puts out whoever it touches.
class CHALLmiasmaCloudScript final : public Component {
public:
    void onTriggerBegin(const Contact& contact) override {
        constexpr float damage = 15;
        const Ref<playerscript> racer = contact.object->get<playerscript>();
        // A racer who already has a result is spared, as the cloud may still sweep over the
        // finish.
        if (!racer || racer->finishedRace) return;
        // The result is recorded before the damage is dealt. Invincibility, which the rescue
        // bubble also grants, is then cancelled so that it cannot soak up the hit.
        find<CHALLRainbowRaceMan>()->playerFinishRace(racer->Getpnumber(), Finish::Caught);
        racer->get<dmgPPROJscript>()->setlasthitpos(object());
        racer->cancelInvincibility();
        racer->hurt(damage, 1, false, noSlot);
        // The cloud moves along with the racers, and without this the same collider could be hurt
        // again at its next entry.
        ignoreContacts(contact.own, contact.collider);
    }
};

}  // namespace

REGISTER_COMPONENT(CHALLRainbowRaceMan);
REGISTER_COMPONENT(CHALLfinishLineScript);
REGISTER_COMPONENT(CHALLmiasmaCloudScript);

void CHALLRainbowRaceMan::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, maxRaceLength, bottomFall, catchbubbleReleaseHeight, prefinishline, preraceline,
                    preStartCloud, rainbowcloud, regCloud, springCloud, obstaclesArray, powerupArray, rubberBandPup,
                    catchBubble, finishLineFX, preItemBoostFX, mystartflag, sfx_bubblepop, sfx_finishLine);
}

void CHALLRainbowRaceMan::onCreate() {
    // The view follows whatever is furthest ahead, which must never be a storm at the far end of the course.
    settings().camFocus = true;
    asource = get<SoundSource>();
    // Must exist before the fighters spawn, since onFighterSpawned hands it to each of them.
    myfinishline = spawn(prefinishline, {maxRaceLength, 0});
}

void CHALLRainbowRaceMan::onMatchSetUp() {
    theGM = GMscript::mainInstance();
    theGM->getcamscript()->setCameraMode(CameraMode::Race);
    start(&CHALLRainbowRaceMan::spawndelay);
}

void CHALLRainbowRaceMan::onFighterSpawned(Ref<playerscript> racer) {
    ++nbOfPlayers;
    spawn(preStartCloud, racer->position() - Vec2{0, 0.85f});
    // The last entry of the array is the one that waits five units ahead of every racer at the
    // start, so reordering the array changes it.
    spawn(powerupArray.back(), racer->position() + Vec2{5, 0});
    racer->setRaceFinishLine(myfinishline);
    start(&CHALLRainbowRaceMan::catchFallingPlayers, racer);
}

void CHALLRainbowRaceMan::itemBoost(Ref<Object> racer) { attach(preItemBoostFX, racer, 0.5f); }

/// The course is built once the racers have been counted.
Routine CHALLRainbowRaceMan::spawndelay() {
    co_await nextFrame();
    co_await nextFrame();
    placeRainbows();
    spawn(preraceline, {maxRaceLength + 20, 0});
    placeClouds();
    if (settings().difflvl >= 1) placeObstacles();
}

void CHALLRainbowRaceMan::placeRainbows() const {
    bool hasItems = true;
    // Rainbows stand at 20, 50, 80 and so on. Every other one, beginning with the first, gets a
    // row of items five units behind it, at 25, 85 and 145.
    for (float x = 20; x < maxRaceLength; x += 30) {
        spawn(rainbowcloud, {x, randomFloat(bottomFall + 2, 4)});
        if (std::exchange(hasItems, !hasItems)) placeRubberBandItems(x + 5);
    }
    // The one at the finish is only to be looked at.
    for (const auto& boost :
         spawn(rainbowcloud, {maxRaceLength, bottomFall + 2})->getAllInChildren<specialCollisionFXScript>())
        boost->remove();
}

void CHALLRainbowRaceMan::placeRubberBandItems(float x) const {
    constexpr PerSlot<float> places{0, -2, 2, -1, 1, -3, 3, -4};
    constexpr float middleHeight = 2;
    for (int racer = 0; racer < std::min(nbOfPlayers, slotCount); ++racer) {
        // The places spread the items along a falling diagonal, one for each racer up to the
        // number of slots. Place -2 is 10 units back and 8 up, which takes entry 1; place 2 is 10
        // ahead and 8 down, which takes entry 2.
        const Vec2 offset = Vec2{5, -4} * places[racer];
        spawn(rubberBandPup[offset.y == middleHeight ? 0 : offset.y > middleHeight ? 1 : 2], Vec2{x, 0} + offset);
    }
}

void CHALLRainbowRaceMan::placeClouds() const {
    // A steady floor of half-size clouds, one unit above the height at which falling racers are
    // caught.
    for (float x = -16; x < maxRaceLength; x += 8)
        spawn(regCloud, {x, bottomFall + 1})->setScale(regCloud.scale() / 2.f);
    // Two bands of springs, one high and one low. They start ten units apart, so high and low
    // springs alternate along the course, and both stop short of the finish.
    for (float x = 0; x < maxRaceLength - 10; x += 20) spawn(springCloud, {x + randomFloat(-2, 2), randomFloat(-4, 4)});
    for (float x = 5; x < maxRaceLength - 10; x += 20)
        spawn(springCloud, {x + randomFloat(-2, 2), randomFloat(-14, -10)});
}

void CHALLRainbowRaceMan::placeObstacles() const {
    // Obstacles come closer together as the difficulty rises: 47 units apart at 1, 35 at 5.
    const auto spacing = static_cast<float>(50 - 3 * settings().difflvl);
    const float top = -4 - bottomFall;
    for (float x = 10; x < maxRaceLength - 5; x += spacing) {
        // The first kind may appear at any height from 0 to the top, the others within two units
        // of the top. With a bottomFall of -20 the top is 16, so those lie between 14 and 16.
        const int kind = randomInt(0, obstaclesArray.count());
        spawn(obstaclesArray[kind], {x + randomFloat(-7, 7), randomFloat(kind == 0 ? 0 : top - 2, top)});
    }
}

Routine CHALLRainbowRaceMan::catchFallingPlayers(Ref<playerscript> racer) {
    constexpr float dragSpeed = 30;
    // One such routine runs per racer and ends when the racer is gone.
    while (racer) {
        if (racer->position().y < bottomFall && !racer->isDead()) {
            const Ref<Object> bubble = spawn(catchBubble, racer->position());
            racer->cancelInvincibility();
            racer->SetStun(true, true, bubble, dragSpeed, 0, 0);
            // Comes after the stun, for which the earlier invincibility was cancelled. It covers
            // the racer while held in the bubble and is lifted when the bubble pops.
            racer->toggleinvincible(true);
            bubble->setPosition(moveTowards(bubble->position(), {bubble->position().x, catchbubbleReleaseHeight}, 1));
            co_await wait(1.5f);

            asource->playOnce(sfx_bubblepop);
            destroy(bubble);
            // The racer may have vanished during the wait. The bubble is removed first, so it does
            // not stay behind in that case.
            if (!racer) co_return;
            racer->toggleinvincible(false);
            racer->SetUnstunned();
        }
        co_await wait(tick);
    }
}

void CHALLRainbowRaceMan::playerFinishRace(int slot, Finish finishtype) {
    // The first result stands, so crossing the line again or being caught afterwards changes
    // nothing.
    if (finishedPlayers[slot]) return;
    rank(slot, finishtype);
    List<int> running = GMscript::usedSlots();
    std::erase_if(running, [&](int other) { return finishedPlayers[other]; });
    // Of three racers, the first to cross leaves two running and the race goes on. When the cloud
    // then catches the second, the third is ranked as having crossed and the match ends.
    if (running.count() > 1) return;
    // The last one need not run alone.
    if (running.count() == 1) rank(running[0], Finish::Crossed);
    if (theGM->matchon) theGM->start(&GMscript::matchenddelay);
}

void CHALLRainbowRaceMan::rank(int slot, Finish finishtype) {
    finishedPlayers[slot] = true;
    if (finishtype == Finish::Caught) return;
    // Points fall by one with each racer ranked: if the first gets 4, the next gets 3. Those
    // caught have returned above, so they neither get points nor use up a place.
    outcome().pointstoaward[slot] = theGM->pointsforplayer--;
    // The first to be ranked without being caught wins, which can be the last one left if the
    // cloud took all the others.
    if (outcome().thewinner == noSlot) {
        outcome().thewinner = slot;
        outcome().challengeWon = true;
    }
    asource->playOnce(sfx_bubblepop);
    asource->playOnce(sfx_finishLine);
    if (const Ref<playerscript> racer = theGM->getFighter(slot)) {
        attach(finishLineFX, racer->object(), 1);
        racer->setFinishedRace();
    }
}

}  // namespace game
