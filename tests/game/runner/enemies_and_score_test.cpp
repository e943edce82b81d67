// What the run makes of its enemies and critters: where and how often they come, what a kill, a combo, a coin and a
// critter hit are worth, and how the combo shows on the display.

#include <climits>
#include <set>

#include "engine/platform/files.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"
#include "game/player/pickup.h"
#include "game/runner/critter.h"
#include "game/runner/run_scene_test.h"
#include "game/runner/runner_director.h"
#include "game/save/save_file.h"
#include "game/save/save_format.h"
#include "game/save/save_record.h"
#include "support/world_test.h"

using namespace game;

namespace {

class RunEnemies : public RunSceneTest {
public:
    /// Opens the run of a level with the stand-in enemies as its world's five kinds.
    void open(int level) {
        openAsPlayed(level);
        keepGaugeUp();
        List<Template>& kinds = worldOf(level) == code(RunnerWorld::SkyTerrace)      ? director()->preEnemies
                                : worldOf(level) == code(RunnerWorld::CrystalForest) ? director()->preEnemies1
                                                                                     : director()->preEnemies2;
        for (int kind = 0; kind < 5; ++kind)
            kinds[kind] = Template::named(fmt::format("test/run_enemies/kind{}", kind));
    }
    void openAndStart(int level) {
        open(level);
        untilRushing();
    }

    static int score() { return GMscript::getSGscore(); }
    /// The listed enemies of each kind, by their height band: kind 4 alone flies above 5.
    static int enemiesIn(const List<Ref<Object>>& pool) {
        int live = 0;
        for (const Ref<Object>& enemy : pool) live += enemy && !enemy->isBeingRemoved() ? 1 : 0;
        return live;
    }
    static std::string totalText() {
        const Ref<Text> total = director()->txt_totalComboScore;
        return total->object()->isActive() ? total->text : "";
    }
    static bool comboShown() { return director()->comboSlider->object()->isActive(); }
    static void kill(ScoreCategory category) { GMscript::SGscoreModstatic(category); }
};

}  // namespace

TEST_F(RunEnemies, EachLevelTakesItsRatesAndSwitchesFromItsTable) {
    struct Case {
        int level;
        List<int> rates;
        bool critters;
        bool hazards;
    };
    // Every level, as the director opens it: the rates of kinds 0 to 4 (the coin's entry is never spawned).
    const List<Case> cases{
        {0, {0, 0, 0, 0, 0, 0}, false, false}, {1, {1, 0, 0, 0, 0, 0}, true, true},
        {2, {1, 0, 0, 2, 0, 0}, false, true},  {3, {1, 0, 2, 1, 0, 0}, true, true},
        {4, {2, 0, 1, 1, 0, 0}, true, true},   {5, {1, 1, 0, 1, 0, 0}, true, true},
        {6, {1, 1, 1, 1, 0, 0}, true, true},   {7, {1, 0, 0, 1, 1, 0}, true, true},
        {8, {1, 1, 1, 1, 1, 0}, true, true},   {9, {0, 0, 0, 0, 0, 0}, true, true},
        {10, {1, 0, 0, 0, 0, 0}, true, true},  {11, {2, 0, 0, 0, 0, 0}, true, true},
        {12, {1, 1, 0, 0, 0, 0}, true, true},  {13, {1, 1, 2, 1, 0, 0}, true, true},
        {14, {2, 1, 3, 0, 0, 0}, true, true},  {15, {1, 1, 2, 1, 1, 0}, true, true},
        {16, {1, 2, 2, 0, 2, 0}, true, true},  {17, {2, 1, 3, 1, 1, 0}, true, true},
        {18, {3, 2, 8, 1, 2, 0}, true, true},  {19, {0, 0, 0, 0, 0, 0}, true, true},
        {20, {1, 0, 0, 0, 0, 0}, true, true},  {21, {1, 0, 1, 0, 0, 0}, true, true},
        {22, {2, 0, 2, 1, 0, 0}, true, true},  {23, {2, 2, 0, 1, 0, 0}, true, true},
        {24, {1, 2, 3, 0, 0, 0}, true, true},  {25, {1, 2, 1, 1, 1, 0}, true, true},
        {26, {1, 3, 1, 1, 2, 0}, true, true},  {27, {1, 3, 1, 0, 2, 0}, true, true},
        {28, {1, 4, 2, 1, 3, 0}, true, true},  {29, {0, 0, 0, 0, 0, 0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        open(c.level);
        EXPECT_EQ(director()->enemyAppearRate, c.rates);
        EXPECT_EQ(director()->checkIfOkSpawnCritters(), c.critters);
        EXPECT_EQ(director()->dontSpawnHazards, !c.hazards);
    }
}

TEST_F(RunEnemies, TheFirstLevelHasNoEnemiesForHalfAMinuteAndBossLevelsNone) {
    // Counted in game seconds from the level's opening.
    open(0);
    const float opened = gameTime();
    ASSERT_TRUE(runUntil([] { return director()->enemyAppearRate[0] == 1; }, 40));
    EXPECT_NEAR(gameTime() - opened, 30, 0.05f);
    EXPECT_EQ(director()->rank_enemiesSpawned, 0);
    EXPECT_EQ(enemiesIn(director()->listOfEnemies), 0);
    run(5);
    EXPECT_GT(director()->rank_enemiesSpawned, 0);

    openAndStart(9);
    run(20);
    EXPECT_EQ(director()->rank_enemiesSpawned, 0);
}

TEST_F(RunEnemies, KindsComeByTheirSpacingAheadOfTheHeroAndThePoolKeepsFifty) {
    openAndStart(18);
    const float startX = director()->theHeroTransform->position().x;
    // The opening group of three comes first, and stays out of the enemy pool.
    ASSERT_TRUE(runUntil([] { return director()->rank_enemiesSpawned >= 3; }, 2));
    EXPECT_EQ(enemiesIn(director()->listOfEnemies), 0);
    int most = 0;
    for (int i = 0; i < 40; ++i) {
        run(0.5f);
        most = std::max(most, enemiesIn(director()->listOfEnemies));
        EXPECT_EQ(director()->listOfEnemies.count(), SGmanagerScript::enemyPoolSize);
    }
    const float ran = director()->theHeroTransform->position().x - startX;
    ASSERT_GT(ran, 150);
    // Rates 3, 2, 8, 1 and 2 over spacings of 10, 50, 100, 150 and 120: one enemy every 12.5 units for kind 2.
    const float expected = ran * (3.f / 10 + 2.f / 50 + 8.f / 100 + 1.f / 150 + 2.f / 120);
    EXPECT_NEAR(static_cast<float>(director()->rank_enemiesSpawned - 3), expected, expected * 0.25f);
    EXPECT_GT(most, 0);

    // A full enemy pool leaves a new enemy unlisted; a slot whose enemy is gone is taken again.
    List<Ref<Object>>& pool = director()->listOfEnemies;
    for (Ref<Object>& slot : pool)
        if (!slot) slot = createObject("standing enemy");
    const Ref<Object> extra = createObject("unlisted enemy");
    director()->pushToListOfEnemies(extra);
    EXPECT_EQ(std::ranges::count(pool, extra), 0);
    pool[7]->destroy();
    step();
    director()->pushToListOfEnemies(extra);
    EXPECT_EQ(pool[7], extra);
}

TEST_F(RunEnemies, EnemiesStandApartAndBelowTheNewestPlatform) {
    openAndStart(8);
    run(20);
    List<Ref<Object>> enemies;
    for (const Ref<Object>& enemy : director()->listOfEnemies)
        if (enemy && !enemy->isBeingRemoved()) enemies.push_back(enemy);
    ASSERT_GT(enemies.count(), 5);
    for (const Ref<Object>& enemy : enemies) {
        // Kind 4 alone flies at 6 to 10; the others are never more than 5 above the highest platform, itself 5 at most.
        EXPECT_LE(enemy->position().y, 10.01f) << enemy->name();
        for (const Ref<Object>& other : enemies) {
            if (other != enemy && std::abs(other->position().y - enemy->position().y) < 15) {
                EXPECT_GT(distance(other->position(), enemy->position()), 0.5f);
            }
        }
    }
}

TEST_F(RunEnemies, AKillScoresItsCategoryAndTwoMakeACombo) {
    openAndStart(1);
    const int before = score();
    kill(ScoreCategory::Enemy2);
    EXPECT_EQ(score(), before + 300);
    EXPECT_EQ(director()->enemiesKilledScore[2], 1);
    EXPECT_EQ(director()->currentComboSpree, 1);
    EXPECT_FALSE(comboShown());
    // A single kill that runs out shows nothing and is no combo.
    run(3.2f);
    EXPECT_EQ(director()->currentComboSpree, 0);
    EXPECT_EQ(totalText(), "");
    EXPECT_EQ(director()->maxComboScore, 0);

    kill(ScoreCategory::Enemy0);
    kill(ScoreCategory::Enemy0);
    EXPECT_EQ(score(), before + 300 + 50 + 50 + 50);
    EXPECT_TRUE(comboShown());
    EXPECT_EQ(director()->txt_currentComboSpree->text, "2");
    EXPECT_EQ(director()->enemiesKilledScore[code(ScoreCategory::ComboStep)], 1);
    // Critter hits, hurts and coins count, but add nothing to the spree.
    kill(ScoreCategory::CritterHit);
    kill(ScoreCategory::HeroHurt);
    EXPECT_EQ(director()->currentComboSpree, 2);
    EXPECT_EQ(score(), before + 450 - 50 - 25);

    // At spree 2 a full gauge lasts about 2.8 seconds.
    run(2.5f);
    EXPECT_TRUE(comboShown());
    run(0.5f);
    EXPECT_FALSE(comboShown());
    EXPECT_EQ(totalText(), "Combo + 50");
    EXPECT_EQ(director()->maxComboScore, 1);
    run(3.1f);
    EXPECT_EQ(totalText(), "");
}

// A file may hold any count: one at its top stays there as kills go on, and one below none counts from none.
TEST_F(RunEnemies, KillsRaiseTheUnlockCountersOfAFileNoFurtherThanTheirTop) {
    savedParametersScript2 stored;
    stored.powerUnlockConditions = {0, 0, 0, INT_MAX, -7, 0};
    ASSERT_TRUE(engine::replaceFile(dataFolder / "savedParameters.gd", encodeSave(stored, "Earlier")));
    restart();
    openAndStart(1);
    kill(ScoreCategory::Enemy3);
    kill(ScoreCategory::Enemy1);
    kill(ScoreCategory::Enemy1);
    const std::vector<int>& counters = powersUnlockConditionsStats();
    EXPECT_EQ(counters[code(RunnerPower::Blob)], INT_MAX);
    EXPECT_EQ(counters[code(RunnerPower::ZapCloud)], 2);
    SaveLoad::Save();
    restart();
    EXPECT_EQ(savedParametersScript2::current().powerUnlockConditions[code(RunnerPower::Blob)], INT_MAX);
}

TEST_F(RunEnemies, ALongComboRisesInPitchPaysRainbowsAndShowsItsTotal) {
    openAndStart(1);
    GMscript::mainInstance()->changeRainbowGauge(-100, false);
    const float gauge = GMscript::mainInstance()->getRainbowGauge();
    List<float> pitches;
    for (int i = 0; i < 10; ++i) {
        kill(ScoreCategory::Enemy1);
        pitches.push_back(director()->comboasource->pitch);
        run(0.5f);
    }
    // Steps 2 to 9 climb by 0.05 each; the tenth plays its big sound at the pitch before.
    EXPECT_NEAR(pitches[1], 0.6f, 1e-4);
    EXPECT_NEAR(pitches[8], 0.95f, 1e-4);
    EXPECT_NEAR(pitches[9], pitches[8], 1e-4);
    EXPECT_EQ(director()->txt_currentComboSpree->text, "10");
    EXPECT_EQ(director()->rank_tenthsComboReached, 1);
    EXPECT_NEAR(GMscript::mainInstance()->getRainbowGauge(), gauge + 40, 1.5f);
    ASSERT_TRUE(runUntil([] { return !comboShown(); }, 4));
    EXPECT_EQ(totalText(), "Combo + 450");
    EXPECT_EQ(director()->maxComboScore, 9);
    EXPECT_EQ(director()->enemiesKilledScore[code(ScoreCategory::ComboStep)], 9);

    // A new combo begun while the total still shows is read beside it, its spree and word clear of the total.
    kill(ScoreCategory::Enemy1);
    kill(ScoreCategory::Enemy1);
    step();
    ASSERT_TRUE(comboShown());
    ASSERT_EQ(totalText(), "Combo + 450");
    const Ref<Text> total = director()->txt_totalComboScore;
    const List<Ref<Text>> beside = director()->txt_currentComboSpreeParent->getAllInChildren<Text>();
    ASSERT_EQ(beside.count(), 2);
    for (const Ref<Text>& text : beside) {
        const Vec2 halfA = total->measure() * total->object()->worldScale().x * 0.5f;
        const Vec2 halfB = text->measure() * text->object()->worldScale().x * 0.5f;
        const Vec2 apart = glm::abs(total->object()->position() - text->object()->position());
        EXPECT_TRUE(apart.x >= halfA.x + halfB.x || apart.y >= halfA.y + halfB.y) << text->text;
    }
}

TEST_F(RunEnemies, KillsInAComboBurstCoinsThatFlyToTheCounter) {
    openAndStart(1);
    for (const auto& [spree, coins] : List<std::pair<int, int>>{
             {4, 0}, {5, 2}, {6, 1}, {9, 1}, {10, 3}, {11, 2}, {15, 3}, {20, 4}, {30, 5}, {40, 6}, {41, 5}, {90, 6}})
        EXPECT_EQ(SGmanagerScript::coinsForSpree(spree), coins) << spree;

    const int before = score();
    director()->currentComboSpree = 5;
    director()->enemydeath(director()->theHeroTransform->position() + Vec2{2, 1});
    EXPECT_EQ(director()->rank_enemiesKilled, 1);
    List<Ref<Object>> coins;
    for (const Ref<Object>& object : director()->listOfObjects)
        if (object && object->childCount() > 0)
            if (const auto pickup = object->child(0)->get<collCryAppearScript>();
                pickup && pickup->getType() == PickupType::RunnerCoin)
                coins.push_back(object);
    ASSERT_EQ(coins.count(), 2);
    run(0.3f);
    // They rest in a row ahead of the kill, where the hero can take them.
    EXPECT_NEAR(coins[1]->position().x - coins[0]->position().x, 1.8f, 0.05f);

    // The hero runs through both at once: each counts once, however many of its colliders it touches.
    for (const Ref<Object>& coin : coins) coin->setPosition(director()->theHeroTransform->position());
    ASSERT_TRUE(runUntil([&] { return score() != before; }, 0.5f)) << "the hero took no coin";
    EXPECT_EQ(score(), before + 20);
    EXPECT_EQ(director()->currentCoins, 0);
    ASSERT_TRUE(runUntil([] { return director()->currentCoins == 2; }, 2));
    EXPECT_FALSE(coins[0]);
    EXPECT_EQ(director()->coinHUD->getInChildren<Text>()->text, "2");
    EXPECT_EQ(director()->enemiesKilledScore[code(ScoreCategory::Coin)], 2);
}

TEST_F(RunEnemies, CrittersComeOnlyWhereAllowedFleeFromHitsAndCostFiftyAHit) {
    openAndStart(2);
    run(30);
    EXPECT_TRUE(findAll<bgCreature>().empty());

    openAndStart(1);
    ASSERT_TRUE(runUntil([] { return !findAll<bgCreature>().empty(); }, 16));
    run(1);
    const Ref<bgCreature> critter = findAll<bgCreature>()[0];
    const Ref<Object> spot = critter->object();

    // An enemy's hitbox frightens nothing; the hero's does.
    const Ref<Object> enemyThing =
        make("{layer: PProj, tag: Enemy, components: {CircleCollider: {radius: 0.3, trigger: true}}}");
    enemyThing->setPosition(spot->position() + Vec2{-2, 0});
    run(0.1f);
    EXPECT_NE(critter->mystate, bgCreature::Panicking);
    const Ref<Object> heroThing = make("{layer: PProj, components: {CircleCollider: {radius: 0.3, trigger: true}}}");
    heroThing->setPosition(spot->position() + Vec2{-2, 0});
    run(0.1f);
    EXPECT_EQ(critter->mystate, bgCreature::Panicking);
    EXPECT_GT(critter->speedx, 0);

    const int before = score();
    critter->hurt(Hit{1, 1, false, -1});
    critter->hurt(Hit{1, 1, false, -1});
    EXPECT_EQ(score(), before - 50);
    EXPECT_EQ(director()->rank_crittersHit, 1);
    EXPECT_EQ(critter->mystate, bgCreature::Tumbling);
    run(3.2f);
    EXPECT_FALSE(critter->invincible);
    // The running hero may have met another critter of the group meanwhile; this one's second hit counts anew.
    const int beforeSecond = score();
    const int hitsBefore = director()->enemiesKilledScore[code(ScoreCategory::CritterHit)];
    critter->hurt(Hit{1, 1, false, -1});
    EXPECT_EQ(score(), beforeSecond - 50);
    EXPECT_EQ(director()->enemiesKilledScore[code(ScoreCategory::CritterHit)], hitsBefore + 1);
    EXPECT_EQ(director()->currentComboSpree, 0);
}

TEST_F(RunEnemies, OnlyTheHerosBlowsOnACritterCostThePlayer) {
    openAndStart(1);
    ASSERT_TRUE(runUntil([] { return !findAll<bgCreature>().empty(); }, 16));
    const Ref<bgCreature> critter = findAll<bgCreature>()[0];
    run(0.6f);
    const auto blow = [&](int slot, int team) {
        const Ref<Object> hitbox = make(
            "{layer: PProj, components: {CircleCollider: {radius: 0.3, trigger: true}, PPROJscript: {damage: 1}}}");
        hitbox->get<PPROJscript>()->setPlayerbynum(slot, team, Color::black);
        hitbox->setPosition(critter->position());
        run(0.05f);
        hitbox->destroy();
    };

    // A rival that runs one down knocks it over, but that is not the player's doing.
    const int before = score();
    blow(1, -1);
    EXPECT_EQ(critter->mystate, bgCreature::Tumbling);
    EXPECT_EQ(score(), before);
    EXPECT_EQ(director()->rank_crittersHit, 0);
    EXPECT_EQ(director()->enemiesKilledScore[code(ScoreCategory::CritterHit)], 0);

    critter->invincible = false;
    blow(0, 0);
    EXPECT_EQ(score(), before - 50);
    EXPECT_EQ(director()->rank_crittersHit, 1);
}

TEST_F(RunEnemies, AStoppedRunEndsItsComboAtOnceAndShowsItsTotal) {
    openAndStart(1);
    kill(ScoreCategory::Enemy0);
    kill(ScoreCategory::Enemy0);
    ASSERT_TRUE(comboShown());
    director()->start(&SGmanagerScript::stopGame, 0);
    // Pick-ups keep the gauge full for a while; on its own it would last 2.8 seconds more after the last of them.
    for (int i = 0; i < 5; ++i) {
        director()->resetComboTimer();
        run(0.5f);
    }
    EXPECT_TRUE(comboShown());
    // The stop ends it 3 seconds after it began.
    ASSERT_TRUE(runUntil([] { return !comboShown(); }, 1));
    EXPECT_EQ(totalText(), "Combo + 50");
    EXPECT_EQ(director()->maxComboScore, 1);
}

TEST_F(RunEnemies, NewHighPlatformsLetTheBlobThroughAndSkipABallThatLostItsCollider) {
    openAndStart(3);
    const Ref<Object> ball = make("{components: {Body: {gravityScale: 0}, CircleCollider: {radius: 1}}}");
    director()->blobProj = ball;
    director()->blobProjColl = ball->get<Collider>();
    const Ref<Object> before = director()->lastHighPlatform;
    ASSERT_TRUE(runUntil([&] { return director()->lastHighPlatform != before; }, 5));
    EXPECT_TRUE(director()->lastHighPlatform->getInChildren<Collider>()->ignores(*ball->get<Collider>()));

    // Dying in the blob takes the ball's collider; the platforms that come then still come, and nothing faults.
    ball->get<Collider>()->remove();
    step();
    const Ref<Object> last = director()->lastHighPlatform;
    ASSERT_TRUE(runUntil([&] { return director()->lastHighPlatform != last; }, 5));
}

namespace {

/// The powers of the pick-ups that were dropped into the pool, which is then cleared of them.
List<int> takeDroppedPowers(const Ref<SGmanagerScript>& run) {
    List<int> powers;
    for (const Ref<Object>& object : run->listOfObjects) {
        if (!object || object->isBeingRemoved() || object->childCount() == 0) continue;
        const auto pickup = object->child(0)->get<collCryAppearScript>();
        if (!pickup) continue;
        const PickupType type = pickup->getType();
        if (type == PickupType::RunnerPowerZero) {
            powers.push_back(0);
        } else if (isWithin(type, PickupType::FirstRunnerPower, PickupType::LastRunnerPower)) {
            powers.push_back(code(type) - code(PickupType::RunnerRainbow));
        } else {
            continue;
        }
        object->destroy();
    }
    return powers;
}

/// What one drop gave: nothing, Wings, or one of the major powers that are unlocked (here the Death Wave and the
/// Rainbow Beam, and so any of 2 to 5).
enum class Drop { None, Wings, Major };

Drop dropOf(const List<int>& powers) {
    if (powers.empty()) return Drop::None;
    EXPECT_EQ(powers.count(), 1);
    if (powers[0] == 0) return Drop::Wings;
    EXPECT_GE(powers[0], 2);
    return Drop::Major;
}

/// Unlocks the Wings and the two major powers of `Drop`, in the save record and in the open run.
savedParametersScript2& unlockDroppedPowers(const Ref<SGmanagerScript>& run) {
    savedParametersScript2& save = savedParametersScript2::current();
    save.unlockedPowers = {true, false, true, false, false, true};
    run->availableMajorPowers = {2, 5};
    return save;
}

}  // namespace

TEST_F(RunEnemies, KillsInALongComboDropPowersByTheSpreeOverTheWholeRun) {
    openAndStart(1);
    savedParametersScript2& save = unlockDroppedPowers(director());
    const Vec2 away = director()->theHeroTransform->position() + Vec2{40, 15};
    struct Case {
        int spree;
        bool wingsUnlocked;
        Drop drop;
    };
    for (const Case& kill : {
             Case{4, true, Drop::None},
             Case{5, true, Drop::Wings},
             Case{5, true, Drop::None},  // the run has had its first minor power
             Case{10, true, Drop::Wings},
             Case{12, true, Drop::Major},
             Case{24, true, Drop::Major},
             Case{60, true, Drop::Wings},  // a multiple of both: the minor power comes first
             Case{65, false, Drop::None},  // locked Wings: nothing, and no major power in its place
             Case{72, false, Drop::Major},
         }) {
        SCOPED_TRACE(kill.spree);
        save.unlockedPowers[0] = kill.wingsUnlocked;
        director()->currentComboSpree = kill.spree;
        director()->trySpawnPower(away);
        EXPECT_EQ(dropOf(takeDroppedPowers(director())), kill.drop);
    }
}

TEST_F(RunEnemies, ABossLevelsBoxesGiveAMinorPowerARainbowAndAMajorPowerInTurn) {
    open(9);
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(director()->theHeroTransform); }, 15));
    // Only the boxes of this test take turns.
    director()->toggleObjectsSpawning(false);
    savedParametersScript2& save = unlockDroppedPowers(director());
    const auto rainbows = [] {
        std::set<const Object*> found;
        for (const Ref<collCryAppearScript>& pickup : findAll<collCryAppearScript>())
            if (pickup->getType() == PickupType::RunnerRainbow) found.insert(&*pickup->object());
        return found;
    };
    struct Case {
        bool wingsUnlocked;
        bool keepsRainbow;
        Drop drop;
    };
    for (const Case& broken : {
             Case{true, false, Drop::Wings}, Case{true, true, Drop::None}, Case{true, false, Drop::Major},
             Case{true, false, Drop::Wings},  // the next cycle
             Case{false, true, Drop::None}, Case{false, false, Drop::Major},
             Case{false, false, Drop::None},  // locked Wings: the cycle's first box gives nothing at all
         }) {
        save.unlockedPowers[0] = broken.wingsUnlocked;
        // The hero runs into a box.
        const std::set<const Object*> before = rainbows();
        const Ref<Object> box = place("runner/world0/level/crate", director()->theHeroTransform->position());
        ASSERT_TRUE(runUntil([&] { return !box; }, 0.2f));
        // One that keeps its rainbow also leaves the critters' one, since a boss level lets them out; one that does
        // not leaves neither.
        const auto left =
            std::ranges::count_if(rainbows(), [&](const Object* rainbow) { return !before.contains(rainbow); });
        EXPECT_EQ(left, broken.keepsRainbow ? 2 : 0);
        EXPECT_EQ(dropOf(takeDroppedPowers(director())), broken.drop);
    }
}
