// Tips and tutorial pointers. A tip freezes the run the first time a power (or, once an app run, the jump) becomes
// available, and a pretend finger shows the gesture on the real touch arrow until OK; its tipTick keeps it away for
// good. In the first two levels pointers follow the first box, rainbow, enemy, cloud folk and ride, and the rainbow
// gauge shows how it runs out.

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/ui/canvas.h"
#include "game/effects/bounce.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/window_animation.h"
#include "game/save/save_file.h"
#include "game/save/save_record.h"

namespace game {
namespace {

constexpr float tipTick = 0.02f;  // a step of the finger and of the gauge
/// The finger presses once it leans this far, and lifts once it is nearly upright again.
constexpr float pressTilt = 40;
constexpr float liftTilt = 1;
constexpr float leanTilt = 45;
constexpr int slideSteps = 20;
constexpr float holdAtSlideEnd = 0.2f;
constexpr float betweenPresses = 0.3f;
constexpr float closingPause = 0.5f;
/// How far from its rest place, in world units, the finger starts a press.
constexpr float pressOffset = 5;
/// Pointers of the second level go once what they point at lies this far behind the hero.
constexpr float behindHero = 10;

/// The gauge's demonstration: three times it drains and the gauge's death mark blinks.
constexpr int gaugeCycles = 3;
constexpr float gaugeStep = 5;
constexpr int deathBlinks = 5;
constexpr float blinkShown = 0.4f;
constexpr float blinkHidden = 0.1f;

float tiltOf(const Ref<Object>& icon) {
    if (!icon) return 0;
    const float angle = icon->angle();
    return angle > 180 ? 360 - angle : angle;
}

}  // namespace

std::string SGmanagerScript::tipTitle(int tip) {
    switch (tip) {
        case 0: return "Powerup: Wings!";
        case 1: return "Powerup: Zoom Dash!";
        case 2: return "Powerup: Death Wave!";
        case 3: return "Curse of the Blob!";
        case 4: return "Zap Cloud!";
        case 5: return "Rainbow Beam!";
        case jumpTip: return "Jump!";
        default: return "";
    }
}

std::string SGmanagerScript::tipSentence(int tip, int jumps) {
    switch (tip) {
        case 0: return "You can now fly when you're out of jumps!";
        case 1: return "Slide to the right, then release to become temporarily invincible and dash!";
        case 2: return "Slide backwards to unleash a wave of death!";
        case 3: return "Slide in a direction to dash and squish everything in your way!";
        case 4: return "Slide downwards to make a thundercloud appear at that spot!";
        case 5: return "Touch to aim the beam! Defeat enemies to make it grow!";
        case jumpTip: return "Tap or slide upwards to jump! You can jump " + std::to_string(jumps) + " times!";
        default: return "";
    }
}

void SGmanagerScript::showTipIcon(int tip) {
    const bool hasIcon = static_cast<bool>(htpPowerIconList.valueOr(tip));
    if (htpPowerIconBG) htpPowerIconBG->setActive(hasIcon);
    for (int each = 0; each < htpPowerIconList.count(); ++each)
        if (htpPowerIconList[each]) htpPowerIconList[each]->setActive(hasIcon && each == tip);
}

Routine SGmanagerScript::displayGameTip() {
    const int tip = tipsDisplayedPower;
    // The blob's first pick-up begins the change into the ball before it asks for its tip: the tip follows the change.
    while (mainMenuState == RunWindow::BlobTransforming) co_await nextFrame();
    // A tip opens over the running game only, or in place of one still opening. Over a window, the level's end or a
    // level being left it would stop the clock that they wait on, and the game would hang behind the cover; such a
    // tip is dropped, and the jump tip is offered again in the next run.
    const bool replacing = mainMenuState == RunWindow::TipOpening;
    if (mainMenuState != RunWindow::Playing && !replacing) {
        if (tip == jumpTip) runState().showedInitialJumpTip = false;
        co_return;
    }
    mainMenuState = RunWindow::TipOpening;
    dontShowAgain = false;
    if (dontShowAgainCross) dontShowAgainCross->setActive(false);
    if (btn_pauseMenu) btn_pauseMenu->setActive(false);

    // Another freeze or window first has its way; a tip that takes another's place keeps the clock that one stopped.
    if (!(replacing && gamePaused)) {
        while (timeScale() == 0) co_await nextFrame();
        ogTimeScale = timeScale();
        setTimeScale(0);
        gamePaused = true;
    }

    if (htpTipsTitle) htpTipsTitle->text = tipTitle(tip);
    if (htpTipsDesc) htpTipsDesc->text = tipSentence(tip, maxJumps);
    showTipIcon(tip);

    if (htpTipsWindow) htpTipsWindow->setActive(true);
    despawnArrow();
    co_await openUnaskedWindow(htpTipsWindow, asource, sfxWindowAppear);

    if (ogTouchIconPos) ogTouchIconPosition = ogTouchIconPos->position();
    if (touchIcon) touchIcon->setPosition(ogTouchIconPosition);
    mainMenuState = RunWindow::TipIdle;
    if (grabBubbleFX) spawn(grabBubbleFX, ogTouchIconPosition, 0, thecanvas);
    if (!touchIcon) co_return;

    // The demonstration, round and round until OK. Each press leans the finger in, touches, slides if it should,
    // and lifts it again; all in real seconds, since the run stands still.
    struct Press {
        Vec2 from;
        Vec2 to;
        bool slide;
    };
    while (gamePaused) {
        const Vec2 rest = ogTouchIconPosition;
        std::vector<Press> presses;
        if (tip == 0 || tip == jumpTip) {
            for (int each = 0; each < 3; ++each) presses.push_back({rest, rest, false});
            const Vec2 below = rest + Vec2{0, -pressOffset};
            for (const Vec2 end : {Vec2{-1.5f, 9}, Vec2{1.5f, 10}, Vec2{0, 11.5f}})
                presses.push_back({below, below + end, true});
        } else if (tip == 1 || tip == 5 || tip == 2) {
            const float side = tip == 2 ? 1.f : -1.f;
            const Vec2 from = rest + Vec2{side * pressOffset, 0};
            for (int k = 0; k < 3; ++k) {
                const float along = 7.5f + 1.5f * static_cast<float>(k);
                presses.push_back({from, from + Vec2{-side * along, static_cast<float>(k - 1)}, true});
            }
        } else if (tip == 3) {
            const Vec2 from = rest + Vec2{-pressOffset, 0};
            for (int each = 0; each < 7; ++each)
                presses.push_back({from, from + Vec2{randomFloat(0, 2.5f) + 7.5f, randomFloat(-3.75f, 3.75f)}, true});
        } else if (tip == 4) {
            const Vec2 from = rest + Vec2{0, pressOffset};
            for (int each = 0; each < 7; ++each)
                presses.push_back({from, from + Vec2{randomFloat(-2.5f, 2.5f), randomFloat(-10, -7.5f)}, true});
        }

        for (const Press& press : presses) {
            touchIcon->setPosition(press.from);
            start(&SGmanagerScript::touchIconAnimationIn);
            while (tiltOf(touchIcon) < pressTilt) co_await waitReal(tipTick);
            simulateTouch(0, false);
            if (press.slide) {
                for (int step = 0; step < slideSteps; ++step) {
                    const float t = static_cast<float>(step) / slideSteps;
                    touchIcon->setPosition(lerp(press.from, press.to, t));
                    simulateTouch(1, false);
                    co_await waitReal(tipTick);
                }
                co_await waitReal(holdAtSlideEnd);
            }
            start(&SGmanagerScript::touchIconAnimationOut);
            if (tip == 0 || tip == jumpTip) placeTouchArrow(0);
            despawnArrow();
            while (tiltOf(touchIcon) > liftTilt) co_await waitReal(tipTick);
            co_await waitReal(betweenPresses);
        }
        co_await waitReal(tipTick);
    }
}

Routine SGmanagerScript::touchIconAnimationIn() {
    for (float t = 0; t < 0.95f; t += 0.15f) {
        if (!touchIcon) co_return;
        touchIcon->setAngle(leanTilt * t);
        co_await waitReal(tipTick);
    }
    if (touchIcon) touchIcon->setAngle(leanTilt);
}

Routine SGmanagerScript::touchIconAnimationOut() {
    const float from = tiltOf(touchIcon);
    for (float t = 0; t < 1; t += 0.25f) {
        if (!touchIcon) co_return;
        touchIcon->setAngle(from * (1 - t));
        co_await waitReal(tipTick);
    }
    if (touchIcon) touchIcon->setAngle(0);
}

void SGmanagerScript::buttonpress_tipsOK() {
    if (mainMenuState != RunWindow::TipIdle) return;
    playOn(asource, sfxMenuOK);
    mainMenuState = RunWindow::TipClosing;
    start(&SGmanagerScript::closeTipsWindow);
}

void SGmanagerScript::buttonpress_dontShowAgain() {
    if (!gamePaused) return;
    playOn(asource, sfxMenuMove);
    dontShowAgain = !dontShowAgain;
    if (!dontShowAgainCross) return;
    dontShowAgainCross->setActive(dontShowAgain);
    if (dontShowAgain)
        if (const Ref<bounceFXscript> bounce = dontShowAgainCross->get<bounceFXscript>())
            bounce->bounceSprite(Bounce::WideThenTall, 0.5f);
}

Routine SGmanagerScript::closeTipsWindow() {
    stop(&SGmanagerScript::displayGameTip);
    if (dontShowAgain) {
        std::vector<bool>& suppressed = dsaList();
        if (tipsDisplayedPower >= 0 && tipsDisplayedPower < static_cast<int>(suppressed.size())) {
            suppressed[tipsDisplayedPower] = true;
            savedParametersScript2::setDSA(tipsDisplayedPower, true);
            SaveLoad::Save();
        }
    }
    despawnArrow();
    co_await closeWindow(htpTipsWindow, asource, sfxWindowClose);
    co_await waitReal(closingPause);
    mainMenuState = RunWindow::Playing;
    gamePaused = false;
    setTimeScale(ogTimeScale);
    if (btn_pauseMenu) btn_pauseMenu->setActive(true);
}

void SGmanagerScript::dismissTip() {
    const bool tipUp = mainMenuState >= RunWindow::TipOpening && mainMenuState <= RunWindow::TipClosing;
    if (!tipUp && !gamePaused) return;
    stop(&SGmanagerScript::displayGameTip);
    stop(&SGmanagerScript::closeTipsWindow);
    stop(&SGmanagerScript::touchIconAnimationIn);
    stop(&SGmanagerScript::touchIconAnimationOut);
    if (tipsDisplayedPower == jumpTip) runState().showedInitialJumpTip = false;
    despawnArrow();
    if (htpTipsWindow) htpTipsWindow->setActive(false);
    if (touchIcon) touchIcon->setAngle(0);
    if (gamePaused) setTimeScale(ogTimeScale);
    gamePaused = false;
}

void SGmanagerScript::followPointer(Ref<Object>& pointer, const Ref<Object>& followPoint, bool dropBehindHero) {
    if (!pointer) return;
    if (!followPoint) {
        pointer->destroy();
        pointer = {};
        return;
    }
    const Ref<Object> hero = runState().theHero;
    if (dropBehindHero && hero && followPoint->position().x < hero->position().x - behindHero) {
        pointer->destroy();
        pointer = {};
        return;
    }
    pointer->setPosition(followPoint->position());
    layOutPointerLabels();
}

void SGmanagerScript::layOutPointerLabels() {
    // The words of the pointers are laid out together, so that they are read one at a time: each stays whole in the
    // view, below the display's top row, off every pointer's arrow, off the gauge's lesson and off the words placed
    // before it. Where it cannot stand near its arrow, or its arrow is out of view (a rainbow left behind), it waits
    // unseen until it can.
    constexpr float margin = 0.3f;
    /// The score with the combo under it, the gauges, the coins and the pause button take this share of the view's
    /// height at its top.
    constexpr float displayTopShare = 0.25f;
    const Ref<Camera> view = thecam ? thecam->get<Camera>() : Ref<Camera>();
    if (!view) return;
    const Bounds shown = view->view();
    // The rainbow's pointer first: it says how the gauge is kept up.
    const std::array<Ref<Object>, 5> pointers{tutorialGrabRBMyObj, tutorialBreakMyObj, tutorialAttackMyObj,
                                              tutorialRideMyObj, tutorialDontAttackMyObj};

    std::vector<Bounds> taken;
    for (const Ref<Object>& pointer : pointers) {
        const Ref<Object> arrow = pointer && !pointer->isBeingRemoved() ? pointer->findChild("arrow") : Ref<Object>();
        if (const Ref<Picture> picture = arrow ? arrow->get<Picture>() : Ref<Picture>())
            taken.push_back(picture->bounds());
    }
    if (tutorialRBgaugeParentObj && tutorialRBgaugeParentObj->isActive())
        for (const Ref<Picture>& picture : tutorialRBgaugeParentObj->getAllInChildren<Picture>())
            if (picture->color.a > 0) taken.push_back(picture->bounds());

    std::erase_if(pointerLabelHomes, [](const auto& entry) { return !entry.first; });
    for (const Ref<Object>& pointer : pointers) {
        if (!pointer || pointer->isBeingRemoved()) continue;
        const Ref<Object> label = pointer->findChild("label");
        const Ref<Text> words = label ? label->get<Text>() : Ref<Text>();
        if (!words) continue;
        const auto known = std::find_if(pointerLabelHomes.begin(), pointerLabelHomes.end(),
                                        [&](const auto& entry) { return entry.first == label; });
        const Vec2 home = known != pointerLabelHomes.end() ? known->second : label->localPosition();
        if (known == pointerLabelHomes.end()) pointerLabelHomes.push_back({label, home});

        const Vec2 natural = pointer->toWorld(home);
        const Vec2 half = words->measure() * label->worldScale() * 0.5f + Vec2{margin, margin};
        const float highest = shown.max.y - displayTopShare * shown.size().y - half.y;
        const float lowest = shown.min.y + half.y;
        std::optional<Vec2> at;
        if (shown.contains(pointer->position()) && shown.size().x > 2 * half.x && highest >= lowest) {
            const Vec2 first{std::clamp(natural.x, shown.min.x + half.x, shown.max.x - half.x),
                             std::min(natural.y, highest)};
            // Where else it may stand: just above or just below whatever is in the way, nearest first.
            std::vector<Vec2> places{first};
            for (const Bounds& other : taken) {
                places.push_back({first.x, other.max.y + half.y});
                places.push_back({first.x, other.min.y - half.y});
            }
            std::stable_sort(places.begin(), places.end(), [&](Vec2 one, Vec2 another) {
                return std::abs(one.y - first.y) < std::abs(another.y - first.y);
            });
            for (const Vec2 place : places) {
                if (place.y > highest || place.y < lowest) continue;
                const Bounds box = Bounds::around(place, half);
                const auto inTheWay = [&](const Bounds& other) {
                    return box.min.x < other.max.x && other.min.x < box.max.x && box.min.y < other.max.y &&
                           other.min.y < box.max.y;
                };
                if (std::none_of(taken.begin(), taken.end(), inTheWay)) {
                    at = place;
                    break;
                }
            }
        }
        words->setEnabled(at.has_value());
        if (!at) continue;
        label->setPosition(*at);
        taken.push_back(Bounds::around(*at, half));
    }
}

Routine SGmanagerScript::tutorialsCo(int theTutorial) {
    if (theTutorial == 0) {
        playOn(asource, sfxPowerReady);
        if (!tutorialRBgaugeParentObj) co_return;
        tutorialRBgaugeParentObj->setActive(true);
        co_await wait(0.5f);
        for (int cycle = 0; cycle < gaugeCycles; ++cycle) {
            if (tutorialRBgaugeSlider) {
                for (float value = tutorialRBgaugeSlider->maximum(); value > 0; value -= gaugeStep) {
                    tutorialRBgaugeSlider->setValue(value);
                    co_await wait(tipTick);
                }
                tutorialRBgaugeSlider->setValue(0);
            }
            for (int blink = 0; blink < deathBlinks; ++blink) {
                if (tutorialRBgaugeDeathImage) tutorialRBgaugeDeathImage->setActive(true);
                co_await wait(blinkShown);
                if (tutorialRBgaugeDeathImage) tutorialRBgaugeDeathImage->setActive(false);
                co_await wait(blinkHidden);
            }
            if (tutorialRBgaugeSlider) tutorialRBgaugeSlider->setValue(tutorialRBgaugeSlider->maximum());
        }
        if (tutorialRBgaugeParentObj) tutorialRBgaugeParentObj->setActive(false);
        co_return;
    }

    // The pointers: the break and grab pointers until the first rainbow is taken, the others for as long as what they
    // follow is there; in the second level also until it lies behind the hero.
    while (true) {
        if (theTutorial == 1 || theTutorial == 2) {
            Ref<Object>& pointer = theTutorial == 1 ? tutorialBreakMyObj : tutorialGrabRBMyObj;
            if (gainedRB) {
                if (pointer) pointer->destroy();
                pointer = {};
                co_return;
            }
            followPointer(pointer, theTutorial == 1 ? tutorialBreakFollowBox : tutorialGrabFollowObj, false);
        } else if (theTutorial == 3) {
            followPointer(tutorialAttackMyObj, tutorialAttackFollowObj, false);
        } else if (theTutorial == 4) {
            followPointer(tutorialDontAttackMyObj, tutorialDontAttackFollowObj, true);
        } else if (theTutorial == 5) {
            followPointer(tutorialRideMyObj, tutorialRideFollowObj, true);
        } else {
            co_return;
        }
        co_await nextFrame();
    }
}

}  // namespace game
