// The nine tails and their poses.

#include "game/creatures/hair_segment.h"
#include "game/creatures/ninetails/ninetails.h"
#include "game/player/fighter.h"

namespace game {

namespace {

// The segments of all tails sit in one flat list, tail after tail: index / 5 is the tail and index
// % 5 the place in it. Segment 12 is place 2 of tail 2.
constexpr int segmentsPerTail = 5;
/// Neighbours lie alternately in front of and behind each other.
constexpr Array<int, 9> tailOrders{0, 1, -1, 2, -2, 3, -3, 4, -4};
/// A hurt Nine-Tails' tails stand out in all directions.
constexpr Array<Vec2, 9> bristlingOffsets{
    {{{10, 10}, {0, 15}, {-10, 10}, {-15, 0}, {-10, -10}, {0, -15}, {10, -10}, {15, 0}, {15, 0}}}};

Vec2 tailSpotIn(Pose pose) {
    switch (pose) {
        case Pose::Idle: return {-0.08f, -0.16f};
        case Pose::Walk: return {-0.12f, 0};
        case Pose::Jump: return {-0.06f, 0.01f};
        case Pose::Fall: return {-0.09f, -0.01f};
        case Pose::Attack: return {-0.12f, 0.01f};
        case Pose::Hurt:
        case Pose::Stunned: return {-0.1f, 0.01f};
        case Pose::Ability: return {0, -0.18f};
        case Pose::DeadParts: return {-0.1f, -0.09f};
        // Poses not listed put the spot at its parent's origin.
        default: return {0, 0};
    }
}

}  // namespace

void ninetailsCTRL::growTails() {
    for (int i = 0; i < tailOrders.count(); ++i) {
        // The angles run from 190 for the first tail to 270 for the last, and the base offsets
        // below from -8 to 8. Each tail needs at least two segments, as the second one takes the
        // offset.
        const Ref<Object> tail = spawn(pretail, mytailspot->position(), static_cast<float>(190 + 10 * i), mytailspot);
        tail->getAllInChildren<visualAddonsScript>()[1]->setbaseoffset(2 * i - 8);
        for (const Ref<Sprite>& sprite : tail->getAllInChildren<Sprite>()) sprite->order = tailOrders[i];
    }
    // Gathered once all tails hang under the spot; the other methods loop over this list and do
    // nothing while it is empty.
    mytailsVAOscripts = mytailspot->getAllInChildren<visualAddonsScript>();
    for (const Ref<visualAddonsScript>& segment : mytailsVAOscripts) segment->setattachSpotTransform(mytailspot);
}

void ninetailsCTRL::setACTRL(int colorNumber) {
    CreatureController::setACTRL(colorNumber);
    // Colour numbers start at 1, so colour 3 uses tailskins[2]. Its first clip needs a frame for
    // each of the five places.
    const List<Image>& images = tailskins[colorNumber - 1].clipOf(0)->frames;
    for (int i = 0; i < mytailsVAOscripts.count(); ++i)
        mytailsVAOscripts[i]->get<Sprite>()->image = images[i % segmentsPerTail];
}

void ninetailsCTRL::changeSpriteVisualsPos(Pose pose) {
    mytailspot->setLocalPosition(tailSpotIn(pose));
    if (pose == Pose::Hurt || pose == Pose::Stunned) {
        if (!isReeling()) specAnimation();
    } else if (std::exchange(dontbreaktailsanim, false) || pose == Pose::DeadParts) {
        // The exchange above has already cleared dontbreaktailsanim; with it still set, this call
        // would return without doing anything.
        cancelTailsAnimation();
    }
}

void ninetailsCTRL::specAnimation() {
    dontbreaktailsanim = true;
    const Vec2 mirror{-myplayer->Getfacing(), 1};
    for (int i = 0; i < mytailsVAOscripts.count(); ++i)
        mytailsVAOscripts[i]->setAnimation(true, bristlingOffsets[i / segmentsPerTail] * mirror, HairAnimation::Pose);
}

/// The offsets are in the tail spot's own space, which mirrors with the fighter.
void ninetailsCTRL::fanTailsForStance() {
    for (int i = 0; i < mytailsVAOscripts.count(); ++i) {
        const int fromMiddle = i / segmentsPerTail - tailOrders.count() / 2;
        // The first tail gets {12, 2}, the middle one {0, 10} and the last {-12, 2}, an arch that
        // is highest in the middle.
        const Vec2 offset{-3 * fromMiddle, 10 - 2 * std::abs(fromMiddle)};
        mytailsVAOscripts[i]->setAnimation(true, offset, HairAnimation::Pose);
    }
}

void ninetailsCTRL::fanTailsBehindDash() {
    const Vec2 behind = mytailspot->position() - 20.f * Vec2{xdir, ydir};
    for (int i = 0; i < mytailsVAOscripts.count(); ++i) {
        const int fromMiddle = i / segmentsPerTail - tailOrders.count() / 2;
        // The targets are points rather than offsets. In a level dash they lie 20 units back, from
        // 8 above the tail spot for the first tail to 8 below for the last.
        mytailsVAOscripts[i]->setAnimation(true, behind + 2.f * Vec2{fromMiddle * std::abs(xdir) * ydir, -fromMiddle});
    }
}

void ninetailsCTRL::pointTailsAt(Vec2 point) {
    for (const Ref<visualAddonsScript>& segment : mytailsVAOscripts) segment->setAnimation(true, point);
}

Routine ninetailsCTRL::lashbackAnim(Vec2 attacker) {
    pointTailsAt(attacker);
    co_await wait(0.5f);
    cancelTailsAnimation();
}

void ninetailsCTRL::cancelTailsAnimation() {
    // Bristling outlasts the ends of lashbackAnim() and dashdelay(); changeSpriteVisualsPos()
    // clears the flag at the next pose that isn't a hurt one.
    if (dontbreaktailsanim) return;
    for (const Ref<visualAddonsScript>& segment : mytailsVAOscripts)
        segment->setAnimation(false, {0, 0}, HairAnimation::Pose);
}

}  // namespace game
