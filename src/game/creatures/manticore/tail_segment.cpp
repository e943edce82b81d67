/*
 * Moves a tail segment by one of three routines: stingersting() flies the stinger to its target,
 * stinging() keeps another segment midway between its neighbours, and goback() returns a segment
 * to the rest pose taken in onCreate(). reacheddest ends both the flight out and the way back.
 */
#include "game/creatures/manticore/tail_segment.h"

#include "game/creatures/manticore/manticore.h"
#include "game/player/fighter.h"

namespace game {

REGISTER_COMPONENT(tailMidScript);

namespace {

constexpr float returnPerStep = 0.8f / 3;  ///< local units
constexpr float stretchPerUnit = 10;

}  // namespace

void tailMidScript::describe(Fields& fields) {
    fields.required("prevnode", prevnode);
    OPTIONAL_FIELDS(fields, nextnode, myManticore, isStinger);
}

void tailMidScript::onCreate() {
    ogpos = localPosition();
    ogrot = localAngle();
    ogscaley = scale().y;
}

void tailMidScript::startMoving(Motion motion) {
    // Both routines write the same position, so the one that is running must stop before the other
    // starts.
    stop(&tailMidScript::goback);
    stop(&tailMidScript::stinging);
    start(motion == Motion::Sting ? &tailMidScript::stinging : &tailMidScript::goback);
}

void tailMidScript::stingerTarget(Ref<Object> target) {
    stop(&tailMidScript::goback);
    restart(&tailMidScript::stingersting, target);
}

void tailMidScript::modifySegmentScale() {
    // The stinger does without nextnode and takes half of its neighbour's scale. Another segment
    // whose next one lies 0.3 away gains 3 over its rest scale.
    const float stretch = isStinger ? 0.5f * prevnode->scale().y
                                    : ogscaley + stretchPerUnit * distance(localPosition(), nextnode->localPosition());
    setScale({scale().x, stretch});
}

Routine tailMidScript::stinging() {
    for (;;) {
        setPosition((prevnode->position() + nextnode->position()) / 2.f);
        object()->setUp(nextnode->position() - position());
        modifySegmentScale();
        co_await wait(tick);
    }
}

/// It sets off slowly, which leaves time to adjust the aim, and then snaps out.
Routine tailMidScript::stingersting(Ref<Object> target) {
    const Vec2 from = position();
    reacheddest = false;
    // Eight steps of 0.05 reach 0.4, then four of 0.15 reach 1. Rounded sums can fall just short
    // of 1, hence the tolerance below.
    for (float percent = 0; !reacheddest; percent += percent < 0.4f ? 0.05f : 0.15f) {
        setPosition(lerp(from, target->position(), percent));
        modifySegmentScale();
        if (percent >= 1 - 1e-4f) {
            reacheddest = true;
        } else {
            // Skipped on arrival, when the direction would have no length.
            object()->setUp(target->position() - position());
        }
        co_await wait(tick);
    }
    myManticore->RetractStinger();
}

Routine tailMidScript::goback() {
    reacheddest = false;
    while (!reacheddest) {
        setLocalPosition(moveTowards(localPosition(), ogpos, returnPerStep));
        modifySegmentScale();
        // A segment keeps reaching for the next until that is home too, so that the tail never comes apart.
        if (!isStinger) object()->setUp(nextnode->position() - position());
        // isHome() compares exactly, which relies on moveTowards() landing on ogpos itself in its
        // last step.
        reacheddest = isHome() && (isStinger || nextnode->get<tailMidScript>()->isHome());
        co_await wait(tick);
    }
    setLocalAngle(ogrot);
    setScale({scale().x, ogscaley});
    // Ends the hold on the facing that usestinger() began.
    if (isStinger) myManticore->myplayer->SetPermFreezeDir(false);
}

}  // namespace game
