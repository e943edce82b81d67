// The runner's home: the four main buttons and the privacy question, the unicorns and icons that run across the idle
// menu, and the backdrop that scrolls behind them.

#include "game/runner_ui/runner_menu.h"

#include "engine/services/services.h"
#include "game/creatures/unicorn/unicorn.h"
#include "game/effects/effect.h"
#include "game/effects/rainbow.h"
#include "game/match/camera.h"
#include "game/player/fighter.h"
#include "game/runner/tile_pair.h"
#include "game/runner_shared/run_state.h"
#include "game/save/save_record.h"
#include "game/versus_ui/text_effects.h"

namespace game {
namespace {

namespace MainButton {
// One field, mainMenuState, gates nearly everything here. onFirstFrame wires the buttons, fills in
// the texts and starts the backdrop, which scrolls in every state, then either leaves the menu
// Idle or puts up the question. While the state is Idle, three loops drop figures and icons into
// the shared slots of animationObjects; they end when they find another state, and
// activateMainMenu starts them afresh. A main button passes through pressMainButton, which plays
// the burst, and then starts the routine for its window or for the exit.
inline constexpr int play = 0;
inline constexpr int howToPlay = 1;
inline constexpr int exit = 2;
inline constexpr int options = 3;
}  // namespace MainButton

// More than can be alive at once: with five seconds of life each, one figure a second and two
// streams of an icon every 0.3 seconds make about 5 + 17 + 17 = 39.
constexpr int decorationSlots = 100;
constexpr float decorationSeconds = 5;
constexpr float figureInterval = 1;
constexpr float iconInterval = 0.3f;
constexpr float pressStep = 0.02f;
constexpr float menuDelay = 0.2f;
constexpr float exitDelay = 1;
/// How far the backdrop moves left each step, in world units: 20 a second, about the pace of the hero's rush, which
/// is what makes the figures on the meadow look as if they run.
constexpr float backdropStep = 0.4f;
/// A tile moves on once it lies this many half-views behind the camera, that is once it has left the view.
constexpr float backdropRecycleHalfViews = 1;

// Alpha is kept, so a translucent overlay gets darker without getting more solid.
Color darkened(Color color) { return {color.r * 0.3f, color.g * 0.3f, color.b * 0.3f, color.a}; }

Color blend(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace

REGISTER_COMPONENT(SGmenuManagerScript);

void SGmenuManagerScript::describe(Fields& fields) {
    describeMainMenu(fields);
    describeHelp(fields);
    describeQuestion(fields);
    describeSharedWindows(fields);
}

void SGmenuManagerScript::describeMainMenu(Fields& fields) {
    PRESS_HANDLERS(fields, SGmenuManagerScript, buttonpress_privacyPolicy, buttonpress_ppYES, buttonpress_ppNO);
    REQUIRED_FIELDS(fields, thecanvas, canvasTL, canvasBR);
    OPTIONAL_FIELDS(fields, menuButtons, buttonsubObjects, buttonsOverlays, buttonsTextOverlays, buttonsTextFXscripts,
                    playLetters, levelIndicator, mainLogo, selectFXobj, txt_highScore, txt_playerLevel, txt_maxRBenergy,
                    heroObject, animation0_spawnSpot, animation_1_object, animation_2_object, animation1_spawnBox,
                    animation2_spawnBox, bgSprites);
    fields.check(bgSprites.empty() || bgSprites.count() >= 2, "the backdrop's first two tiles are its pair");
    OPTIONAL_FIELDS(fields, myRainbowFadeFX, thecam, sfxNeigh);
    describeWindowSounds(fields);
}

void SGmenuManagerScript::onCreate() { mainInstance() = Ref<SGmenuManagerScript>(this); }

void SGmenuManagerScript::onFirstFrame() {
    SGmanagerScriptStatics& run = runState();
    // Read before the end of this method overwrites selectedSubLevel with the saved one, so the
    // level select starts at the world that the run state held when the scene began.
    theLevel = worldOf(run.selectedSubLevel);
    run.notTesting = true;
    engine::initialiseAdvertisements();
    RunnerConfig::initializeUnicornPrices();
    RunnerConfig::initializePowerUnlockScoreList();
    // Taken before any animation can change the window's scale. How to play and the options grow
    // to this size too.
    if (replayWindow) ogReplayWindowScale = replayWindow->scale();
    // The slots are made once and reused; freeSlot searches them and does not add more.
    animationObjects.assign(decorationSlots, Ref<Object>());
    if (!thecam) thecam = find<camerascript>();
    asource = get<SoundSource>();

    // The order must match the MainButton values and the scene's menuButtons. Each lambda below
    // copies its handler, because this array is gone when the method returns.
    const std::array<void (SGmenuManagerScript::*)(), 4> handlers{
        &SGmenuManagerScript::buttonpress_0, &SGmenuManagerScript::buttonpress_1, &SGmenuManagerScript::buttonpress_2,
        &SGmenuManagerScript::buttonpress_3};
    // The shorter list sets the limit: with three buttons the last handler stays unused, and a
    // fifth button would get none.
    for (int i = 0; i < std::min<int>(menuButtons.count(), handlers.size()); ++i)
        if (menuButtons[i]) menuButtons[i]->onPress = [this, handler = handlers[i]] { (this->*handler)(); };

    start(&SGmenuManagerScript::scrollingBGco);
    // Comes before the first read of the save; the texts, the run's sub-level and the question
    // below all depend on it.
    RunnerConfig::initializeSavedParameters();
    const savedParametersScript2& save = savedParametersScript2::current();
    if (txt_highScore) txt_highScore->text = fmt::format("{}", save.highScore);
    if (myRainbowFadeFX) {
        myRainbowFadeFX->setActive(true);
        myRainbowFadeFX->get<rainbowFadeFXscript>()->activateFX(
            static_cast<rainbowFadeFXscript::Motion>(code(Cover::Open)));
    }
    // Its state test comes after a wait, by which time the question below has had its chance to
    // leave Idle; if it did, the decorations stay off.
    start(&SGmenuManagerScript::buttonsFXdelay);
    // Shown counting from 1, and computed wide so that no saved level wraps.
    if (txt_playerLevel) txt_playerLevel->text = fmt::format("{}", std::int64_t{save.playerLevel} + 1);
    if (txt_maxRBenergy) txt_maxRBenergy->text = fmt::format("{}", RunnerConfig::getMaxRBgauge());
    run.selectedSubLevel = save.unlockedSubLevel;

    if (save.lgbtqiQuestionAsked >= 2) {
        show(lgbtqiQobj, false);
    } else {
        show(lgbtqiQobj, true);
        // Set before the routine starts, because lgbtqImagesFX returns at once in any other state.
        mainMenuState = MenuWindow::QuestionIdle;
        start(&SGmenuManagerScript::lgbtqImagesFX);
    }
}

// Both corners are used untested; they are among the required fields.
float SGmenuManagerScript::getCanvasRealWidth() const { return canvasBR->position().x - canvasTL->position().x; }

// The way back to the menu after a window closes. If a button is pressed during the wait and the
// state has left Idle, the menu is not activated over the new window.
Routine SGmenuManagerScript::buttonsFXdelay() {
    co_await wait(menuDelay);
    if (mainMenuState == MenuWindow::Idle) activateMainMenu();
}

void SGmenuManagerScript::activateMainMenu() {
    mainMenuState = MenuWindow::Idle;
    show(levelIndicator, true);
    show(mainLogo, true);
    // Restarted and not just started: a loop from before may still be in its wait, up to a second
    // for the figures, when the state returns to Idle. It would carry on beside the new one and
    // double the rate.
    restart(&SGmenuManagerScript::iconsAnimation_0);
    restart(&SGmenuManagerScript::iconsAnimation_1);
    restart(&SGmenuManagerScript::iconsAnimation_2);
}

// The state is not changed here; for how to play and the options, openMenuWindow does that. A
// caller that gets false must return without starting its own routine.
bool SGmenuManagerScript::pressMainButton(int theButton) {
    if (mainMenuState != MenuWindow::Idle) return false;
    show(levelIndicator, false);
    show(mainLogo, false);
    start(&SGmenuManagerScript::buttonPressFX, theButton);
    return true;
}

void SGmenuManagerScript::buttonpress_0() {
    if (!pressMainButton(MainButton::play)) return;
    if (asource) {
        asource->playOnce(sfxMenuOK);
        asource->playOnce(sfxNeigh);
    }
    restart(&SGmenuManagerScript::openReplayWindow);
}

void SGmenuManagerScript::buttonpress_1() {
    if (!pressMainButton(MainButton::howToPlay)) return;
    playOn(asource, sfxMenuOK);
    start(&SGmenuManagerScript::displayHTPwindow);
}

void SGmenuManagerScript::buttonpress_2() {
    if (!pressMainButton(MainButton::exit)) return;
    // No sound is played at this point, as exitCoroutine silences the source before it plays its
    // own.
    start(&SGmenuManagerScript::exitCoroutine);
}

void SGmenuManagerScript::buttonpress_3() {
    if (!pressMainButton(MainButton::options)) return;
    start(&SGmenuManagerScript::displayOptionsWindow);
}

Routine SGmenuManagerScript::buttonPressFX(int theButton) {
    // The lists run parallel by button index, but may be short or have empty entries. Only the
    // button's part is essential; the overlay, caption and text effect are each skipped when
    // absent.
    if (theButton >= buttonsubObjects.count() || !buttonsubObjects[theButton]) co_return;
    const Ref<Object> part = buttonsubObjects[theButton];
    Vec2 place = theButton < menuButtons.count() && menuButtons[theButton] ? menuButtons[theButton]->position()
                                                                           : part->position();
    // The scene's camera, which the canvas is fitted to: the effect bursts under the finger.
    const Ref<Camera> view = thecam && thecam->get<Camera>() ? thecam->get<Camera>() : Camera::main();
    // The first touch wins over the button's own position, which in turn wins over that of its
    // part.
    if (!touches().empty() && view) place = view->screenToWorld(touches()[0].position);
    if (selectFXobj) {
        // Hung two levels above the part where possible, so that the burst does not shrink with
        // the part when that is scaled below.
        const Ref<Object> holder = part->parent() && part->parent()->parent() ? part->parent()->parent() : thecanvas;
        spawn(selectFXobj, place, 0.f, holder);
    }
    if (theButton < buttonsTextFXscripts.count() && buttonsTextFXscripts[theButton])
        buttonsTextFXscripts[theButton]->ResetEffect();

    const Ref<Picture> overlay = buttonsOverlays.valueOr(theButton);
    const Ref<Text> caption = buttonsTextOverlays.valueOr(theButton);
    // The resting values are taken once and each step is worked out from them, so rounding does
    // not build up.
    const Vec2 scale = part->scale();
    const Color overlayColor = overlay ? overlay->color : Color::white;
    const Color captionColor = caption ? caption->color : Color::white;
    // Objects are tested at each step because they may go during a wait. Pressing at t = 0.6 gives
    // 0.6 along and a scale of 0.94 of the resting one; releasing at t = 0.6 gives 0.4 along and
    // 0.96.
    const auto setAt = [&](float t, bool pressing) {
        const float along = pressing ? t : 1 - t;
        if (part) part->setScale(scale * (1 - 0.1f * along));
        if (overlay) overlay->color = blend(overlayColor, darkened(overlayColor), along);
        if (caption) caption->color = blend(captionColor, darkened(captionColor), along);
    };
    for (bool pressing : {true, false})
        for (float t = 0; t < 1; t += 0.2f) {
            setAt(t, pressing);
            co_await wait(pressStep);
        }
    // The release loop's last step is t = 0.8, which still leaves the button 0.2 along, so the
    // resting look has to be put back here.
    if (part) part->setScale(scale);
    if (overlay) overlay->color = overlayColor;
    if (caption) caption->color = captionColor;
}

namespace {

/// The first free slot of the decorations: empty, or its object gone.
int freeSlot(List<Ref<Object>>& slots) {
    for (int i = 0; i < slots.count(); ++i)
        if (!slots[i]) return i;
    // No slot is free, and the caller skips this round. A slot frees itself when its object's
    // lifetime runs out, as an empty reference then remains.
    return -1;
}

}  // namespace

Routine SGmenuManagerScript::iconsAnimation_0() {
    if (mainMenuState != MenuWindow::Idle) co_return;
    if (playLetters) {
        // The value follows the canvas: a world width of 14 passes 0.5.
        playLetters->setLDistance(getCanvasRealWidth() / 28);
        playLetters->activate();
    }
    while (mainMenuState == MenuWindow::Idle) {
        const int slot = freeSlot(animationObjects);
        if (slot >= 0 && heroObject && animation0_spawnSpot) {
            const Ref<Object> figure = spawn(heroObject, animation0_spawnSpot->position(), 0.f);
            animationObjects[slot] = figure;
            if (const Ref<playerscript> fighter = figure->get<playerscript>()) {
                fighter->setDisplayOnly(Ref<pselectScript>());
                fighter->startup(0, 0, Color::clear, GameMode::ScriptedScene);
            }
            if (const Ref<UnicornCTRL> unicorn = figure->get<UnicornCTRL>()) {
                unicorn->setACTRL(HeroLook::normal);
                unicorn->setPlaySoundOnCharge(true);
            }
            // Runs as a routine of its own, so that the charge can come a frame later without
            // holding up this loop.
            start(&SGmenuManagerScript::displayValueModifiers, figure);
            figure->destroyAfter(decorationSeconds);
        }
        // Outside the test above, so that full slots or a missing template still let the frame go
        // on instead of looping without a pause.
        co_await wait(figureInterval);
    }
}

// The figures need no mask or raised order here: the menu's backdrop is drawn behind every sprite, and nothing but the
// canvas lies in front of them.
Routine SGmenuManagerScript::displayValueModifiers(Ref<Object> figure) {
    co_await nextFrame();
    // The figure may have been destroyed during that frame, for instance by
    // destroyAnimationObjects when a window opens.
    if (!figure) co_return;
    if (const Ref<UnicornCTRL> unicorn = figure->get<UnicornCTRL>()) {
        unicorn->AIpressatk1 = true;
        unicorn->startCharge();
    }
}

namespace {

/// Between the box's left and right edges as it lies in the world (inside the canvas, which is scaled to the view),
/// at its centre's height.
Vec2 placeIn(const Ref<BoxCollider>& box) {
    const Bounds edges = box->bounds();
    return {randomFloat(edges.min.x, edges.max.x), edges.center().y};
}

}  // namespace

// Each stream has its own method because routines are stopped and restarted by method; restarting
// scatterIcons itself for the second stream would also concern the first.
Routine SGmenuManagerScript::iconsAnimation_1() { co_await scatterIcons(animation_1_object, animation1_spawnBox); }

Routine SGmenuManagerScript::iconsAnimation_2() { co_await scatterIcons(animation_2_object, animation2_spawnBox); }

Routine SGmenuManagerScript::scatterIcons(Template icon, Ref<BoxCollider> area) {
    while (mainMenuState == MenuWindow::Idle) {
        const int slot = freeSlot(animationObjects);
        if (slot >= 0 && icon && area) {
            // Icons become children of the canvas, while the figures of iconsAnimation_0 are
            // spawned without a parent.
            animationObjects[slot] = spawn(icon, placeIn(area), static_cast<float>(randomInt(-50, 50)), thecanvas);
            animationObjects[slot]->destroyAfter(decorationSeconds);
        }
        co_await wait(iconInterval);
    }
}

// This does not stop the loops that fill the slots. A caller must also take the state out of Idle
// before it next waits, or new decorations appear.
void SGmenuManagerScript::destroyAnimationObjects() {
    if (playLetters) playLetters->deletePreviousLetters();
    for (Ref<Object>& decoration : animationObjects) {
        if (decoration) decoration->destroy();
        decoration = Ref<Object>();
    }
}

Routine SGmenuManagerScript::scrollingBGco() {
    const Ref<Camera> view = thecam && thecam->get<Camera>() ? thecam->get<Camera>() : find<Camera>();
    if (!view || bgSprites.count() < 2) co_return;
    const float halfWidth = view->size() * Camera::aspect;
    TilePair pair(bgSprites[0], bgSprites[1]);
    while (view && pair.isComplete()) {
        pair.shift(-backdropStep);
        // Checked after the shift, so a tile that this step carried over the line moves on at
        // once. With a view size of 5, an aspect of 1.5 and the camera at x = 0, the line is at 0
        // - 1 * 7.5 = -7.5. The camera's position is read anew each step, but the half-width only
        // once.
        pair.leapFrog(view->position().x - backdropRecycleHalfViews * halfWidth);
        co_await wait(tick);
    }
}

void SGmenuManagerScript::buttonpress_privacyPolicy() {
    if (mainMenuState != MenuWindow::Idle) return;
    destroyAnimationObjects();
    show(levelIndicator, false);
    show(mainLogo, false);
    playOn(asource, sfxMenuMove);
    mainMenuState = MenuWindow::PrivacyQuestion;
    // Shown without an opening animation, so this window needs no passing state between Idle and
    // PrivacyQuestion.
    show(ppWindow, true);
}

void SGmenuManagerScript::buttonpress_ppYES() {
    if (mainMenuState != MenuWindow::PrivacyQuestion) return;
    engine::openPrivacyPage();
    show(ppWindow, false);
    start(&SGmenuManagerScript::buttonsFXdelay);
    // Setting this after the start is soon enough, since buttonsFXdelay looks at the state only
    // when its 0.2 seconds are over.
    mainMenuState = MenuWindow::Idle;
}

void SGmenuManagerScript::buttonpress_ppNO() {
    if (mainMenuState != MenuWindow::PrivacyQuestion) return;
    playOn(asource, sfxMenuCancel);
    show(ppWindow, false);
    start(&SGmenuManagerScript::buttonsFXdelay);
    mainMenuState = MenuWindow::Idle;
}

Routine SGmenuManagerScript::exitCoroutine() {
    if (asource) {
        // Must come before the cancel sound, which the same source plays and which would otherwise
        // be cut off too.
        asource->stop();
        asource->playOnce(sfxMenuCancel);
    }
    // Leaves a second for the sound to be heard before the app closes.
    co_await wait(exitDelay);
    engine::quitApp();
}

}  // namespace game
