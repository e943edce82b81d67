/*
 * Directs the flow from title to menus, character select and level loading. The first frame plays
 * the title, or goes straight to doStart if it has been shown before; doStart then picks a screen
 * by whether a match is under way. openmenu names the current menu and FPMENU says whether it
 * receives input, so showing a menu sets both, while character select and level loading clear
 * FPMENU. A finished load ends this scene, and a failed one comes back to the menus.
 */
#include "game/versus_ui/menus/menu_manager.h"

#include "game/save/save_record.h"
#include "game/shared/match_settings.h"
#include "game/shared/pointer.h"
#include "game/versus_ui/menus/background.h"
#include "game/versus_ui/menus/challenges.h"
#include "game/versus_ui/menus/challenges_menu.h"
#include "game/versus_ui/menus/level_menu.h"
#include "game/versus_ui/menus/main_menu.h"
#include "game/versus_ui/menus/options_menu.h"
#include "game/versus_ui/menus/title_screen.h"
#include "game/versus_ui/select/character_select.h"

namespace game {

// It starts after what it drives. It updates before character select, or one press would confirm two screens.
REGISTER_COMPONENT(menuManagerScript, .firstFrame = 10, .frame = -10);

namespace {
// doStart sets this and a later menu scene's first frame reads it, so it is kept in the app state
// and not in the component.
struct TitleMemory {
    bool showedTitle = false;
};
}  // namespace

void menuManagerScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, mainmenu, lvlmenu, optionsmenu, challengesmenu, mypselect, thetitlescreen, menubg,
                    loadingScreen, creditsWindow, unlockMessage, unlockTitle, unlockContent, musicplayer,
                    oststartMusicNotes, oststartMusic, sfxmenumove, sfxmenuOK, sfxmenucancel, sfxunlock);
}

void menuManagerScript::onFirstFrame() {
    settings().AIbossChallengeType = Creature::None;
    start(cursorRemovalCheck());
    menubg->setstatus(false);
    musicplayer->volume = settings().musicVolume();

    if (appState<TitleMemory>().showedTitle) {
        thetitlescreen->setClassicLogo();
        return doStart();
    }
    start(&menuManagerScript::titleSequenceSkip);
    thetitlescreen->object()->setActive(true);
    thetitlescreen->StartAnimation();
}

void menuManagerScript::doStart() {
    stop(&menuManagerScript::titleSequenceSkip);
    // The flag is set as it is read, so calling doStart again does not start a second copy of the
    // music routine.
    if (!std::exchange(startedMusic, true)) start(&menuManagerScript::titleMusicCo);
    appState<TitleMemory>().showedTitle = true;
    if (!settings().midmatch) return initialMenuLoad();
    // Between rounds, players who keep their creatures go straight to the stage choice; otherwise
    // they select again and must ready up anew.
    if (!settings().creatureselect) return showmenu(Menu::Level);
    openCharacterSelect();
    mypselect->unReadyAll();
}

void menuManagerScript::initialMenuLoad() {
    // The message takes the place of a menu for now. Dismissing it calls this again, until no
    // unlock is left to announce.
    if (checkForUnlocks()) return;
    // The mode is tested before the options are reset, so that players coming from a mode past
    // Capture The Frog land in the challenges menu.
    showmenu(settings().gamemode > GameMode::CaptureTheFrog ? Menu::Challenges : Menu::Main);
    settings().resetOptionstoDefault();
}

/// Announces one unlock at a time, and says whether it did.
bool menuManagerScript::checkForUnlocks() {
    const std::optional<int> fight = nextUnlock(savedParametersScript2::current());
    if (!fight) return false;
    // Recorded as it is announced, so that the next check can move on to another fight.
    savedParametersScript2::setChallengeUnlocked(*fight);
    unlockTitle->text = "UNLOCKED CHALLENGE!";
    unlockContent->text = coopFight(*fight, true).label;
    unlockMessage->setActive(true);
    menubg->setstatus(true);
    play(sfxunlock);
    return true;
}

Ref<MenuScreen> menuManagerScript::screen() const {
    switch (openmenu) {
        case Menu::Level: return lvlmenu;
        case Menu::Options: return optionsmenu;
        case Menu::Challenges: return challengesmenu;
        case Menu::Main: break;
    }
    // Main leaves the switch by its break and ends here, as would a value without a case.
    return mainmenu;
}

void menuManagerScript::showmenu(Menu menu) {
    // screen() looks up openmenu, so this has to be set before the menu is opened.
    openmenu = menu;
    FPMENU = true;
    screen()->open();
    if (menu == Menu::Options) play(sfxmenuOK);
    menubg->setstatus(menu != Menu::Main);
    thetitlescreen->object()->setActive(menu == Menu::Main);
    if (menu == Menu::Main) thetitlescreen->showCharacters();
}

// Neither openmenu nor FPMENU changes here. Callers may still ask which menu was open, and must
// then show another screen or hand over the input.
void menuManagerScript::hideactivemenu() {
    screen()->close();
    thetitlescreen->object()->setActive(false);
    menubg->setstatus(true);
}

void menuManagerScript::openCharacterSelect() {
    FPMENU = false;
    menubg->setstatus(true);
    mypselect->startSelecting();
}

void menuManagerScript::mainMenuLoadLevel(int level) {
    FPMENU = false;
    loadingScreen->setActive(true);
    start(&menuManagerScript::loadleveldelay, level);
}

Routine menuManagerScript::loadleveldelay(int level) {
    // Loading holds the picture still, so the loading screen has to be drawn first.
    co_await wait(0.1f);
    // An unknown level number makes this return without a scene change, and the rest of the
    // routine deals with that.
    loadLevel(level);
    // Had the stage opened, this scene would be gone, and this routine with it.
    co_await nextFrame();
    const Ref<Text> line = loadingScreen->getInChildren<Text>();
    // Kept so that the loading screen has its usual words back for the next attempt.
    const std::string loadingWords = line->text;
    line->text = "This stage could not be loaded.";
    co_await wait(stageErrorSeconds);
    line->text = loadingWords;
    loadingScreen->setActive(false);
    // The match is abandoned: the next versus load then resets the points, and Start works in the
    // options menu again.
    settings().midmatch = false;
    initialMenuLoad();
}

Routine menuManagerScript::titleMusicCo() {
    co_await wait(1.25f);
    musicplayer->playOnce(oststartMusicNotes);
    while (musicplayer->isPlaying()) co_await nextFrame();
    musicplayer->clip = oststartMusic;
    musicplayer->loop = true;
    musicplayer->play();
}

Routine menuManagerScript::titleSequenceSkip() {
    // Waiting comes first, so a press from the frame that started the routine does not skip the
    // title.
    do {
        co_await nextFrame();
    } while (!inputPlayer(0).anyPressed());
    thetitlescreen->skipFirstIntroSeq();
    thetitlescreen->setClassicLogo();
}

}  // namespace game
