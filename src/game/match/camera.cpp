#include "game/match/camera.h"

#include "game/match/director.h"
#include "game/shared/match_settings.h"
#include "game/shared/runner_director.h"

namespace game {
namespace {

constexpr float baseSize = 8;
constexpr float widestZoom = 35;
/// Smaller zoom values are not worth a glide.
constexpr float leastZoom = 0.8f;
/// The spread that the base size shows without zooming out.
constexpr Vec2 comfortBox{25, 7};
constexpr float closeUpSize = 5;
constexpr int glideSteps = 10;
/// Less than a frame, so a glide takes one step in each.
constexpr float glideStep = 0.005f;

float sizeAt(float zoom) { return baseSize + zoom / 2; }
float fraction(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

}  // namespace

REGISTER_COMPONENT(camerascript, .frame = 200);

void camerascript::describe(Fields& fields) { OPTIONAL_FIELDS(fields, cameraMode, defaultScale, floorRoom); }

void camerascript::onCreate() {
    currentInstance() = this;
    mycam = get<Camera>();
    ogpos = position();
    restingSize = mycam->size();
    if (cameraMode != CameraMode::Runner) return;
    // Until the hero is followed, the view stays where the scene put it.
    wanted = position();
    newscale = defaultScale;
    start(&camerascript::initialDelay);
}

Routine camerascript::initialDelay() {
    // Long enough for the hero to land, so that the first glide goes to where the run begins.
    constexpr float startDelaySeconds = 2;
    startDelay = true;
    co_await wait(startDelaySeconds);
    startDelay = false;
    while (!(runner() && runner()->getMatchOn())) co_await wait(0.1f);
    matchon = true;
}

void camerascript::setHeroVariables(Ref<Object> newHeroTransform, Ref<Body> newHeroRB) {
    heroTransform = newHeroTransform;
    heroRB = newHeroRB;
    if (!std::exchange(setOGY, true)) ogY = heroTransform->position().y;
    previous = heroTransform->position();
}

void camerascript::onFirstFrame() { isFixed = settings().camMovement; }

void camerascript::AddPlayer(Ref<Object> followed) {
    ++numberofplayers;
    if (auto* free = std::find(playersarray.begin(), playersarray.end(), nullptr); free != playersarray.end())
        *free = followed;
}

void camerascript::RemovePlayer(Ref<Object> followed) {
    --numberofplayers;
    std::replace(playersarray.begin(), playersarray.end(), followed, Ref<Object>());
    doOneMove = true;
}

void camerascript::onFrame() {
    if (cameraMode == CameraMode::Off) return;
    if (cameraMode == CameraMode::Runner && !startDelay) {
        if (aimAtHero()) tryNewCam();
        return;
    }
    if (pauseCam || isFixed) {
        if (!cutsceneCam || !tempFocusObj) return;
        wanted = tempFocusObj->position();
    } else {
        aim();
    }
    tryNewCam();
}

void camerascript::aim() {
    std::optional<Bounds> box;
    for (const Ref<Object>& followed : playersarray) {
        if (!followed) continue;
        const Vec2 place = followed->position();
        box = box ? Bounds{glm::min(box->min, place), glm::max(box->max, place)} : Bounds{place, place};
    }
    if (!box) return;

    // Alone, what the race and the runner follow stays where it was wanted last.
    if (cameraMode != CameraMode::FrameAll) {
        if (cameraMode == CameraMode::Race && numberofplayers > 1) wanted.x = std::max(box->max.x, 0.f);
        return;
    }
    box->min.y -= floorRoom;
    wanted = box->center();
    const Vec2 excess = box->size() - comfortBox;
    if (numberofplayers == 1) {
        newscale = 0;
    } else if (std::max(excess.x, excess.y) > 0) {
        newscale = std::min(std::max(excess.x, excess.y) + 1, widestZoom);
    }
}

bool camerascript::aimAtHero() {
    // Faster than this, the view widens and leads further, so that what comes is seen in time.
    constexpr float fastRun = 15;
    constexpr float leadFrom = 14;
    constexpr float leadPerSpeed = 0.5f;
    constexpr float widenPerSpeed = 1.2f;
    constexpr float mostWidening = 15;
    constexpr float lead = 10;
    /// The hero can climb this far above its first height before the view rises with it.
    constexpr float climbRoom = 5;
    constexpr float widestClimb = 24;
    constexpr float defaultCamYpos = -3;
    if (!heroTransform) return false;

    const Vec2 hero = heroTransform->position();
    const float speed = heroRB ? heroRB->velocity().x : 0;
    if (heroRB && speed > fastRun) {
        newscale =
            std::clamp(defaultScale + (speed - leadFrom) * widenPerSpeed, defaultScale, defaultScale + mostWidening);
        wanted.x = hero.x + lead + (speed - leadFrom) * leadPerSpeed;
    } else {
        const float climb = hero.y - (ogY + climbRoom);
        newscale = std::clamp(defaultScale + climb, 0.f, widestClimb);
        wanted.x = hero.x + lead;
        wanted.y = defaultCamYpos + std::max(climb, 0.f);
    }
    if (matchon) wanted.x = std::max(wanted.x, previous.x);
    return true;
}

void camerascript::tryNewCam() {
    const bool isWorthZooming = newscale > leastZoom || (numberofplayers == 1 && mycam->size() != baseSize);
    if ((newscale != prevscale || doOneMove) && isWorthZooming) restart(&camerascript::newcamsize, sizeAt(newscale));

    // A centre that only moves left starts no glide, so the race's view never turns back.
    if (wanted.x > previous.x || wanted.y != previous.y || doOneMove) {
        restart(&camerascript::newcampos, wanted);
        previous = wanted;
    } else {
        object()->translate(shakevalue);
    }
    doOneMove = false;
    prevscale = newscale;
}

Routine camerascript::newcampos(Vec2 target) {
    const Vec2 from = position();
    for (int step = 1; step < glideSteps; ++step) {
        setPosition(lerp(from, target, fraction(step, glideSteps)) + shakevalue);
        co_await wait(glideStep);
    }
    setPosition(target);
}

Routine camerascript::newcamsize(float size) {
    restingSize = size;
    const float from = mycam->size();
    // Out quickly, so that nobody leaves the picture; in at leisure.
    const int steps = size > from + 1 ? 15 : 30;
    for (int step = 1; step < steps; ++step) {
        mycam->setSize(lerp(from, size, fraction(step, steps)));
        co_await wait(glideStep);
    }
    mycam->setSize(size);
}

Routine camerascript::shake(float strength) {
    constexpr int jolts = 18;
    const float reach = (strength > 10 ? strength / 4 : strength) / 10;
    for (int jolt = 0; jolt < jolts && !levelEnded; ++jolt) {
        co_await endOfFrame();
        shakevalue = {randomFloat(-reach, reach), randomFloat(-reach, reach)};
        if (isFixed) object()->translate(shakevalue);
        co_await waitReal(tick);
    }
    if (isFixed) setPosition(ogpos);
    shakevalue = {0, 0};
    // Anything but the wanted centre, so that the next update glides back onto it.
    previous = position() - previous;
}

void camerascript::ulteffect(Ref<Object> ulter) {
    stop(&camerascript::ulteffectco);
    if (!cutsceneCam) start(&camerascript::ulteffectco, ulter);
}

Routine camerascript::ulteffectco(Ref<Object> ulter) {
    pauseCam = true;
    stop(&camerascript::newcampos);
    stop(&camerascript::newcamsize);
    restart(&camerascript::closeIn, ulter);
    co_await wait(0.6f);

    pauseCam = false;
    doOneMove = true;
    // Framing brings back only a camera that follows and is zoomed out.
    if (isFixed || newscale <= leastZoom) start(&camerascript::newcamsize, restingSize);
    if (isFixed) start(&camerascript::newcampos, ogpos);
}

Routine camerascript::closeIn(Ref<Object> ulter) {
    const Vec2 from = position();
    const float fromSize = mycam->size();
    for (int step = 1; step < glideSteps; ++step) {
        if (ulter) setPosition(lerp(from, ulter->position(), fraction(step, glideSteps)));
        mycam->setSize(lerp(fromSize, closeUpSize, fraction(step, glideSteps)));
        co_await wait(glideStep);
    }
    mycam->setSize(closeUpSize);
    if (const Ref<GMscript> director = GMscript::mainInstance()) director->changeTimeScale(0.5f, 0.3f);
}

void camerascript::temporaryFocus(bool isit, Ref<Object> theFocus, float zoom) {
    pauseCam = cutsceneCam = isit;
    shakevalue = {0, 0};
    if (!isit) return;
    tempFocusObj = theFocus;
    newscale = zoom;
    stopAllRoutines();
}

}  // namespace game
