#pragma once

#include "game/shared/prelude.h"

namespace game {

class ChallengesMenu;
class LevelMenu;
class MainMenu;
class menuBGScript;
class MenuScreen;
class OptionsMenu;
class pselectScript;
class titleScreenScript;

enum class Menu { Main = 0, Level = 1, Options = 2, Challenges = 4 };

/// Leads the players from the title through the menus and character select into a match. It reads the input, and
/// each `MenuScreen` shows its own rows.
class menuManagerScript final : public Component {
public:
    /// Settles teams and the boss, and loads that level's scene. An unknown number loads nothing.
    static void loadLevel(int level);
    /// The stage last chosen in the level menu, for a sudden-death round.
    static void reloadLevel();

    void describe(Fields& fields) override;
    void onCreate() override { setListenerPaused(false); }
    void onFirstFrame() override;
    void onFrame() override;

    /// The title is over: opens whatever comes first.
    void doStart();
    /// Enters the menus outside a match, which resets the rules.
    void initialMenuLoad();
    void showmenu(Menu menu);
    void mainMenuLoadLevel(int level);

private:
    // Flow: menu_manager.cpp
    Ref<MenuScreen> screen() const;
    void hideactivemenu();
    void openCharacterSelect();
    bool checkForUnlocks();
    Routine titleMusicCo();
    Routine titleSequenceSkip();
    Routine loadleveldelay(int level);

    // Input: menu_input.cpp
    bool dismiss(Ref<Object> window);
    void steer(const InputPlayer& player);
    void confirm();
    void confirmMainRow();
    void cancel();
    void play(Sound sound) const { get<SoundSource>()->playOnce(sound); }
    Routine blockselection();

    /// Long enough to read the line that says a stage could not be loaded.
    static constexpr float stageErrorSeconds = 3;

    Ref<MainMenu> mainmenu;
    Ref<LevelMenu> lvlmenu;
    Ref<OptionsMenu> optionsmenu;
    Ref<ChallengesMenu> challengesmenu;
    Ref<pselectScript> mypselect;
    Ref<titleScreenScript> thetitlescreen;
    Ref<menuBGScript> menubg;
    Ref<Object> loadingScreen;
    Ref<Object> creditsWindow;
    Ref<Object> unlockMessage;
    Ref<Text> unlockTitle;
    Ref<Text> unlockContent;
    Ref<SoundSource> musicplayer;
    Sound oststartMusicNotes;  ///< the lead-in
    Sound oststartMusic;
    Sound sfxmenumove;
    Sound sfxmenuOK;
    Sound sfxmenucancel;
    Sound sfxunlock;

    Menu openmenu = Menu::Main;
    bool FPMENU = false;  ///< a menu has the input, and neither the title, character select nor a level load
    bool axesBlocked = false;
    bool startedMusic = false;
};

}  // namespace game
