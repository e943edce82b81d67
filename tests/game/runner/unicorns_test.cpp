#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "game/creatures/unicorn/unicorn.h"
#include "game/match/director.h"
#include "game/match/sound_player.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"
#include "game/runner/run_scene_test.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/runner_config.h"
#include "game/save/save_file.h"
#include "game/save/save_record.h"
#include "support/world_test.h"

using namespace game;

namespace {

/// The run scene with the chosen unicorn, opened as a tool opens it, up to the moment the run begins.
class HeroVariantTest : public RunSceneTest {
public:
    void open(UnicornType unicorn, int level = 0) { openAsATool(level, unicorn); }

    static savedParametersScript2& save() { return savedParametersScript2::current(); }
    /// What hangs from the anchor that is the first child of the hero's sprite.
    static int addonCount() { return director()->theHeroSR->object()->child(0)->childCount(); }
};

TEST_F(HeroVariantTest, EachUnicornHasItsPerksAndItsLook) {
    struct Case {
        UnicornType unicorn;
        bool wings;
        bool deathWave;
        bool blob;
        bool invincible;
        int look;       ///< the animation set to return to
        int colour;     ///< the colour index now
        int wingsTint;  ///< the wings' colour index now
        int addons;
        float drainFactor;
    };
    constexpr int normal = HeroLook::normal;
    for (const Case& c : {
             Case{UnicornType::Plain, false, false, false, false, normal, 0, 0, 0, 1},
             Case{UnicornType::Butt, false, false, false, false, normal, 5, 0, 1, 1},
             Case{UnicornType::Pegasus, true, false, false, false, normal, 0, 0, 0, 1},
             Case{UnicornType::Gold, false, false, false, true, HeroLook::gold, 1, 0, 0, 1},
             Case{UnicornType::Lucky, true, false, false, true, HeroLook::gold, 1, 0, 0, 1},
             Case{UnicornType::Dark, false, true, false, false, normal, 2, 1, 0, 1},
             Case{UnicornType::Death, true, true, false, false, normal, 2, 1, 0, 1},
             Case{UnicornType::Royal, false, false, false, false, HeroLook::royal, 3, 0, 1, 1.5f},
             Case{UnicornType::Dragorn, true, false, false, false, HeroLook::dragorn, 4, 1, 1, 1},
             Case{UnicornType::Fat, false, false, true, false, normal, 0, 0, 0, 1},
         }) {
        SCOPED_TRACE(SGmenuManagerScriptStatics::unicornNames[code(c.unicorn)]);
        open(c.unicorn);
        const Ref<SGmanagerScript> run = director();
        EXPECT_EQ(run->powersList[code(RunnerPower::Wings)], c.wings);
        EXPECT_EQ(hero()->getHasWings(), c.wings);
        EXPECT_EQ(run->powersList[code(RunnerPower::DeathWave)], c.deathWave);
        EXPECT_EQ(run->powersList[code(RunnerPower::Blob)], c.blob);
        EXPECT_EQ(hero()->GetInvincible(), c.invincible);
        EXPECT_EQ(run->previousACTRLindex, c.look);
        EXPECT_EQ(run->unicornColorIndex, c.colour);
        EXPECT_EQ(run->wingsColorIndex, c.wingsTint);
        EXPECT_EQ(addonCount(), c.addons);
        EXPECT_EQ(static_cast<bool>(run->buttVAO), c.unicorn == UnicornType::Butt);
        EXPECT_FLOAT_EQ(run->theGMscript->rbGaugeDelay, c.drainFactor);
        // The dark look is the Death Wave's, and is never the one to go back to.
        EXPECT_NE(run->previousColorindex, 2);
        if (c.wings && c.wingsTint == 1) {
            EXPECT_EQ(hero()->mywings->get<Sprite>()->color, (Color{0.5f, 0.1f, 0.1f}));
        }
    }
}

TEST_F(HeroVariantTest, EveryNewHeroGetsThePerksAgainAndTheRoyalDrainSlowsEachTime) {
    open(UnicornType::Royal);
    const Ref<SGmanagerScript> run = director();
    // As a revive does: a new hero, set up once more.
    for (const float delay : {1.5f, 2.25f}) {
        EXPECT_FLOAT_EQ(run->theGMscript->rbGaugeDelay, delay);
        const Ref<Object> next = place("creatures/unicorn/fighter", {0, -7});
        runState().theHero = next;
        step();
        run->setUnicornData();
    }
    EXPECT_FLOAT_EQ(run->theGMscript->rbGaugeDelay, 3.375f);
    EXPECT_EQ(addonCount(), 1);
}

TEST_F(HeroVariantTest, TheDeathWaveLookIsUndoneAndWingsAreGivenOnce) {
    open(UnicornType::Dragorn);
    const Ref<SGmanagerScript> run = director();
    run->changeACTRL(HeroLook::deathWave);
    run->setColorIndex(2);
    run->setWingsColorIndex(0, true);
    EXPECT_EQ(run->previousACTRLindex, HeroLook::dragorn);
    EXPECT_EQ(run->previousColorindex, 4);
    EXPECT_EQ(run->previousWingsColorIndex, 1);
    run->resetUnicornColors();
    EXPECT_EQ(run->unicornColorIndex, 4);
    EXPECT_EQ(run->wingsColorIndex, 1);

    const Ref<Object> wings = hero()->mywings;
    run->setUnicornWings();
    EXPECT_EQ(hero()->mywings, wings);
    int pairs = 0;
    for (int child = 0; child < run->theHeroSR->object()->childCount(); ++child)
        if (run->theHeroSR->object()->child(child)->get<Animator>()) ++pairs;
    EXPECT_EQ(pairs, 1);
}

TEST_F(HeroVariantTest, TheDragornBreathesFourFlamesAndTheButtUnicornFartsAtEachJump) {
    struct Case {
        UnicornType unicorn;
        const char* what;
        int count;
    };
    for (const Case& c : {Case{UnicornType::Dragorn, "flame", 4}, Case{UnicornType::Butt, "fart_cloud", 1},
                          Case{UnicornType::Plain, "flame", 0}}) {
        SCOPED_TRACE(c.what);
        open(c.unicorn);
        director()->jump();
        run(0.3f);
        int found = 0;
        for (const Ref<PPROJscript>& hitbox : findAll<PPROJscript>()) {
            const Ref<Object> root = hitbox->object()->parent() ? hitbox->object()->parent() : hitbox->object();
            if (root->name().find(c.what) == std::string::npos) continue;
            ++found;
            // The hero's side: slot 0, team 0.
            EXPECT_EQ(hitbox->getPlayer(), 0);
            EXPECT_EQ(hitbox->getTeam(), 0);
        }
        EXPECT_EQ(found, c.count);
    }
}

/// A blow that glances off an invincible golden hero rings out on the shared source; off a plain one it is silent.
TEST_F(HeroVariantTest, AGoldenHeroRingsWhenABlowGlancesOff) {
    for (const auto& [unicorn, rings] : {std::pair{UnicornType::Gold, true}, std::pair{UnicornType::Plain, false}}) {
        SCOPED_TRACE(code(unicorn));
        open(unicorn);
        hero()->beinvincible(2);
        const Ref<SoundSource> shared = mainSoundPlayerScript::mainASource();
        ASSERT_TRUE(shared);
        shared->stop();
        const Vec2 at = hero()->position();
        make(
            fmt::format("{{layer: PProj, position: [{}, {}], components: {{CircleCollider: {{radius: 0.5, trigger: "
                        "true}}, PPROJscript: {{damage: 1}}}}}}",
                        at.x, at.y));
        step(2);
        EXPECT_EQ(!shared->voices().empty(), rings);
        EXPECT_FALSE(hero()->isDead());
    }
}

/// A blow to the Butt Unicorn squeezes out a fart as a jump does; the others are hurt in silence.
TEST_F(HeroVariantTest, TheButtUnicornAlsoFartsWhenItIsHurt) {
    for (const auto& [unicorn, clouds] : {std::pair{UnicornType::Butt, 1}, std::pair{UnicornType::Plain, 0}}) {
        SCOPED_TRACE(code(unicorn));
        open(unicorn);
        hero()->hurt(1, 0, false, 1);
        step();
        int found = 0;
        for (const Ref<PPROJscript>& hitbox : findAll<PPROJscript>()) {
            const Ref<Object> root = hitbox->object()->parent() ? hitbox->object()->parent() : hitbox->object();
            if (root->name().find("fart_cloud") != std::string::npos) ++found;
        }
        EXPECT_EQ(found, clouds);
    }
}

/// The replay window's check after a run, with the message's OK pressed as each page shows.
class PowerUnlockTest : public HeroVariantTest {
public:
    /// The powers announced, in order, until the replay window is ready.
    std::vector<int> announced() {
        std::vector<int> pages;
        director()->start(&SGmanagerScript::checkForPowerUnlocking);
        for (int frame = 0; frame < 500 && director()->mainMenuState != RunWindow::ReplayIdle; ++frame) {
            step();
            if (director()->mainMenuState != RunWindow::UnlockMessageIdle) continue;
            pages.push_back(shownPage());
            director()->buttonpress_unlockMessageOk();
        }
        EXPECT_EQ(director()->mainMenuState, RunWindow::ReplayIdle);
        return pages;
    }
    static int shownPage() {
        int shown = -1;
        for (int page = 0; page < director()->unlockMessagePowers_Objects.count(); ++page) {
            if (!director()->unlockMessagePowers_Objects[page]->isActive()) continue;
            EXPECT_EQ(shown, -1) << "two pages at once";
            shown = page;
        }
        return shown;
    }
    static void unlockAllBut(std::initializer_list<RunnerPower> locked) {
        for (int power = 0; power < runnerPowerCount; ++power) save().unlockedPowers[power] = true;
        for (const RunnerPower power : locked) save().unlockedPowers[code(power)] = false;
    }
    /// Whether the save file, read again, holds the power as unlocked.
    bool savedAsUnlocked(RunnerPower power) {
        save().unlockedPowers.assign(runnerPowerCount, false);
        SaveLoad::Load();
        return save().unlockedPowers[code(power)];
    }
};

TEST_F(PowerUnlockTest, TheFirstCheckUnlocksWingsByTheFirstLevel) {
    open(UnicornType::Plain);
    EXPECT_EQ(announced(), std::vector<int>{0});
    EXPECT_TRUE(savedAsUnlocked(RunnerPower::Wings));
    // Nothing else qualifies: the next check finds nothing and readies the window at once.
    EXPECT_TRUE(announced().empty());
}

TEST_F(PowerUnlockTest, ACounterThatReachesItsAmountUnlocksItsPower) {
    struct Case {
        RunnerPower power;
        int counter;
        bool unlocks;
    };
    for (const Case& c : {Case{RunnerPower::ZoomDash, 3, true}, Case{RunnerPower::ZoomDash, 2, false},
                          Case{RunnerPower::Blob, 30, true}, Case{RunnerPower::ZapCloud, 29, false},
                          Case{RunnerPower::RainbowBeam, 30, false}}) {
        SCOPED_TRACE(fmt::format("power {} at {}", code(c.power), c.counter));
        restart();
        open(UnicornType::Plain);
        unlockAllBut({c.power});
        save().unlockedSubLevel = 0;
        // Rainbow Beam has no counter of its own that play advances; a full one still unlocks nothing alone.
        powersUnlockConditionsStats()[code(c.power)] = c.power == RunnerPower::RainbowBeam ? 0 : c.counter;
        const std::vector<int> expected = c.unlocks ? std::vector<int>{code(c.power)} : std::vector<int>{};
        EXPECT_EQ(announced(), expected);
        EXPECT_EQ(savedAsUnlocked(c.power), c.unlocks);
    }
}

TEST_F(PowerUnlockTest, ReachingALevelUnlocksEveryPowerUpToItInPowerOrder) {
    open(UnicornType::Plain);
    unlockAllBut({RunnerPower::ZoomDash, RunnerPower::ZapCloud, RunnerPower::RainbowBeam, RunnerPower::DeathWave});
    // 1-8 is past Zoom Dash's 1-3 and is Zap Cloud's own; Rainbow Beam waits for 1-B, Death Wave for 2-4.
    save().unlockedSubLevel = 7;
    EXPECT_EQ(announced(), (std::vector<int>{1, 4}));
    EXPECT_TRUE(savedAsUnlocked(RunnerPower::ZoomDash));
    EXPECT_TRUE(savedAsUnlocked(RunnerPower::ZapCloud));
    EXPECT_FALSE(savedAsUnlocked(RunnerPower::RainbowBeam));
    EXPECT_FALSE(savedAsUnlocked(RunnerPower::DeathWave));
}

TEST_F(PowerUnlockTest, EachPageShowsItsPowersNameAndWhatItDoes) {
    open(UnicornType::Plain);
    const Ref<SGmanagerScript> run = director();
    ASSERT_EQ(run->unlockMessagePowers_Objects.count(), runnerPowerCount);
    for (int power = 0; power < runnerPowerCount; ++power) {
        SCOPED_TRACE(power);
        const Ref<Object> page = run->unlockMessagePowers_Objects[power];
        std::vector<std::string> words;
        for (const Ref<Text>& text : page->getAllInChildren<Text>(Search::IncludeInactive)) words.push_back(text->text);
        EXPECT_NE(std::ranges::find(words, SGmenuManagerScriptStatics::powerNames[power]), words.end());
        EXPECT_NE(std::ranges::find(words, SGmenuManagerScriptStatics::powerDescriptionString[power]), words.end());
        EXPECT_TRUE(page->getInChildren<Picture>(Search::IncludeInactive));
    }

    // The OK counts only while a page is shown; it closes the message and the check goes on.
    run->mainMenuState = RunWindow::ResultsIdle;
    run->buttonpress_unlockMessageOk();
    EXPECT_EQ(run->mainMenuState, RunWindow::ResultsIdle);
    run->start(&SGmanagerScript::checkForPowerUnlocking);
    ASSERT_TRUE(runUntil([&] { return run->mainMenuState == RunWindow::UnlockMessageIdle; }, 2));
    EXPECT_TRUE(run->unlockMessageWindow->isActive());
    EXPECT_TRUE(isTextOnScreen("NEW POWER!"));
    EXPECT_TRUE(isTextOnScreen("Wings"));
    run->buttonpress_unlockMessageOk();
    EXPECT_EQ(run->mainMenuState, RunWindow::UnlockMessageClosing);
    ASSERT_TRUE(runUntil([&] { return run->mainMenuState == RunWindow::ReplayIdle; }, 2));
    EXPECT_FALSE(run->unlockMessageWindow->isActive());
}

}  // namespace
