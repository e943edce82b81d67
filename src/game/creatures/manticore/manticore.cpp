/*
 * Turns the buttons into flaps, stings, bubbles and throws. canmove decides which buttons count:
 * while it is false, jump and attack still work if ridingbubble is set. fly() and
 * disembarkBubble() do not end a ride themselves; they clear ridingbubble, and the loop in
 * bubbleride() stops when it next tests that flag.
 */
#include "game/creatures/manticore/manticore.h"

#include "game/creatures/manticore/tail_segment.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"
#include "game/shared/match_settings.h"

namespace game {

REGISTER_COMPONENT(manticoreCTRL);

namespace {

constexpr int flapsPerLanding = 8;
constexpr float flapLift = 10;
constexpr float bubbleCost = 80;
constexpr Vec2 deadTailRoot{-0.163f, -0.07f};

}  // namespace

manticoreCTRL::manticoreCTRL() : GlidingController(Creature::Manticore, bubbleCost, flapsPerLanding, flapLift) {}

void manticoreCTRL::describe(Fields& fields) {
    GlidingController::describe(fields);
    REQUIRED_FIELDS(fields, tailpieces, stingerbox, stingerTargetOGPOS, mystingertarget, bubblespot, prebubble, sfxatk1,
                    blowbubblesound);
}

void manticoreCTRL::onFirstFrame() {
    GlidingController::onFirstFrame();
    stingerbox->get<PPROJscript>()->setPlayer(myplayer);
    stingerEnable(false);
    infiniteFlying = settings().gamemode == GameMode::Runner;
}

void manticoreCTRL::changeSpriteVisualsPos(Pose pose) {
    // The segments are siblings under this parent, so moving it shifts the whole tail and keeps
    // each segment's place in it.
    if (pose == Pose::Dead || pose == Pose::DeadParts) tailpieces.front()->parent()->setLocalPosition(deadTailRoot);
}

void manticoreCTRL::readButtons() {
    readFlightButton();
    if (canmove) {
        if (pressed(Action::Attack)) usestinger();
        if (pressed(Action::Ability)) start(&manticoreCTRL::growbubble);
        if (pressed(Action::Throw)) myplayer->throwItem();
    } else if (!wiggleIfHeld() && ridingbubble) {
        if (pressed(Action::Jump) && stickIsDown()) {
            disembarkBubble();
        } else if (pressed(Action::Jump)) {
            fly();
        }
        if (pressed(Action::Attack)) usestinger();
    }
}

void manticoreCTRL::move() {
    if (canmove && hspeed != 0) tryHMove(walkspeed, walkspeed);
}

void manticoreCTRL::fly() {
    // A rider may take off even with no flap left.
    if (!infiniteFlying && !hasFlapLeft() && !ridingbubble) return;
    asource->playOnce(flysound);
    setstate(FighterState::Jump);
    // A Manticore that already rises at topRiseSpeed or faster gets the sound and the Jump state
    // but no wing beat.
    if (rb->velocity().y < topRiseSpeed) beatWings();
    ridingbubble = false;
}

}  // namespace game
