// The question that the menu asks before it opens, and the window that announces Rainbow Beam after a YES. A NO lets
// the question come back once more; a YES ends it for good.

#include "game/runner_shared/window_animation.h"
#include "game/runner_ui/runner_menu.h"
#include "game/save/save_file.h"
#include "game/save/save_record.h"

namespace game {
namespace {

// A press handler checks mainMenuState, records the answer and starts a routine; the routine then
// moves the state on as windows close and open. The path is QuestionIdle, AnswerChanging,
// AnswerShown, QuestionClosing, and from there either the main menu or BonusPowerIdle and
// BonusPowerClosing before it. unlockBonusPower carries the answer from the press to
// closeLGBTQwindow, which chooses between those two ends.
constexpr float fadeStep = 0.02f;
constexpr float picturePause = 0.3f;
/// What a YES and a NO add to the saved counter: the question shows while it is below 2.
constexpr int yesAnswer = 5;
constexpr int noAnswer = 1;
// Doubles as the index into the saved unlockedPowers, so moving this entry within the enum would
// change what existing saves mean.
constexpr int bonusPower = static_cast<int>(RunnerPower::RainbowBeam);

}  // namespace

void SGmenuManagerScript::describeQuestion(Fields& fields) {
    PRESS_HANDLERS(fields, SGmenuManagerScript, buttonpress_lgbtQ_yes, buttonpress_lgbtQ_no, buttonpress_lgbtQ_OK,
                   buttonpress_powerUnlockOK);
    OPTIONAL_FIELDS(fields, lgbtqiQobj, lgbtqiQtext, lgbtQbutton_yes, lgbtQbutton_no, lgbtQbutton_OK, lgbtQimages,
                    unlockMessageWindow);
    // An empty list is allowed because lgbtqImagesFX then returns at once; any other must hold the
    // five pictures that it indexes as 0 to 4.
    fields.check(lgbtQimages.empty() || lgbtQimages.count() == 5, "the question takes five pictures");
}

Routine SGmenuManagerScript::lgbtqImagesFX() {
    if (lgbtQimages.count() < 5 || mainMenuState != MenuWindow::QuestionIdle) co_return;
    // All the pictures take their red, green and blue from the first one; only the alpha is
    // animated.
    const Color tint = lgbtQimages[0] ? lgbtQimages[0]->color : Color::white;
    const auto setAlpha = [&](int picture, float alpha) {
        if (lgbtQimages[picture]) lgbtQimages[picture]->color = {tint.r, tint.g, tint.b, alpha};
    };
    // Each fade takes twenty steps; `other` takes the rest of the alpha, as a cross-fade.
    const auto fadeIn = [&](int picture, int other) -> Routine {
        for (float alpha = 0; alpha <= 1; alpha += 0.05f) {
            setAlpha(picture, alpha);
            if (other >= 0) setAlpha(other, 1 - alpha);
            co_await wait(fadeStep);
        }
    };
    const auto fadeOut = [&](int picture) -> Routine {
        for (float alpha = 1; alpha >= 0; alpha -= 0.05f) {
            setAlpha(picture, alpha);
            co_await wait(fadeStep);
        }
    };
    do {
        co_await fadeIn(0, 3);
        // The fades add up 0.05 in floating point and may end just short of their goal, so a
        // picture that must be gone is set to exactly 0.
        setAlpha(3, 0);
        co_await wait(picturePause);
        co_await fadeIn(1, -1);
        // Picture 0 is kept up until picture 1 has faded in, so that no gap shows between them; 1
        // gives way to 2 in the same manner.
        setAlpha(0, 0);
        co_await wait(picturePause);
        co_await fadeIn(2, -1);
        setAlpha(1, 0);
        co_await wait(picturePause);
        co_await fadeOut(2);
        setAlpha(2, 0);
        co_await wait(picturePause);
        // Picture 3 is not cleared in this round: it stays up while 4 comes and goes, and the next
        // round's fadeIn(0, 3) fades it away.
        co_await fadeIn(3, -1);
        co_await wait(picturePause);
        co_await fadeIn(4, -1);
        co_await wait(picturePause);
        co_await fadeOut(4);
        setAlpha(4, 0);
        co_await wait(picturePause);
        co_await wait(fadeStep);
    } while (mainMenuState == MenuWindow::QuestionIdle);
}

void SGmenuManagerScript::buttonpress_lgbtQ_yes() {
    // Once lgbtQbuttonsFX has moved the state on, a further press of either answer does nothing,
    // so the counter is not raised again.
    if (mainMenuState != MenuWindow::QuestionIdle) return;
    playOn(asource, sfxMenuOK);
    if (selectFXobj && lgbtQbutton_yes) spawn(selectFXobj, lgbtQbutton_yes->position(), 0.f, thecanvas);
    if (lgbtqiQtext) lgbtqiQtext->text = "That's awesome! Thanks for bringing more love into the world!";
    savedParametersScript2& save = savedParametersScript2::current();
    save.lgbtqiQuestionAsked += yesAnswer;
    // A saved list may be too short to hold this index. Growing it keeps the entries already there
    // and adds the new ones as false.
    if (static_cast<int>(save.unlockedPowers.size()) <= bonusPower) save.unlockedPowers.resize(runnerPowerCount);
    save.unlockedPowers[bonusPower] = true;
    // Saved before the windows animate, so that the answer and the power do not depend on the
    // player staying to the end.
    SaveLoad::Save();
    unlockBonusPower = true;
    start(&SGmenuManagerScript::lgbtQbuttonsFX, true);
}

void SGmenuManagerScript::buttonpress_lgbtQ_no() {
    if (mainMenuState != MenuWindow::QuestionIdle) return;
    playOn(asource, sfxMenuCancel);
    if (lgbtqiQtext) lgbtqiQtext->text = "That's unfortunate. I hope your future is full of love.";
    // onFirstFrame tests this against 2: a first NO takes 0 to 1 and the question shows at the
    // menu's next start, a second takes 1 to 2 and it does not.
    savedParametersScript2::current().lgbtqiQuestionAsked += noAnswer;
    SaveLoad::Save();
    unlockBonusPower = false;
    start(&SGmenuManagerScript::lgbtQbuttonsFX, false);
}

// Both answers share these steps. The argument is not read, since the press handler has already
// set the text and unlockBonusPower.
Routine SGmenuManagerScript::lgbtQbuttonsFX(bool /*yes*/) {
    mainMenuState = MenuWindow::AnswerChanging;
    // The slideshow tests the state only at the end of a round, so without this it would run on
    // for the rest of one.
    stop(&SGmenuManagerScript::lgbtqImagesFX);
    if (!lgbtQimages.empty() && lgbtQimages[0]) {
        // What gets hidden is the object two levels above the first picture, so the scene must
        // keep that depth.
        const Ref<Object> above = lgbtQimages[0]->object()->parent();
        show(above ? above->parent() : Ref<Object>(), false);
    }
    co_await wait(0.3f);
    show(lgbtQbutton_yes, false);
    show(lgbtQbutton_no, false);
    co_await wait(0.5f);
    show(lgbtQbutton_OK, true);
    mainMenuState = MenuWindow::AnswerShown;
}

void SGmenuManagerScript::buttonpress_lgbtQ_OK() {
    if (mainMenuState != MenuWindow::AnswerShown) return;
    playOn(asource, sfxMenuOK);
    start(&SGmenuManagerScript::closeLGBTQwindow);
}

Routine SGmenuManagerScript::closeLGBTQwindow() {
    mainMenuState = MenuWindow::QuestionClosing;
    co_await closeWindow(lgbtqiQobj, asource, sfxWindowClose);
    // A YES without a window to announce the power ends like a NO; the power itself is already in
    // the save.
    if (!unlockBonusPower || !unlockMessageWindow) {
        activateMainMenu();
        co_return;
    }
    co_await openWindow(unlockMessageWindow, asource, sfxWindowAppear);
    playOn(asource, sfxUnlock);
    // Set only when the window has finished opening; until then the state is still QuestionClosing
    // and the OK press is ignored.
    mainMenuState = MenuWindow::BonusPowerIdle;
}

void SGmenuManagerScript::buttonpress_powerUnlockOK() {
    if (mainMenuState != MenuWindow::BonusPowerIdle) return;
    playOn(asource, sfxMenuOK);
    start(&SGmenuManagerScript::closePowerUnlockWindow);
}

Routine SGmenuManagerScript::closePowerUnlockWindow() {
    mainMenuState = MenuWindow::BonusPowerClosing;
    co_await closeWindow(unlockMessageWindow, asource, sfxWindowClose);
    activateMainMenu();
}

}  // namespace game
