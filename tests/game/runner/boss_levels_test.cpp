#include <array>

#include "engine/ui/text.h"
#include "game/creatures/unicorn/unicorn.h"
#include "game/match/director.h"
#include "game/match/modes/enemy_base.h"
#include "game/player/fighter.h"
#include "game/runner/enemies/scripted.h"
#include "game/runner/run_scene_test.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/window_animation.h"
#include "game/save/save_record.h"
#include "support/world_test.h"

using namespace game;

namespace {

constexpr std::array bossLevels{bossLevelOf(RunnerWorld::SkyTerrace), bossLevelOf(RunnerWorld::CrystalForest),
                                bossLevelOf(RunnerWorld::EmeraldDunes)};

/// A boss level opened as the level select opens it, with a gauge that lasts.
class BossLevelTest : public RunSceneTest {
public:
    /// A new hero in place of the old one, as a revive brings it back.
    static void replaceHero() {
        const Ref<Object> old = director()->theHeroTransform;
        const Vec2 at = old->position() + Vec2{0, 2};
        old->destroy();
        director()->theGMscript->spawnPlayer(0, at);
        director()->setUnicornData();
        director()->theHeroScript->startCharge();
    }
    /// A blow on the boss, through the receiver that it fights with: a fighter's or a runner enemy's.
    static void hurtBoss(float damage) {
        const Ref<Object> boss = director()->theBoss;
        if (const Ref<playerscript> fighter = boss->get<playerscript>()) {
            fighter->hurt(damage, 1, false, 0);
        } else {
            boss->get<enemyscript>()->hurt({.damage = damage});
        }
    }
    /// A part of the display, by its path under the canvas.
    static Ref<Object> find(std::string_view path) { return descendant(director()->thecanvas, path); }
};

TEST_F(BossLevelTest, EachBossIsNamedFoughtThroughARevivedHeroAndGivesABabyAndTheNextLevel) {
    struct Case {
        int level;
        const char* name;
        const char* epithet;
        float barMaximum;
    };
    for (const Case& boss : {Case{bossLevelOf(RunnerWorld::SkyTerrace), "HORNY", "RIVAL UNICORN", 14},
                             Case{bossLevelOf(RunnerWorld::CrystalForest), "MOTHER SLIVERFLY", "TROUBLE MAMA", 20},
                             Case{bossLevelOf(RunnerWorld::EmeraldDunes), "MANTICORE", "CORRUPTED GUARDIAN", 16}}) {
        SCOPED_TRACE(boss.level);
        savedParametersScript2::current().unlockedSubLevel = boss.level;
        openAsATool(boss.level);
        ASSERT_TRUE(runUntil([] { return static_cast<bool>(director()->theBoss); }, 10));
        EXPECT_TRUE(director()->bossPhase);

        const Ref<Object> board = find("bossTitle");
        ASSERT_TRUE(board);
        EXPECT_TRUE(board->isActive());
        EXPECT_EQ(find("bossTitle/name")->get<Text>()->text, boss.name);
        EXPECT_EQ(find("bossTitle/nameShadow")->get<Text>()->text, boss.name);
        EXPECT_EQ(find("bossTitle/epithet")->get<Text>()->text, boss.epithet);
        const Ref<Slider> bar = find("bossHP/bossHPslider")->get<Slider>();
        EXPECT_TRUE(find("bossHP")->isActive());
        EXPECT_FLOAT_EQ(bar->maximum(), boss.barMaximum);
        EXPECT_FALSE(find("levelProgress")->isActive());
        // The board closes; the level has no clock, so it goes on as long as the boss does.
        run(3);
        EXPECT_FALSE(board->isActive());

        // A blow on the boss shows on the bar.
        hurtBoss(2);
        EXPECT_FLOAT_EQ(bar->value(), boss.barMaximum - 2);

        // After a revive the boss finds the new hero and keeps after it.
        replaceHero();
        run(3);
        const Ref<Object> theBoss = director()->theBoss;
        ASSERT_TRUE(theBoss);
        EXPECT_EQ(theBoss->get<enemyBehaviorScript>()->followedHero(), director()->theHeroTransform);
        EXPECT_EQ(director()->mainMenuState, RunWindow::Playing);

        theBoss->destroy();
        ASSERT_TRUE(runUntil([] { return announces("YOU FOUND A BABY!"); }, 25));
        EXPECT_FALSE(find("bossHP")->isActive());
        ASSERT_TRUE(runUntil([] { return director()->mainMenuState == RunWindow::ResultsCounting; }, 15));
        EXPECT_TRUE(director()->levelCleared);
        // The last level has no next one to unlock.
        EXPECT_EQ(savedParametersScript2::current().unlockedSubLevel,
                  std::min(boss.level + 1, savedParametersScript2::lastSubLevel));
    }
}

TEST_F(BossLevelTest, AHeroRevivedByTheAdvertisementInTheMiddleOfEachBossFightFindsTheBossStillFighting) {
    for (const int level : bossLevels) {
        SCOPED_TRACE(level);
        openAsATool(level);
        ASSERT_TRUE(runUntil([] { return static_cast<bool>(director()->theBoss); }, 10));
        run(4);
        const Ref<Object> theBoss = director()->theBoss;
        const Ref<Object> fallen = director()->theHeroTransform;
        ASSERT_TRUE(fallen);
        director()->changeBossHPslider(-3);
        const float barBefore = find("bossHP/bossHPslider")->get<Slider>()->value();

        // The rainbow runs out: the hero dies and the offer comes up; the advertisement's stand-in is always ready.
        director()->theGMscript->changeRainbowGauge(-10000, false);
        ASSERT_TRUE(runUntil([] { return director()->mainMenuState == RunWindow::ReviveIdle; }, 10));
        EXPECT_FALSE(fallen);
        director()->buttonpress_revive_ad();
        ASSERT_TRUE(
            runUntil([] { return director()->mainMenuState == RunWindow::Playing && director()->matchon; }, 15));

        ASSERT_TRUE(director()->theHeroTransform);
        ASSERT_EQ(director()->theBoss, theBoss);
        const Vec2 bossBefore = theBoss->position();
        run(3);
        ASSERT_TRUE(theBoss) << "the boss went away with the fallen hero";
        EXPECT_EQ(theBoss->get<enemyBehaviorScript>()->followedHero(), director()->theHeroTransform);
        // It still shadows the running hero, and its bar kept what it had lost (the new hero may have hit it since).
        EXPECT_GT(distance(theBoss->position(), bossBefore), 5);
        EXPECT_LT(std::abs(theBoss->position().x - director()->theHeroTransform->position().x), 40);
        EXPECT_LE(find("bossHP/bossHPslider")->get<Slider>()->value(), barBefore);
        EXPECT_TRUE(director()->bossPhase);
        EXPECT_FALSE(director()->levelCleared);
    }
}

TEST_F(BossLevelTest, ABossBeatenAsTheGaugeRunsDryWinsTheLevel) {
    for (const int level : bossLevels) {
        SCOPED_TRACE(level);
        savedParametersScript2::current().unlockedSubLevel = level;
        openAsATool(level);
        ASSERT_TRUE(runUntil([] { return static_cast<bool>(director()->theBoss); }, 10));
        run(3);
        const Ref<Object> theBoss = director()->theBoss;
        // The last blow, and in the same moment the last of the rainbow: the boss still falls and is found gone.
        if (const Ref<playerscript> fighter = theBoss->get<playerscript>()) {
            fighter->hurt(100, 1, false, 0);
            EXPECT_TRUE(fighter->isDead());
        } else {
            theBoss->get<enemyscript>()->hurt({.damage = 100});
        }
        director()->theGMscript->changeRainbowGauge(-10000, false);
        step();
        // A hurt on the empty gauge while the boss goes down asks again.
        director()->theGMscript->playerDamageRB();
        const auto ended = [] {
            const int state = director()->mainMenuState;
            return announces("YOU FOUND A BABY!") || (state != RunWindow::Playing && state != RunWindow::LevelClearing);
        };
        ASSERT_TRUE(runUntil(ended, 25));
        EXPECT_TRUE(announces("YOU FOUND A BABY!"));
        ASSERT_TRUE(runUntil([] { return director()->mainMenuState == RunWindow::ResultsCounting; }, 15));
        EXPECT_TRUE(director()->levelCleared);
        EXPECT_EQ(savedParametersScript2::current().unlockedSubLevel,
                  std::min(level + 1, savedParametersScript2::lastSubLevel));
    }
}

TEST_F(BossLevelTest, TheTitleBoardClosesAsEveryWindowDoesInFifteenFrames) {
    openAsATool(bossLevelOf(RunnerWorld::CrystalForest));
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(director()->theBoss); }, 10));
    const Ref<Object> board = find("bossTitle");
    const Vec2 resting = board->scale();
    // Five steps swell it to 1.2 times its size, ten shrink it away, a frame each; its last frame at rest is the
    // first step.
    int lastAtRest = 0;
    int frame = 0;
    int framesAtPeak = 0;
    while (board->isActiveSelf() && frame < 200) {
        if (board->scale() == resting) lastAtRest = frame;
        if (board->scale() == resting * windowOvershoot) ++framesAtPeak;
        step();
        ++frame;
    }
    EXPECT_EQ(frame - lastAtRest, 15);
    EXPECT_EQ(framesAtPeak, 1);
    EXPECT_EQ(board->scale(), Vec2(0, 0));
}

TEST_F(BossLevelTest, ABabyHeldUpOnItsWayIsNotAwaitedForEver) {
    openAsATool(bossLevelOf(RunnerWorld::SkyTerrace));
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(director()->theBoss); }, 10));
    run(2);
    director()->theBoss->destroy();
    ASSERT_TRUE(runUntil([] { return director()->mainMenuState == RunWindow::LevelClearing; }, 5));
    // A wall that nothing in the level knows of stands between the hero and where the baby comes in.
    const Vec2 hero = director()->theHeroTransform->position();
    make(fmt::format("{{layer: Default, position: [{}, {}], components: {{BoxCollider: {{size: [1, 60]}}}}}}",
                     hero.x + 18, SGmanagerScript::floorY));
    ASSERT_TRUE(runUntil([] { return announces("YOU FOUND A BABY!"); }, 16));
    EXPECT_TRUE(runUntil([] { return director()->mainMenuState == RunWindow::ResultsCounting; }, 10));
}

}  // namespace
