// Two powers that change the hero for a while: the Curse of the Blob shuts it in a big bouncing ball that a release
// hurls along the slide, and the Rainbow Beam mounts a beam on its horn that points at the finger and grows with
// every kill.

#include "game/creatures/unicorn/unicorn.h"
#include "game/effects/bounce.h"
#include "game/effects/effect.h"
#include "game/match/follow_target.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/runner_config.h"

namespace game {
namespace {

// Runs the ball and the beam as routines of SGmanagerScript that share a few references. On the
// way in, curseOfTheBlobAnimation fills blobProj, blobProjRB and blobProjColl and starts
// blobRollCo; on the way out it clears them and calls stopBlobPower. The rolling, dash, shake and
// death code test these references before use, since the ball can go during a wait. The beam needs
// less: createRainbowBeam spawns it and sets its timer, rotateRainbowBeam turns it, and
// stopRainbowBeam ends beam and timer together.
constexpr float stepSeconds = 0.02f;
constexpr float windowPoll = 0.2f;
constexpr float transformPause = 0.5f;
constexpr Vec2 shrunkHero{0.2f, 0.2f};
constexpr Vec2 grownBall{4, 4};
constexpr Vec2 shrunkBall{0.05f, 0.05f};
constexpr float blobSeconds = 20;
constexpr float blobDashPush = 30;
constexpr float blobDashSpin = 900;
constexpr float dashCloudPush = -10;
// The last step is 33, and 33 * 0.03 = 0.99, so the ball ends just under twice its size after
// about 0.68 seconds.
constexpr int blobSwellSteps = 34;
constexpr float blobSwellStep = 0.03f;
constexpr float beamSeconds = 20;
constexpr float rollCatchUp = 0.08f;

}  // namespace

// Curse of the Blob

/// Freezes the run for the change into or out of the ball, in real seconds.
Routine SGmanagerScript::curseOfTheBlobAnimation(bool activating) {
    while (mainMenuState != RunWindow::Playing) co_await wait(windowPoll);
    while (timeScale() == 0) co_await nextFrame();
    // Leaving Playing holds back whatever waits for that state, such as checkBlobPowerLife, until
    // the change is over.
    mainMenuState = RunWindow::BlobTransforming;
    // Game time stands still from here on, so the pauses below use waitReal; a plain wait would
    // not end while the scale is 0.
    setTimeScale(0);
    co_await waitReal(transformPause);
    if (RunWindow::isLostOrReviving(mainMenuState)) co_return;

    if (activating && !blobProj && theHeroTransform && preblobProj) {
        playOn(asource, sfxBlobEnd);
        if (theHeroSR) theHeroSR->object()->setScale(ogHeroSpriteScale);
        if (theHeroPscript) theHeroPscript->bounceBlock(true);
        for (int step = 0; step < 10 && theHeroTransform; ++step) {
            // The factor stops at 0.9: a hero of scale 1 ends at 1 - 0.8 * 0.9 = 0.28, slightly
            // above shrunkHero.
            theHeroTransform->setScale(lerp(ogHeroScale, shrunkHero, static_cast<float>(step) / 10));
            co_await waitReal(stepSeconds);
        }
        // The hero can vanish during the waits above. Time and state must be given back before
        // leaving, or the run would stay frozen.
        if (!theHeroTransform || !theHeroPscript) {
            setTimeScale(1);
            mainMenuState = RunWindow::Playing;
            co_return;
        }

        if (asource) {
            asource->stop();
            asource->playOnce(sfxBlobStart);
        }
        blobProj = spawn(preblobProj, theHeroTransform->position());
        if (const Ref<PPROJscript> hitbox = blobProj->getInChildren<PPROJscript>())
            hitbox->setPlayerbynum(0, 0, Color::black);
        blobProjColl = blobProj->getInChildren<Collider>();
        blobProjRB = blobProj->getInChildren<Body>();
        if (blobProjColl) {
            // The collider stays off while the ball grows, so that it does not push against the
            // ground around it. Contacts with the secondary platforms are switched off beforehand,
            // for the pieces that listOfObjects holds at this moment.
            blobProjColl->setEnabled(false);
            for (const Ref<Object>& piece : listOfObjects)
                if (piece && piece->tag() == "secondaryPlatform")
                    for (const Ref<Collider>& other : piece->getAllInChildren<Collider>())
                        ignoreContacts(blobProjColl, other);
        }
        colourBlobProj();
        theHeroPscript->setBlob(true, blobProj);

        const Vec2 from = blobProj->scale();
        for (int step = 0; step < 20 && blobProj; ++step) {
            blobProj->setScale(lerp(from, grownBall, static_cast<float>(step) / 20));
            co_await waitReal(stepSeconds);
        }
        if (blobProj) {
            // The loop ends at a factor of 0.95, so the full size is set here. The bounce effect
            // resets its scale only after that, and the collider comes back on at the final size.
            blobProj->setScale(grownBall);
            if (const Ref<bounceFXscript> bounce = blobProj->get<bounceFXscript>()) bounce->resetOgScale();
            if (blobProjColl) blobProjColl->setEnabled(true);
        }
        // The flag must be set before blobRollCo starts, because that routine ends as soon as it
        // finds the flag false.
        curseOfTheBlob = true;
        restart(&SGmanagerScript::blobRollCo);
        // The Fat unicorn gets no life timer here, so for it the ball does not end after
        // blobSeconds.
        if (runnerConfig().selectedUnicorn != static_cast<int>(UnicornType::Fat))
            restart(&SGmanagerScript::checkBlobPowerLife);
    } else if (blobProj) {
        playOn(asource, sfxBlobEnd);
        const Vec2 from = blobProj->scale();
        for (int step = 0; step < 10 && blobProj; ++step) {
            blobProj->setScale(lerp(from, shrunkBall, static_cast<float>(step) / 10));
            co_await waitReal(stepSeconds);
        }
        // The fighter lets go of the ball before the ball is destroyed, so it is not left holding
        // a dead object.
        if (theHeroPscript) theHeroPscript->setBlob(false, nullptr);
        destroy(std::exchange(blobProj, nullptr));
        blobProjRB = nullptr;
        blobProjColl = nullptr;
        if (asource) {
            asource->stop();
            asource->playOnce(sfxBlobStart);
        }
        for (int step = 0; step < 20 && theHeroTransform; ++step) {
            theHeroTransform->setScale(lerp(shrunkHero, ogHeroScale, static_cast<float>(step) / 20));
            co_await waitReal(stepSeconds);
        }
        // The steps reach only 0.95 of the way; this restores the exact scale, so repeated changes
        // do not leave the hero smaller each time.
        if (theHeroTransform) theHeroTransform->setScale(ogHeroScale);
        stopBlobPower();
    }
    // This is reached even when neither branch above ran, so the freeze is undone in that case
    // too.
    setTimeScale(1);
    mainMenuState = RunWindow::Playing;
}

/// The ball shows the hero's colour, and wings when the hero has them.
void SGmanagerScript::colourBlobProj() {
    if (!blobProj) return;
    if (const Ref<Sprite> ball = blobProj->get<Sprite>(); ball && unicornColorIndex < blobSprites.count())
        ball->image = blobSprites[unicornColorIndex];
    if (const Ref<Object> wings = blobProj->findChild("wings")) {
        wings->setActive(powersList[code(RunnerPower::Wings)]);
        if (const Ref<Sprite> wing = wings->get<Sprite>(); wing && blobWingSprite) wing->image = blobWingSprite;
    }
}

/// The ball rolls on at the Unicorn's rushing pace, so that the run goes on inside it; a dash can outrun that pace,
/// and a dash backwards is won back gently.
Routine SGmanagerScript::blobRollCo() {
    // Clearing the flag, as stopBlobPower does, or the body, as destroyBlobProj does, ends the
    // rolling at its next step.
    while (curseOfTheBlob && blobProjRB) {
        const float pace = theHeroScript ? theHeroScript->getChargeSpeed() : 0;
        const Vec2 velocity = blobProjRB->velocity();
        // Each step closes 8 percent of the gap to the pace. With a pace of 10, a ball at 0 goes
        // to 0.8 and then to 1.536, and one thrown back at -5 goes to -3.8. A ball faster than the
        // pace is left alone, and the vertical speed is not touched.
        if (velocity.x < pace) blobProjRB->setVelocity({velocity.x + (pace - velocity.x) * rollCatchUp, velocity.y});
        co_await wait(stepSeconds);
    }
}

Routine SGmanagerScript::checkBlobPowerLife() {
    // This counts game seconds, so the freeze of the change into the ball does not use up its
    // time.
    co_await wait(blobSeconds);
    while (mainMenuState != RunWindow::Playing) co_await nextFrame();
    // The timer does not remove the ball itself; it starts the change back, which ends in
    // stopBlobPower.
    if (matchon) start(&SGmanagerScript::curseOfTheBlobAnimation, false);
}

// Ends the power's state but leaves the ball object alone; the animation destroys the ball before
// it calls this.
void SGmanagerScript::stopBlobPower() {
    if (theHeroPscript) theHeroPscript->bounceBlock(false);
    curseOfTheBlob = false;
    activatePower(code(RunnerPower::Blob), false);
    stop(&SGmanagerScript::checkBlobPowerLife);
}

void SGmanagerScript::blobDashAttack() {
    playOn(asource, sfxBlobDash);
    // Without a direction the aim stays zero, as a zero vector cannot be normalized. The ball then
    // stops and spins but gets no push.
    const Vec2 aim = length(direction) > 0 ? normalized(direction) : Vec2{0, 0};
    if (blobProjRB) {
        // The old speed is cleared first, so each dash has the same strength whatever the ball was
        // doing.
        blobProjRB->setVelocity({0, 0});
        blobProjRB->addImpulse(aim * blobDashPush);
        blobProjRB->addTorque(direction.y > 0 ? blobDashSpin : -blobDashSpin);
    }
    if (blobProj && dashCloud) {
        // The aim has length 1, so the cloud appears one unit behind the ball. The negative
        // dashCloudPush then drives it further back.
        const Ref<Object> puff = spawn(dashCloud, blobProj->position() - aim, 0);
        if (length(aim) > 0) puff->setUp(-aim);
        if (const Ref<Body> body = puff->getInChildren<Body>()) {
            body->setVelocity({0, 0});
            body->addImpulse(aim * dashCloudPush);
        }
    }
    modifyPowerSlider(code(RunnerPower::Blob), -maxSliderValue);
}

void SGmanagerScript::blobDeathAnimation() {
    if (blobProj) start(&SGmanagerScript::blobDeathAnimationCo);
}

/// In game seconds: the ball swells to twice its size while the explosion gathers.
Routine SGmanagerScript::blobDeathAnimationCo() {
    if (!blobProj) co_return;
    const Vec2 from = blobProj->scale();
    for (int step = 0; step < blobSwellSteps && blobProj; ++step) {
        blobProj->setScale(lerp(from, from * 2.f, blobSwellStep * static_cast<float>(step)));
        co_await wait(stepSeconds);
    }
}

void SGmanagerScript::shakeBlobProj() {
    if (!blobProj) return;
    if (const Ref<effectsScript> shake = blobProj->get<effectsScript>()) {
        shake->resetInitRot();
        shake->ResetEffect();
    }
}

void SGmanagerScript::destroyBlobProj() {
    // The swelling is stopped first, as it scales the ball that is about to go.
    stop(&SGmanagerScript::blobDeathAnimationCo);
    if (!blobProj) return;
    // The member is emptied in the same step as the destroy, so later checks of blobProj see no
    // ball.
    destroy(std::exchange(blobProj, nullptr));
    blobProjRB = nullptr;
    blobProjColl = nullptr;
}

// Rainbow Beam

void SGmanagerScript::createRainbowBeam() {
    if (!theHeroHornTransform || !rainbowBeam) return;
    // A second call while a beam exists spawns nothing and only restarts the timer, so the beam
    // lasts 20 seconds from the latest call.
    if (!myRainbowBeam) {
        myRainbowBeam = spawn(rainbowBeam, theHeroHornTransform->position(), -90);
        // The beam follows the horn's first child when there is one, otherwise the horn itself.
        const Ref<Object> tip =
            theHeroHornTransform->childCount() > 0 ? theHeroHornTransform->child(0) : theHeroHornTransform;
        if (const Ref<followTargetScript> follow = myRainbowBeam->get<followTargetScript>()) follow->settarget(tip);
        if (const Ref<PPROJscript> hitbox = myRainbowBeam->getInChildren<PPROJscript>())
            hitbox->setPlayerbynum(0, 0, Color::white);
    }
    restart(&SGmanagerScript::rainbowBeamLife);
}

Routine SGmanagerScript::rainbowBeamLife() {
    co_await wait(beamSeconds);
    stopRainbowBeam();
}

void SGmanagerScript::stopRainbowBeam() {
    activatePower(code(RunnerPower::RainbowBeam), false);
    stop(&SGmanagerScript::rainbowBeamLife);
    if (myRainbowBeam) destroy(std::exchange(myRainbowBeam, nullptr));
    if (rainbowBeamasource) rainbowBeamasource->pitch = 1;
}

void SGmanagerScript::rotateRainbowBeam() {
    if (!myRainbowBeam || touches().empty()) return;
    const Ref<Camera> camera = thecam ? thecam->get<Camera>() : Camera::main();
    if (!camera) return;
    const Vec2 finger = camera->screenToWorld(touches().back().position);
    // A finger exactly on the beam's origin gives no direction, so the beam keeps its last one.
    if (distance(finger, myRainbowBeam->position()) > 0) myRainbowBeam->setUp(finger - myRainbowBeam->position());
}

}  // namespace game
