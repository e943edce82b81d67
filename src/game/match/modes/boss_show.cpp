/*
 * Stages the boss's entrance, its defence against crowding and its death, in routines that run
 * beside the director. The entrance lifts the boss through a portal and hands over to the
 * director's startMessage. Later release() gives gravity back and starts the repel loop, and the
 * death scene breaks up and removes the body before it hands over to matchenddelay. The boss is
 * looked up through the director and not stored in a field.
 */
#include "game/match/modes/boss_show.h"

#include "game/effects/effect.h"
#include "game/effects/pieces.h"
#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/match/follow_target.h"
#include "game/match/music_player.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"

namespace game {
namespace {

constexpr float entranceZoom = 8;
constexpr float deathZoom = 10;

}  // namespace

REGISTER_COMPONENT(BossShow);

void BossShow::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, prebossAppearFX, bossDarkSparksFX, preboomfx, preBossExplodeRay, preBossRepelWave);
}

void BossShow::onCreate() { director = get<GMscript>(); }
Ref<playerscript> BossShow::boss() const { return director->getFighter(director->theboss); }

// Without a colour the sparks keep the one from their template.
void BossShow::addSparks(Ref<Object> to, std::optional<Color> color) const {
    const Ref<Object> sparks = spawn(bossDarkSparksFX, to->position());
    sparks->setParent(to);
    sparks->get<followTargetScript>()->settarget(to, true);
    if (color) sparks->get<effectsScript>()->particlesColor = *color;
}

Routine BossShow::showAppearingBoss() {
    constexpr int risingSteps = 200;
    director->mymusicplayer->PlayMusic(Theme::Boss);
    const Vec2 gate = director->bossSpawnPosTransform->position();
    const Vec2 ogbosspos = boss()->position();
    const Vec2 endbosspos = gate + Vec2{0, 4};

    // With testskip set, the boss goes straight to its end position below, is switched on there,
    // and the start message still follows.
    if (!director->testskip) {
        const Ref<Object> portal = spawn(prebossAppearFX, gate);
        portal->setActive(false);
        director->getcamscript()->temporaryFocus(true, portal, entranceZoom);
        co_await wait(0.5f);

        portal->setActive(true);
        const Color color = GMscript::getColor(director->theboss);
        addSparks(portal, Color{color.r - 0.2f, color.g - 0.2f, color.b - 0.2f, 0.8f});
        boss()->object()->setActive(true);
        // The loop below places the boss by hand, so gravity must not pull against it; release()
        // restores it.
        boss()->SetGravity(0);
        bool isSparking = false;
        for (int step = 0; step < risingSteps; ++step) {
            boss()->setPosition(lerp(ogbosspos, endbosspos, static_cast<float>(step) / risingSteps));
            // The exchange lets this pass once, on the first step where the boss's position
            // reaches the portal's lower edge.
            if (boss()->position().y >= portal->get<Sprite>()->bounds().min.y && !std::exchange(isSparking, true)) {
                addSparks(boss()->object(), std::nullopt);
                addSparks(boss()->object(), color);
            }
            co_await wait(tick);
        }
        portal->get<effectsScript>()->SpriteFade(0.02f, true);
        director->getcamscript()->temporaryFocus(false);
    }
    // The last step of the loop stops at 199/200 of the way, so this closes the gap.
    boss()->setPosition(endbosspos);
    boss()->object()->setActive(true);
    director->start(&GMscript::startMessage);
}

void BossShow::release() {
    boss()->setBossSpriteLayer(false);
    boss()->resetgravity();
    start(&BossShow::bossRepelWaveCo);
}

/// Each tick that a rival spends next to the boss counts towards a wave that throws them all off.
Routine BossShow::bossRepelWaveCo() {
    constexpr float crowdingDistance = 3;
    constexpr int patience = 75;
    co_await wait(3);
    // The counter gains one per close rival per tick and falls only when a wave goes out, so time
    // spent near the boss adds up over several visits. One rival sets off a wave on its 76th tick,
    // three together on the 26th (78 > 75). The loop ends with the match or once the boss is gone.
    for (int closenessCounter = 0; director->matchon && boss();) {
        for (const Ref<Object>& rival : director->listofplayers)
            if (rival && rival != boss()->object() &&
                distance(rival->position(), boss()->position()) < crowdingDistance)
                ++closenessCounter;
        if (closenessCounter > patience) {
            const Ref<Object> wave = spawn(preBossRepelWave, boss()->position());
            wave->get<PPROJscript>()->setPlayer(boss());
            wave->get<followTargetScript>()->settarget(boss()->object());
            closenessCounter = 0;
        }
        co_await wait(tick);
    }
}

Routine BossShow::startBossDeathAnimation() {
    constexpr int blasts = 20;
    constexpr int blastsPerRay = 4;
    constexpr float maxboomradius = 2.5f;
    const Ref<playerscript> body = boss();
    // Stopped before the slow motion is set, so that the director's own time scale routine does
    // not run on beside it.
    director->stop(&GMscript::timeScaleCo);
    director->cutscenePlaying = true;
    setTimeScale(0.5f);
    director->getcamscript()->temporaryFocus(true, body->object(), deathZoom);

    for (int blast = 0; blast < blasts; ++blast) {
        const Vec2 direction = directionAt(static_cast<float>(10 * randomInt(0, 36)));
        // A negative distance lands on the opposite side of the body, so the blasts scatter both
        // ways along the chosen direction.
        spawn(preboomfx, body->position() + direction * randomFloat(-maxboomradius, maxboomradius));
        // Blasts 4, 8, 12 and 16 bring the rays, for quarters 0 to 3; blast 12 gives quarter 2 and
        // an angle from 180 degrees up.
        if (blast > 0 && blast % blastsPerRay == 0) {
            // One ray in each quarter; they go with the body.
            const int quarter = blast / blastsPerRay - 1;
            const auto angle = static_cast<float>(90 * quarter + randomInt(0, 90));
            spawn<followTargetScript>(preBossExplodeRay, body->position(), angle)->settarget(body->object(), true);
        }
        co_await wait(0.1f);
    }
    shatter(body);
    co_await wait(1.5f);

    director->cutscenePlaying = false;
    setTimeScale(1);
    director->start(&GMscript::matchenddelay);
}

void BossShow::shatter(Ref<playerscript> body) const {
    constexpr int wedgeCount = 6;
    const Vec2 place = body->position();
    spawn(preboomfx, place);
    for (int wedge = 0; wedge < wedgeCount; ++wedge) {
        const Ref<Object> piece = spawn(director->preBossPiece, place);
        // A mirrored body has a negative x scale, which the pieces must not take over.
        piece->setScale(glm::abs(body->scale()));
        piece->get<deadBossPieceScript>()->setPiece(wedge, body->getPSprite(), body->creaturetype);
        piece->get<scr_bonepiece>()->setValues(40, 15);
    }
    spawn(preboomfx, place)->setScale(preboomfx.scale() * 2.f);
    // The camera gets a new object to look at, since the body is destroyed on the next line.
    director->getcamscript()->temporaryFocus(true, createObject("focus", place), deathZoom);
    body->destroyObject();
}

}  // namespace game
