/*
 * Turns real time into whole frames and keeps the fraction: with 0.4 left over, 0.03 s makes 1.9,
 * so one step and a blend of 0.9.
 */
#include "engine/platform/pacer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"

namespace engine {

int Pacer::advance(float seconds) {
    framesDue_ = std::min(framesDue_ + seconds / frameSeconds, mostFramesBehind);
    const float whole = std::floor(framesDue_);
    framesDue_ -= whole;
    return static_cast<int>(whole);
}

}  // namespace engine
