#pragma once

namespace engine {

/// Fits the frames of the simulation, 50 a second, to pictures at whatever rate the display shows them. A picture
/// lags the world by up to one frame and blends the last two, so that motion is even at any rate.
class Pacer {
public:
    /// After a stall the game makes up this many frames and lets the rest go.
    static constexpr float mostFramesBehind = 4;

    /// The whole frames to step before the next picture, `seconds` of real time after the last.
    int advance(float seconds);
    /// Where the next picture lies from the last frame but one (0) to the last (1).
    float blend() const { return framesDue_; }

private:
    float framesDue_ = 1;
};

}  // namespace engine
