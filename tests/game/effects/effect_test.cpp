/*
 * Runs `effectsScript` with many settings and compares what it does to its object, frame by frame,
 * with expected values. `withEffect` builds the object, `record` steps the world and collects one
 * reading per change, and `expectSeries` compares the two lists. Particle bursts are judged by the
 * velocities of the bodies in the world instead. Many effects remove their object when they
 * finish, so a `Ref` that turns false serves as the sign of completion.
 */
#include "game/effects/effect.h"

#include "support/world_test.h"

namespace game {
namespace {

class EffectTest : public WorldTest {
public:
    /// A white sprite with that effect, and any further components.
    Ref<Object> withEffect(const std::string& fields, const std::string& more = "") {
        // `more` goes inside `components`, next to the effect, so it can add a `Body` but not
        // children.
        return make("components: {Sprite: {image: effects/particles/star}, effectsScript: {" + fields + "}, " + more +
                    "}");
    }

    /// What `read` gives in each frame from the first on, without repeats.
    template <class Read>
    std::vector<float> record(Ref<Object> subject, int frames, Read read) {
        std::vector<float> seen;
        for (; frames > 0; --frames) {
            step();
            // The subject is tested before `read` runs, since `read` uses an object that the step
            // may just have removed. Only neighbouring repeats are dropped: 8, 8, 0, 8 becomes 8,
            // 0, 8.
            if (subject && (seen.empty() || seen.back() != read())) seen.push_back(read());
        }
        return seen;
    }

    static void expectSeries(const std::vector<float>& seen, const std::vector<float>& wanted) {
        // Stops here on different lengths, because the loop uses the positions of `seen` to index
        // `wanted`.
        ASSERT_EQ(seen.size(), wanted.size()) << testing::PrintToString(seen);
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], wanted[i], 1e-3) << "at " << i;
    }

    /// Where the particles that fly now are heading, oldest first.
    static std::vector<float> headings() {
        std::vector<float> angles;
        for (const Ref<Body>& body : findAll<Body>())
            angles.push_back(wrapAngle(std::round(angleOf(body->velocity()))));
        return angles;
    }
};

TEST_F(EffectTest, GrowthStepsToItsTargetAndRemovesTheObject) {
    const Ref<Object> subject = withEffect("effectType: 0, maxsize: 2, stepsneeded: 4, growthDelay: 0.04");
    expectSeries(record(subject, 10, [&] { return subject->scale().y; }), {1, 1.25, 1.5, 1.75, 2});
    EXPECT_FALSE(subject);
}

TEST_F(EffectTest, GrowthTakesOneAxisAfterTheOtherAndThenFreesTheBody) {
    const Ref<Object> subject = withEffect(
        "effectType: 27, useBonusEffectType: true, bonusEffectType: 0, XorYfirst: 2, diffValuesforXY: true, "
        "maxsizeDiff: [3, 2], sizescaleDiff: [0.5, 0.25], dontdestroy: true",
        "Body: {freezeY: true}");
    step(3);
    EXPECT_EQ(subject->scale().x, 1);
    EXPECT_GT(subject->scale().y, 1);
    EXPECT_TRUE(subject->get<Body>()->freezeY);
    run(0.5f);
    // Each axis ends one step short of its maximum: 3 - 0.5 = 2.5 and 2 - 0.25 = 1.75.
    EXPECT_EQ(subject->scale(), Vec2(2.5f, 1.75f));
    // Being below 0 shows that the body can fall again once the growth is over.
    EXPECT_LT(subject->position().y, 0);
}

TEST_F(EffectTest, SwingsNarrowAndComeToRest) {
    const Ref<Object> subject =
        withEffect("effectType: 8, minRotAngle: -20, maxRotAngle: 20, rotsteps: 2, baseFrames: 5");
    // The first swing spans 40 degrees in 5 frames, so it moves by 8 and turns at 16, as 24 would
    // pass 20. The second has half the range, moves by 4 and turns at 8. The last 8 degrees to
    // rest take 5 frames of 1.6.
    expectSeries(record(subject, 60, [&] { return signedAngle(subject->angle()); }),
                 {0, 8, 16, 8, 0, -8, -16, -12, -8, -4, 0, 4, 8, 4, 0, -4, -8, -6.4, -4.8, -3.2, -1.6, 0});
}

TEST_F(EffectTest, ATiltToEitherSideEndsExactlyUpright) {
    const Ref<Object> subject = withEffect("effectType: 34");
    for (const float tilt : {40.f, -40.f}) {
        // The same object is tilted twice, so the effect has to notice a new tilt after it has
        // already come upright once.
        subject->setAngle(tilt);
        run(0.9f);
        EXPECT_EQ(signedAngle(subject->angle()), tilt);
        run(2);
        EXPECT_EQ(subject->angle(), 0);
    }
}

TEST_F(EffectTest, AFadeNeverShowsItsTargets) {
    const Ref<Object> subject =
        withEffect("effectType: 6, firstTransparencyTarget: 1, sizescale: 0.25, delayBeforeTransparency: 0.04");
    subject->get<Sprite>()->setAlpha(0);
    // The step that would reach 1 turns the fade round, so 0.75 is the brightest value seen. The
    // object goes before a final 0 shows.
    expectSeries(record(subject, 12, [&] { return subject->get<Sprite>()->color.a; }), {0, .25, .5, .75, .5, .25});
    EXPECT_FALSE(subject);
}

TEST_F(EffectTest, ParticlesLeaveByTheirPattern) {
    // Headings are offset by 90 degrees. In the second case the spread of 90 over 4 particles
    // gives whole steps of 22, so they run from 45 to 111. In the third, the 11 is never drawn and
    // all leave at 90 + 10. The last has no range and sends out nothing.
    const std::vector<std::pair<std::string, std::vector<float>>> cases{
        {"particleFXtype: 0", {0, 90, 180, 270}},
        {"particleFXtype: 2, particlesMinAngle: -45, particlesMaxAngle: 45", {45, 67, 89, 111}},
        {"particleFXtype: 1, particlesMinAngle: 10, particlesMaxAngle: 11, particlesRandomFactor: 1",
         {100, 100, 100, 100}},
        {"particleFXtype: 3, T3YAxisInstead: true, particlesRandomFactor: 1", {0, 0, 0, 0}},
        {"particleFXtype: 4, T4baseTransform: ., T4headTransform: ., particlesRandomFactor: 1", {90, 90, 90, 90}},
        {"particleFXtype: 1", {}},
    };
    for (const auto& [pattern, wanted] : cases) {
        SCOPED_TRACE(pattern);
        withEffect(
            "effectType: 1, preparticle: effects/particles/mote, nbparticles: 4, particleSpeed: 3, "
            "particleLife: 0.1, " +
            pattern);
        step();
        expectSeries(headings(), wanted);
        // Outlasts the particle life of 0.1 s, so no body from this pattern is counted in the
        // next.
        run(0.2f);
    }
}

TEST_F(EffectTest, ARestartedBurstDoesNotGetItsRepeatsBack) {
    const Ref<Object> subject = withEffect(
        "effectType: 1, preparticle: effects/particles/mote, nbparticles: 1, loopparticles: true, maxLoops: 2");
    run(1);
    // One burst and its two repeats make 3. After the reset only a single burst is added, as the
    // repeats are used up.
    EXPECT_EQ(findAll<Body>().count(), 3);
    subject->get<effectsScript>()->ResetEffect();
    run(1);
    EXPECT_EQ(findAll<Body>().count(), 4);
}

TEST_F(EffectTest, StartsWaitsAndRestartsAsConfigured) {
    const Ref<Object> waiting = withEffect("effectType: 25, sizescale: 1, awaitActivation: true");
    const Ref<Object> once = withEffect("effectType: 25, sizescale: 1");
    const Ref<Object> again = withEffect("effectType: 25, sizescale: 1, restartOnEnable: true");
    step();
    for (const Ref<Object>& subject : {waiting, once, again}) {
        subject->setActive(false);
        subject->setAngle(0);
        subject->setActive(true);
    }
    step(5);
    EXPECT_EQ(waiting->angle(), 0);
    EXPECT_EQ(once->angle(), 0);
    EXPECT_GT(again->angle(), 0);
    waiting->get<effectsScript>()->ResetEffect();
    // No step has passed since the reset, so `ResetEffect` itself makes the first turn of 1
    // degree.
    EXPECT_EQ(waiting->angle(), 1);
}

TEST_F(EffectTest, OnlyRealTimeEffectsOutrunAPause) {
    const Ref<Object> halted = withEffect("effectType: 0, maxsize: 2, stepsneeded: 5");
    const Ref<Object> running = withEffect("effectType: 0, maxsize: 2, stepsneeded: 5, realTime: true");
    setTimeScale(0);
    run(1);
    EXPECT_TRUE(halted);
    EXPECT_FALSE(running);
}

TEST_F(EffectTest, NoEffectFaultsOnABareObjectOrInTheGallery) {
    // The objects have no sprite or body, so each type must cope with missing components, as must
    // the value -1.
    for (int type = -1; type <= 36; ++type)
        make(fmt::format("components: {{effectsScript: {{effectType: {}}}}}", type));
    run(2);
    world->openScene("EffectGallery");
    run(4);
    EXPECT_EQ(world->faultCount(), 0);
}

}  // namespace
}  // namespace game
