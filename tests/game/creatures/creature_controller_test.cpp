/*
 * Checks rules that creatures share, such as walking, dropping through platforms, breaking out of
 * ice, skins, babies and Ultra. Fixtures that take a creature's name as parameter repeat a test
 * for that creature, so a rule kept by the dragon alone fails here. The hair tests need no duel:
 * they build a small creature in a bare world and read the angles of its segments.
 */
#include <fstream>
#include <sstream>

#include "engine/content/library.h"
#include "engine/platform/window.h"
#include "game/creatures/duel_test.h"
#include "game/creatures/hair_segment.h"

namespace game {
namespace {

class EveryCreature : public DuelTest, public testing::WithParamInterface<const char*> {};
class WingedCreature : public EveryCreature {};
INSTANTIATE_TEST_SUITE_P(, EveryCreature,
                         testing::Values("dragon", "unicorn", "ninetails", "phoenix", "arachne", "manticore"));
INSTANTIATE_TEST_SUITE_P(, WingedCreature, testing::Values("dragon", "phoenix", "manticore"));

TEST_P(EveryCreature, WalksOnlyPastTheDeadZone) {
    begin(GetParam(), 50);
    steer(-0.1f, 0);
    run(0.5f);
    EXPECT_NEAR(hero->position().x, 0, 0.01f);
    steer(-0.11f, 0);
    run(1);
    EXPECT_LT(hero->position().x, -5);
    EXPECT_EQ(hero->Getfacing(), -1);
}

TEST_P(EveryCreature, DropsThroughAPlatformAndCanLandOnItAgain) {
    begin(GetParam(), 50);
    // The top of the platform is at 2.5 + 0.2 = 2.7, so a creature standing on it has its position
    // above 3.
    make("{layer: Ground, position: [0, 2.5], components: {BoxCollider: {size: [10, 0.4]}, OneWayPlatform: {}}}");
    hero->setPosition({0, 4});
    run(1);
    ASSERT_GT(hero->position().y, 3);

    steer(0, 1);
    hold(Action::Jump);
    run(0.4f);
    hold(Action::Jump, false);
    step();  // with the stick still down, which cancels the jump that a Unicorn has charged
    steer(0, 0);
    run(1);
    EXPECT_LT(hero->position().y, 1);

    tap(Action::Jump);
    // Comes down from above a second time, which fails if the platform stayed passable after the
    // drop.
    hero->setPosition({0, 5});
    run(2);
    EXPECT_GT(hero->position().y, 3);
}

TEST_P(EveryCreature, WigglesOutOfIceOneCountAFrame) {
    begin(GetParam(), 50);
    hero->FreezeStun(Color::white, 6);
    steer(-1, 0);
    step(2);
    steer(1, 0);
    // The turn of the stick and the press fall in one frame and take off one count together, 6 to
    // 5. The five presses after it use up the rest.
    tap(Action::Throw);
    EXPECT_EQ(hero->wiggling, 5);
    for (int i = 0; i < 5; ++i) tap(Action::Throw);
    EXPECT_NE(hero->Getstate(), FighterState::Stunned);
}

TEST_P(EveryCreature, WearsEverySkin) {
    begin(GetParam(), 50);
    std::set<const ImageData*> looks;
    for (int color = 1; color <= darkColorNumber; ++color) {
        hero->controller->setACTRL(color);
        step();
        // Two colours with the same picture would leave the set with fewer than nine.
        looks.insert(hero->mysprite->image.data());
    }
    EXPECT_EQ(looks.size(), 9u);
}

TEST_P(EveryCreature, RefusesASkinListWithoutOneForEachColourNumber) {
    const std::string kind = GetParam();
    std::ostringstream read;
    read << std::ifstream(findContentFolder() / "templates" / "creatures" / (kind + ".yaml")).rdbuf();
    const std::string shipped = read.str();
    const std::size_t list = shipped.find("animlist:");
    // Must match the template's text to the space, since the edits below cut by position; the
    // assertion stops the test if it does not.
    const std::string dark = "        - creatures/" + kind + "/body@dark\n";
    const std::size_t last = shipped.find(dark);
    ASSERT_NE(last, std::string::npos);
    // Counts the line breaks before the list to get its line number, starting at 1. Both edits
    // begin at or after the list, so the number holds for both.
    const int line =
        static_cast<int>(std::count(shipped.begin(), shipped.begin() + static_cast<std::ptrdiff_t>(list), '\n')) + 1;

    // The first text loses just the last skin, 9 - 1 = 8; the second replaces the whole list with
    // an empty one.
    const auto cases = std::to_array<std::pair<std::string, int>>({
        {shipped.substr(0, last) + shipped.substr(last + dark.size()), 8},
        {shipped.substr(0, list) + "animlist: []\n" + shipped.substr(last + dark.size()), 0},
    });
    int loads = 0;
    for (const auto& [text, entries] : cases) {
        const std::string name = fmt::format("broken{}", ++loads);
        world->library().addDocument("templates/" + name + ".yaml", text);
        try {
            place(name + "/fighter");
            ADD_FAILURE() << kind << " with " << entries << " skins was accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.what(), fmt::format("templates/{}.yaml:{}: animlist: needs 9 entries, one for each colour "
                                                "number, 1 to 9; it has {}",
                                                name, line, entries));
        }
    }
}

TEST_P(WingedCreature, LeadsItsBabiesAbilitiesForFree) {
    begin(GetParam(), 50);
    const Ref<playerscript> baby = enter(GetParam(), 2, {-10, 1});
    const Ref<playerscript> lost = enter(GetParam(), 3, {-20, 1});
    for (const Ref<playerscript>& child : {baby, lost}) child->controller->setIsBaby(0.5f);
    hero->controller->setBabyList({lost->object(), baby->object()});
    // Only the parent is told of this death; the child itself lives on, so its state can still be
    // read afterwards.
    hero->controller->babyDeath(lost->object());
    run(0.5f);

    tap(Action::Ability);
    EXPECT_EQ(baby->Getstate(), FighterState::Ability);
    EXPECT_NE(lost->Getstate(), FighterState::Ability);
    run(0.5f);
    EXPECT_EQ(baby->getMana(), playerscript::maxMANA);
    EXPECT_LT(hero->getMana(), 90);
}

/// How many jumps a creature has between landings, pressed whenever it stops rising; in Ultra the fliers have no limit.
struct AirJumps {
    const char* creature;
    // With more presses than jumps the limit shows; with as many, as for the phoenix, the test
    // shows only that there are at least that many.
    int presses;
    int jumps;
    // When false, the test stops after the first count and says nothing about Ultra.
    bool endlessInUltra;
};
class JumpsBetweenLandings : public DuelTest, public testing::WithParamInterface<AirJumps> {};
INSTANTIATE_TEST_SUITE_P(, JumpsBetweenLandings,
                         testing::Values(AirJumps{"dragon", 6, 3, true}, AirJumps{"manticore", 12, 8, true},
                                         AirJumps{"phoenix", 20, 20, false}, AirJumps{"ninetails", 4, 2, false}),
                         [](const testing::TestParamInfo<AirJumps>& info) { return std::string(info.param.creature); });

TEST_P(JumpsBetweenLandings, CountTheCreaturesOwnAndNoLimitForAFlierInUltra) {
    const AirJumps& flight = GetParam();
    begin(flight.creature, 50);
    EXPECT_EQ(countFlaps(flight.presses), flight.jumps);
    if (!flight.endlessInUltra) return;
    run(3);
    hero->controller->ultimate();
    EXPECT_EQ(countFlaps(flight.presses), flight.presses);
}

TEST_F(DuelTest, ASecondUltraRestartsTheFifteenSeconds) {
    begin("dragon", 50);
    hero->controller->ultimate();
    run(10);
    hero->controller->ultimate();
    // This is 24.9 seconds after the first Ultra but 14.9 after the second, so the time must be
    // counted anew.
    run(14.9f);
    EXPECT_TRUE(hero->controller->isUlting);
    run(0.2f);
    EXPECT_FALSE(hero->controller->isUlting);
}

TEST_F(DuelTest, APowerUpAtTheTopLevelRefillsMagic) {
    begin("dragon", 50);
    hero->changeMANA(-90);
    raiseToLevel(3);
    // The first three levels leave magic low, so it is the fourth power-up that refills it.
    EXPECT_LT(hero->getMana(), 20);
    raiseToLevel(1);
    EXPECT_EQ(hero->controller->poweruplvl, 3);
    EXPECT_EQ(hero->getMana(), playerscript::maxMANA);
}

TEST_F(DuelTest, APausedCreatureIgnoresItsButtons) {
    begin("dragon", 50);
    hero->controller->setPaused(true);
    tap(Action::Ability);
    EXPECT_EQ(hero->Getstate(), FighterState::Idle);
}

using HairSegment = WorldTest;

TEST_F(HairSegment, TrailsPointsAndRestsMirrored) {
    const Ref<Object> creature = make(R"(
components: {Body: {gravityScale: 0}}
children:
  free: {angle: 20, components: {visualAddonsScript: {baseLerpValue: 2}}}
  stiff: {components: {visualAddonsScript: {baseLerpValue: 2, useRotLimits: true, minRot: -30, maxRot: 30}}}
)");
    const Ref<Object> free = creature->child(0);
    creature->get<Body>()->setVelocity({5, 0});
    run(1);
    // The up axis turns to the direction of travel, which is -90 degrees here. The stiff segment
    // would go there too but stops at its minRot of -30.
    EXPECT_NEAR(signedAngle(free->angle()), -90, 0.1f);
    EXPECT_NEAR(signedAngle(creature->child(1)->angle()), -30, 0.1f);

    const Ref<visualAddonsScript> hair = free->get<visualAddonsScript>();
    hair->setAnimation(true, {1, 0}, HairAnimation::Pose);
    run(0.5f);
    // The up axis points away from the pose direction or target point: posed to the right, up is
    // left; with the target above, up is down.
    EXPECT_NEAR(free->up().x, -1, 0.01f);
    hair->setAnimation(true, free->position() + Vec2{0, 3});
    run(0.5f);
    EXPECT_NEAR(free->up().y, -1, 0.01f);

    hair->setAnimation(false, Vec2{0, 0});
    creature->get<Body>()->halt();
    creature->mirror();
    run(1);
    EXPECT_NEAR(signedAngle(free->angle()), -20, 0.1f);
}

TEST_F(HairSegment, WavesAsATriangleOfFixedSteps) {
    const Ref<Object> creature = make(R"(
components: {Body: {gravityScale: 0}}
children:
  hair: {components: {visualAddonsScript: {baseLerpValue: 2.5, waveFX: 2}}}
)");
    constexpr float speed = 10;
    creature->get<Body>()->setVelocity({speed, 0});
    run(1);
    // It follows at once, so its up axis shows the upward speed that the wave adds.
    List<int> heights;
    for (int tick = 0; tick < 43; ++tick) {
        step();
        const Vec2 up = creature->child(0)->up();
        // The slope of the up axis times the forward speed gives the upward speed, rounded here to
        // a whole number.
        heights.push_back(static_cast<int>(std::lround(speed * up.y / up.x)));
    }
    EXPECT_EQ(std::ranges::max(heights), 10);
    EXPECT_EQ(std::ranges::min(heights), -11);
    List<int> turns;
    for (int tick = 1; tick + 1 < heights.count(); ++tick) {
        // From 10 down to -11 is 21, or seven steps of 3, which is why the turns lie seven ticks
        // apart.
        EXPECT_EQ(std::abs(heights[tick] - heights[tick - 1]), 3) << tick;
        if ((heights[tick] - heights[tick - 1]) * (heights[tick + 1] - heights[tick]) < 0) turns.push_back(tick);
    }
    ASSERT_GE(turns.count(), 5);
    for (int turn = 1; turn < turns.count(); ++turn) EXPECT_EQ(turns[turn] - turns[turn - 1], 7);
}

}  // namespace
}  // namespace game
