// The run's one-finger controls: a tap or an upward slide jumps, and the arrow under the finger shows the slide.
// Three jumps are allowed between two landings; the jump gauge shows how many are left.

#include "game/creatures/unicorn/unicorn.h"
#include "game/effects/bounce.h"
#include "game/match/sound_player.h"
#include "game/runner/runner_director.h"

namespace game {

namespace {

/// A slide shorter than this, in world units, is a tap.
constexpr float tapLength = 0.5f;
/// The arrow is re-shaped only once the finger has moved this far since it last was.
constexpr float arrowReshapeDistance = 0.05f;
/// The charge sound's pitch rises by half for each slide of this length, in world units.
constexpr float arrowLength = 3;
constexpr float shortestArrow = 0.3f;
constexpr float longestArrow = 20;
/// The charge sound starts low and rises as the finger slides further.
constexpr float arrowStartPitch = 0.4f;
/// Twenty steps of one frame: the arrow is gone 0.4 s after the finger lifts.
constexpr int arrowFadeSteps = 20;
constexpr int colourBlendSteps = 10;
/// The jump clouds puff out downward to both sides of the hooves.
constexpr float cloudTilt = 60;
constexpr Vec2 cloudPush{5, -15};
/// Each jump taken in the air puffs a little higher than the one before it.
constexpr float puffPitchRise = 0.12f;
constexpr Color refusedJumpColor{1, 0, 0, 1};

/// What a jump on the Wings costs: half the gauge's whole points, rounded toward zero (50 of 100, 12 of 25).
float wingsJumpCost(float gaugeSize) { return std::trunc(std::trunc(gaugeSize) / 2); }

}  // namespace

void SGmanagerScript::describeTouch(Fields& fields) {
    REQUIRED_FIELDS(fields, touchArrow, jumpCloud, arrowAsource, sfxArrowCharge, sfxArrowRelease, sfxCannotJump,
                    sfxJumpPuff);
    OPTIONAL_FIELDS(fields, jumpSlider, jumpSliderBGimg, touchIcon);
}

Vec2 SGmanagerScript::touchToWorld(Vec2 pixel) const {
    const Ref<Camera> camera = thecam ? thecam->get<Camera>() : Camera::main();
    return camera ? camera->screenToWorld(pixel) : pixel;
}

bool SGmanagerScript::isJumpGesture(Vec2 slide) {
    if (length(slide) < tapLength) return true;
    return slide.y > 0 && slide.y > baseSwipeDistanceRequired && std::abs(slide.y) > std::abs(slide.x);
}

/// Only the finger that came down first steers; the others can only grab pick-ups. One that is already down when the
/// steering finger lifts does not take over, so that its end is not read as a tap. The release is handled in the
/// frame in which the finger lifts, also when a window has opened meanwhile, so that the arrow never stays behind.
void SGmanagerScript::onFrame() {
    // The back key pauses, asks whether to leave, and leaves; the pause window's group decides which.
    if (backPressed()) backKeyPressed();
    if (gamePaused || !matchon || mainMenuState == RunWindow::ReplayClosing || mainMenuState == RunWindow::Leaving)
        return;

    if (!touches().empty()) {
        const Touch& touch = touches()[0];
        if (touch.phase == Touch::Phase::Began) steeringTouch = touch.id;
        if (touch.id == steeringTouch) {
            switch (touch.phase) {
                case Touch::Phase::Began:
                    if (mainMenuState != RunWindow::Playing) break;
                    startPos = touchToWorld(touch.position);
                    simulateTouch(0, true);
                    break;
                case Touch::Phase::Moved:
                case Touch::Phase::Stationary:
                    if (mainMenuState != RunWindow::Playing) break;
                    if (theTouchArrow) direction = touchToWorld(touch.position) - theTouchArrow->position();
                    simulateTouch(1, true);
                    break;
                case Touch::Phase::Ended:
                    directionChosen = true;
                    steeringTouch = noTouch;
                    break;
                // The arrow stays where it is until the next touch begins.
                case Touch::Phase::Cancelled: steeringTouch = noTouch; break;
            }
        }
    }

    if (!directionChosen) return;
    if (mainMenuState == RunWindow::Playing) {
        if (curseOfTheBlob && currentPowerCondition == 3) {
            blobDashAttack();
        } else if (currentPowerCondition == 4) {
            thunderAttack();
        } else if (currentPowerCondition == 1) {
            dash();
        } else if (isJumpGesture(direction)) {
            if (currentJumps > 0) {
                jump();
            } else if (wingsCanJump()) {
                jump();
                restart(&SGmanagerScript::wingsAnimCo);
            } else {
                restart(&SGmanagerScript::cannotJumpIndicatorCo);
            }
        }
    }
    despawnArrow();
    directionChosen = false;
}

void SGmanagerScript::simulateTouch(int theStep, bool realTouch) {
    const bool grabs = realTouch && theHeroTransform && mainMenuState == RunWindow::Playing;
    if (theStep == 0) {
        if (!realTouch && touchIcon) startPos = touchIcon->position();
        if (grabs) checkItemGrabbing();
        directionChosen = false;
        currentPowerCondition = -1;
        direction = prevDirection = {0, 0};
        spawnTouchArrow();
    } else if (theStep == 1) {
        if (grabs) checkItemGrabbing();
        if (!realTouch && touchIcon) direction = touchIcon->position() - startPos;
        if (!realTouch || distance(direction, prevDirection) > arrowReshapeDistance) {
            modTouchArrow();
            prevDirection = direction;
        }
        checkPowersConditions();
    }
    if (myRainbowBeam) rotateRainbowBeam();
}

// The touch arrow

void SGmanagerScript::spawnTouchArrow() {
    despawnArrow();
    theTouchArrow = spawn(touchArrow, startPos, 0, thecanvas);
    arrowAsource->stop();
    arrowAsource->pitch = arrowStartPitch;
    arrowAsource->playOnce(sfxArrowCharge);
    theArrowImage = theTouchArrow->getInChildren<Picture>();
}

/// How long, in world units, the arrow's picture reaches from its foot to its tip at a stretch of 1. The arrow lies on
/// the display, which grows and shrinks with the view, so this changes as the view widens and narrows.
float SGmanagerScript::touchArrowUnit() const {
    const ImageData* picture = theArrowImage ? theArrowImage->image.data() : nullptr;
    const float stretched = std::abs(theTouchArrow->scale().y);
    if (!picture || stretched <= 0) return arrowLength;
    return picture->inked.max.y * std::abs(theArrowImage->object()->worldScale().y) / stretched;
}

void SGmanagerScript::modTouchArrow() {
    if (!theTouchArrow) return;
    const float slide = length(direction);
    // The tip stays under the finger however wide the view is.
    const float unit = touchArrowUnit();
    const float stretch = slide / (unit > 0 ? unit : arrowLength);
    theTouchArrow->setScale({theTouchArrow->scale().x, std::clamp(stretch, shortestArrow, longestArrow)});
    arrowAsource->pitch = slide / arrowLength * 0.5f + arrowStartPitch;
    if (!arrowAsource->isPlaying()) arrowAsource->playOnce(sfxArrowCharge);
    // The picture points up, and its foot stays under the place where the finger came down.
    theTouchArrow->setLocalAngle(angleOf(direction) - 90);
}

/// The tap's pose: a short green arrow straight up.
void SGmanagerScript::placeTouchArrow(int animNum) {
    if (animNum != 0 || !theTouchArrow) return;
    theTouchArrow->setLocalAngle(0);
    theTouchArrow->setScale({theTouchArrow->scale().x, 1});
    if (theArrowImage) theArrowImage->color = JumpColor;
}

void SGmanagerScript::despawnArrow() {
    direction = prevDirection = {0, 0};
    if (!theTouchArrow) return;
    arrowAsource->stop();
    arrowAsource->pitch = 1;
    arrowAsource->playOnce(sfxArrowRelease);
    if (const Ref<bounceFXscript> bounce = theTouchArrow->get<bounceFXscript>())
        bounce->bounceSprite(Bounce::TallThenWide);
    start(&SGmanagerScript::fadeArrow, std::exchange(theTouchArrow, nullptr));
}

/// In real seconds, so that an arrow let go during a freeze still fades.
Routine SGmanagerScript::fadeArrow(Ref<Object> theArrow) {
    const Ref<Picture> image = theArrow ? theArrow->getInChildren<Picture>() : nullptr;
    if (image) {
        const Color from = image->color;
        for (int step = 0; step < arrowFadeSteps && image; ++step) {
            image->color = lerp(from, from.withAlpha(0), static_cast<float>(step) / arrowFadeSteps);
            co_await waitReal(tick);
        }
    }
    destroy(theArrow);
}

/// The arrow's colour drifts back to "nothing armed", unless something is armed again meanwhile.
Routine SGmanagerScript::resetArrowColor() {
    const int condition = currentPowerCondition;
    const Ref<Picture> image = theArrowImage;
    if (!image) co_return;
    const Color from = image->color;
    for (int step = 0; step < colourBlendSteps; ++step) {
        if (currentPowerCondition != condition || !image) co_return;
        image->color = lerp(from, DefaultColor, static_cast<float>(step) / colourBlendSteps);
        co_await waitReal(tick);
    }
}

// Jumping

void SGmanagerScript::jump() {
    if (theHeroScript) {
        placeTouchArrow(0);
        // The blob ball cannot jump.
        if (!curseOfTheBlob) takeOff();
    }
    // The Butt Unicorn farts at every jump, also while it cannot jump.
    if (currentUnicorn == code(UnicornType::Butt) && buttVAO) fart();
}

/// Pays for the jump, lifts the hero and puffs the two clouds from its hooves.
void SGmanagerScript::takeOff() {
    if (currentUnicorn == code(UnicornType::Dragorn)) restart(&SGmanagerScript::dragonFireCo);
    const int jumpsUsed = maxJumps - currentJumps;
    if (currentJumps > 0) {
        changeJumps(-1);
    } else if (wingsCanJump()) {
        modifyPowerSlider(code(RunnerPower::Wings), -wingsJumpCost(maxSliderValue));
    }
    theHeroScript->jump();

    mainSoundPlayerScript::playAtPitch(sfxJumpPuff, 1 + puffPitchRise * static_cast<float>(jumpsUsed));
    if (!theHeroTransform || !theHeroSR) return;
    const Vec2 hooves{theHeroTransform->position().x, theHeroSR->bounds().min.y};
    for (const float side : {-1.f, 1.f}) {
        const Ref<Object> cloud = spawn(jumpCloud, hooves, -side * cloudTilt);
        if (const Ref<Body> body = cloud->get<Body>()) body->addImpulse({side * cloudPush.x, cloudPush.y});
    }
}

/// With no jump left, the Wings pay for one from their gauge when it is more than half full.
bool SGmanagerScript::wingsCanJump() const {
    return powersList[code(RunnerPower::Wings)] &&
           powersFillValue[code(RunnerPower::Wings)] > wingsJumpCost(maxSliderValue);
}

void SGmanagerScript::changeJumps(int newValue) {
    currentJumps = std::clamp(currentJumps + newValue, 0, maxJumps);
    if (jumpSlider) jumpSlider->setValue(static_cast<float>(currentJumps));
}

/// Every landing gives all three jumps back, also one that used none.
void SGmanagerScript::setGrounded() { changeJumps(maxJumps); }

/// In game seconds: the flash waits while the run is frozen.
Routine SGmanagerScript::cannotJumpIndicatorCo() {
    playOn(asource, sfxCannotJump);
    if (!jumpSliderBGimg) co_return;
    for (int step = 0; step < colourBlendSteps && jumpSliderBGimg; ++step) {
        jumpSliderBGimg->color =
            lerp(refusedJumpColor, jumpSliderBGogColor, static_cast<float>(step) / colourBlendSteps);
        co_await wait(tick);
    }
    if (jumpSliderBGimg) jumpSliderBGimg->color = jumpSliderBGogColor;
}

}  // namespace game
