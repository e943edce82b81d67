/*
 * Turns the offset between two points into one of eight directions, and a direction into a step.
 */
#include "game/ai/compass.h"

namespace game {

Vec2 stepOf(Compass direction) {
    static const Array<Vec2, compassPoints> steps{Vec2{0, 1},  Vec2{1, 1},   Vec2{1, 0},  Vec2{1, -1},
                                                  Vec2{0, -1}, Vec2{-1, -1}, Vec2{-1, 0}, Vec2{-1, 1}};
    return steps[code(direction)];
}

Compass getCardinalAngle(Vec2 initialPos, Vec2 targetPos) {
    using enum Compass;
    if (initialPos == targetPos) return Up;
    const Vec2 gap = glm::abs(targetPos - initialPos);
    const bool right = targetPos.x > initialPos.x;
    const bool above = targetPos.y > initialPos.y;
    // An axis wins alone only when it is more than twice the other: (5, 2) reads as right, but (4,
    // 2) is still diagonal.
    if (gap.x / 2 > gap.y) return right ? Right : Left;
    if (gap.x < gap.y / 2) return above ? Up : Down;
    if (above) return right ? UpRight : UpLeft;
    return right ? DownRight : DownLeft;
}

Compass getAngleInInt(Vec2 targetPos, Vec2 selfPos) {
    const Vec2 gap = glm::abs(targetPos - selfPos);
    // Here (4, 2) gives up instead.
    return gap.x / 2 == gap.y ? Compass::Up : getCardinalAngle(selfPos, targetPos);
}

}  // namespace game
