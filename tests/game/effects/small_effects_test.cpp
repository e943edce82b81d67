/*
 * Covers the small effect components one by one: bounces, pickup icons, breakable objects,
 * shattering, ground dust and motes that chase a target. Each test builds a tiny scene from text,
 * triggers the component directly or through physics, and then looks at scale, position or the
 * number of objects left. Removal is part of most results, so loops and waits check their `Ref`
 * before using it again.
 */
#include "game/effects/bounce.h"
#include "game/effects/breakable.h"
#include "game/effects/pickup_pop.h"
#include "game/effects/pieces.h"
#include "game/effects/sounds.h"
#include "game/effects/sparks.h"
#include "support/world_test.h"

namespace game {
namespace {

using SmallEffectsTest = WorldTest;

TEST_F(SmallEffectsTest, ABounceKeepsTheFacing) {
    const Ref<Object> subject = make("components: {bounceFXscript: {specificBounceStrength: 0.2}}");
    subject->mirror();
    subject->get<bounceFXscript>()->bounceSprite(Bounce::Wide);
    step(3);
    // A strength of 0.2 widens x from 1 to 1.2 and flattens y to 0.8. The minus sign is the
    // mirrored facing, which the bounce must keep.
    EXPECT_LT(distance(subject->scale(), {-1.2f, 0.8f}), 1e-4);
    run(0.5f);
    EXPECT_EQ(subject->scale(), Vec2(-1, 1));
}

TEST_F(SmallEffectsTest, APickupIconWindsUpwardsAndTakesItsHolderAlong) {
    const Ref<Object> holder =
        make("children: {icon: {components: {Sprite: {}, pickupAnimScript: {spritelist: [items/items/apple]}}}}");
    holder->getInChildren<pickupAnimScript>()->setup(0, 1, 3.5f);
    const Vec2 startpoint = holder->child(0)->position();
    Vec2 last = startpoint;
    // Each reading follows a check that the holder still exists, so `last` ends up as the icon's
    // final place before both disappear.
    for (int frame = 0; frame < 100 && holder; ++frame, step()) last = holder->child(0)->position();
    EXPECT_FALSE(holder);
    EXPECT_LT(distance(last - startpoint, {-0.5f, 4.9f}), 1e-3);
}

constexpr const char* vase =
    "components: {Sprite: {image: items/items/honey_pot}, hurtableObjectScript: {myHP: 5, spawnPiecesOnEveryHit: true, "
    "brokenPieceObj: effects/pieces/shard, deathSound: items/boxes/crack, predieSFXobj: effects/pieces/death_sound}}";

TEST_F(SmallEffectsTest, ABreakableChipsThenBurstsAndIsHeardAfterAnotherHasGone) {
    const Ref<Object> first = make(vase);
    const Ref<Object> second = make(vase);
    step();
    // The wait at the end of each pass clears the pieces, so the second vase starts from zero. It
    // also shows that the shared sound source still works after the first vase is gone.
    for (const Ref<Object>& subject : {first, second}) {
        // Of 5 health this hit leaves 2 and throws 4 pieces. The next one breaks the vase and
        // brings the total to 8.
        subject->send(&Hurtable::hurt, Hit{.damage = 3, .hitterSide = {}});
        EXPECT_EQ(findAll<scr_bonepiece>().count(), 4);
        subject->send(&Hurtable::hurt, Hit{.damage = 3, .hitterSide = {}});
        step();
        EXPECT_FALSE(subject);
        EXPECT_EQ(findAll<scr_bonepiece>().count(), 8);
        EXPECT_TRUE(dieSFXobjScript::asource()->isPlaying());
        run(2);
    }
}

TEST_F(SmallEffectsTest, ShatteringCoversTheSpriteWithCellsThatShowOnlyThemselves) {
    const Ref<Object> subject = make(
        "{scale: 2, components: {Sprite: {image: effects/particles/star}, "
        "blowIntoPiecesScript: {preBlowPiece: effects/pieces/cell}}}");
    step();
    subject->get<blowIntoPiecesScript>()->blowUp({0, -5});
    const List<Ref<SpriteMask>> masks = findAll<SpriteMask>();
    ASSERT_EQ(masks.count(), 16);
    for (const Ref<SpriteMask>& mask : masks) {
        EXPECT_GT(mask->getInParents<Body>()->velocity().y, 0);
        // Compares all 16 x 16 pairs: a mask may cover the drawing order of its own cell's sprite
        // and no other, or pieces would show parts of their neighbours.
        for (const Ref<SpriteMask>& other : masks)
            EXPECT_EQ(mask->covers(other->parent()->getInChildren<Sprite>()->order), mask == other);
    }
}

TEST_F(SmallEffectsTest, GroundThrowsDustOnLandingAndSlidingButNotAtRest) {
    make(
        "{layer: Ground, position: [0, -2], components: {BoxCollider: {size: [40, 2], material: frictionless}, "
        "groundDustFXScript: {preparticle: effects/dust/earth, chktop: true}}}");
    const Ref<Body> ball = make("components: {Body: {}, CircleCollider: {radius: 0.6}}")->get<Body>();
    // Neither the ground nor the ball has a sprite, so every sprite found is a grain of dust.
    const auto grains = [] { return findAll<Sprite>().count(); };
    ASSERT_TRUE(runUntil([&] { return grains() > 0; }, 1));
    // The ground is 2 high and centred on y = -2, so its top, where dust must appear, is at -1.
    EXPECT_NEAR(find<Sprite>()->position().y, -1, 0.01);
    run(2);
    EXPECT_EQ(grains(), 0);
    ball->setVelocity({3, 0});
    step(3);
    EXPECT_EQ(grains(), 12);
}

TEST_F(SmallEffectsTest, AMoteGoesWhenItArrivesOrLosesItsTarget) {
    const Ref<Object> target = createObject("target", {3, 4});
    const auto launch = [&] {
        const Ref<Object> mote =
            make("components: {Body: {}, destroyOnArrivalScript: {movespeed: 0.1, accelspeed: 0.01}}");
        mote->get<destroyOnArrivalScript>()->settarget(target);
        // The target is 5 away, too far to reach in 0.2 s, so a mote that is gone by now vanished
        // for the wrong reason.
        run(0.2f);
        EXPECT_TRUE(mote);
        return mote;
    };
    const Ref<Object> arriving = launch();
    EXPECT_TRUE(runUntil([&] { return !arriving; }, 2));
    const Ref<Object> orphan = launch();
    // Removes the target in mid-flight; the mote has two frames to notice and go.
    target->destroy();
    step(2);
    EXPECT_FALSE(orphan);
}

}  // namespace
}  // namespace game
