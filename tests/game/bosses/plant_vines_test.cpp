/*
 * Runs the plant's vines step by step and checks what starts a grab, what ends it, and when none
 * may start. On the small stage a test calls grow first, since it stores the vine, tip, head and
 * resting point that the other helpers read. It then puts the fighters at the tip or takes them
 * off the camera, and polls the phase of the head. The arena tests look up the shipped vines
 * instead, and wake the plant before they expect a grab.
 */
#include "../stages/stage_test.h"
#include "game/bosses/plant/bulbs.h"
#include "game/bosses/plant/vines.h"
#include "game/match/camera.h"
#include "game/player/hitbox.h"
#include "plant_arena_test.h"

namespace game {
namespace {

/// A vine on the small forest stage, rooted by its left wall and resting at about (-15, -1), with its drop location
/// where the test puts it.
class PlantVinesTest : public StageTest {
public:
    using Phase = VineHeadScript::Phase;

    void grow(Vec2 dropLocation) {
        begin("Scene1s");
        // In the format string doubled braces come out as single ones, so only the last two pairs
        // are filled, with the drop location. The rest child sits at (3, 9) from a vine at (-18,
        // -10), which gives the (-15, -1) above.
        const Ref<Object> arena = make(fmt::format(R"(children:
  vine:
    extends: bosses/plant_vines/vine
    position: [-18, -10]
    children:
      rest: {{position: [3, 9]}}
      tip: {{components: {{VineHeadScript: {{thedroploc: droploc}}}}}}
  droploc: {{extends: bosses/plant/drop_location, position: [{}, {}]}})",
                                                   dropLocation.x, dropLocation.y));
        vine = arena->findChild("vine");
        tip = vine->findChild("tip")->get<VineBodyScript>();
        head = vine->findChild("tip")->get<VineHeadScript>();
        restPoint = vine->findChild("rest")->position();
    }

    /// Both fighters where the tip rests, so that whichever it picks, it touches them at once.
    void standAtTheTip() {
        // Needs grow to have run, as restPoint is (0, 0) until then. Without gravity the fighters
        // don't fall away before the tip sets out.
        put(hero, restPoint);
        put(rival, restPoint);
        hero->SetGravity(0);
        rival->SetGravity(0);
    }

    // Empty while the head holds nobody, so the tests use the result only once the phase is
    // Grabbing.
    Ref<playerscript> grabbed() const {
        return head->getGrabbed() ? head->getGrabbed()->get<playerscript>() : Ref<playerscript>();
    }

    /// A hitbox of nobody's, as an attack is, on a segment for a moment.
    void strike(std::string_view segment) {
        const Ref<Object> blow = make(R"(layer: PProj
components:
  Body: {kinematic: true}
  CircleCollider: {radius: 0.5, trigger: true}
  PPROJscript: {damage: 1})");
        blow->setPosition(vine->findChild(segment)->position());
        // The blow is gone before the longer wait, which keeps one strike apart from the next.
        step(2);
        destroy(blow);
        step(30);
    }

    Ref<Object> vine;
    Ref<VineBodyScript> tip;
    Ref<VineHeadScript> head;
    Vec2 restPoint{0, 0};
};

TEST_F(PlantVinesTest, ItDoesNotGrabAnInvincibleFighterAndSendsItsTipBack_ThenGrabsWhenItCan) {
    grow({-6, 12});
    hero->toggleinvincible(true);
    rival->toggleinvincible(true);
    standAtTheTip();
    // Seeking has to be seen first, or the wait for Idle could be met by a tip that had not yet
    // set out.
    ASSERT_TRUE(runUntil([&] { return head->phase() == Phase::Seeking; }, 1));
    ASSERT_TRUE(runUntil([&] { return head->phase() == Phase::Idle; }, 2)) << "the touch sent it back";
    EXPECT_FALSE(tip->isSeeking());
    EXPECT_FALSE(hero->isdragged());
    EXPECT_FALSE(rival->isdragged());

    hero->toggleinvincible(false);
    rival->toggleinvincible(false);
    ASSERT_TRUE(runUntil([&] { return head->phase() == Phase::Grabbing; }, 11));
    EXPECT_TRUE(grabbed()->isdragged());
    EXPECT_EQ(grabbed()->Getstate(), FighterState::Stunned);
}

TEST_F(PlantVinesTest, AGrabEndsOnlyAtTheDropLocation_HoweverLongItTakes) {
    grow({-6, 12});
    standAtTheTip();
    ASSERT_TRUE(runUntil([&] { return head->phase() == Phase::Grabbing; }, 3));
    // Kept from here on, because the head may hold nobody by the time the released fighter is
    // checked.
    const Ref<playerscript> caught = grabbed();
    hero->takeNoDamage = rival->takeNoDamage = true;
    // The drop location runs round a ring a quarter turn ahead of the tip, for longer than any drag with a time
    // limit lasts.
    const Ref<Object> droploc = named("droploc");
    const Vec2 middle{0, 3};
    for (int frame = 0; frame < 36 * 50; ++frame) {
        // The target is put 8 from the middle at a right angle to the tip, so at that moment it is
        // at least 8 away from it: a tip 6 from the middle has 10 to go.
        droploc->setPosition(middle + 8.f * directionAt(angleOf(tip->position() - middle) + 90));
        step();
        ASSERT_EQ(head->phase(), Phase::Grabbing) << "let go after " << frame << " frames";
        ASSERT_TRUE(caught->isdragged());
    }
    // The drop location now stays where the last frame put it, so the tip can catch up with it.
    ASSERT_TRUE(runUntil([&] { return head->phase() != Phase::Grabbing; }, 5));
    EXPECT_FALSE(caught->isdragged());
    EXPECT_EQ(caught->Getstate(), FighterState::Stunned) << "it falls, stunned";
    EXPECT_LT(distance(caught->position(), droploc->position()), 2);
    EXPECT_EQ(tip->goal(), vine->findChild("rest")) << "the tip goes home";
}

TEST_F(PlantVinesTest, ThreeBlowsOnTheVineFreeItsCatch) {
    grow({-6, 12});
    standAtTheTip();
    ASSERT_TRUE(runUntil([&] { return head->phase() == Phase::Grabbing; }, 3));
    const Ref<playerscript> caught = grabbed();
    // The blows land on three different segments, so they must be counted for the whole vine. The
    // check after two of them shows that it takes the third to free the catch.
    strike("s2");
    strike("s4");
    EXPECT_EQ(head->phase(), Phase::Grabbing);
    strike("s3");
    EXPECT_EQ(head->phase(), Phase::Idle);
    EXPECT_FALSE(caught->isdragged());
    EXPECT_TRUE(caught->GetInvincible()) << "a second to get away";
}

TEST_F(PlantVinesTest, WithNobodyFollowedTheTipStaysAtRest) {
    grow({-6, 12});
    const Ref<camerascript> camera = camerascript::currentInstance();
    camera->RemovePlayer(hero->object());
    camera->RemovePlayer(rival->object());
    // Lets the tip settle before its place is noted, so that settling does not count against the
    // 0.1 allowed below.
    run(1);
    const Vec2 rest = tip->position();
    run(12);
    EXPECT_EQ(head->phase(), Phase::Idle);
    EXPECT_LT(distance(tip->position(), rest), 0.1f);
    EXPECT_FALSE(hero->isdragged());
    EXPECT_FALSE(rival->isdragged());
}

/// The shipped arena, whose vines stand by the plant and carry their catch over its mouth.
class PlantArenaVinesTest : public PlantArenaTest {
public:
    void SetUp() override {
        PlantArenaTest::SetUp();
        vines = findAll<VineHeadScript>();
        // Also keeps allIdle meaningful, since it would be true of an empty list.
        ASSERT_EQ(vines.size(), 3);
    }

    bool allIdle() const {
        return std::ranges::all_of(vines,
                                   [](const auto& vine) { return vine->phase() == VineHeadScript::Phase::Idle; });
    }
    static bool anyShot() {
        return !findAll<proj_sapscript>().empty() || !findAll<proj_sporescript>().empty() ||
               !findAll<acidballScript>().empty();
    }

    List<Ref<VineHeadScript>> vines;
};

TEST_F(PlantArenaVinesTest, TheVinesRestWhileThePlantSleeps_ThenCarryAFighterIntoItsMouth) {
    // Passes only if the wait runs out, so the vines are watched for the whole of it.
    ASSERT_FALSE(runUntil([&] { return !allIdle(); }, 5)) << "a vine of the sleeping plant reached out";
    wake();
    Ref<Object> caught;
    ASSERT_TRUE(runUntil(
        [&] {
            // If several vines hold someone at once, the last in the list counts. While none does,
            // caught stays empty and the wait goes on.
            for (const auto& vine : vines)
                if (vine->getGrabbed()) caught = vine->getGrabbed();
            return caught;
        },
        10));
    EXPECT_TRUE(runUntil([&] { return plant->checkswallowed(caught); }, 15));
}

TEST_F(PlantArenaVinesTest, WithNobodyFollowedNothingReachesOutOrFires) {
    const Ref<camerascript> camera = find<camerascript>();
    // Done before the plant wakes, so it has nobody to aim at from its first waking step.
    camera->RemovePlayer(hero->object());
    camera->RemovePlayer(rival->object());
    wake();
    // Bulbs still grow, the first within 20 seconds, but have nobody to aim at.
    for (int frame = 0; frame < 30 * 50; ++frame) {
        step();
        ASSERT_TRUE(allIdle()) << "a vine reached out at frame " << frame;
        ASSERT_FALSE(anyShot()) << "a shot at frame " << frame;
    }
    // Shows that the plant was awake and had grown something; otherwise the absence of shots would
    // prove little.
    EXPECT_FALSE(findAll<bulbenemyscript>().empty());
}

}  // namespace
}  // namespace game
