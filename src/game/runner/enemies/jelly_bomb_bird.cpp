/*
 * Drives two enemies through routines started on their first frame. The jelly's routine waits for
 * a rise to end, freezes the body in the air, drops a bolt and lets go, over and over until it is
 * stopped. The bird's routine keeps pushing it back up toward its start height. Both read the
 * body's velocity to choose their moment, so a change to impulses or gravity also shifts when they
 * act.
 */
#include "game/runner/enemies/jelly_bomb_bird.h"

#include "game/effects/bounce.h"
#include "game/match/director.h"
#include "game/match/modes/enemy_base.h"
#include "game/match/sound_player.h"
#include "game/player/items/explosion.h"
#include "game/runner/runner_director.h"
#include "game/stages/thunder/lightning.h"

namespace game {

REGISTER_COMPONENT(enemy_jellyScript);
REGISTER_COMPONENT(enemy_bombBirdScript);

namespace {

void pose(const Ref<Animator>& anim, int state) {
    if (anim) anim->setState(state);
}

}  // namespace

void enemy_jellyScript::describe(Fields& fields) {
    fields.required("prethunder", prethunder);
    fields.optional("anim", anim);
}

void enemy_jellyScript::stopEnemyBehavior() {
    // Without this a dying jelly would go on calling bolts, and the routine would set its own
    // poses over the dead one.
    stop(&enemy_jellyScript::spawnThunderAtMaxHeight);
    pose(anim, code(EnemyState::Dead));
}

void enemy_jellyScript::onFirstFrame() {
    asource = get<SoundSource>();
    rb = get<Body>();
    mybounceFX = get<bounceFXscript>();
    rb->addImpulse({5, 0});
    // Must be read before the routine below starts: that sets gravity to 0 for each hang and
    // restores it from here.
    ogGravity = rb->gravityScale;
    start(&enemy_jellyScript::spawnThunderAtMaxHeight);
}

void enemy_jellyScript::onCollisionBegin(const Contact& contact) {
    if (contact.object->layer() != Layer::Ground) return;
    if (asource) {
        asource->stop();
        asource->pitch = randomFloat(0.8f, 1.2f);
        asource->play();
    }
    if (mybounceFX) mybounceFX->bounceSprite(Bounce::WideThenTall, 0.5f);
}

void enemy_jellyScript::spawnThunder() {
    constexpr float boltHeight = 8;
    const Ref<Object> bolt = spawn(prethunder, position());
    if (const Ref<lightningScript> lightning = bolt->get<lightningScript>()) lightning->setmaxsize(boltHeight);
}

bool enemy_jellyScript::rising() const { return rb->velocity().y > 0; }

// The first wait is for a rise. A jelly that starts at rest or falling would otherwise count as
// being at the top, and a bolt would fall before the first bounce.
Routine enemy_jellyScript::spawnThunderAtMaxHeight() {
    constexpr float hangSeconds = 0.8f;
    constexpr float restAfterBounce = 1;
    while (!rising()) co_await wait(tick);
    float keptSpeed = 0;
    for (;;) {
        while (rising()) co_await wait(tick);
        while (pauseBehavior) co_await wait(tick);

        // The top of the bounce: it hangs there while the bolt falls.
        if (mybounceFX) mybounceFX->bounceSprite(Bounce::Wide, 0.3f);
        spawnThunder();
        pose(anim, code(EnemyState::Alert));
        keptSpeed = rb->velocity().x;
        rb->setVelocity({0, 0});
        rb->gravityScale = 0;
        co_await wait(hangSeconds);
        rb->gravityScale = ogGravity;
        // Gives back the sideways speed taken away for the hang; gravity then brings the jelly
        // down to its next bounce.
        rb->setVelocity({keptSpeed, rb->velocity().y});
        // A hurt jelly keeps its hurt pose here; the hit pause sets the idle one when its second
        // ends.
        if (!pauseBehavior) pose(anim, code(EnemyState::Idle));

        while (!rising()) co_await wait(tick);
        co_await wait(restAfterBounce);
        do {
            co_await wait(tick);
        } while (pauseBehavior);
    }
}

void enemy_bombBirdScript::describe(Fields& fields) {
    fields.required("explosionObj", explosionObj);
    OPTIONAL_FIELDS(fields, sfxbombBirdDeath, wingsAnims);
}

void enemy_bombBirdScript::onFirstFrame() {
    asource = get<SoundSource>();
    start(&enemy_bombBirdScript::heightCheckCo);
    for (const Ref<Animator>& wing : wingsAnims)
        if (wing) wing->setState(1);
}

Routine enemy_bombBirdScript::heightCheckCo() {
    const float startHeight = position().y;
    const Ref<Body> body = get<Body>();
    for (;;) {
        // Pushes only during a fall, so that pushes do not add up: with a mass of 1, a fall at 2
        // becomes a rise at 3, and the next tick leaves it alone.
        if (position().y < startHeight && body->velocity().y < 0) {
            body->addImpulse({0, 5});
            if (asource) asource->play();
        }
        co_await wait(tick);
    }
}

void enemy_bombBirdScript::explode() {
    if (const Ref<enemyscript> base = get<enemyscript>()) base->setstate(EnemyState::Dead);
    if (const Ref<SGmanagerScript> run = SGmanagerScript::mainInstance()) run->explosionForce(object());
    // Played on the shared source, as the bird's own goes when the bird is destroyed.
    if (const Ref<SoundSource> shared = mainSoundPlayerScript::mainASource()) shared->playOnce(sfxbombBirdDeath);
    start(&enemy_bombBirdScript::explodeDeathCo);
}

Routine enemy_bombBirdScript::explodeDeathCo() {
    GMscript::doOno(position(), ComicWord::Boom);
    const Ref<Object> blast = spawn(explosionObj, position());
    if (const Ref<itemExplosionScript> fire = blast->get<itemExplosionScript>())
        fire->startUp(BombKind::Fire, 0, 0, Color{1, 0, 0, 1});
    int scoreType = enemyscript::bombBirdScoreType;
    if (const Ref<enemyscript> base = get<enemyscript>()) scoreType = base->getEnemyScoreType();
    GMscript::SGscoreModstatic(static_cast<ScoreCategory>(scoreType));
    // The blast rolls for drops as a kill does, but counts as none.
    if (const Ref<SGmanagerScript> run = SGmanagerScript::mainInstance()) run->trySpawnPower(position());
    // Comes last, since the steps above still need the bird's position and components.
    destroyObject();
    co_return;
}

}  // namespace game
