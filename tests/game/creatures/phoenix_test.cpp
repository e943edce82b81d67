/*
 * Puts a phoenix through duels driven by simulated buttons, stick positions and stretches of game
 * time. Each test begins a duel first, because `hero` and `rival` are used from then on, and then
 * reads the result from the fighters, from `phoenixCTRL` or from the flames in the world. Steps
 * within a test build on each other: a finished breath or egg leaves a wait that the next press
 * has to outlast.
 */
#include "game/creatures/phoenix/phoenix.h"

#include "game/creatures/duel_test.h"
#include "game/creatures/phoenix/flame.h"

namespace game {
namespace {

using Phoenix = DuelTest;
using PhoenixAtLevel = LevelledDuelTest;
INSTANTIATE_TEST_SUITE_P(, PhoenixAtLevel, LevelledDuelTest::levels());

TEST_P(PhoenixAtLevel, BreathesFasterWithPowerAndBurnsTheRival) {
    beginAtLevel("phoenix", 7);
    tap(Action::Attack);
    run(0.9f);
    // Counts the flames that exist at 0.9 s, so flame lifetime matters as well as firing rate: 5
    // at level 0, 10 at the others.
    EXPECT_EQ(findAll<phoenixFireScript>().count(), GetParam() == 0 ? 5 : 10);
    EXPECT_TRUE(rivalGetsHurt());
}

TEST_F(Phoenix, HoversAndSteersUntilASecondPressThenCoolsDown) {
    begin("phoenix", -50);
    const Ref<phoenixCTRL> phoenix = hero->get<phoenixCTRL>();
    hero->setPosition({0, 10});
    tap(Action::Attack);
    tap(Action::Attack);  // too early to count
    EXPECT_EQ(phoenix->flameangle, -90);
    steer(0, -1);
    run(0.6f);
    steer(0, 0);
    run(0.5f);
    // The aim starts at -90, and 0.6 s of stick up brings it 30 degrees higher.
    EXPECT_NEAR(phoenix->flameangle, -60, 1);
    EXPECT_NEAR(hero->position().y, 10, 0.2f);

    tap(Action::Attack);
    run(0.3f);
    // Comes 0.3 s after the breath was stopped, which is too soon for a new one.
    tap(Action::Attack);
    EXPECT_NE(hero->Getstate(), FighterState::Attack);
    run(1.5f);
    EXPECT_LT(hero->position().y, 1);
    EXPECT_FALSE(phoenix->fbCD);
}

TEST_F(Phoenix, AStickHeldBackAndUpOrDownAimsStraightUpOrDownNeverBehind) {
    begin("phoenix", -50);
    const Ref<phoenixCTRL> phoenix = hero->get<phoenixCTRL>();
    const auto front = static_cast<float>(hero->Getdirection());
    // Straight up and down lie a degree towards the front.
    for (const auto& [vertical, aim] : std::to_array<std::pair<float, float>>({{-1, -front}, {1, -179 * front}})) {
        // Outlasts the wait left by the previous pass, or the next press would start no breath.
        run(2);
        hero->setPosition({0, 10});
        tap(Action::Attack);
        run(0.1f);
        ASSERT_EQ(phoenix->flameangle, -90 * front);
        steer(-front, vertical);
        for (int frame = 0; frame < 100; ++frame, step()) {
            EXPECT_LE(std::abs(phoenix->flameangle), 179);
            for (const Ref<phoenixFireScript>& flame : findAll<phoenixFireScript>())
                EXPECT_GE(flame->get<Body>()->velocity().x * front, 0);
        }
        // Facing right, up ends at -1 and down at -179. Stopping short of 0 and 180 keeps the
        // flames from flying backwards.
        EXPECT_EQ(phoenix->flameangle, aim);
        EXPECT_EQ(hero->Getdirection(), front);
        steer(0, 0);
        tap(Action::Attack);
    }
}

TEST_F(Phoenix, ABreathLastsThreeSecondsExceptInUltra) {
    begin("phoenix", 25);
    tap(Action::Attack);
    run(3.1f);
    EXPECT_NE(hero->Getstate(), FighterState::Attack);
    EXPECT_EQ(rival->getHP(), fullHealth);

    hero->controller->ultimate();
    run(0.2f);
    tap(Action::Attack);
    EXPECT_TRUE(rivalGetsHurt());
    run(4);
    EXPECT_EQ(hero->Getstate(), FighterState::Attack);
}

TEST_P(PhoenixAtLevel, TheEggHealsUntilTheMagicRunsOut) {
    beginAtLevel("phoenix", 50);
    hero->setHP(2);
    tap(Action::Ability);
    run(1.8f);
    EXPECT_EQ(hero->getHP(), 2);
    EXPECT_EQ(std::ranges::count_if(hero->mysprite->getAllInChildren<Sprite>(),
                                    [](const Ref<Sprite>& sprite) { return sprite->isEnabled(); }),
              1);
    run(0.2f);
    EXPECT_EQ(hero->getHP(), 3);
    ASSERT_TRUE(runUntil([&] { return !hero->egged; }, 2));
    EXPECT_FALSE(hero->GetInvincible());

    // Refills the magic so that a refused press can only be due to the wait after the last egg.
    hero->changeMANA(100);
    tap(Action::Ability);
    EXPECT_FALSE(hero->egged);
    run(2);
    tap(Action::Ability);
    EXPECT_TRUE(hero->egged);
}

TEST_F(Phoenix, TheEggTakesHitsCracksAndBreaks) {
    begin("phoenix", 50);
    tap(Action::Ability);
    hero->hurt(2.5f, 1, false, 1);
    hero->hurt(9, 1, false, 1);  // too soon after the first
    EXPECT_EQ(hero->anim->state(), code(Pose::CrackedEgg));
    run(0.2f);
    // Two counted hits of 2.5 break the egg, and none of the damage reaches the hero's health.
    hero->hurt(2.5f, 1, false, 1);
    EXPECT_FALSE(hero->egged);
    EXPECT_EQ(hero->getHP(), fullHealth);
    step(2);
    for (const Ref<Sprite>& sprite : hero->mysprite->getAllInChildren<Sprite>()) EXPECT_TRUE(sprite->isEnabled());
}

}  // namespace
}  // namespace game
