// What a hit does to the fighter, with the rules that the modes put on it.

#include "game/creatures/phoenix/phoenix.h"
#include "game/effects/pieces.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/player/hit_receiver.h"
#include "game/shared/runner_director.h"

namespace game {

namespace {

/// What a lethal hazard does. In Babysitting such a hit only throws the victim clear.
constexpr float lethalDamage = 30;
// A hit of exactly 30 already counts as lethal. The throw goes straight up, whichever side the hit
// came from.
constexpr Vec2 lethalHazardThrow{0, 30};
/// Racers shrug off anything up to this.
constexpr float raceHarmlessDamage = 10;
/// A fighter whose health ends this low, as in lava, is not flung away.
constexpr float overkillHealth = -10;
constexpr Vec2 deathFling{30, 20};
constexpr float deathTorque = -300;
constexpr float deathShake = 5;
constexpr int killPoints = 3;
constexpr int eggsDroppedByHit = 3;
constexpr float hurtPoseSeconds = 0.3f;

/// In a run, this attacker also throws the hero forwards.
constexpr int runnerFlingingAttacker = 1;
constexpr Vec2 runnerFling{60, 40};

}  // namespace

// The first rule that claims a hit decides it: the run's hero, then the nine-tailed state, then
// the egg, then invincibility. Only a hit that passes them all reaches the fighter's own health,
// so moving one of these checks changes who absorbs what.
void playerscript::hurt(float dmg, int kbdir, bool isstun, int attackingplayer) {
    if (isDead() || thegamemode == GameMode::Vuzezozevavi) return;
    if (thegamemode == GameMode::Runner && playernumber == 0 && !invincible) return hurtRunnerHero(attackingplayer);
    // The nine-tailed state soaks up one whole hit, whatever its damage, and is spent by it.
    // Health, score and knockback stay untouched.
    if (ninetailed) {
        controller->triggerflame();
        beinvincible(0);
        ninetailed = false;
        return;
    }
    // An egged fighter's damage goes to the controller and leaves myHP alone. The cast relies on
    // egged being set only while a phoenix controller is in place.
    if (egged) return controller.as<phoenixCTRL>()->takeeggdmg(dmg);
    if (invincible) return;

    // A hit without damage can still knock back or stun below, but it books no score and neither
    // hurts nor kills.
    if (dmg != 0) {
        bookHit(dmg, attackingplayer);
        playhurtsound();
        // Under takeNoDamage the hit is still booked, heard and shown with stars; only the health
        // loss is dropped. In RainbowRace a hit of 10 is shrugged off even so, while one of 12
        // costs its full 12.
        if (!takeNoDamage || (thegamemode == GameMode::RainbowRace && dmg > raceHarmlessDamage)) {
            changeHP(-dmg);
            if (playernumber != 0 && runner()) runner()->changeBossHPslider(-dmg);
        }
        // Leaves before the death check, the stars and the knockback, so the throw is all that
        // follows.
        if (thegamemode == GameMode::Babysitting && dmg >= lethalDamage) return rb->addImpulse(lethalHazardThrow);

        const Ref<dmgPPROJscript> receiver = get<dmgPPROJscript>();
        spawnhurtstars(dmg, receiver->getlasthitdir(), receiver->getlasthitpos());
        if (myHP <= 0) {
            dieOfHit(receiver->getlasthitdir(), attackingplayer);
        } else {
            reelFromHit(dmg, receiver->getlasthitpos());
        }
    }

    // Knockback takes precedence over a stun when a hit carries both. A fighter who is already
    // stunned is not knocked back, but a stunning hit still stuns it again.
    if (kbdir != 0 && mystate != FighterState::Stunned) {
        // Without a team the direction passed on is 1, whatever kbdir says.
        getknockedback(myteam == noTeam ? 1 : kbdir);
        playKnockbackSound(knockbackSound);
    } else if (isstun) {
        getStunned();
    }
    if (dmg != 0) beinvincible(0);
}

// Neither the damage nor the knockback direction is passed in: the hero's myHP is not touched
// here, and the runner director is told of the hit instead.
void playerscript::hurtRunnerHero(int attackingplayer) {
    if (attackingplayer == runnerFlingingAttacker) rb->addImpulse(runnerFling);
    if (runner()) runner()->playerDamageRB();
    playHurtSoundAtRandomPitch();
    setAnim(Pose::Hurt);
    holdHurtPose();
    beinvincible(1);
    setSlow(0.2f, 1.5f);
    if (runner()) runner()->getHurt();
}

// Runs before the health changes, so even a hit that takeNoDamage cancels earns its attacker a
// point and enters the damage totals at full size. Losing the frog takes the place of dropping
// eggs.
void playerscript::bookHit(float dmg, int attackingplayer) {
    if (!theGMscript) return;
    if (isfrogged) {
        loseFrog();
    } else if (thegamemode == GameMode::EggHunt && theGMscript->getScore(playernumber) > 0) {
        dropEggs();
    }
    // One point for each damaging hit, however strong. A killing hit earns killPoints on top in
    // dieOfHit, which makes 4.
    if (thegamemode == GameMode::Score) theGMscript->modScore(attackingplayer, 1);
    theGMscript->takeDamage(Getpnumber(), attackingplayer);
    theGMscript->damageTaken[Getpnumber()] += dmg;
}

// The score is the number of eggs held, so each egg spawned costs a point: a score of 2 drops two
// eggs and stops at zero. The caller must have checked theGMscript.
void playerscript::dropEggs() {
    for (int dropped = 0; dropped < eggsDroppedByHit && theGMscript->getScore(playernumber) > 0; ++dropped) {
        theGMscript->spawnegg(position(), noSlot, playernumber);
        theGMscript->modScore(playernumber, -1);
    }
    if (!cantpickupeggs) start(&playerscript::eggpickupdelay);
}

void playerscript::dieOfHit(int hitDirection, int attackingplayer) {
    if (theGMscript) {
        theGMscript->shakeScreen(deathShake);
        if (thegamemode == GameMode::Score) theGMscript->modScore(attackingplayer, killPoints);
    }
    const auto side = static_cast<float>(hitDirection);
    // Health is not cut off at zero, so it shows how hard the last hit was. From 5 health, a hit
    // of 12 ends at -7 and flings the body; a hit of 20 ends at -15 and only spins it.
    if (myHP > overkillHealth) rb->addImpulse({deathFling.x * side, deathFling.y});
    rb->addTorque(deathTorque * side);
    die();
}

// The body is halted before hurt applies any knockback, so the push starts from rest and does not
// add to the old motion.
void playerscript::reelFromHit(float dmg, Vec2 hitPosition) {
    if (theGMscript) theGMscript->shakeScreen(dmg);
    if (isBaby) AIbabyStartFleeing(hitPosition);
    rb->halt();
    setstate(FighterState::Hurt);
    holdHurtPose();
}

// Restarting the delay lets a second hit hold the pose for a full 0.3 seconds again, where the
// first delay would have ended it early.
void playerscript::holdHurtPose() {
    restart(&playerscript::hurtanimdelay);
    bounceSprite(Bounce::TallThenWide);
}

Routine playerscript::hurtanimdelay() {
    animdelay = true;
    co_await wait(hurtPoseSeconds);
    // The state is read after the wait, so the fighter takes the pose of what it is doing by then.
    setAnim(poseOf(mystate));
    animdelay = false;
}

// Stars and sounds

void playerscript::spawnImpactBurst() {
    if (prewhamFX) spawn(prewhamFX, position(), static_cast<float>(randomInt(0, 360)));
}

// The burst appears even when there is no star prefab. A hit of 2 damage runs the loop to 10 in
// steps of 0.2, about 50 stars.
void playerscript::spawnhurtstars(float dmg, int lasthitdir, Vec2 lasthitpos) {
    spawnImpactBurst();
    if (!predmgstars) return;
    // About 25 stars for each point of damage.
    for (float count = 0; count < dmg * 5; count += 0.2f)
        spawn<scr_bonepiece>(predmgstars, lasthitpos)->setcustomxdir(lasthitdir);
}

void playerscript::playhurtsound() { asource->playOnce(hurtsound); }

void playerscript::playHurtSoundAtRandomPitch() {
    asource->pitch = randomFloat(0.8f, 1.2f);
    playhurtsound();
    restart(&playerscript::rdmPitchResetCo);
}

// The pitch belongs to the whole audio source, so putting it back before the source falls silent
// would bend the sound still playing.
Routine playerscript::rdmPitchResetCo() {
    while (asource->isPlaying()) co_await nextFrame();
    asource->pitch = ogPitch;
}

}  // namespace game
