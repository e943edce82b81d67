/*
 * Opens stages 1 to 12 one by one and checks where things appear, whether each platform can be
 * reached and whether a fast fighter stays inside. The number from the test parameter becomes a
 * scene name through sceneOfLevel. The first two tests read the freshly opened scene and need no
 * match, while the last goes through begin because it moves hero about.
 */
#include "stage_test.h"

namespace game {
namespace {

class LayoutTest : public StageTest, public testing::WithParamInterface<int> {
public:
    // One-way platforms and triggers do not count as rock. A hazard may be a trigger, so isFree
    // asks for its layer separately.
    static bool isSolid(const CastHit& hit) { return !hit.collider->isTrigger() && !hit.object->has<OneWayPlatform>(); }

    /// No rock and no hazard within a fighter's reach of the point.
    static bool isFree(Vec2 point) {
        // Two lines cross at the point, each 1.4 long: for (3, 2) they run from (2.3, 2) to (3.7,
        // 2) and from (3, 1.3) to (3, 2.7).
        for (const Vec2 reach : {Vec2{0.7f, 0}, Vec2{0, 0.7f}})
            for (const CastHit& hit :
                 lineCastAll(point - reach, point + reach, {Layer::Ground, Layer::Hazard, Layer::Hurtable}))
                if (isSolid(hit) || hit.object->layer() == Layer::Hazard) return false;
        return true;
    }

    static bool hasFooting(Vec2 point) {
        const CastHit below = rayCast(point, {0, -1}, 1.5f, Layer::Ground);
        return below && !below.collider->isTrigger();
    }
};

TEST_P(LayoutTest, EverythingAppearsInTheOpen) {
    const std::string scene = sceneOfLevel(GetParam());
    world->openScene(scene);
    EXPECT_TRUE(isFree(GMscript::mainInstance()->getmiddle()));
    EXPECT_TRUE(isFree(named("bossSpawn")->position()));
    for (const Ref<Object>& spawnPoint : named("spawns")->children()) {
        EXPECT_TRUE(isFree(spawnPoint->position())) << spawnPoint->name();
        EXPECT_TRUE(hasFooting(spawnPoint->position())) << spawnPoint->name();
    }
    if (scene.starts_with("Scene5")) return;  // its boxes fall from the sky
    for (const Ref<Object>& boxPoint : named("boxes")->children()) {
        const Vec2 middle = boxPoint->position() + Vec2{0, boxPoint->name().starts_with("plant") ? 0.8f : 0};
        EXPECT_TRUE(isFree(middle)) << boxPoint->name();
        EXPECT_TRUE(hasFooting(middle)) << boxPoint->name();
    }
}

TEST_P(LayoutTest, EveryPlatformIsAShortClimbFromAnother) {
    constexpr float highestStep = 5;
    constexpr float widestGap = 6;
    world->openScene(sceneOfLevel(GetParam()));
    std::vector<Ref<Collider>> left;
    for (const auto& collider : findAll<Collider>()) {
        const Object& object = *collider->object();
        const bool isShell = object.name() == "ceiling" || object.name().ends_with("wall");
        if (LayerMask{Layer::Ground, Layer::Hurtable}.contains(object.layer()) && !collider->isTrigger() && !isShell)
            left.push_back(collider);
    }

    // The search starts from a floor 64 wide whose top is at -10, and reached grows while the loop
    // walks it.
    std::vector<Bounds> reached{{{-32, -11}, {32, -10}}};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        // A copy, because push_back below may move the vector's elements.
        const Bounds from = reached[next];
        std::erase_if(left, [&](Ref<Collider> platform) {
            const Bounds to = platform->bounds();
            // Negative where the two overlap sideways. From -32..32 to 34..40 it is max(2, -72) =
            // 2. Only climbing is limited: a drop of any depth passes.
            const float gap = std::max(to.min.x - from.max.x, from.min.x - to.max.x);
            if (to.max.y - from.max.y > highestStep + 0.05f || gap > widestGap) return false;
            reached.push_back(to);
            return true;
        });
    }
    for (const auto& platform : left) ADD_FAILURE() << platform->object()->root()->name() << " is out of reach";
}

TEST_P(LayoutTest, AFighterAtTopSpeedStaysInside) {
    begin(sceneOfLevel(GetParam()));
    const Bounds stage = GMscript::mainInstance()->stageBounds();
    const Bounds withPits{stage.min - Vec2{0, 4}, stage.max};
    hero->takeNoDamage = true;
    for (float heading = 10; heading < 360; heading += 40) {
        put(hero, stage.center());
        for (int frame = 0; frame < 40; ++frame) {
            // Set anew on each frame, so that neither gravity nor a bounce slows the fighter for
            // long.
            hero->rb->setVelocity(90.f * directionAt(heading));
            step();
            ASSERT_TRUE(withPits.contains(hero->position())) << "heading " << heading;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, LayoutTest, testing::Range(1, 13));

}  // namespace
}  // namespace game
