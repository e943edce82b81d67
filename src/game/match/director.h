#pragma once

#include "game/shared/prelude.h"
#include "game/shared/runner_codes.h"

namespace game {

class BossShow;
class canvasRefManScript;
class musicplayerScript;
class Objectives;
class PauseMenu;
class PlayerSignals;
class Prisons;
class spawnManagerScript;
enum class Theme;

/// What a challenge's manager hears from the director, if the scene has one.
class Challenge : public Component {
public:
    virtual void onMatchSetUp() {}
    virtual void onFighterSpawned(Ref<playerscript> /*fighter*/) {}
    virtual void onMatchStart() {}
    virtual void itemBoost(Ref<Object> /*fighter*/) {}
};

/// The match director: sets a match up, keeps its lives, scores and clock, and hands the outcome to the results.
/// Each group below has a source file of its own, and the components beside it on its object do the rest.
class GMscript final : public Component {
public:
    /// Empty in a scene without a match.
    static Ref<GMscript>& mainInstance() { return appState<Ref<GMscript>>(); }
    /// The pure colour of a slot.
    static Color getColor(int slot);
    /// The same as its skin shows it, which reads better on the screen.
    static Color getSkinColor(int slot);
    /// Counts up for the whole run of the app, so that later things can be drawn above earlier ones.
    static int getNextSequentialNum();
    static bool isUsed(int slot);
    static List<int> usedSlots();

    // Lookups: director.cpp

    void describe(Fields& fields) override;
    void onCreate() override;
    bool getmatchon() const { return matchon; }
    int getnumplayer() const { return numofplayers; }
    Ref<Object> getPlayer(int slot) const { return listofplayers[slot]; }
    Ref<playerscript> getFighter(int slot) const;
    const PerSlot<Ref<Object>>& getPlayersList() const { return listofplayers; }
    /// The living fighters of other teams.
    List<Ref<Object>> getEnemyPlayers(int selfTeamNum) const;
    bool getIsAI(int slot) const { return playerIsAI[slot]; }
    bool isBossSlot(int slot) const { return thegamemode == GameMode::Boss && slot == theboss; }
    Ref<Object> gettransfmin() const { return transfmin; }
    Ref<Object> gettransfmax() const { return transfmax; }
    Bounds stageBounds() const { return {transfmin->position(), transfmax->position()}; }
    Vec2 getmiddle() const { return stageBounds().center(); }
    Ref<camerascript> getcamscript() const { return theCam; }
    void shakeScreen(float shakestrength);
    void itemBoost(Ref<Object> fighter);
    /// Also heard during a pause.
    void playSound(Sound sound) { asource->playOnce(sound); }

    // Templates that fighters take from the director.
    Template getpufx() const { return pufx; }
    Template getdmgstar() const { return pre_dmgstar; }
    Template getBoostFX() const { return pre_boostFX; }
    Template getWhamFX() const { return pre_whamFX; }
    Template getOnFireFX() const { return preonfirefx; }
    Template getfxicon(int fxnum) const { return fxIconsList[fxnum]; }
    Template getshielditem() const { return shielditem; }
    Template getwingsitem() const { return wingsItem; }
    const List<Template>& getitemlist() const { return itemlist; }
    const List<Image>& getitemsprites() const { return itemspritelist; }

    GameMode thegamemode = GameMode::Deathmatch;
    bool matchon = false;  ///< from the start word to the end of the match
    bool teamson = false;
    int numofplayers = 0;
    int theboss = 0;
    PerSlot<Ref<Object>> listofplayers{};
    PerSlot<int> teams{};
    PerSlot<int> playerlives{};
    PerSlot<int> playerscore{};
    PerSlot<bool> playerIsAI{};
    PerSlot<float> damageTaken{};  ///< over all of a slot's lives, for tools
    PerSlot<int> deathCount{};

    Ref<canvasRefManScript> mycanref;
    Ref<musicplayerScript> mymusicplayer;
    Ref<Object> bossSpawnPosTransform;
    float customGravity = 0;  ///< a factor on every fighter's gravity; 0 is none
    List<Image> teamindicators;
    Sound menumove;

    // Set-up and spawning: director_setup.cpp

    void onFirstFrame() override;
    void spawnPlayer(int slot, Vec2 position);
    /// A bare figure of the slot's creature.
    Ref<playerscript> spawnCreature(int slot, Vec2 position) const;
    /// Gives a new fighter or baby the stage's gravity and water, and its skin.
    void genericSpawnSetup(int slot, Ref<playerscript> fighter) const;
    void addColorTrail(int slot, Ref<playerscript> fighter, float angle) const;

    // The start and the fades: director_start.cpp

    enum class Fade { In, ToResults, ToMainMenu };
    Routine fadeout(Fade fadetype);
    Routine startMessage();

    bool testskip = false;          ///< in a scene opened directly, a button has skipped the introductions
    bool displayingplayer = false;  ///< the introductions are running

    // The running match: director_loop.cpp

    void onFrame() override;
    /// With a duration, in real seconds, the scale then returns to 1.
    void changeTimeScale(float scale, float duration);
    Routine timeScaleCo();
    /// Puts the object back whenever it has left the stage.
    Routine bugPrevCheckOutOfBounds(Ref<Object> watched);
    /// For any component's routine: `co_await director->untilMatchOn()`.
    Routine untilMatchOn() const;
    Ref<Object> babyEmote(Ref<Object> over, int emoteType);

    bool gamePaused = false;
    bool cutscenePlaying = false;

    // Comic words: director_words.cpp

    /// Only every second request shows a word. A clear colour picks a random one.
    void spawnOnomatopeia(Vec2 position, ComicWord kind, Color color);
    /// These do nothing in a scene without a director.
    static void doOno(Vec2 position, ComicWord kind);
    static void staticSpawnWhamFX(Vec2 position);

    // Scores, objectives and titles: director_scoring.cpp

    int getScore(int slot) const { return playerscore[slot]; }
    void modScore(int slot, int amount);
    void modPlayerLives(int slot, int change);
    int findScoreWinner() const;
    /// The poop level at which a fighter is out.
    float maxPoopThreshold() const { return static_cast<float>(2 * numofplayers + 5); }
    /// An egg's colour is a slot.
    void collectegg(int slot, int eggColor);
    /// `noSlot` as the colour draws one among the used slots but `bannedcolor`.
    void spawnegg(Vec2 position, int color, int bannedcolor);
    void changefrogholder(int slot);
    List<Ref<Object>> getBabiesList(int slot) const;
    void takeDamage(int slot, int attackerSlot);
    void addVictimCount(int slot) { tally(titleVictimCount, slot); }
    void addStrategistCount(int slot) { tally(titleStrategistCount, slot); }
    void addDestroyerCount(int slot) { tally(titleDestroyerCount, slot); }
    void addCheekyCount(int slot) { tally(titleCheekyCount, slot); }

    /// The points of the next slot to be knocked out; in the race, of the next to finish.
    int pointsforplayer = 0;

    // Deaths and the end: director_deaths.cpp, director_end.cpp

    void death(Ref<Object> fighter, int slot);
    void babydeath(Ref<Object> baby, int parentSlot);
    Routine matchenddelay();

    Template preBossPiece;

    // Music: director_runner.cpp

    /// Stops what plays and starts `music`; the music then plays on through a pause.
    void playMusic(Theme music);
    Ref<SoundSource> getMusicPlayer() const { return musicSource; }
    /// Back to the volume that the music had when the match began.
    void resetMusicPlayerVolume();
    Routine fadeoutmusic();

    // The runner's score and rainbow gauge: director_runner.cpp

    /// Scores one event: its category's points, shown, and counted by the runner director.
    static void SGscoreModstatic(ScoreCategory category);
    void SGscoreMod(int scoreMod);
    void SGaddScoreWithoutFX(int scoreMod);
    static int getSGscore();
    /// Fills the gauge, waits for the run, then drains it by one every `rbGaugeDelay` for ever.
    Routine rainbowGaugeCo();
    /// The steady drain (`lossOverTime`) shows no number. An empty gauge loses the run.
    void changeRainbowGauge(float amount, bool lossOverTime);
    /// Does nothing in a scene without a director.
    static void changeRainbowGaugeStatic(float amount);
    /// The hero was hurt: a tenth of the gauge.
    void playerDamageRB();
    float getRainbowGauge() const { return rainbowGauge; }
    /// Sends a floating number off and removes it soon after.
    void textFX(Ref<Object> number) const;
    /// Two blasts from `originPos` that fan out toward `referencePosition`.
    void spawnWaveBlastFX(Vec2 originPos, Vec2 referencePosition) const;
    void setPlayerInList(int theindex, Ref<Object> player) { listofplayers[theindex] = player; }

    /// Game seconds between two drain steps; the Royal Unicorn's set-up makes it longer.
    float rbGaugeDelay = 0.1f;
    /// The story scene's: the start sequence then ends before its music, start word and match start.
    bool playingCutscene = false;

private:
    static void tally(PerSlot<int>& counts, int slot);

    // director_setup.cpp
    void setUpDirectStart();
    void setUpMode();
    void setUpSlot(int slot);
    void setUpBoss(Ref<playerscript> boss) const;
    void mergePair();

    // director_start.cpp
    Routine showplayers();
    Routine countDownRace();
    Routine testskipbutton();
    void startMatch();
    void setcontrolsblock(bool blocked);

    // director_loop.cpp
    Routine timerclock();
    Routine sdtimer();
    Routine sdflames();

    // director_words.cpp
    Routine onomatopeiaPosition(Ref<Object> word, Vec2 position);

    // director_deaths.cpp
    void markDeath(Vec2 position);
    void eliminate(int slot);
    void knockOut(int slot);
    void eliminateInBossMode(int slot);
    void eliminateInCoop(int slot);
    bool checkForRemainingPlayers() const;
    bool isMergedPair() const;
    Routine playerExplode(Ref<playerscript> body, int slot);
    Routine respawntime(int slot);

    // director_runner.cpp
    void describeRunner(Fields& fields);
    void setUpRunnerDelays();
    /// The floating numbers that have left one place within a number's lifetime of each other.
    struct NumberBurst {
        Ref<Object> latest;  ///< empty once the last one has gone
        int next = 0;
    };
    void spawnScoreFX(int scoreMod);
    void spawnRBgaugeFX(float amount);
    static void placeInBurst(const Ref<Object>& number, NumberBurst& burst);
    Routine victoryMusicDelay();

    // director_end.cpp
    void settleByScore() const;
    void settleByPoop() const;
    void settleBossMode() const;
    void settleBySurvival() const;
    void settleByLastStanding() const;
    void determineTitleWinners() const;

    Ref<camerascript> theCam;
    Ref<SoundSource> asource;
    Ref<spawnManagerScript> myspawnman;
    Ref<Component> boxSpawner;
    Ref<Challenge> challenge;
    Ref<PauseMenu> pauseMenu;
    Ref<PlayerSignals> signals;
    Ref<Objectives> objectives;
    Ref<Prisons> prisons;
    Ref<BossShow> bossShow;
    Ref<Object> transfmin;
    Ref<Object> transfmax;
    bool waterLevel = false;

    // The line-up of a scene that is opened without the menus.
    GameMode testgamemode = GameMode::Deathmatch;
    List<Creature> testptype;
    List<int> testpcolors;
    List<bool> testWhoIsAI;
    int testAIdiff = 3;
    int diflevel = 2;

    List<Template> creaturesArray;
    Template pufx;
    Template pre_dmgstar;
    Template pre_boostFX;
    Template pre_whamFX;
    Template preonfirefx;
    Template shielditem;
    Template wingsItem;
    List<Template> fxIconsList;
    List<Template> itemlist;
    List<Image> itemspritelist;
    Template preColorTrail;
    Template preChimeraMask;
    Template preonomatopeia;
    Template preSDfireball;
    Template predeathIcon;
    Template preVisualPieceObj;
    Template poopExplodeFX;
    Image poopSprite;
    Sound sfxExplode;
    Sound sfxPoop;

    bool modewithlives = false;
    bool modewithtimer = false;
    bool noRespawn = false;
    bool controlsblocked = false;
    bool bossWins = false;
    bool showsNextWord = true;
    float timeScaleChangeDuration = 0;
    PerSlot<int> playerAIdiff{};
    PerSlot<int> titleDestroyerCount{};
    PerSlot<int> titleMeatbagCount{};
    PerSlot<int> titleVictimCount{};
    PerSlot<int> titleCheekyCount{};
    PerSlot<int> titleStrategistCount{};

    // Music and the runner's share: director_runner.cpp
    Ref<SoundSource> musicSource;
    float ogMusicPlayerVolume = 1;
    Sound ost_results;
    Sound ost_victory;
    Ref<Text> SGscoreTxt;
    Ref<Slider> rainbowGaugeSlider;
    Ref<Object> numbersFXparent;
    Template prescoreFX;
    Template prerbGaugeFX;
    Template prewaveBlastFX;
    NumberBurst scoreBurst;
    NumberBurst gaugeBurst;
    /// Not 0: replaces `rbGaugeDelay`, in a run scene opened without the runner menus.
    float testRBgaugeDelay = 0;
    float rainbowGauge = 0;
};

/// Of the slots for which `valueOf` is above `least`, the one where it is highest; `noSlot` on a tie or if none is.
template <class Value, class ValueOf>
int singleHighest(const List<int>& slots, Value least, ValueOf valueOf) {
    int holder = noSlot;
    for (const int slot : slots) {
        const Value value = valueOf(slot);
        if (value >= least) holder = value > least ? slot : noSlot;
        least = std::max(least, value);
    }
    return holder;
}

}  // namespace game
