// The neck, the angle from which the body is seen, and the eye.

#include "game/bosses/hydra/hydra.h"
#include "game/bosses/nearest.h"

namespace game {

namespace {

/// Every neck is rooted here, below the middle of the arena.
constexpr Vec2 neckRoot{0, -15};
/// The orders just behind the skull belong to the head's own parts.
constexpr int neckOrderGap = 5;

/// The angle of a segment whose lower end points from `from` to `to`.
float hangingAngle(Vec2 from, Vec2 to) { return angleOf(to - from) + 90; }

}  // namespace

Routine enemy_BOSS_Hydra::botBodyCo() {
    constexpr float steps = 50;
    const Ref<Sprite> base = bodySegments[0];
    const Vec2 ogzeropos = base->position();
    co_await wait(3);
    for (float step = 0; step <= steps; ++step) {
        base->setPosition(lerp(ogzeropos, neckRoot, step / steps));
        co_await wait(tick);
    }
}

Routine enemy_BOSS_Hydra::bodySegmentCo(int segIndex) {
    const int count = bodySegments.count();
    const int middle = count / 2;
    const Ref<Sprite> segment = bodySegments[segIndex];
    const Ref<Sprite> base = bodySegments[0];
    const Ref<Sprite> above = segIndex + 1 < count ? bodySegments[segIndex + 1] : nullptr;
    const Ref<Object> nextnode = above ? above->child(0) : specialPoint4;
    // Fighters cross the arena under the upper half.
    if (segIndex < middle) segment->get<Collider>()->setEnabled(false);
    segment->order = mysprite->order + segIndex - count - neckOrderGap;

    for (;;) {
        // After the head has made this frame's move, or a lunge would tear it off the neck.
        co_await endOfFrame();
        if (mystate == HydraState::Dying) co_return;
        segment->setPosition(nextnode->position());
        if (segIndex == middle) {
            bendMiddleSegment(segment);
        } else if (segIndex > middle) {
            if (above) segment->setAngle(lerpAngle(above->angle(), bodySegments[middle]->angle(), 0.5f));
        } else if (segment->position().y > base->position().y) {
            segment->setAngle(lerpAngle(above->angle(), hangingAngle(segment->position(), base->position()), 0.5f));
        } else {
            segment->setLocalAngle(0);
        }
        co_await wait(tick);
    }
}

/// At rest the middle leans forward, which gives the neck its swan's curve; for a bite it straightens.
void enemy_BOSS_Hydra::bendMiddleSegment(Ref<Sprite> segment) {
    constexpr float settledDegrees = 3;
    const float line = hangingAngle(bodySegments.back()->position(), bodySegments[0]->position());
    const float blend = lerpAngle(90 * facing(), line, 0.7f);
    const float present = segment->angle();
    if (mystate == HydraState::Biting) {
        segment->setAngle(lerpAngle(present, line, 0.2f));
    } else if (softNeckAngleReset) {
        softNeckAngleReset = std::abs(signedAngle(present - blend)) >= settledDegrees;
        segment->setAngle(lerpAngle(present, blend, 4 * deltaTime()));
    } else {
        segment->setAngle(blend);
    }
}

Routine enemy_BOSS_Hydra::rotateBody(int newangle) {
    // The front view has its eyes and jaw drawn in.
    const bool inProfile = newangle != 0;
    for (const Ref<Sprite>& part : {myIris, myEyeball, myjaw, extraChestPart}) part->setEnabled(inProfile);
    myorb->setLocalPosition({inProfile ? orbInitLocalPosition.x : 0, orbInitLocalPosition.y});
    mysprite->image = look().headSprites[newangle];
    midneck2->image = look().neckSprites[newangle];
    myangle = newangle;
    for (int segIndex = bodySegments.count() - 1; segIndex > 0; --segIndex) {
        bodySegments[segIndex]->image = look().bodySprites[newangle];
        co_await wait(tick);
    }
}

Routine enemy_BOSS_Hydra::animateEye() {
    constexpr float gazeLength = 5;
    constexpr float gazeBlend = 0.2f;
    constexpr float rollStep = -15;
    float rotatingEyesAngle = 0;
    Ref<Object> stareTarget;
    while (mystate != HydraState::Dying) {
        if (isHurt()) {
            placePupil(myIris->position() + gazeLength * directionAt(rotatingEyesAngle), gazeBlend);
            rotatingEyesAngle = wrapAngle(rotatingEyesAngle + rollStep);
        } else {
            if (mystate != HydraState::Biting) stareTarget = currentTarget ? currentTarget : chooseStareTarget();
            if (stareTarget) {
                placePupil(stareTarget->position(), gazeBlend);
            } else {
                placePupil(myIris->position() + Vec2{gazeLength * facing(), 0}, 1);
            }
        }
        co_await wait(tick);
    }
}

/// Seeing nobody for long enough makes the head turn round.
Ref<Object> enemy_BOSS_Hydra::chooseStareTarget() {
    constexpr float seenBehind = 3;
    if (!knowsPlayers) return {};
    const Vec2 eye = myIris->position();
    List<Ref<Object>> seen = listOfPlayers();
    std::erase_if(seen, [&](Ref<Object> fighter) { return (fighter->position().x - eye.x) * facing() <= -seenBehind; });

    if (seen.empty()) {
        if (!std::exchange(searchingForPlayers, true)) start(&enemy_BOSS_Hydra::turnAroundDelay);
    } else {
        if (std::exchange(searchingForPlayers, false)) stop(&enemy_BOSS_Hydra::turnAroundDelay);
        gonnaTurnAround = false;
    }
    return nearestTo(eye, seen);
}

void enemy_BOSS_Hydra::placePupil(Vec2 lookAt, float blend) {
    constexpr float insideRim = 0.1f;
    const Vec2 eye = myIris->position();
    for (const CastHit& hit : lineCastAll(eye, lookAt, Layer::Enemy)) {
        if (hit.object != myIris->object()) continue;
        const Vec2 goal = eye + normalized(hit.point - eye) * (hit.distance - insideRim);
        myEyeball->setPosition(lerp(myEyeball->position(), goal, blend));
    }
}

}  // namespace game
