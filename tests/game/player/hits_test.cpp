/*
 * Strikes a lone hero with hitboxes described in text and checks what each field does to its
 * health, state and movement. strike() touches it for one step, while hitboxAt() leaves a hitbox
 * that goes on acting until it is destroyed or used up. The last two tests work without the hero
 * and cover shots meeting a blocker and receivers that pass hits on. Several tests wait about a
 * second between blows, because a fighter can stay invincible for a while after one.
 */
#include "game/player/fighter_fixture.h"

namespace game {

using FighterHits = FighterTest;

TEST_F(FighterHits, ALastingTouchHurtsOnceASecondUntilDeath) {
    stand();
    hitboxAt(hero->position(), "damage: 1");
    // The touch hurts at once and again after one second: 5 health is down to 4 at 0.9 seconds and
    // to 3 at 1.1.
    run(0.9f);
    EXPECT_EQ(hero->getHP(), 4);
    run(0.2f);
    EXPECT_EQ(hero->getHP(), 3);

    ASSERT_TRUE(runUntil([&] { return hero->isDead(); }, 4));
    // Neither steering nor a forced Idle state may bring the dead fighter back. It is steered left
    // while the blow came from the left, so ending up beyond x = 10 shows that the fling wins over
    // the controls.
    steer(-1, 0);
    hero->setstate(FighterState::Idle);
    run(1.5f);
    EXPECT_TRUE(hero->isDead());
    EXPECT_EQ(hero->getHP(), 0);
    EXPECT_GT(hero->position().x, 10) << "the corpse is flung away from the blow";
    EXPECT_NE(hero->angle(), 0);
}

TEST_F(FighterHits, OwnTeamIsSparedAndHealed) {
    stand();
    hero->setHP(2);
    const Ref<Object> hitbox = hitboxAt(hero->position(), "damage: 1, healing: 2, destructible: true");
    // The hitbox belongs to slot 3 but to the hero's team, 0. It therefore heals by 2, from 2 to
    // 4, without taking its 1 damage, and is used up as a destructible one.
    hitbox->get<PPROJscript>()->setPlayerbynum(3, 0, Color::clear);
    step(5);
    EXPECT_EQ(hero->getHP(), 4);
    EXPECT_FALSE(hitbox);
}

TEST_F(FighterHits, KnockbackFlingsAndGivesControlBack) {
    stand();
    strike("damage: 1, knockback: true, stun: true");
    EXPECT_TRUE(isStunned());
    EXPECT_FALSE(hero->Getcanmove());
    // Control returns within 0.9 seconds, while the fighter may still be in flight; the landing
    // and the return to Idle are left to the 3 seconds further on.
    EXPECT_NEAR(riseWithin(0.9f), 11, 1);
    EXPECT_TRUE(hero->Getcanmove());
    EXPECT_EQ(hero->mysprite->angle(), 0);
    run(3);
    EXPECT_GT(hero->position().x, 14);
    EXPECT_EQ(hero->Getstate(), FighterState::Idle);
}

TEST_F(FighterHits, AFreezeEndsByWigglingWithoutDisturbingTheNextMove) {
    stand();
    strike("isFreezeStun: true, freezeColor: '#00ffff'");
    EXPECT_EQ(hero->mysprite->color, (Color{0, 1, 1}));
    // The check comes before each press, so the fighter has to be still frozen after nine and free
    // after the tenth.
    for (int press = 0; press < 10; ++press) {
        EXPECT_TRUE(isStunned()) << press;
        tap(Action::Throw);
    }
    EXPECT_FALSE(isStunned());
    EXPECT_EQ(hero->mysprite->color.r, 1);
    EXPECT_TRUE(hero->GetInvincible());

    // Whatever ended the freeze must not reach into the next move: the attack has to be still
    // going on after 0.4 seconds.
    hold(Action::Attack);
    run(0.4f);
    EXPECT_EQ(hero->Getstate(), FighterState::Attack);
}

TEST_F(FighterHits, AFreezeEndsByItselfOrByABlow) {
    stand();
    strike("isFreezeStun: true, dragValue: 4");
    // This freeze lasts about 2 seconds: it still holds at 1.9 and is over at 2.1.
    run(1.9f);
    EXPECT_TRUE(isStunned());
    run(0.2f);
    EXPECT_FALSE(isStunned());

    // The wait lets any invincibility left from the first freeze pass, or the next strike might be
    // refused.
    run(1.1f);
    strike("isFreezeStun: true");
    strike("damage: 1");
    EXPECT_EQ(hero->Getstate(), FighterState::Hurt);
    EXPECT_FALSE(hero->getMustWiggle());
}

TEST_F(FighterHits, ADragCarriesTheFighterUntilTheHookIsGone) {
    stand();
    hero->beinvincible(0.2f);
    const Ref<Object> hook = hitboxAt(hero->position(), "isDrag: true, damageDragger: true, damage: 1");
    // Five steps are 0.1 seconds, still within the 0.2 seconds of invincibility. The 0.3 seconds
    // after them outlast it, so the same hook then takes hold.
    step(5);
    EXPECT_EQ(hook->childCount(), 0) << "a refused drag leaves no anchor";

    run(0.3f);
    // The hook is moved by hand, and the fighter has to follow it 20 units up while stunned.
    // Destroying the hook drops it back to the floor.
    hook->translate({0, 20});
    step(2);
    EXPECT_TRUE(isStunned());
    EXPECT_NEAR(hero->position().y, 20.8f, 0.5f);

    hook->destroy();
    EXPECT_TRUE(runUntil([&] { return hero->position().y < 1; }, 3));
    run(0.5f);
    EXPECT_TRUE(hero->getGrounded());
}

TEST_F(FighterHits, ABossIsOnlyBrieflyStunnedAndWadesThroughHazards) {
    stand();
    hero->setIsBoss(true, 2);
    strike("knockback: true");
    EXPECT_TRUE(isStunned());
    run(0.3f);
    // After 0.3 seconds the first stun is already over, and a second knockback so soon does not
    // start another.
    strike("knockback: true");
    EXPECT_FALSE(isStunned());

    const Ref<Object> lava = hitboxAt(hero->position(), "damage: 30", "hazard");
    // Trigger contacts and solid contacts reach a fighter by different callbacks, so the slowing
    // has to start and end with both. The 30 damage must not count, as it would kill an ordinary
    // fighter several times over.
    for (const bool isTrigger : {true, false}) {
        lava->get<Collider>()->setTrigger(isTrigger);
        lava->setPosition(hero->position() - Vec2{1.1f, 0});
        step(2);
        EXPECT_TRUE(hero->getIsWaterslow());
        lava->translate({0, 30});
        step(2);
        EXPECT_FALSE(hero->getIsWaterslow());
    }
    EXPECT_EQ(hero->getHP(), fullHealth);
}

TEST_F(FighterHits, ModesDecideWhatDamageCounts) {
    struct Case {
        GameMode mode;
        float damage;
        bool dies;
    };
    // In the race 10 damage is ignored altogether and 11 kills, so there is no partial loss of
    // health. In the other two special modes even 30 leaves the health full, while Deathmatch
    // takes the 5 that a fighter has.
    for (const Case& test : {Case{GameMode::Deathmatch, 5, true},
                             {GameMode::RainbowRace, 10, false},
                             {GameMode::RainbowRace, 11, true},
                             {GameMode::Babysitting, 30, false},
                             {GameMode::Vuzezozevavi, 30, false}}) {
        restart();
        stand(test.mode);
        hero->hurt(test.damage, 0, false, noSlot);
        EXPECT_EQ(hero->isDead(), test.dies) << code(test.mode);
        EXPECT_EQ(hero->getHP() == fullHealth, !test.dies) << code(test.mode);
    }
}

TEST_F(FighterHits, InvincibilityCountsItsReasons) {
    stand();
    // Two reasons overlap here, a toggled one and a timed one. After 1.1 seconds the timed one has
    // ended and the sprite is opaque again, yet the toggled one still protects the fighter.
    // cancelInvincibility() drops both, so the strike takes 1 health.
    hero->toggleinvincible(true);
    hero->beinvincible(0);
    run(1.1f);
    EXPECT_TRUE(hero->GetInvincible());
    EXPECT_EQ(hero->mysprite->color.a, 1);

    hero->beinvincible(0);
    hero->cancelInvincibility();
    strike("damage: 1");
    EXPECT_EQ(hero->getHP(), 4);
}

TEST_F(FighterHits, TimeSlowLastsWhileInsideItsField) {
    stand();
    const Ref<Object> field = hitboxAt(hero->position(), "isTimeSlow: true");
    run(0.5f);
    EXPECT_EQ(hero->getslowfactor(), 0.5f);
    field->destroy();
    step(2);
    EXPECT_EQ(hero->getslowfactor(), 1);
}

TEST_F(FighterHits, AReflectingBlockerSendsAShotBackAsItsOwn) {
    make(
        "{layer: PProj, position: [5, 0], components: {CircleCollider: {radius: 0.5, trigger: true}, PPROJscript: {}, "
        "blockEProjScript: {Reflect: true}}}")
        ->get<PPROJscript>()
        ->setPlayerbynum(2, 2, Color::white);
    // A shot starts at x = -0.6, as hitboxAt() shifts it left, and without gravity it flies 8
    // units in 0.8 seconds. Unhindered it ends near 7.4, beyond the blocker at 5.
    const auto shoot = [&](std::string_view fields) {
        const Ref<Object> shot = hitboxAt({0, 0}, fields);
        const Ref<Body> body = shot->add<Body>();
        body->gravityScale = 0;
        body->setVelocity({10, 0});
        run(0.8f);
        return shot;
    };

    // The blocker turns a reflectable shot round at the same speed and gives it its own team. With
    // `cantReflect`, a destructible shot is destroyed, while one that is not destructible passes
    // through.
    const Ref<Object> reflected = shoot("destructible: true");
    EXPECT_EQ(reflected->get<Body>()->velocity(), Vec2(-10, 0));
    EXPECT_EQ(reflected->get<PPROJscript>()->getTeam(), 2);
    EXPECT_FALSE(shoot("destructible: true, cantReflect: true"));
    EXPECT_GT(shoot("cantReflect: true")->position().x, 6);
}

/// Notes the hits that a receiver passes on.
class HitLog final : public Component, public Hurtable {
public:
    void hurt(const Hit& hit) override { hits.push_back(hit); }
    List<Hit> hits;
};
// Registering the component lets the text description below create it by name.
REGISTER_COMPONENT(HitLog);

TEST_F(FighterHits, OtherReceiversFilterHitsAndPassThemOn) {
    struct Case {
        const char* receiver;
        const char* hitbox;
        int hitsInASecond;
    };
    // A delay of 0.4 allows hits at 0, 0.4 and 0.8 seconds, so three in a second, unless the
    // hitbox is limited to one. `destroyonplayer` does not use the hitbox up here, as this
    // receiver is no player. An obstacle takes hits only from a hitbox with `destroyobstacle`.
    for (const Case& test : {Case{"hitDelay: 0.4", "", 3},
                             {"hitDelay: 0.4", "onlyHitonce: true", 1},
                             {"", "collisionsAspect: 1", 1},
                             {"", "destructible: true", 1},
                             {"hitDelay: 0.4", "destroyonplayer: true", 3},
                             {"isObstacle: true", "", 0},
                             {"isObstacle: true, hitDelay: 2", "destroyobstacle: true", 1},
                             {"playerDamageOnly: true", "", 0}}) {
        restart();
        const Ref<HitLog> log =
            make(fmt::format(
                     "{{layer: Hurtable, components: {{Body: {{kinematic: true}}, CircleCollider: {{radius: 0.5}}, "
                     "HitLog: {{}}, dmgPPROJscript: {{cangetKBd: true, canbounce: true, {}}}}}}}",
                     test.receiver))
                ->get<HitLog>();
        hitboxAt({0, 0}, fmt::format("damage: 2, knockback: true, {}", test.hitbox));
        run(1);
        EXPECT_EQ(log->hits.count(), test.hitsInASecond) << test.receiver << " / " << test.hitbox;
        for (const Hit& hit : log->hits) {
            EXPECT_EQ(hit.damage, 2);
            // The hitbox lies to the left, so it pushes right, and without an owner its side is
            // -1.
            EXPECT_EQ(hit.pushDirection, 1);
            EXPECT_EQ(hit.hitterSide, -1);
        }
    }
}

}  // namespace game
