#pragma once

#include "game/runner_shared/runner_config.h"
#include "game/runner_shared/shared_window_handlers.h"
#include "game/runner_shared/shared_windows.h"

namespace game {

class camerascript;
class effectsScript;
class UIrotatingLettersScript;

/// The runner's home: the main menu with its four buttons, how to play, options, the privacy question and the
/// question window, and this scene's copies of the windows that both runner scenes show. Each group below has a
/// source file of its own in runner_ui/; the static tables are in runner_config.h.
class SGmenuManagerScript final : public Component, public RunnerWindowHost {
public:
    /// Empty outside the menu scene.
    static Ref<SGmenuManagerScript>& mainInstance() { return appState<Ref<SGmenuManagerScript>>(); }

    // The main menu: runner_menu.cpp

    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;
    void activateMainMenu();
    void buttonpress_0();
    void buttonpress_1();
    void buttonpress_2();
    void buttonpress_3();
    /// What every main-menu button's press does first, while the menu is idle (else it says no): the level badge and
    /// the logo go and the button bursts.
    bool pressMainButton(int theButton);
    void buttonpress_privacyPolicy();
    void buttonpress_ppYES();
    void buttonpress_ppNO();
    Routine buttonsFXdelay();
    Routine iconsAnimation_0();
    Routine iconsAnimation_1();
    Routine iconsAnimation_2();
    /// Every so often, while the main menu is idle, an `icon` tilted at random somewhere along `area`.
    Routine scatterIcons(Template icon, Ref<BoxCollider> area);
    void destroyAnimationObjects();
    Routine scrollingBGco();
    Routine buttonPressFX(int theButton);
    Routine displayValueModifiers(Ref<Object> figure);
    Routine exitCoroutine();
    /// The world x of the canvas's right corner minus that of its left.
    float getCanvasRealWidth() const;

    // How to play and options: runner_menu_help.cpp

    Routine displayHTPwindow();
    Routine closeHTPwindow();
    void changeHTPtab(int tabIndex);
    void buttonpress_htptab_0();
    void buttonpress_htptab_1();
    void buttonpress_htptab_2();
    void buttonpress_htpClose();
    void displayPowersDesc();
    Routine displayOptionsWindow();
    Routine closeOPTIONSwindow();
    void buttonpress_optionsClose();
    Routine openMenuWindow(Ref<Object> window, int openingState, int idleState);
    Routine closeMenuWindow(Ref<Object> window, int closingState);

    // The question window and the bonus power: question_window.cpp

    void buttonpress_lgbtQ_yes();
    void buttonpress_lgbtQ_no();
    void buttonpress_lgbtQ_OK();
    void buttonpress_powerUnlockOK();
    Routine lgbtQbuttonsFX(bool yes);
    Routine lgbtqImagesFX();
    Routine closeLGBTQwindow();
    Routine closePowerUnlockWindow();

    // This scene's copies of the shared windows (level select, replay and unicorn selection, gem store, coins for
    // an advertisement): the windows themselves are written once, in shared_windows*.cpp, for both runner scenes.
    // These start them and take their buttons: runner_menu_windows.cpp.

    Routine openReplayWindow();
    Routine openLSwindow();
    /// The level select's GO: the cover closes, a hint shows and the run scene loads the chosen level.
    Routine loadSelectedLevelCo();
    // The buttons of the shared windows (shared_window_handlers.h).
    DECLARE_SHARED_WINDOW_HANDLERS
    Ref<runnerWindowsScript> sharedWindows() const;

    int& windowState() override { return mainMenuState; }
    Ref<SoundSource> windowSource() const override { return asource; }
    int replayIdleState() const override { return MenuWindow::ReplayIdle; }
    int replayBusyState() const override { return MenuWindow::ReplayBusy; }
    Vec2 replayRestingScale() const override { return ogReplayWindowScale; }
    int& shownWorld() override { return theLevel; }
    Template unlockEffect() const override { return selectFXobj; }
    Routine beforeReplayOpens() override;
    Routine afterReplayOpened() override;
    void leaveReplay() override;
    void playSelectedLevel() override;

    Ref<Object> loadingTxtObj;
    Template prePupHints;
    Ref<Object> pupHintsParent;

    int mainMenuState = MenuWindow::Idle;
    int theLevel = 0;  ///< the world that the level select shows
    Ref<SoundSource> asource;
    Ref<Object> thecanvas;
    Ref<Object> canvasTL;
    Ref<Object> canvasBR;
    Ref<Object> myRainbowFadeFX;
    Ref<camerascript> thecam;
    Vec2 ogReplayWindowScale{1, 1};
    Sound sfxNeigh;

    // The main menu's objects.
    List<Ref<Button>> menuButtons;
    List<Ref<Object>> buttonsubObjects;
    List<Ref<Picture>> buttonsOverlays;
    List<Ref<Text>> buttonsTextOverlays;
    List<Ref<effectsScript>> buttonsTextFXscripts;
    Ref<Object> levelIndicator;
    Ref<Object> mainLogo;
    Template selectFXobj;
    Ref<Text> txt_highScore;
    Ref<Text> txt_playerLevel;
    Ref<Text> txt_maxRBenergy;
    Template heroObject;
    Ref<Object> animation0_spawnSpot;
    Template animation_1_object;
    Template animation_2_object;
    Ref<BoxCollider> animation1_spawnBox;
    Ref<BoxCollider> animation2_spawnBox;
    List<Ref<Object>> animationObjects;
    Ref<UIrotatingLettersScript> playLetters;  ///< the play caption's circling letters
    /// The backdrop's two tiles, which leap-frog each other as they scroll.
    List<Ref<Object>> bgSprites;

    // How to play and options.
    Ref<Object> htpWindow;
    List<Ref<Object>> htpTabs;
    List<Ref<Picture>> htpButtonsImage;
    List<Color> htpButtonColors;
    List<Ref<Text>> htpPowersTitleText;
    List<Ref<Text>> htpPowersDescText;
    int selectedHTPwindow = 0;
    Ref<Object> optionsWindow;
    Ref<Object> ppWindow;
    Ref<Object> replayWindow;

    // The question and the bonus power.
    Ref<Object> lgbtqiQobj;
    Ref<Text> lgbtqiQtext;
    Ref<Object> lgbtQbutton_yes;
    Ref<Object> lgbtQbutton_no;
    Ref<Object> lgbtQbutton_OK;
    List<Ref<Picture>> lgbtQimages;
    bool unlockBonusPower = false;
    Ref<Object> unlockMessageWindow;

private:
    // Each group lists its own fields in a function of its file, which `describe` calls.
    void describeMainMenu(Fields& fields);
    void describeHelp(Fields& fields);
    void describeQuestion(Fields& fields);
    void describeSharedWindows(Fields& fields);
};

}  // namespace game
