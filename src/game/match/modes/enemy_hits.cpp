// A runner enemy's hits and death: feedback, hit stop, knock-back and the throw that ends in pieces or bones.

#include "engine/services/services.h"
#include "game/effects/pieces.h"
#include "game/match/director.h"
#include "game/match/modes/enemy_base.h"
#include "game/match/sound_player.h"
#include "game/player/hit_receiver.h"
#include "game/player/hitbox.h"
#include "game/runner/enemies/jelly_bomb_bird.h"
#include "game/runner/runner_director.h"

namespace game {

namespace {

// In hurt(), a boss of this category has its weapon disabled instead of its behaviour paused. In
// explode(), an enemy of this category leaves the pitch of the shared sound source as it is.
constexpr int armedBossScoreType = 1;
constexpr int bodyPieces = 12;

}  // namespace

Vec2 enemyscript::lastHitPosition() const {
    const Ref<dmgPPROJscript> receiver = get<dmgPPROJscript>();
    return receiver ? receiver->getlasthitpos() : position();
}

// Hit, Stunned and Dead lie above TargetLost and turn the hit away, so a dying enemy cannot start
// its death twice. Inactive and Held lie below it and still take damage. The director and the run
// may both be absent, hence the checks on each use.
void enemyscript::hurt(const Hit& hit) {
    if (code(mystate) > code(EnemyState::TargetLost) || invincible || hit.damage <= 0) return;

    const Ref<GMscript> director = GMscript::mainInstance();
    const Ref<SGmanagerScript> run = SGmanagerScript::mainInstance();
    if (director) director->shakeScreen(hit.damage);
    engine::vibrate();

    const Vec2 hitPoint = lastHitPosition();
    GMscript::staticSpawnWhamFX(hitPoint);
    if (director) director->spawnWaveBlastFX(hitPoint, position());
    GMscript::doOno(hitPoint, ComicWord::Hit);
    mainSoundPlayerScript::playAtRandomPitch(sfxHurt, 0.8f, 1.2f);

    myHP -= hit.damage;
    if (isBoss && run) run->changeBossHPslider(-hit.damage);
    if (run) run->slowDownTime();

    if (myHP <= 0) {
        // Set before the routine starts, because the update leaves a Dead enemy alone and further
        // hits are refused from here on. No invincibilityCo can be waiting to put the state back
        // to Idle, since its flag would have refused this hit.
        mystate = EnemyState::Dead;
        // Without the hitter's side the death spins away from the point that was struck.
        const int side = hit.hitterSide.value_or(hitPoint.x < position().x ? -1 : 1);
        start(&enemyscript::enemyDeath, side);
        return;
    }

    restart(&enemyscript::invincibilityCo);
    if (isBoss && enemyScoreType == armedBossScoreType) {
        if (rb) rb->addImpulse({30, 15});
        // A new hit restarts the wait, so the weapon stays off until two seconds after the latest
        // one.
        restart(&enemyscript::temporaryWeaponDisable);
    } else {
        object()->send(&EnemyBehavior::pauseEnemyBehavior);
        // In the world's axes whatever side the hitter is on: the run carries everything to the right.
        if (rb) rb->addImpulse({15, 5});
    }
    if (rb) rb->addTorque(800);
}

Routine enemyscript::invincibilityCo() {
    mystate = EnemyState::Hit;
    invincible = true;
    co_await wait(0.25f);
    invincible = false;
    // The torque from hurt() has tipped the body over; clearing both spin and angle stands it
    // upright again.
    if (rb) rb->setSpin(0);
    object()->setAngle(0);
    // An enemy that was chasing also comes out Idle; its scout zone raises it to Alert again while
    // it still counts a fighter to chase.
    mystate = EnemyState::Idle;
}

/// A boss that carries a weapon cannot strike with it for a moment after each hit.
Routine enemyscript::temporaryWeaponDisable() {
    const Ref<PPROJscript> weapon = getInChildren<PPROJscript>();
    if (!weapon) co_return;
    const Ref<Collider> blade = weapon->get<Collider>();
    if (!blade) co_return;
    blade->setEnabled(false);
    co_await wait(2);
    // The collider may have been destroyed during the wait.
    if (blade) blade->setEnabled(true);
}

// Checks the template's isinvincible, not the short invincibility that hurt() grants, and leaves
// the state alone. The crystals are maxHP rounded up: 2.5 gives three.
void enemyscript::hurtPlain(float dmg) {
    if (isinvincible) return;
    if (presfxhit) spawn(presfxhit, position())->destroyAfter(1);
    myHP -= dmg;
    if (myHP > 0) return;
    if (upgcrys)
        for (int crystal = 0; crystal < static_cast<int>(std::ceil(maxHP)); ++crystal) spawn(upgcrys, position());
    root()->destroy();
}

int enemyscript::bonesOfGoryDeath(int scoreType, int world) {
    switch (scoreType) {
        case 0: return 4;
        case 1: return world == code(RunnerWorld::EmeraldDunes) ? 4 : 0;
        case 2: return world == code(RunnerWorld::EmeraldDunes) ? 0 : 8;
        // enemyDeath() does not ask for this category, because the bomb bird leaves it before the
        // bones.
        case 3: return 8;
        case 4: return 0;
        default: return 4;
    }
}

// Behaviours are stopped first, so that they no longer steer the body. A gory death then ends at
// once in bones, while the ordinary one throws the body for 0.3 seconds before it bursts.
Routine enemyscript::enemyDeath(int hitDir) {
    object()->send(&EnemyBehavior::stopEnemyBehavior);
    if (enemyScoreType == bombBirdScoreType) {
        if (const Ref<enemy_bombBirdScript> bird = get<enemy_bombBirdScript>()) bird->explode();
        // Nothing below runs for the bomb bird, neither the scoring nor the removal of the root.
        co_return;
    }
    const Ref<SGmanagerScript> run = SGmanagerScript::mainInstance();
    if (!isBoss) {
        GMscript::SGscoreModstatic(static_cast<ScoreCategory>(enemyScoreType));
        if (run) run->enemydeath(position());
    }
    object()->send(&Dying::die);

    if (gruesomeDeath) {
        if (run) run->spawnBones(position(), bonesOfGoryDeath(enemyScoreType, runState().theLevel), 0);
        root()->destroy();
        co_return;
    }

    // A frozen or kinematic body would not answer to the impulse and torque below.
    if (rb) {
        rb->unfreeze();
        rb->kinematic = false;
    }
    // The thrown body must not strike or catch on anything during its flight.
    for (const Ref<Collider>& collider : root()->getAllInChildren<Collider>())
        if (collider->isEnabled()) collider->setEnabled(false);
    if (rb) {
        // The throw leads away from the struck point. The spin is opposite in sign to the side: a
        // hit from side -1 gives a positive torque.
        rb->addImpulse(normalized(position() - lastHitPosition()) * 30.f);
        rb->addTorque(frameSeconds * 60000 * static_cast<float>(-hitDir));
    }
    co_await wait(0.3f);
    explode();
    root()->destroy();
}

// Has to run before the root is destroyed, since the images, colours and scales of the pieces are
// read from its sprites.
void enemyscript::explode() {
    GMscript::doOno(position(), ComicWord::Boom);

    Vec2 pieceScale = scale();
    // Wedges are spawned on their own, so the scales of the parents are multiplied in: 0.5 under a
    // parent of 2 gives 1.
    if (root() != object())
        for (Ref<Object> above = parent(); above; above = above->parent()) pieceScale *= above->scale();

    // The shared source belongs to the sound player, so the sound can outlast the enemy; stopping
    // it cuts off what it was still playing.
    if (const Ref<SoundSource> shared = mainSoundPlayerScript::randomPitchASource()) {
        shared->stop();
        if (enemyScoreType != armedBossScoreType) shared->pitch = randomFloat(1.3f, 1.6f);
        shared->playOnce(sfxDeath);
    }
    if (explodeFX) spawn(explodeFX, position());

    const List<Ref<Sprite>> sprites = root()->getAllInChildren<Sprite>();
    const Image mainSprite = sprites.empty() ? Image{} : sprites.front()->image;
    struct Remembered {
        Image image;
        Color color;
        Vec2 scale;
    };
    // Visible parts other than the main image are copied here, before anything breaks up. Sprites
    // in opaque black are left out.
    List<Remembered> extras;
    for (const Ref<Sprite>& sprite : sprites) {
        if (!sprite->image || sprite->image == mainSprite || !sprite->isEnabled()) continue;
        if (sprite->color == Color{0, 0, 0, 1}) continue;
        extras.push_back({sprite->image, sprite->color, sprite->object()->worldScale()});
    }

    if (const Ref<blowIntoPiecesScript> breakable = root()->getInChildren<blowIntoPiecesScript>()) {
        Vec2 breakPoint = root()->position();
        // Moves the break point one unit back along the path: with a velocity of (7, 0) it lies
        // one unit to the left of the root.
        if (const Ref<Body> moving = breakable->get<Body>()) breakPoint -= normalized(moving->velocity());
        breakable->blowUp(breakPoint);
    } else if (preObjPiece && mainSprite) {
        for (int piece = 0; piece < bodyPieces; ++piece) {
            const Ref<Object> wedge = spawn(preObjPiece, root()->position());
            wedge->get<deadBossPieceScript>()->setPiece(piece, mainSprite, pieceScale);
            wedge->destroyAfter(2);
        }
    }
    // The extra parts fly off whichever way the main body was broken up.
    if (!preVisualPieceObj) return;
    for (const Remembered& extra : extras) {
        const Ref<Object> piece = spawn(preVisualPieceObj, root()->position());
        if (const Ref<Sprite> sprite = piece->getInChildren<Sprite>()) {
            sprite->image = extra.image;
            sprite->color = extra.color;
        }
        piece->setScale(extra.scale);
        piece->destroyAfter(2);
    }
}

}  // namespace game
