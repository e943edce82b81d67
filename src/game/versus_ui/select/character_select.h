#pragma once

#include "game/shared/prelude.h"

namespace game {

class changeTxtScript;
class menuManagerScript;
class TextSlideInScript;

/// The three moves that a box lists and its figure demonstrates.
enum class Move { Jump, Attack, Ability };
inline constexpr int moveCount = 3;

/// What the boxes show, kept from one visit of the menus to the next.
struct SelectChoices {
    PerSlot<int> selectedplayers{0, 1, 2, 3, 4, 5, 6, 7};  ///< player values
    PerSlot<bool> readylist{};
};

/// Character select. Each player joins the box of its own slot, picks a creature and readies up. That gives it a
/// cursor, with which it sets up computer players in free boxes or presses the start button.
/// Each group below has a source file of its own.
class pselectScript final : public Component {
public:
    // Opening, boxes and leaving: character_select.cpp

    void describe(Fields& fields) override;
    void onCreate() override;
    void startSelecting();
    /// Computer boxes stay ready, since nobody is there to ready them again.
    void unReadyAll();
    /// White for a negative number.
    static Color getcolorbycolornum(int colorNumber);

    // Buttons, sticks and cursors: select_input.cpp

    void onFrame() override;

    /// Where a player stands on this screen, for the hints at its foot.
    enum class Step { Join, Choose, Roam, OnStart, ComputerCreature, ComputerLevel };
    /// Of the player that acted last. Hints: select_tips.cpp
    Step stepOf(int player) const;
    bool isOpen() const { return menuactive; }
    /// False in the modes that give everybody one creature; there the level of a computer goes up and down.
    bool canSwitchCreature() const { return !cantSwitchCharacter; }

    // What the boxes show: select_display.cpp

    void setAbilityImageState(bool on, Move which, int box);
    Template getDemoProj() const { return demoProjectile; }
    /// Spares tails and horns, which are parts of the figure.
    static void destroyAllDisplayProjectiles(int box);

private:
    enum class Exit { MainMenu, LevelMenu, Options };
    /// The cursor position after the eight boxes.
    static constexpr int startButtonPos = slotCount;
    static constexpr int darkBox = slotCount - 1;

    static SelectChoices& choices() { return appState<SelectChoices>(); }
    static bool isReady(int box) { return choices().readylist[box]; }
    static Color colorOf(int box) { return getcolorbycolornum(colorNumberOf(choices().selectedplayers[box])); }
    /// The box holds the boss of a dark-creature fight, and nothing changes it.
    static bool isDarkBox(int box);
    bool isChoosing(int box) const { return selectactive[box] && !isReady(box); }

    // character_select.cpp
    void applyModeToChoices();
    void restoreBoxes();
    Routine startdelay();
    void activateSelection(int box);
    void deactivateSelection(int box);
    void readyup(int box, bool ready);
    void changeDisplayedPlayer(int box, int step);
    void changeDisplayedColor(int box, int step);
    void checkUniqueColor(int box, int step);
    bool checkOKToStart();
    void checkStartButton();
    void startButton();
    void rememberActivePlayers(bool remember);
    void updatePList();
    void stopSelecting();
    void backtomenumanager(Exit exit);
    Routine cancelingCo(int player);

    Ref<menuManagerScript> mymenuman;
    Ref<SoundSource> asource;
    Sound sfxmenumove;
    Sound sfxmenuOK;
    Sound sfxmenucancel;
    Ref<Object> pselectHUD;
    Ref<Object> CONTROLSchangeTeam;
    Ref<Object> changecolorObj;
    Ref<Object> startOptionsObj;
    Ref<Object> CANCELINGbarIN;
    Ref<Text> CANCELINGbarTEXT;
    PerSlot<Ref<Picture>> pselectboxes;  ///< the frames; all that a joined box shows lies below its frame

    GameMode currentmode = GameMode::Deathmatch;
    bool menuactive = false;
    bool cantSwitchCharacter = false;
    bool dontplaynameanim = false;  ///< while boxes are restored; nor is the line-up judged half-way
    bool canceling = false;
    PerSlot<bool> selectactive{};  ///< the box is joined
    PerSlot<bool> wasselecting{};  ///< it joins again when the screen is reopened
    PerSlot<bool> choosingAIdiff{};

    // select_input.cpp
    void confirm(int player);
    bool takeBoxBack(int player);
    void confirmComputer(int player, int box);
    void readStick(int player);
    void editBox(int box, int across, int down);
    void goBack(int player);
    void changeTeam(int box, int step);
    void fillWithComputers(int firstBox, int lastBox);
    Vec2 cursorPosition(int pos) const;
    void spawnCursor(int player);
    void removeCursor(int player);
    void moveCursor(int player, int across, int down);
    void sendCursorTo(int player, int pos);
    void resetCursor(int player);
    Routine moveCursorCo(int player);
    Routine blockselection(int player);

    Template preCursor;
    PerSlot<Ref<Object>> pCursors;
    PerSlot<int> pCursorsPosList{0, 1, 2, 3, 4, 5, 6, 7};  ///< a player without a cursor is at its own box
    PerSlot<bool> pSelectingAI{};                          ///< the player is setting up the box under its cursor
    PerSlot<bool> selecting{};                             ///< the player's stick is resting between two steps

    // select_display.cpp
    void describeDisplay(Fields& fields);
    void showMode();
    void displayTitle();
    void showTeamError();
    void clearTeamError();
    void adjustCharSprite(int box);
    void adjustCreatureName(int box);
    void destroyNameAnimation(int box);
    void adjustPlayerName(int box);
    void adjustTeamIcon(int box);
    void checkForCPUmsg();
    Ref<Picture> indicator(Move which, int box) const;
    void setStartButtonReady(bool ready);
    Routine animateStartButton();
    Routine sizingRect(int box);

    Array<Template, creatureCount> characterTemplates;
    Array<Template, creatureCount> namePieces;
    Template demoProjectile;
    Template pufx;
    Template predarksparksFX;
    Template preUIrotatingletters;
    Ref<Object> bannerPos;
    Ref<Picture> rdyStartButton;
    Ref<Text> teamErrorTxt;
    Ref<Text> modetxt;
    Ref<Picture> modeImgBack;
    Ref<Picture> modeImgFront;
    Array<Image, 4> modeIconsList;
    PerSlot<Image> teamspriteslist;
    PerSlot<Ref<changeTxtScript>> characterSpawnSpots;
    PerSlot<Ref<Text>> creaturetxt;
    PerSlot<Ref<Text>> playerNameTxt;
    PerSlot<Ref<Text>> pnumTxtBoxes;
    PerSlot<Ref<Text>> teamtxt;
    PerSlot<Ref<Picture>> teamicon;
    PerSlot<Ref<Picture>> creatureArrows;
    PerSlot<Ref<Picture>> jumpImageList;
    PerSlot<Ref<Picture>> atk1ImageList;
    PerSlot<Ref<Picture>> atk2ImageList;

    Color ogcolor;  ///< of a frame that is not ready
    Color ogPNAMEoutlineColor;
    bool startButtonReady = false;
    Ref<Object> myuirotatingletters;
    PerSlot<Ref<Object>> activeCharacter;
    PerSlot<RoutineHandle> nameanimcolist{};

    // select_tips.cpp
    void initializeTipsList();
    std::string_view getRdmTip();
    Routine tipsCo();

    Ref<Object> TIPSTitleText;
    Ref<TextSlideInScript> tipsTextScript;
    List<std::string_view> tipslist;
    List<std::string_view> tipsLeft;  ///< not shown yet in this pass through the list
};

}  // namespace game
