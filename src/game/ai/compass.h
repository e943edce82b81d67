#pragma once

// The eight directions that a stick can point in.

#include "game/shared/prelude.h"

namespace game {

enum class Compass { Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };
inline constexpr int compassPoints = 8;

/// One unit along each axis that the direction has a part in, y up.
Vec2 stepOf(Compass direction);

/// The direction from the first point to the second; up if they are the same.
Compass getCardinalAngle(Vec2 initialPos, Vec2 targetPos);
/// The path search's variant, which takes the target first. Exactly twice as far across as up reads as up.
Compass getAngleInInt(Vec2 targetPos, Vec2 selfPos);

/// -1 when `to` lies left of `from`, else +1.
inline int sideOf(Vec2 from, Vec2 to) { return to.x < from.x ? -1 : 1; }
inline bool isMoreAcrossThanUp(Vec2 offset) { return std::abs(offset.x) > std::abs(offset.y); }
inline bool isMoreUpThanAcross(Vec2 offset) { return std::abs(offset.y) > std::abs(offset.x); }

}  // namespace game
