/*
 * Sizes a beam by its y scale and by casting from its root to its tip. On each tick beamHeightCo()
 * shortens a blocked beam or lets a clear one grow up to maxscale. Contact with another beam goes
 * to clash(), which holds back growth through dontGrow and may take a step off. sethornChallenge()
 * has to come before the first frame, where its flag picks the limit.
 */
#include "game/creatures/unicorn/beam.h"

#include "game/player/blockers.h"
#include "game/player/hitbox.h"

namespace game {

REGISTER_COMPONENT(unirayScript);

namespace {

// Lengths are y scales.
constexpr float firstLength = 0.5f;
constexpr float shortestLength = 0.1f;
constexpr float challengeLength = 100;
constexpr float fineStep = 0.05f;
constexpr float blockedStep = 0.2f;

}  // namespace

void unirayScript::describe(Fields& fields) { REQUIRED_FIELDS(fields, mytop, mylayermask); }

void unirayScript::sethornChallenge() {
    specialHornChallenge = true;
    scaleFactor /= 2;
    get<SoundSource>()->volume = 0.1f;
}

void unirayScript::onFirstFrame() {
    // Read before setLength() overwrites the scale it is taken from.
    maxscale = specialHornChallenge ? challengeLength : 1.2f * scale().y;
    myteam = get<PPROJscript>()->getTeam();
    setLength(firstLength);
    shrinkClear(castAlong(mylayermask), fineStep, mylayermask);
    start(&unirayScript::beamHeightCo);
}

/// It never turns inside out, and its tip keeps its shape.
void unirayScript::setLength(float yScale) {
    setScale({scale().x, std::max(yScale, fineStep)});
    // A beam with scale {1, 0.5} gives its tip a y scale of 2, which cancels the squeeze.
    mytop->setScale({1, scale().x / scale().y});
}

void unirayScript::shrinkClear(CastHit hit, float step, LayerMask laterMask) {
    for (; hit && scale().y > shortestLength; hit = castAlong(laterMask)) {
        const Ref<rayblockscript> blocker = hit.object->get<rayblockscript>();
        // A blocker of the beam's own team doesn't shorten it.
        if (blocker && blocker->getTeam() == myteam) return;
        setLength(scale().y - step);
    }
}

/// Ground cuts the beam at once; a blocker only wears it down.
Routine unirayScript::beamHeightCo() {
    for (;;) {
        if (const CastHit colcheck = castAlong(mylayermask)) {
            shrinkClear(colcheck, blockedStep, Layer::Ground);
        } else if (!std::exchange(dontGrow, false) && scale().y < maxscale) {
            setLength(scale().y + scaleFactor);
        }
        co_await wait(tick);
    }
}

void unirayScript::clash(const Contact& contact) {
    const Ref<unirayScript> other = contact.object->get<unirayScript>();
    if (!other) return;
    dontGrow = true;
    if (isRunning(&unirayScript::laserDelayCo)) return;
    const Vec2 collpoint = contact.collider->bounds().closestPoint(position());
    // With tips 3 and 1 units from the meeting point, the first beam gives way; at equal distances
    // neither does.
    if (distance(getTopPosition(), collpoint) <= distance(other->getTopPosition(), collpoint)) return;
    setLength(scale().y - fineStep);
    start(&unirayScript::laserDelayCo);
}

Routine unirayScript::laserDelayCo() { co_await wait(tick); }

}  // namespace game
