// What the buttons do in the menus.

#include "game/shared/match_settings.h"
#include "game/versus_ui/menus/challenges_menu.h"
#include "game/versus_ui/menus/level_menu.h"
#include "game/versus_ui/menus/main_menu.h"
#include "game/versus_ui/menus/menu_manager.h"

namespace game {

namespace {

constexpr Action confirmButton = Action::Jump;
constexpr Action cancelButton = Action::Ability;

bool anybodyPressed(Action button) {
    for (int slot = 0; slot < slotCount; ++slot)
        if (inputPlayer(slot).pressed(button)) return true;
    return false;
}

// Small drift counts as rest: 0.05 gives 0, while -0.4 gives -1.
int stepOf(float axis) { return std::abs(axis) > 0.1f ? static_cast<int>(sign(axis)) : 0; }

}  // namespace

// The order of the branches is the priority. A press that closes the unlock message or the credits
// goes no further that frame, so it cannot also confirm a row of the menu beneath.
void menuManagerScript::onFrame() {
    if (unlockMessage->isActive()) {
        // Loading the menus again announces the next unlock, or opens a menu if there is none
        // left.
        if (dismiss(unlockMessage)) initialMenuLoad();
    } else if (creditsWindow->isActive()) {
        dismiss(creditsWindow);
    } else if (FPMENU) {
        // Moving and confirming belong to one player, the chooser in the level menu and slot 0
        // elsewhere; going back is open to every slot.
        const InputPlayer& player = inputPlayer(openmenu == Menu::Level ? settings().lvlselectingplayer : 0);
        steer(player);
        if (player.pressed(confirmButton)) {
            confirm();
        } else if (player.pressed(Action::Start)) {
            // Start confirms nothing but the options menu, and that only outside a match.
            if (openmenu == Menu::Options && !settings().midmatch) confirm();
        } else if (openmenu != Menu::Main && anybodyPressed(cancelButton)) {
            cancel();
        }
    }
}

bool menuManagerScript::dismiss(Ref<Object> window) {
    if (!anybodyPressed(confirmButton) && !anybodyPressed(cancelButton) && !anybodyPressed(Action::Start)) return false;
    play(sfxmenuOK);
    window->setActive(false);
    return true;
}

void menuManagerScript::steer(const InputPlayer& player) {
    const int down = stepOf(player.vertical());
    const int right = openmenu == Menu::Main ? 0 : stepOf(player.horizontal());
    // The main menu has no sideways choice, so right is already 0 there. On a diagonal push the
    // vertical part wins below.
    if (axesBlocked || (down == 0 && right == 0)) return;
    play(sfxmenumove);
    start(&menuManagerScript::blockselection);
    if (down != 0) return screen()->moveHighlight(down);
    screen()->change(right);
    // The change may have been to the music level, so the volume is applied at once.
    musicplayer->volume = settings().musicVolume();
}

/// A held stick repeats five times a second.
Routine menuManagerScript::blockselection() {
    // Any push is ignored meanwhile, even a new one in another direction.
    axesBlocked = true;
    co_await wait(0.2f);
    axesBlocked = false;
}

void menuManagerScript::confirm() {
    if (openmenu == Menu::Main) return confirmMainRow();
    if (openmenu == Menu::Challenges) {
        // The page and difficulty rows lie above the challenges and are changed sideways, so
        // confirming them does nothing.
        if (!challengesmenu->isOnChallenge()) return;
        if (challengesmenu->isLocked()) return play(sfxmenucancel);
        // The rules have to be in the settings before character select opens.
        challengesmenu->startChallenge();
    }
    play(sfxmenuOK);
    hideactivemenu();
    // hideactivemenu leaves openmenu as it was, so this still tests the menu that was confirmed.
    if (openmenu != Menu::Level) return openCharacterSelect();
    settings().currentLevel = lvlmenu->chosenLevel();
    mainMenuLoadLevel(settings().currentLevel);
}

void menuManagerScript::confirmMainRow() {
    // The credits come up without a sound; the press that closes them makes one.
    if (mainmenu->choice() == MainMenu::Row::Credits) return creditsWindow->setActive(true);
    play(sfxmenuOK);
    switch (mainmenu->choice()) {
        case MainMenu::Row::Versus:
            hideactivemenu();
            settings().coopmode = false;
            settings().allowoptionsmenu = true;
            return openCharacterSelect();
        case MainMenu::Row::Challenges: hideactivemenu(); return showmenu(Menu::Challenges);
        case MainMenu::Row::Quit: hideactivemenu(); return quitApp();
        // Credits has already returned above; the case keeps the switch complete.
        case MainMenu::Row::Credits: break;
    }
}

void menuManagerScript::cancel() {
    play(sfxmenucancel);
    hideactivemenu();
    // The level and options menus both lead back to character select; onFrame does not call cancel
    // for the main menu.
    if (openmenu != Menu::Challenges) return openCharacterSelect();
    showmenu(Menu::Main);
    // Opening the main menu highlights Versus, so the move to the row the player came from has to
    // follow it.
    mainmenu->highlight(code(MainMenu::Row::Challenges));
}

}  // namespace game
