#include "game/creatures/arachne/arachne.h"

#include "duel_test.h"
#include "game/creatures/arachne/icicle.h"
#include "game/creatures/arachne/web.h"
#include "game/creatures/dragon/fireball.h"

using namespace game;
using ArachneTest = DuelTest;
using ArachneLevelTest = LevelledDuelTest;
INSTANTIATE_TEST_SUITE_P(Levels, ArachneLevelTest, testing::Values(0, 3));

TEST_F(ArachneTest, SheSwingsClimbsAndLetsGo) {
    begin("arachne", 40);
    make("{layer: Ground, position: [0, 15], components: {BoxCollider: {size: [80, 2]}}}");
    const Ref<spiderCTRL> spider = hero->get<spiderCTRL>();
    tap(Action::Jump);
    run(0.25f);
    steer(0, -1);
    tap(Action::Jump);
    ASSERT_TRUE(runUntil([&] { return spider->webbed; }, 1));
    const Vec2 anchor = spider->getWebPos();
    const float length = distance(anchor, hero->position());
    run(0.5f);
    const float climbed = distance(anchor, hero->position());
    EXPECT_LT(climbed, length - 3);

    steer(1, 0);
    run(0.7f);
    EXPECT_TRUE(spider->webbed);
    EXPECT_GT(hero->position().x, anchor.x + 1);
    EXPECT_NEAR(distance(anchor, hero->position()), climbed, 0.5f);

    tap(Action::Jump);
    ASSERT_TRUE(runUntil([&] { return hero->getGrounded(); }, 3));
    EXPECT_FALSE(find<setIceWebScript>());
    EXPECT_EQ(hero->angle(), 0);
}

TEST_P(ArachneLevelTest, TheFangLungesAndRaisesSpikesByLevel) {
    begin("arachne", 6);
    raiseToLevel(GetParam());
    steer(1, 0);
    tap(Action::Attack);
    EXPECT_TRUE(rivalGetsHurt(1));

    steer(0, 0);
    run(2);
    steer(0, 1);
    tap(Action::Attack);
    std::set<long> spikes;
    for (int frame = 0; frame < 80; ++frame, step())
        for (const Ref<subIcicleScript>& spike : findAll<subIcicleScript>())
            spikes.insert(std::lround(spike->position().x * 10));
    EXPECT_EQ(spikes.size(), 2 * GetParam() + 2);
}

TEST_P(ArachneLevelTest, TheFrostWebFreezesOnceItHasSet) {
    begin("arachne", 6);
    raiseToLevel(GetParam());
    steer(1, 0);
    hold(Action::Ability);
    step(2);
    steer(0, 0);
    EXPECT_TRUE(runUntil([&] { return rival->getMustWiggle(); }, 3));
    EXPECT_EQ(rival->getHP(), fullHealth);
    EXPECT_LT(hero->getMana(), 100);
}

TEST_F(ArachneTest, InHerUltraStateTheFangHasNoCooldown) {
    begin("arachne", 20);
    hero->controller->ultimate();
    tap(Action::Attack);
    run(0.3f);
    EXPECT_EQ(hero->Getstate(), FighterState::Attack);
    EXPECT_FALSE(hero->get<spiderCTRL>()->cantdash);
}

TEST_F(ArachneTest, TheFangPutsOutAFireball) {
    begin("arachne", 20);
    tap(Action::Attack);
    run(0.35f);
    const Ref<s_fireball> shot = place("creatures/dragon/fireball", hero->position() + Vec2{4, 0})->get<s_fireball>();
    shot->get<PPROJscript>()->setPlayer(rival);
    shot->settarget(hero->position());
    EXPECT_TRUE(runUntil([&] { return !shot; }, 0.4f));
    EXPECT_EQ(hero->getHP(), fullHealth);
}
