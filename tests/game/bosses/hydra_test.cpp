/*
 * Fights the Hydra with one idle fighter and follows each head through its states, wounds and
 * attacks. Most tests call face, which silences the scene's own waves and spawns a single head,
 * optionally bound to one attack; the wave test calls open alone and leaves the manager running.
 * Wounds come in three layers: smallHP is worn down to break an orb, midHP counts the breaks until
 * the head is knocked down, and mainHP falls only while it lies there. Tests that loop over cases
 * restart the world before they set up each one.
 */
#include "game/bosses/hydra/hydra.h"

#include "game/bosses/hydra/glider.h"
#include "game/bosses/hydra/hydra_fight.h"
#include "game/bosses/weak_spot.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"
#include "game/save/save_record.h"
#include "game/shared/line_up.h"
#include "game/shared/match_outcome.h"
#include "support/world_test.h"

namespace game {
namespace {

using Choice = enemy_BOSS_Hydra::Action;

class Hydra : public WorldTest {
public:
    /// One person, who stands still and takes a great deal.
    void open(int difficulty) {
        LineUp{.mode = GameMode::Hydra, .seats = {{Creature::Dragon, {}}}, .difficulty = difficulty}.apply();
        world->openScene("BossFightHydra");
        step();
        manager = find<bossManagerScript>();
    }

    /// A single head that rests at (-3, 1) and faces the hero, ready to act.
    void face(HydraType type, Choice only = Choice::Choose) {
        open(0);
        // Stops the manager from sending heads of its own, so that the one spawned below is the
        // only one. This has to come before the wait for the match to begin.
        manager->stopAllRoutines();
        ASSERT_TRUE(runUntil([] { return GMscript::mainInstance()->getmatchon(); }, 20));
        hero = GMscript::mainInstance()->getFighter(0);
        hero->setMaxHP(plenty);
        hero->setHP(plenty);
        head = manager->spawnHydra(type, 0);
        head->testAttack = only;
        hero->toggleinvincible(true);
        // The operands run left to right, so the head has to be seen screaming before it is ready.
        // The hero is invincible until then and is put in place only afterwards, so each test
        // starts with full health at a known spot.
        ASSERT_TRUE(reaches(HydraState::Screaming, 3) && reaches(HydraState::Ready, 7));
        run(0.2f);
        hero->toggleinvincible(false);
        hero->setPosition({-15, -9});
        hero->stopvelocity();
    }

    bool reaches(HydraState state, float seconds) {
        return runUntil([&] { return head->getState() == state; }, seconds);
    }

    /// Touches a weak spot with a hitbox for a moment.
    void strike(int spotType, float damage, int slot = 0) {
        for (const auto& spot : head->getAllInChildren<enemyDamageSpotScript>()) {
            if (spot->getEnemyType() != spotType) continue;
            const Ref<Object> blow =
                make("{layer: PProj, components: {CircleCollider: {radius: 0.5, trigger: true}, PPROJscript: {}}}");
            blow->setPosition(spot->position());
            blow->get<PPROJscript>()->setdmg(damage);
            blow->get<PPROJscript>()->setPlayerbynum(slot, 0, Color::clear);
            // One step with the hitbox in place lets the contact happen, and the step after its
            // removal clears it before the next blow.
            step();
            blow->destroy();
            step();
        }
    }

    void knockDown() {
        // The count is read once, because midHP falls with each break. With midHP at 2 the loop
        // breaks two orbs, each time with a blow of exactly the smallHP that is left.
        for (int breaks = head->midHP; breaks > 0; --breaks) {
            // Relies on the order of HydraState: a break counts only in the states listed before
            // OrbBroken, so the loop waits for the head to recover from the last one.
            ASSERT_TRUE(runUntil([&] { return head->getState() < HydraState::OrbBroken; }, 2));
            head->hydrahurt(head->smallHP, HydraOrb::Head);
        }
        ASSERT_TRUE(reaches(HydraState::KnockedDown, 0.1f));
    }

    /// Holds the hero in the air before the mouth until it is in the jaws.
    void getCaught() {
        const auto isCaught = [&] {
            // Asked before the hero is moved, so that a hero who has just been caught is not
            // pulled out of the jaws again.
            if (head->nbOfGrabbedPlayers() > 0) return true;
            hero->setPosition({-13, head->getState() == HydraState::Ready ? head->myhead->position().y - 2 : -1});
            hero->stopvelocity();
            return false;
        };
        ASSERT_TRUE(runUntil(isCaught, 6));
    }

    static constexpr float plenty = 500;
    Ref<bossManagerScript> manager;
    Ref<enemy_BOSS_Hydra> head;
    Ref<playerscript> hero;
};

constexpr int headOrb = enemyDamageSpotScript::headOrb;
constexpr int gutOrb = enemyDamageSpotScript::gutOrb;

TEST_F(Hydra, OnlyAKnockedDownHeadLosesLifeAndItKeepsItsWounds) {
    face(HydraType::Fire);
    const float life = head->mainHP;
    strike(gutOrb, 1);
    // Neither a blow to the gut of a head that is up nor a blow that belongs to nobody may cost
    // anything.
    strike(headOrb, 1, noSlot);
    EXPECT_EQ(std::tuple(head->smallHP, head->mainHP), std::tuple(2, life));

    strike(headOrb, 1);
    strike(headOrb, 1);
    EXPECT_EQ(head->getState(), HydraState::OrbBroken);
    // With smallHP at 2 the two blows above break the orb. This third one lands while it is broken
    // and must be lost: back at Ready smallHP is 2 again and midHP has dropped by just one.
    strike(headOrb, 5);
    ASSERT_TRUE(reaches(HydraState::Ready, 2));
    EXPECT_EQ(std::tuple(head->smallHP, head->midHP), std::tuple(2, 1));

    // One blow of 2 breaks the orb a second time, which uses up midHP and brings the head down.
    // Only now does the gut blow below take 1 from mainHP, and that loss must remain after the
    // head has got up.
    strike(headOrb, 2);
    run(3);
    ASSERT_EQ(head->getState(), HydraState::KnockedDown);
    EXPECT_LT(head->myhead->position().y, -6.5f);
    strike(gutOrb, 1);
    // The blow is heard twice over, with one yelp.
    const auto voicesOf = [&](const char* name) {
        const Sound sound = Sound::load(Value{.kind = Value::Kind::Scalar, .scalar = name});
        return std::ranges::count(head->get<SoundSource>()->voices(), sound, &SoundSource::Voice::sound);
    };
    EXPECT_EQ(voicesOf("bosses/hydra/hit"), 2);
    EXPECT_EQ(voicesOf("bosses/hydra/yelp"), 1);
    ASSERT_TRUE(reaches(HydraState::Ready, 6));
    EXPECT_EQ(head->mainHP, life - 1);
}

TEST_F(Hydra, ABreakWhileGettingUpIsPlayedOut) {
    face(HydraType::Fire);
    knockDown();
    ASSERT_TRUE(reaches(HydraState::GettingUp, 7));
    run(0.3f);
    knockDown();
    run(4);
    // The second fall has to run its full time. If the interrupted getting up went on underneath,
    // the head would have left KnockedDown by now.
    EXPECT_EQ(head->getState(), HydraState::KnockedDown);
    EXPECT_TRUE(reaches(HydraState::Ready, 5));
}

TEST_F(Hydra, EachAttackReachesAFighterWhoStandsStill) {
    using enum HydraType;
    const std::vector<std::tuple<HydraType, Choice, HydraState>> attacks = {
        {Fire, Choice::FirstAttack, HydraState::Fireballs},
        {Fire, Choice::SecondAttack, HydraState::FlameBreath},
        {Ice, Choice::FirstAttack, HydraState::IceBreath},
        {Purple, Choice::FirstAttack, HydraState::TornadoBreath},
        {Purple, Choice::SecondAttack, HydraState::LavaBreath}};
    for (const auto& [type, action, state] : attacks) {
        SCOPED_TRACE(code(state));
        restart();
        face(type, action);
        hero->setPosition({-16.5f, -1});
        ASSERT_TRUE(reaches(state, 12));
        // Read only once the attack has begun, so that earlier harm does not count.
        const float health = hero->getHP();
        // An attack may hold the fighter instead of hurting it, so either effect will do.
        EXPECT_TRUE(runUntil([&] { return hero->getHP() < health || hero->getMustWiggle(); }, 12));
        EXPECT_TRUE(reaches(HydraState::Ready, 8));
    }
}

TEST_F(Hydra, ItTurnsToFaceWhoeverIsBehindIt) {
    face(HydraType::Purple);
    // The head faces left from its rest at x = -3, so x = 15 is behind it. After the turn its
    // direction is 1 and its head has swung to the right of 0.
    hero->setPosition({15, -9});
    ASSERT_TRUE(reaches(HydraState::Turning, 4) && reaches(HydraState::Ready, 2));
    EXPECT_EQ(head->mydirection, 1);
    EXPECT_GT(head->myhead->position().x, 0);
}

TEST_F(Hydra, ItChewsWhatItCatchesUntilItIsHurt) {
    face(HydraType::Fire);
    getCaught();
    run(5);
    EXPECT_LE(hero->getHP(), plenty - 3);
    EXPECT_LT(distance(hero->position(), head->myhead->position()), 4.5f);
    // A broken orb makes it let go. The hold is kept on both sides, so the head's count and the
    // hero's dragger are both checked.
    head->hydrahurt(head->smallHP, HydraOrb::Head);
    run(0.2f);
    EXPECT_EQ(head->nbOfGrabbedPlayers(), 0);
    EXPECT_FALSE(hero->getDragger());
}

TEST_F(Hydra, AHeldFighterThatVanishesIsHeldNoLonger) {
    face(HydraType::Fire);
    getCaught();
    ASSERT_TRUE(reaches(HydraState::Chomping, 5));
    // The head must notice that its prey no longer exists and move on to another state instead of
    // chewing forever.
    hero->destroyObject();
    EXPECT_TRUE(reaches(HydraState::Turning, 5));
}

TEST_F(Hydra, AFrostShieldStaysUnlessItsMakerIsHurtWhileBlowingIt) {
    for (const bool hurt : {false, true}) {
        restart();
        face(HydraType::Ice, Choice::SecondAttack);
        ASSERT_TRUE(runUntil([&] { return head->myfrostShield; }, 15));
        if (hurt) head->hydrahurt(head->smallHP, HydraOrb::Head);
        ASSERT_TRUE(reaches(HydraState::Ready, 3));
        // Passes when exactly one of the two is true: the shield stands and the maker was left
        // alone, or the maker was hurt and the shield is gone.
        EXPECT_NE(static_cast<bool>(head->myfrostShield), hurt);
    }
}

TEST_F(Hydra, KillingEveryWaveWinsAndIsSavedAtOnce) {
    // Each pair is a difficulty and the number of different heads that must appear before the
    // fight is won.
    for (const auto& [difficulty, heads] : {std::pair(0, 1), {1, 3}, {2, 5}, {4, 3}, {5, 7}}) {
        SCOPED_TRACE(difficulty);
        restart();
        open(difficulty);
        List<Ref<enemy_BOSS_Hydra>> seen;
        // Both the player and the end condition: each time it is asked it notes new heads, breaks
        // an orb of those that are ready and finishes those that are down. It yields a glider, and
        // so ends the wait, once one has appeared.
        const auto fightOn = [&] {
            if (const Ref<playerscript> fighter = GMscript::mainInstance()->getFighter(0)) fighter->takeNoDamage = true;
            for (const Ref<enemy_BOSS_Hydra>& live : findAll<enemy_BOSS_Hydra>()) {
                if (std::ranges::count(seen, live) == 0) seen.push_back(live);
                if (live->getState() == HydraState::Ready) live->hydrahurt(plenty, HydraOrb::Head);
                if (live->getState() == HydraState::KnockedDown) live->hydrahurt(1, HydraOrb::Gut);
            }
            return find<savedCritterScript>();
        };
        ASSERT_TRUE(runUntil(fightOn, 90));
        EXPECT_EQ(seen.count(), heads);
        EXPECT_TRUE(outcome().challengeWon);
        run(4.1f);
        EXPECT_FALSE(GMscript::mainInstance()->getmatchon());
        for (const auto& glider : findAll<savedCritterScript>()) EXPECT_GT(glider->position().y, -1);

        restart();
        // The clear has to outlast a restart, so it cannot rest on the state of the finished
        // fight.
        EXPECT_TRUE(savedParametersScript2::current().isCleared(hydraFightIndex, difficulty));
    }
}

}  // namespace
}  // namespace game
