#include "engine/platform/pacer.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"

namespace engine {
namespace {

/// What a picture shows, in frames since the start: the last frame but one, and the blend towards the last.
struct Shown {
    int stepped = 0;
    float time(const Pacer& pacer) const { return static_cast<float>(stepped - 1) + pacer.blend(); }
};

TEST(Pacer, EachPictureShowsTheWorldAsItWasOneFrameAgoWhateverTheRate) {
    for (const float rate : {60.f, 144.f, 50.f, 75.f, 240.f}) {
        Pacer pacer;
        Shown shown;
        const float interval = 1 / rate;
        float previous = shown.time(pacer);
        for (int picture = 1; picture <= static_cast<int>(rate) * 10; ++picture) {
            const int frames = pacer.advance(interval);
            ASSERT_GE(frames, 0);
            shown.stepped += frames;
            ASSERT_GE(pacer.blend(), 0);
            ASSERT_LT(pacer.blend(), 1);
            // Each picture moves on by the same time, so that motion neither stutters nor jumps back.
            const float now = shown.time(pacer);
            ASSERT_NEAR(now - previous, interval / frameSeconds, 1e-3f) << "picture " << picture << " at " << rate;
            ASSERT_NEAR(now, static_cast<float>(picture) * interval / frameSeconds, 0.02f);
            previous = now;
        }
        EXPECT_NEAR(shown.stepped, 500, 1) << rate;
    }
}

TEST(Pacer, AfterAStallItMakesUpAFewFramesAndLetsTheRestGo) {
    Pacer pacer;
    EXPECT_EQ(pacer.advance(0.01f), 1);
    EXPECT_FLOAT_EQ(pacer.blend(), 0.5f);
    EXPECT_EQ(pacer.advance(2), static_cast<int>(Pacer::mostFramesBehind));
    EXPECT_EQ(pacer.blend(), 0);
    EXPECT_EQ(pacer.advance(0.03f), 1);
    EXPECT_NEAR(pacer.blend(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
