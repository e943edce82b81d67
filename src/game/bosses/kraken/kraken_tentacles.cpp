/*
 * Moves the tentacles: one routine per tentacle drives its tip by velocity, and one per segment
 * makes the body trail after it. The tip routine hands grab states to steerGrab and the rest to
 * steer, where a state sets a goal and swim reports the arrival. Segments only read the tip's
 * position, so steering the tip is enough to move the whole limb.
 */
#include "game/bosses/kraken/kraken.h"

namespace game {

namespace {

constexpr float tentacleSpeed = 6;
constexpr float arrivalDistance = 3;
/// Against the body's. Even tentacles are in front of it.
constexpr Array<int, 8> tentacleOrders{80, -21, 62, -63, 44, -85, 26, -47};

/// Both ends of a tentacle follow the tip briskly and its middle lags, which makes it bend.
float agilityOf(int segment, int count) {
    // With 10 segments, segment 0 gets 1, segment 4 gets 5/9, segment 5 gets 5/8, segment 8 gets 1
    // and the last 9/8 * 3, about 3.4. At least three segments are needed to keep both divisors
    // above zero.
    const auto last = static_cast<float>(count - 1);
    const auto place = static_cast<float>(segment);
    if (2 * segment < count) return (last - place) / last;
    return place / (last - 1) * (segment == count - 1 ? 3.f : 1.f);
}

}  // namespace

// The tip can touch fighters only while Reaching. Setting the state directly would leave the
// collider as the old state had it.
void enemy_BOSS_Kraken::Tentacle::enter(TentacleState newState) {
    state = newState;
    tip->get<Collider>()->setEnabled(state == TentacleState::Reaching);
}

// Arriving does not stop the tip; the caller has to halt it or give it a new goal or velocity. A
// factor of 2 means a speed of 12.
bool enemy_BOSS_Kraken::Tentacle::swim(float speedFactor) {
    tip->setVelocity(normalized(goal - tip->position()) * tentacleSpeed * speedFactor);
    return distance(goal, tip->position()) < arrivalDistance;
}

void enemy_BOSS_Kraken::setUpTentacle(Tentacle& tentacle) {
    const int limb = tentacle.index;
    const int count = tentacle.segments.count();
    const int order = baseSortingOrder + tentacleOrders[limb];
    // The segment routines measure their distance to the tip as they begin, so the tip must be set
    // before they start.
    tentacle.tip = tentacleTips[limb];
    tentacle.rest = tentacleOriginalPositions[limb];
    // The tip goes beyond its own segments, away from the body's layer: with 10 segments, limb 0
    // has them at +80 and its tip at +91, limb 1 at -21 and -32.
    tentacle.tip->getInChildren<Sprite>()->order = order + (count + 1) * (limb % 2 == 0 ? 1 : -1);
    for (int i = 0; i < count; ++i) {
        tentacle.segments[i]->get<Sprite>()->order = order;
        const auto collider = tentacle.segments[i]->get<Collider>();
        if (collider && i < count / 2) collider->setEnabled(false);
        start(&enemy_BOSS_Kraken::bodySegmentCo, limb, i);
    }
    start(&enemy_BOSS_Kraken::tentacleTipBehavior, limb);
}

Routine enemy_BOSS_Kraken::bodySegmentCo(int limb, int segmentIndex) {
    const Tentacle& tentacle = tentacles[limb];
    const auto span = [&] { return distance(tentacle.segments[0]->position(), tentacle.tip->position()); };
    const Ref<Object> segment = tentacle.segments[segmentIndex];
    const Vec2 restScale = segment->scale();
    // The lower bound keeps the division below from hitting zero when the tip starts on top of the
    // first segment.
    const float restSpan = std::max(span(), 0.01f);
    const float agility = agilityOf(segmentIndex, tentacle.segments.count()) * lerpValueMultiplier;
    while (segment) {
        if (segmentIndex > 0) {
            segment->setPosition(tentacle.segments[segmentIndex - 1]->child(0)->position());
            // Stretch follows the tip's distance within limits: at a rest span of 20, a span of 30
            // gives 1.2 rather than 1.5, and a span of 4 gives 0.3.
            segment->setScale({restScale.x, restScale.y * std::clamp(span() / restSpan, 0.3f, 1.2f)});
        }
        const float facingTip = angleOf(segment->position() - tentacle.tip->position()) + 90;
        segment->setAngle(lerpAngle(segment->angle(), facingTip, agility * tick * (mystate == State::Idle ? 1 : 4)));
        co_await wait(tick);
    }
}

Routine enemy_BOSS_Kraken::tentacleTipBehavior(int limb) {
    Tentacle& tentacle = tentacles[limb];
    tentacle.enter(TentacleState::Returning);
    while (true) {
        if (!tentacle.isGrabbing()) {
            steer(tentacle);
        } else if (steerGrab(tentacle)) {
            co_await wait(3 - 0.25f * static_cast<float>(difficulty));  // time to wiggle free
            // The fighter may have broken free during the wait, and a tentacle already sent home
            // must not wind up.
            if (tentacle.state == TentacleState::Lifting) {
                tentacle.goal = tentacle.tip->position() + Vec2{3, 5};
                tentacle.enter(TentacleState::WindingUp);
            }
        }
        co_await wait(tick);
    }
}

void enemy_BOSS_Kraken::steer(Tentacle& tentacle) {
    using enum TentacleState;
    const int limb = tentacle.index;
    switch (tentacle.state) {
        case Returning:
            tentacle.goal = tentacle.rest->position();
            // Wandering begins once the way home is set, not on arrival, so a wait for Wandering
            // can end with the tip still far out.
            tentacle.enter(Wandering);
            [[fallthrough]];
        case Wandering:
            if (!tentacle.swim(2)) return;
            tentacle.tip->halt();
            tentacle.goal = tentacle.rest->position() + 5.f * directionAt(18 * static_cast<float>(randomInt(0, 20)));
            return;
        case Choosing: return chooseFighter(tentacle);

        case OrderedToLineUp:
            tentacle.goal = krakenTargetPosition + Vec2{10 + 2 * limb, 15 * tentacle.side()};
            tentacle.enter(LiningUp);
            [[fallthrough]];
        case LiningUp:
            if (!tentacle.swim(3)) return;
            // This is the goal of the later stab, which sets none of its own. Until that order
            // comes the tip creeps towards it at a speed of 0.1.
            tentacle.goal = {tentacle.tip->position().x + 25, position().y};
            tentacle.tip->setVelocity(0.1f * normalized(tentacle.goal - tentacle.tip->position()));
            return tentacle.enter(Poised);
        case OrderedToStab:
            get<SoundSource>()->playOnce(stabSound);
            tentacle.enter(Stabbing);
            [[fallthrough]];
        case Stabbing:
            if (tentacle.swim(8)) tentacle.enter(Returning);
            return;

        case OrderedToSpread: {
            // Limbs 4 and 5 form pair 2, so they go 6 ahead and 21 to their own sides.
            const int pair = limb / 2;
            const float ahead = 2.f + 2.f * pair;
            tentacle.goal = krakenTargetPosition + Vec2{ahead, tentacle.side() * (ahead + 15)};
            tentacle.enter(Spreading);
        }
            [[fallthrough]];
        case Spreading:
            if (!tentacle.swim(8)) return;
            tentacle.tip->halt();
            return tentacle.enter(Spread);
        default: return;
    }
}

}  // namespace game
