// How to play, with its three pages, and the options window.

#include "game/effects/effect.h"
#include "game/runner_shared/window_animation.h"
#include "game/runner_ui/runner_menu.h"
#include "game/save/save_record.h"

namespace game {
namespace {

// Both windows pass through openMenuWindow and closeMenuWindow, which set a passing state at the
// start and a resting one at the end, so tab and close presses count only while a window stands
// fully open. Within how to play, changeHTPtab swaps the page in selectedHTPwindow for another,
// and fills the powers page from the save each time that tab is chosen.
constexpr int unselectedTabColor = 3;
constexpr int powersTab = 2;
/// A locked power's way to unlock it is greyed out, but light enough to be read on the window's dark plate.
constexpr Color lockedGrey{0.64f, 0.64f, 0.64f, 1};

}  // namespace

void SGmenuManagerScript::describeHelp(Fields& fields) {
    PRESS_HANDLERS(fields, SGmenuManagerScript, buttonpress_htptab_0, buttonpress_htptab_1, buttonpress_htptab_2,
                   buttonpress_htpClose, buttonpress_optionsClose);
    OPTIONAL_FIELDS(fields, htpWindow, htpTabs, htpButtonsImage, htpButtonColors, htpPowersTitleText, htpPowersDescText,
                    optionsWindow, ppWindow);
    // Colours 0 to 2 belong to the selected tabs and index 3 to the unselected, so a list that is
    // not empty needs at least four.
    fields.check(htpButtonColors.empty() || htpButtonColors.count() > unselectedTabColor,
                 "the tabs need a colour each and one for the unselected");
    // changeHTPtab checks its index against htpTabs alone and then uses it in both lists, so their
    // lengths must agree.
    fields.check(htpTabs.count() == htpButtonsImage.count(), "each page of how to play has its tab");
}

// How to play and the options open over the main menu, whose animations make way, grow to the replay window's size
// and then snap to their own; closed, they hand the menu its buttons' effects back.
Routine SGmenuManagerScript::openMenuWindow(Ref<Object> window, int openingState, int idleState) {
    // Idle has to be left before the wait below, or the decoration loops would go on filling the
    // slots just cleared.
    mainMenuState = openingState;
    destroyAnimationObjects();
    co_await openWindow(window, asource, sfxWindowAppear, ogReplayWindowScale);
    if (window) window->setScale(1);
    mainMenuState = idleState;
}

Routine SGmenuManagerScript::closeMenuWindow(Ref<Object> window, int closingState) {
    mainMenuState = closingState;
    playOn(asource, sfxMenuCancel);
    co_await closeWindow(window, asource, sfxWindowClose);
    // Set before the delayed start, which activates the menu only if it finds Idle after its wait.
    // The main buttons therefore answer at once, a little before the logo and the decorations
    // return.
    mainMenuState = MenuWindow::Idle;
    start(&SGmenuManagerScript::buttonsFXdelay);
}

Routine SGmenuManagerScript::displayHTPwindow() {
    co_await openMenuWindow(htpWindow, MenuWindow::HowToPlayOpening, MenuWindow::HowToPlayIdle);
}

Routine SGmenuManagerScript::closeHTPwindow() { co_await closeMenuWindow(htpWindow, MenuWindow::HowToPlayClosing); }

void SGmenuManagerScript::changeHTPtab(int tabIndex) {
    // Choosing the tab that is already open does nothing, not even a sound.
    if (mainMenuState != MenuWindow::HowToPlayIdle || tabIndex == selectedHTPwindow) return;
    if (tabIndex < 0 || tabIndex >= htpTabs.count()) return;
    if (const Ref<Picture>& tab = htpButtonsImage[tabIndex])
        if (const Ref<effectsScript> effect = tab->object()->get<effectsScript>()) effect->ResetEffect();
    playOn(asource, sfxMenuOK);
    // The old tab and page are put away while selectedHTPwindow still names them; it is updated
    // only after the swap.
    if (htpButtonsImage[selectedHTPwindow])
        htpButtonsImage[selectedHTPwindow]->color = htpButtonColors.valueOr(unselectedTabColor, Color::white);
    if (htpTabs[selectedHTPwindow]) htpTabs[selectedHTPwindow]->setActive(false);
    if (htpButtonsImage[tabIndex]) htpButtonsImage[tabIndex]->color = htpButtonColors.valueOr(tabIndex, Color::white);
    if (htpTabs[tabIndex]) htpTabs[tabIndex]->setActive(true);
    // Closing the window does not reset this, so how to play opens again at the page last chosen.
    selectedHTPwindow = tabIndex;
    if (tabIndex == powersTab) displayPowersDesc();
}

void SGmenuManagerScript::buttonpress_htptab_0() { changeHTPtab(0); }
void SGmenuManagerScript::buttonpress_htptab_1() { changeHTPtab(1); }
void SGmenuManagerScript::buttonpress_htptab_2() { changeHTPtab(2); }

void SGmenuManagerScript::buttonpress_htpClose() {
    if (mainMenuState == MenuWindow::HowToPlayIdle) start(&SGmenuManagerScript::closeHTPwindow);
}

void SGmenuManagerScript::displayPowersDesc() {
    const std::vector<bool>& unlocked = savedParametersScript2::current().unlockedPowers;
    for (int power = 0; power < htpPowersDescText.count() && power < runnerPowerCount; ++power) {
        const Ref<Text>& description = htpPowersDescText[power];
        if (!description) continue;
        // A saved list shorter than the number of powers is allowed: powers beyond its end count
        // as locked.
        if (power < static_cast<int>(unlocked.size()) && unlocked[power]) {
            // The title is written only for an unlocked power; a locked one keeps whatever title
            // the scene gave it.
            if (power < htpPowersTitleText.count() && htpPowersTitleText[power])
                htpPowersTitleText[power]->text = std::string(SGmenuManagerScriptStatics::powerNames[power]);
            description->text = std::string(SGmenuManagerScriptStatics::powerDescriptionString[power]);
        } else {
            description->text = "TO UNLOCK: " + std::string(SGmenuManagerScriptStatics::powerUnlockMethodString[power]);
            description->color = lockedGrey;
        }
    }
}

Routine SGmenuManagerScript::displayOptionsWindow() {
    co_await openMenuWindow(optionsWindow, MenuWindow::OptionsOpening, MenuWindow::OptionsIdle);
}

Routine SGmenuManagerScript::closeOPTIONSwindow() {
    co_await closeMenuWindow(optionsWindow, MenuWindow::OptionsClosing);
}

void SGmenuManagerScript::buttonpress_optionsClose() {
    if (mainMenuState == MenuWindow::OptionsIdle) start(&SGmenuManagerScript::closeOPTIONSwindow);
}

}  // namespace game
