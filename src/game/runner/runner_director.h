#pragma once

#include "game/runner_shared/run_state.h"
#include "game/runner_shared/shared_window_handlers.h"
#include "game/runner_shared/shared_windows.h"
#include "game/shared/runner_director.h"

namespace game {

class bounceFXscript;
class effectsScript;
class rainbowFadeFXscript;
class rainbowSpriteScript;
class UIrotatingLettersScript;
class UnicornCTRL;

/// The lists that "RunArea1" gives the director with an entry for every world, power or kind, which the code indexes
/// by world, power or kind. Those "OrNone" may leave an entry `~`; the scene then goes without that piece.
inline constexpr Entries forEachWorld{runnerWorldCount, "one for each world"};
inline constexpr Entries forEachWorldOrNone{runnerWorldCount, "one for each world, or ~", true};
inline constexpr Entries forEachPower{runnerPowerCount, "one for each power"};
inline constexpr Entries forEachPowerOrNone{runnerPowerCount, "one for each power, or ~", true};
inline constexpr Entries forEachScoreCategoryOrNone{scoreCategoryCount, "one for each score category, or ~", true};
inline constexpr Entries forEachTipOrNone{tipFlagCount, "one for each tip number, or ~", true};
/// A world's enemies: its five kinds by score type, then its coin.
inline constexpr int enemyListLength = 6;
inline constexpr int coinEntry = 5;
inline constexpr Entries enemiesOfAWorld{enemyListLength, "the world's five kinds of enemy, then its coin"};

/// The director of a runner level: it builds the level ahead of the running Unicorn, turns touches into jumps and
/// powers, keeps the combo and ends the run in a revive offer or in results. Each group below has a source file of
/// its own; the match director beside it keeps the run score and the rainbow gauge (director_runner.cpp).
class SGmanagerScript final : public RunnerDirector, public RunnerWindowHost {
public:
    /// Empty outside a run scene.
    static Ref<SGmanagerScript>& mainInstance() { return appState<Ref<SGmanagerScript>>(); }

    // Data model and set-up: runner_director.cpp

    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;
    void setLevelLength();
    /// The canvas's width in world units, from its corner markers.
    float getCanvasRealWidth() const;
    static Ref<SGmanagerScript> live() { return mainInstance(); }

    // Run life cycle: run_life_cycle.cpp

    Routine waitForHero();
    Routine clearLevelTimer();
    /// The counted seconds of a level that is not a boss level, and the enemies' hold on its end.
    Routine levelClockCo();
    Routine cantEndDelay();
    /// 0: the gauge is empty and the run is lost; 1: the level is cleared.
    Routine stopGame(int reason);
    Routine death_emphasizeRBgauge();
    /// Ends the lost run's pulse of the rainbow gauge and gives the gauge back its own size and colour.
    void endRBgaugeEmphasis();
    void restoreRBgauge();
    /// 0 restarts the selected level, 1 goes back to the runner menus.
    Routine quitLevel(int typeOfChoice);
    Routine unicornStop();
    Routine bugCheckHeroHeight();
    Routine bugCheckHeroBackCam();
    Routine timeStopCoroutine();
    void stopCharacters();
    /// Every way into a run passes here: a level starts with no score and no carried powers.
    static void resetGame();
    void slowDownTime();
    Ref<Object> tryGetHeroTransform() const;

    // Boss levels and the baby rescue: boss_levels.cpp

    /// The title board, the boss and its bar; ends once the boss is gone.
    Routine bossPhaseCo();
    /// After a boss: a baby walks in to the hero, and the level ends as cleared.
    Routine babyRescueCo();
    Routine happyBabyCo(Ref<Object> baby);
    Routine closeBossTitleBoard();
    /// The boss of this level has come and been beaten: it is gone, dead, or falling in its death throw.
    bool bossBeaten() const;

    // Hero set-up and the unicorn variants: hero_setup.cpp

    void setUnicornData();
    void setUnicornWings();
    void checkColorOfSprites();
    void changeACTRL(int newIndex);
    void setColorIndex(int newIndex);
    void setWingsColorIndex(int newIndex, bool isDeath);
    void resetUnicornColors();
    Routine wingsAnimCo();

    /// The Butt Unicorn's add-on, from which it farts; empty for the other unicorns.
    Ref<Object> buttVAO;

    // Scrolling background: scrolling_background.cpp

    Routine scrollingBGco();

    // Level generation and the world-object pool: level_generation.cpp

    void toggleObjectsSpawning(bool thetoggle);
    /// A free slot of the pool, or -1.
    int getFreeObjectIndex(bool forcePush);
    /// A slot of the pool, made free by pushing out an object that is not ground where none is; -1, with the log
    /// line, when the pool holds nothing else.
    int takeObjectSlot();
    void createPlatform();
    void spawnBox(Ref<Object> thePlatform, bool highPlatform, bool isBox);
    Routine autoPlatformSpawning();
    Routine highPlatformSpawning();
    Routine boxSpawnTimer();
    Routine hazardSpawnTimer();
    Routine objectDeletion();
    /// Creates `what` into a free slot of the pool; empty, with the log line, when the pool is full.
    Ref<Object> spawnPooled(const Template& what, Vec2 position);

    /// The newest high platform; enemies take their heights from it too.
    Ref<Object> lastHighPlatform;
    /// Set by the level's table: level 1-1 has neither hazards nor critters.
    bool dontSpawnHazards = false;
    bool dontSpawnCritters = false;
    /// A rainbow was taken in this run; it ends the first level's pointers.
    bool gainedRB = false;
    /// The interface layer that holds the tutorial pointers, and the two that the level's making places.
    Ref<Object> canvasIndicatorPositionParent;
    Template tutorialBreakPreObj;
    Ref<Object> tutorialBreakMyObj;
    Ref<Object> tutorialBreakFollowBox;
    Template tutorialRidePreObj;
    Ref<Object> tutorialRideMyObj;
    Ref<Object> tutorialRideFollowObj;
    /// The other pointers, over an enemy, a rainbow and a critter, and the gauge's lesson.
    Ref<Object> tutorialRBgaugeParentObj;
    Template tutorialAttackPreObj;
    Ref<Object> tutorialAttackMyObj;
    Ref<Object> tutorialAttackFollowObj;
    Template tutorialGrabRBpreObj;
    Ref<Object> tutorialGrabRBMyObj;
    Ref<Object> tutorialGrabFollowObj;
    Template tutorialDontAttackpreObj;
    /// Puts a tutorial pointer's mark (`followPoint`, named `markName`) on `target`, on the middle of its look and
    /// riding on its collider. The first call makes the pointer from `pointerTemplate`; later ones move the mark on
    /// only when the marked object is gone, lies beyond `target`, or has fallen behind the hero, so the pointer shows
    /// the nearest.
    void markForPointer(Ref<Object> target, const Template& pointerTemplate, Ref<Object>& pointer,
                        Ref<Object>& followPoint, const char* markName);

    // Enemies, drops, gore and critters: enemy_spawning.cpp, drops.cpp, critters.cpp (the enemies' issue)

    /// The level's table: which of the world's enemy kinds come, how densely, and whether critters and hazards do.
    void initializeEnemyAppearRate();
    Routine enemyAppearanceDelay();
    Routine enemySpawning();
    /// Keeps the enemy in the first free slot of the enemy pool; a full pool leaves it unlisted.
    void pushToListOfEnemies(Ref<Object> theObj);
    /// The world's list of six: five enemy kinds by score type, then its coin.
    const List<Template>& enemiesOfWorld() const;
    Routine critterSpawning();
    void spawnCritter(Vec2 spawnPos, bool isBaby);
    void hitCritter() { ++rank_crittersHit; }
    /// In the level that first has critters, the pointer that warns off the newest critter, which it follows.
    Ref<Object> tutorialDontAttackMyObj;
    Ref<Object> tutorialDontAttackFollowObj;
    /// A kill's roll for powers and coins, by the running combo.
    void trySpawnPower(Vec2 pupSpawnPos);
    void spawnPower(int thePower, Vec2 pupSpawnPos);
    void spawnCoins(Vec2 initialPos, int nbCoins);
    /// The coin in pool slot `slot` flies to `target`, and can be taken once it is there.
    Routine coinMovement(int slot, Vec2 target);
    void explosionForce(Ref<Object> explosionSource);
    void spawnBones(Vec2 spawnPos, int nbOfBones, int nbOfGuts);
    /// Coins per kill at a combo spree.
    static int coinsForSpree(int spree);
    /// Boxes broken in the running cycle of a boss level, which gives powers in place of some rainbows.
    int bossLevelItemSpawn = 0;
    int currentMinorPowersSpawned = 0;
    int currentMajorPowersSpawned = 0;
    bool doingDashAttack = false;
    /// The newest kind-0 enemy: a height reference for the next ones.
    Ref<Object> lastBasicEnemy;
    List<Template> preEnemies;
    List<Template> preEnemies1;
    List<Template> preEnemies2;
    List<Template> preCritters;
    LayerMask enemiesLayerMask = Layer::Enemy;

    // Touch controls and jumping: touch_controls.cpp

    void onFrame() override;
    /// Step 0 begins a touch, 1 moves it. The tip's demonstration drives it with `realTouch` false.
    void simulateTouch(int theStep, bool realTouch);
    void jump();
    bool wingsCanJump() const;
    void changeJumps(int newValue);
    void spawnTouchArrow();
    void modTouchArrow();
    float touchArrowUnit() const;
    void placeTouchArrow(int animNum);
    void despawnArrow();
    Routine fadeArrow(Ref<Object> theArrow);
    Routine resetArrowColor();
    Routine cannotJumpIndicatorCo();
    Routine dragonFireCo();
    void fart();
    /// A tap, or a slide mostly upward and longer than `baseSwipeDistanceRequired`.
    static bool isJumpGesture(Vec2 slide);

    /// Where the current touch began, in the world (a simulated touch: the touch icon's place).
    Vec2 startPos{0, 0};
    /// The slide: from the arrow's foot to the finger. Zero between touches.
    Vec2 direction{0, 0};
    Vec2 prevDirection{0, 0};
    /// The first touch has ended and its release is still to be handled.
    bool directionChosen = false;
    /// Set while a tip window is up; no touch is read while it holds.
    bool gamePaused = false;
    /// The arrow's colour while nothing is armed, and then the colour of the move that a release would make. They
    /// are half see-through, so that the run shows through the arrow.
    static constexpr float arrowsAValue = 0.5f;
    Color DefaultColor{1, 0, 0, arrowsAValue};
    Color JumpColor{0.3f, 1, 0.3f, arrowsAValue};
    Color DashColor{1, 1, 0, arrowsAValue};
    Color DeathColor{0.2f, 0.2f, 0.2f, arrowsAValue};
    Color BlobDashColor{0, 0.6f, 0.6f, arrowsAValue};
    Color ThunderColor{0.8f, 0, 1, arrowsAValue};
    Ref<Object> theTouchArrow;
    Ref<Picture> theArrowImage;
    /// The jump gauge shows the jumps left; its background flashes red when a jump is refused.
    Ref<Slider> jumpSlider;
    Ref<Picture> jumpSliderBGimg;
    Color jumpSliderBGogColor = Color::white;
    /// The tip window's pretend finger, which a simulated touch follows.
    Ref<Object> touchIcon;

    // Powers: powers.cpp, powers_dash_wave_zap.cpp, powers_blob_beam.cpp (the powers' issue)

    /// Gives a power (true) or takes it away (false). A power given again refills its gauge and charges it twice as
    /// fast, up to `fastestChargeSpeed`.
    void activatePower(int power, bool activating);
    /// Adds to a power's gauge, within 0 and `maxSliderValue`; reaching full sounds and bounces its icon.
    void modifyPowerSlider(int power, float modPower);
    Routine fillPowersGaugeCo(int power);
    /// Arms the power that the slide points at (`currentPowerCondition`), or disarms it.
    void checkPowersConditions();
    void checkConditionsToDash();
    void checkConditionsToDeath();
    void checkConditionsToBlobDash();
    void checkConditionsToThunder();
    /// Which sector a slide lies in, for each power's arming.
    static bool slideArmsDash(Vec2 slide);
    static bool slideArmsDeath(Vec2 slide);
    static bool slideArmsBlobDash(Vec2 slide);
    static bool slideArmsThunder(Vec2 slide);
    /// Any finger on a pick-up draws it to the hero.
    void checkItemGrabbing();
    /// Each kill while the beam shines makes it longer and its hum higher.
    void growRainbowBeam();
    /// A rainbow particle thrown out of the horn drifts a moment, then is drawn into the rainbow gauge.
    Routine rbParticleCo(Ref<Object> theParticle);

    void dash();
    Routine dashFX();
    void deathAttack();
    void changeDeathProjSpeedFactor(float newFactor);
    Routine deathChargeSpeedCo();
    Routine deathASourceVolumeCo();
    Routine deathNoteCheckCo();
    Routine checkDeathPowerLife();
    void stopDeathPower();
    void thunderAttack();
    /// The Death Wave's note for a finger at this height: 0 in the bottom band of the screen.
    static int deathNoteIndex(float fingerHeight, float screenHeight, int notes);

    Routine curseOfTheBlobAnimation(bool activating);
    Routine checkBlobPowerLife();
    Routine blobRollCo();
    void blobDashAttack();
    Routine blobDeathAnimationCo();
    void createRainbowBeam();
    Routine rainbowBeamLife();
    void rotateRainbowBeam();
    void stopRainbowBeam();
    void stopBlobPower();

    /// Doubling stops here: a gauge then fills in one step.
    int fastestChargeSpeed() const { return static_cast<int>(maxSliderValue) * 10; }
    List<RoutineHandle> powersFillCoroutines;
    bool curseOfTheBlob = false;
    float deathProjSpeedFactor = 1;
    Ref<Object> lastRainbow;
    Ref<Object> blobProj;
    Ref<Body> blobProjRB;
    Ref<Collider> blobProjColl;
    Ref<Object> myRainbowBeam;
    Ref<SoundSource> rainbowBeamasource;
    Ref<Object> overloadIndicator;
    List<Ref<Sprite>> levelBGdarkenableSky;
    int tipsDisplayedPower = 0;  ///< the tip that `displayGameTip` shows next: a power's number, or `jumpTip`
    Sound sfxPowerReady;

    // Score, combo and coins: score.cpp (the enemies' issue)

    int getScoreForEnemy(int category) const;
    void modifyKilledScore(int category);
    void addToCombo();
    void changeComboGauge(float newValue);
    Routine countdownComboGauge();
    Routine comboSpreeParentSizeCo();
    Routine totalComboScoreDisplayDelayCo();
    /// A taken coin flies to the coin display and counts when it gets there.
    Routine coinFlight(int coinValue, Ref<Object> theCoin);
    /// An ordinary enemy has died: counted, and its drops rolled.
    void enemydeath(Vec2 deathPos);
    /// The run has stopped: a running combo ends at once and shows its total for a second.
    Routine endCombo();

    float comboGaugeValue = 0;
    int currentComboSpree = 0;
    bool comboing = false;
    /// The fighter restarts the combo gauge at every pick-up, and a longer spree drains the gauge faster.
    static constexpr bool itemResetsComboTimer = true;
    static constexpr bool fasterComboTimerWithNumber = true;
    // The combo's and the coins' display and sounds.
    Ref<Slider> comboSlider;
    Ref<Text> txt_currentComboSpree;
    Ref<Object> txt_currentComboSpreeParent;
    Ref<Text> txt_totalComboScore;
    Ref<Object> coinHUD;
    Ref<SoundSource> comboasource;
    Ref<SoundSource> Coinasource;
    Sound sfxCombo;
    Sound sfxBigCombo;
    Sound sfxComboResult;
    Sound sfxGetRainbow;
    Sound sfxFart2;

    // Results, rank and experience: results.cpp

    Routine resultsScreen();
    Routine resultsMusicDelayCo();
    Routine animateLevelUpCo();
    Routine scoreOKCo();
    Routine scoreSkip();
    void buttonpress_scoreOK();
    void buttonpress_scoreSkip();
    /// Pays the coins picked up in the run into the saved ones (in memory; the caller writes the file) and keeps
    /// their number in `paidRunCoins` for the replay window's count.
    void bankRunCoins();
    /// How thoroughly the level was cleared: 1 when three in four of the enemies that came were killed, each tenth of
    /// a combo counting as a kill and each critter hit against. A boss level without enemies starts at 1.5 and loses
    /// 0.2 for each hurt.
    float rankValue() const;
    /// The title that the results give for a rank value and the longest combo of the run.
    static std::string_view rankTitleFor(float rank, int longestCombo);

    /// Seconds between the results' visual steps, and between their count steps; a skip lowers both, and a count
    /// delay of 0 counts each row at once and leaves out the score's count-up.
    float stepsDelay = 0.07f;
    float countDelay = 0.03f;
    /// The rank's inputs. The score, enemy and critter groups count them during the run.
    int rank_enemiesSpawned = 0;
    int rank_tenthsComboReached = 0;
    int rank_crittersHit = 0;
    /// The most combo steps of any combo in this run.
    int maxComboScore = 0;
    /// Per enemy score type: 0 when that kind never appears in this level. Entries beyond the list count as 0.
    List<int> enemyAppearRate;

    // Power unlocking and the unlock message: power_unlocks.cpp

    /// One pass: unlocks the first power whose condition is met and announces it, or, when none is, readies the
    /// replay window (`ReplayIdle`). Closing the message starts the next pass.
    Routine checkForPowerUnlocking();
    Routine displayUnlockMessage(int thePower);
    void buttonpress_unlockMessageOk();
    Routine closeUnlockMessageWindow();
    /// Whether a locked power's counter or the highest unlocked level has reached its condition.
    static bool powerQualifies(int power);
    /// The message, with one page per power: its icon, name and description.
    Ref<Object> unlockMessageWindow;
    List<Ref<Object>> unlockMessagePowers_Objects;
    /// The replay window's OK, shown once every new power has been announced.
    Ref<Object> replayOKbutton;

    // Windows: run_windows.cpp (the opening and the advertisement break), tips.cpp (tips and tutorial pointers),
    // pause.cpp and revive.cpp.

    Routine showAd();
    Routine openReviveWindow();
    Routine openReplayWindow();
    /// The run's opening: shows the canvas, announces the level, offers the jump tip and starts the tutorials.
    Routine initialGameTip();
    /// Closes or opens the screen cover; see `Cover`.
    void rainbowFade(int fadeType);

    /// Freezes the run and shows the tip `tipsDisplayedPower` with its demonstration, until OK.
    Routine displayGameTip();
    Routine closeTipsWindow();
    /// Takes down a tip that is opening, shown or closing, and gives back the clock that it stopped.
    void dismissTip();
    Routine touchIconAnimationIn();
    Routine touchIconAnimationOut();
    /// 0 the gauge's demonstration; 1 to 5 the break, grab, attack, don't-attack and ride pointers.
    Routine tutorialsCo(int theTutorial);
    void buttonpress_tipsOK();
    void buttonpress_dontShowAgain();
    /// The tip's title and sentence; the jump tip names the hero's number of jumps.
    static std::string tipTitle(int tip);
    static std::string tipSentence(int tip, int jumps);
    /// The tick of the open tip window.
    bool dontShowAgain = false;
    /// The time scale in force when a tip or the pause window opened, put back when it closes.
    float ogTimeScale = 1;

    void buttonpress_pauseMenu();
    void buttonpress_pauseMenu_resume();
    void buttonpress_pauseMenu_mainMenu();
    void buttonpress_pauseMenu_mainMenu_confirm();
    void buttonpress_pauseMenu_mainMenu_cancel();
    Routine pauseMenu_appear();
    Routine pauseMenu_resumeGame();
    Routine pauseMenu_quit();
    Routine pauseMenu_quitConfirm_confirm();
    Routine pauseMenu_quitConfirm_cancel();
    /// Takes down a pause window that is opening or shown, short of leaving the level, and gives back the clock.
    void dismissPause();
    /// What the back key does in the present window state: pause, ask, or leave.
    void backKeyPressed();

    /// 0 gives up and shows the results, 1 revives.
    Routine closeReviveWindow(int typeOfClose);
    Routine showAdForReviveCo();
    void buttonpress_revive_no();
    void buttonpress_revive_ad();
    void buttonpress_revive_gems();
    /// Spends the price of a revive, the run's coins first; false when they and the saved gems fall short.
    bool payRevive();

    // Shared windows: run_windows.cpp. The level select, the replay window, the gem store and the coins for an
    // advertisement are the scene's `runnerWindowsScript` (shared_windows.h); these start them and take their buttons.

    Routine openLSwindow();
    // The buttons of the shared windows (shared_window_handlers.h).
    DECLARE_SHARED_WINDOW_HANDLERS
    Ref<runnerWindowsScript> sharedWindows() const;

    int& windowState() override { return mainMenuState; }
    Ref<SoundSource> windowSource() const override { return asource; }
    int replayIdleState() const override { return RunWindow::ReplayIdle; }
    int replayBusyState() const override { return RunWindow::ReplayBusy; }
    int replayBackState() const override { return RunWindow::ReplayClosing; }
    int& shownWorld() override { return runState().theLevel; }
    Template unlockEffect() const override { return unlockedLevelFX; }
    bool marksNewUnlock() const override { return unlockedNextLevel; }
    Routine afterReplayOpened() override;
    void leaveReplay() override;
    void playSelectedLevel() override;

    // What versus code tells a run (RunnerDirector). Each lives in the file of its group.

    bool getMatchOn() const override { return matchon; }
    bool fadeinDone() const override { return runState().fadeinDone; }
    bool getDeathMusicOn() const override { return deathMusicOn; }
    void setHero(Ref<Object> hero) override { runState().theHero = hero; }
    bool checkIfOkSpawnCritters() const override;
    bool bossLevelCheckSpawnRBpup(Vec2 position) override;
    void changeBossHPslider(float amount) override;
    void setGrounded() override;
    void getHurt() override;
    void playInvincibleSound() override;
    void deathSound() override;
    void rideRainbow(Ref<Object> rainbow) override;
    void blobDeathAnimation() override;
    void shakeBlobProj() override;
    void destroyBlobProj() override;
    void activateGruesomeDeath(Ref<Object> enemy) override;
    void setEnemyObjectParent(Ref<Object> carrier, Ref<Object> objectParent) override;
    void resetComboTimer() override;
    void getPowerItem(int power) override;
    void getCoin(int value, Ref<Object> coin) override;
    void changeRainbowGauge(float amount, bool lossOverTime) override;
    void playerDamageRB() override;
    void noteGainedRB(int amount) override;
    void noteSpawnedRBpickup(Ref<Object> pickup) override;

    // The run state that several groups share.

    int mainMenuState = RunWindow::Playing;
    bool matchon = false;
    bool levelCleared = false;
    bool levelOver = false;  ///< the results have begun; ends the watchdogs and the spawning
    bool bossLevel = false;
    bool bossPhase = false;
    Ref<Object> theBoss;
    bool cantEndGlobal = false;
    bool deathMusicOn = false;
    bool unlockedNextLevel = false;
    bool reviveLevelProgressionCheck = false;
    int currentUnicorn = 0;
    float floorX = 0;
    Ref<SoundSource> asource;

    // The hero, taken over by `setUnicornData`.
    Ref<Object> theHeroTransform;
    Ref<UnicornCTRL> theHeroScript;
    Ref<playerscript> theHeroPscript;
    Ref<Body> theHeroRB;
    Ref<Sprite> theHeroSR;
    Ref<Object> theHeroHornTransform;
    Vec2 ogHeroScale{1, 1};
    Vec2 ogHeroSpriteScale{1, 1};
    int unicornColorIndex = 0;
    int wingsColorIndex = 0;
    int previousACTRLindex = HeroLook::normal;
    int previousColorindex = 0;
    int previousWingsColorIndex = 0;

    // Constants of every level.
    int levelLength = 60;  ///< counted seconds of the level clock
    static constexpr float floorY = -10;
    static constexpr float boxDelay = 5;
    static constexpr float hazardDelay = 12;
    static constexpr int bossLevelItemSpawnMax = 3;
    static constexpr int maxJumps = 3;
    static constexpr float baseSwipeDistanceRequired = 5;
    static constexpr float maxComboGaugeValue = 150;
    static constexpr int comboScoreValue = 50;

    // Tables set in the creation step.
    Array<int, scoreCategoryCount> enemiesPointsValue{};
    Array<int, scoreCategoryCount> enemiesKilledScore{};
    List<int> availableMajorPowers;
    List<bool> powersList;
    List<float> powersFillValue;
    List<int> originalPowersChargeSpeed;
    List<int> powersChargeSpeed;
    int currentPowerCondition = -1;
    int currentJumps = 0;
    int currentCoins = 0;
    /// What the results found, also for tools: the rank's title and the enemies killed in this level.
    std::string rankTitle;
    int rank_enemiesKilled = 0;

    // The pools.
    static constexpr int objectPoolSize = 300;
    static constexpr int enemyPoolSize = 50;
    List<Ref<Object>> listOfObjects;
    List<Ref<Object>> listOfEnemies;

    // Editor references that several groups use.
    Ref<Object> thecam;
    Ref<camerascript> thecamScript;
    Ref<GMscript> theGMscript;
    Ref<Object> thecanvas;
    Ref<Object> canvasTL;
    Ref<Object> canvasBR;
    Ref<Object> btn_pauseMenu;
    Ref<Slider> levelProgressSlider;
    Ref<Slider> RBgaugeSlider;
    /// While the lost run's pulse swells the gauge: its own scale and its frame's own colour, to go back to.
    bool emphasizingRBgauge = false;
    Vec2 RBgaugeOgScale{1, 1};
    Color RBgaugeOgColor = Color::white;
    Ref<UIrotatingLettersScript> levelClearedRTB;
    Ref<Object> SCOREparentOBJ;
    Ref<Object> myRainbowFadeFX;
    List<Ref<Object>> levelBGs;
    List<Ref<Object>> levelEnvironmentFilters;
    List<Ref<Object>> bgLeavesObject;
    List<Ref<Object>> powersIconsList;
    List<Ref<Slider>> powersSlidersList;
    float maxSliderValue = 100;

    // The test set-up of a run scene opened without the menus; `drive run` fills it.
    int testLevel = 0;
    int testLevelLength = 0;
    int testUnicornType = 0;
    bool testDontMove = false;
    List<int> testPowers;

private:
    // Each group lists its own fields in a function of its file, which `describe` calls; and adds the fields that
    // only it uses below, under its own heading.
    void describeLifeCycle(Fields& fields);
    void describeBoss(Fields& fields);
    void describeHero(Fields& fields);
    void describeBackground(Fields& fields);
    void describeLevelGeneration(Fields& fields);
    void describeTouch(Fields& fields);
    void describeResults(Fields& fields);
    void describeWindows(Fields& fields);
    void describePowerUnlocks(Fields& fields);
    void describeEnemySpawning(Fields& fields);
    void describeDrops(Fields& fields);
    void describeCritters(Fields& fields);
    void describeScore(Fields& fields);
    void describePowers(Fields& fields);

    // Scrolling background
    List<Ref<Object>> levelBGsScrollable;  ///< per world, the first tile of its pair; Sky Terrace and Emerald Dunes
    List<Ref<Object>> levelBGsScrollable2;
    List<Ref<Object>> levelBGsW2Scrollable;  ///< Crystal Forest's parallax layers, nearest first
    List<Ref<Object>> levelBGsW2Scrollable2;

    // Level generation. The template lists have one entry per world, or are a world's own list.
    const List<Template>& decorOfWorld() const;
    const List<Template>& boxesOfWorld() const;
    void pointBoxTutorial(Ref<Object> box);
    void pointRideTutorial(Ref<Object> hazard);
    List<Template> prePlatforms;
    List<Template> preHighPlatforms;
    List<Template> listOfDecor;
    List<Template> listOfDecor1;
    List<Template> listOfDecor2;
    List<Template> listOfBoxes;
    List<Template> listOfBoxes1;
    List<Template> listOfBoxes2;
    List<Template> listOfHazards;
    LayerMask myLayerMask = Layer::Ground;
    Ref<Object> lastPlatform;
    bool timeToSpawnBox = false;
    bool timeToSpawnHazard = false;

    // Hero set-up and the unicorn variants
    /// Places an add-on on the anchor that is the first child of the hero's sprite.
    Ref<Object> addVisualAddon(const Template& addon, Vec2 offset, bool keepsRotation);
    Template goldSparkleFX;
    Template VAOcrown;
    Template VAOhorns;
    Template VAObutt;
    Sound sfxFart;
    // The Dragorn's flames and the Butt Unicorn's fart, which every jump of theirs adds.
    Template dragUniFlame;
    Template fartCloud;
    Ref<SoundSource> randomFXasource;
    Sound sfxDragonFlame;

    // Run life cycle
    Ref<Object> levelAnnouncementObj;  ///< the boss titles' board, hidden when the run stops
    Ref<Collider> camBackGuardColl;    ///< at the camera's left edge; the hero is kept to its right
    Ref<Object> loadingTxtObj;
    Template prePupHints;
    Ref<Object> pupHintsParent;
    Ref<Slider> bossHPslider;
    Sound sfxNeigh;
    Sound sfxFinishLine;
    Sound sfxInvincible;

    // Boss levels
    List<Template> preBosses;  ///< by world
    Template preBaby;
    List<Ref<Text>> bossTitleTexts;  ///< the boss's name, its epithet, and the name again

    // Windows
    void followPointer(Ref<Object>& pointer, const Ref<Object>& followPoint, bool dropBehindHero);
    void layOutPointerLabels();
    /// Where each live pointer's words stand above its point, as its template placed them.
    List<std::pair<Ref<Object>, Vec2>> pointerLabelHomes;
    void showTipIcon(int tip);
    Ref<UIrotatingLettersScript> levelAnnounceTitleRotBox;
    Ref<UIrotatingLettersScript> levelAnnounceTextRotBox;
    Ref<Object> dontShowAgainCross;
    Ref<Object> htpTipsWindow;
    Ref<Text> htpTipsTitle;
    Ref<Text> htpTipsDesc;
    List<Ref<Object>> htpPowerIconList;
    Ref<Object> htpPowerIconBG;
    Ref<Object> ogTouchIconPos;
    Vec2 ogTouchIconPosition{0, 0};
    Ref<Slider> tutorialRBgaugeSlider;
    Ref<Object> tutorialRBgaugeDeathImage;
    Ref<Object> pauseMenuWindow;
    /// 0 resume, 1 main menu, 2 the question, 3 cancel, 4 confirm.
    List<Ref<Object>> pauseMenuObjects;
    Ref<Object> reviveWindow;
    Ref<Picture> reviveAdBG;
    Ref<effectsScript> reviveAdFX;
    Ref<rainbowSpriteScript> reviveAdImgFX;
    Ref<Picture> reviveGemsBG;
    Ref<effectsScript> reviveGemsFX;
    Ref<Text> reviveGemsText;
    Ref<Text> reviveGemsCounter;
    Ref<Object> reviveKeepExpExplanatorObj;
    Ref<Object> loadingAdParentObj;
    Ref<Text> loadingAdSecondsCount;
    /// The options' own colours, put back whenever an option is available again.
    Color reviveAdBGogColor = Color::white;
    Color reviveGemsBGogColor = Color::white;
    bool reviveColorsKept = false;

    // Touch controls and jumping
    Vec2 touchToWorld(Vec2 pixel) const;
    void takeOff();
    static constexpr int noTouch = -1;
    /// The finger that steers: the one that came down while no other was down.
    int steeringTouch = noTouch;
    Template touchArrow;
    Template jumpCloud;
    Ref<SoundSource> arrowAsource;
    Sound sfxArrowCharge;
    Sound sfxArrowRelease;
    Sound sfxCannotJump;
    /// The jump cloud's puff, a little higher for each jump taken in the air.
    Sound sfxJumpPuff;

    // Enemy spawning
    void pointAttackTutorial(Ref<Object> enemy);

    // Drops, gore and the rainbow notes
    List<Template> powersPickupsList;
    Template boneObject;
    Template gutsObject;
    List<Image> bonesSprites;
    List<Image> gutsSprites;
    Template preRBparticle;
    Ref<Object> numbersHUDParent;

    // Critters
    // Powers
    void armPower(int condition, bool armed, Color color);
    void colourBlobProj();
    Template grabBubbleFX;
    LayerMask pickableLayerMask = Layer::Collectible;
    Sound sfxBoop;
    Template dashFXParticle;
    Template dashFXspriteObj;
    Sound sfxDashInitiate;
    Sound sfxDash;
    Template deathProjectile;
    Ref<SoundSource> deathAsource;
    List<Sound> sfxDeathNotesList;
    List<Sound> sfxVocals;
    Sound previousMusic;
    float previousVolume = 1;
    RoutineHandle deathLifeRoutine;
    Template thunderObject;
    Template preblobProj;
    Template dashCloud;
    List<Image> blobSprites;
    Image blobWingSprite;
    Sound sfxBlobStart;
    Sound sfxBlobEnd;
    Sound sfxBlobDash;
    Template rainbowBeam;

    // Results, rank and experience
    Routine countResultsRow(int row);
    Routine countScoreUp(int score);
    Routine pulse(Ref<Object> target, float growth, float step);
    Routine flyScoreToExperience();
    Routine pourExperience(long long experience);
    void levelUp();
    void showExperience();
    bool showsResultsRow(int row) const;
    /// The run score that the match director keeps.
    int runScore() const;
    void playCountSound();
    void recountScore(int score);

    Ref<Object> resultsWindow;
    List<Ref<Object>> enemiesScoreList;
    Ref<Object> results_txt_ScoreTitle;
    Ref<Text> results_txt_Score;
    Ref<effectsScript> myHighScoreFX;
    Ref<Object> scoreBossBonus;
    Ref<Object> rankObj;
    Ref<Text> rankText;
    Ref<Object> experienceParentObj;
    Ref<Slider> slider_exp_playerExperience;
    Ref<Text> txt_exp_playerLevel;
    Ref<Text> txt_exp_rbGaugeMax;
    Ref<Text> txt_previous_rbGaugeMax;
    Ref<Text> txt_scoreCopy;
    Ref<Object> btn_ScoreOK;
    Ref<Object> btn_ScoreSkip;
    Ref<Object> powersWindowObj;
    Template unlockedLevelFX;
    Sound sfxShowHighScore;
    Sound sfxRankStamp;
    Sound sfxMoveMenuItem;
    Sound sfxBubblePop;
    /// The experience in the gauge, kept whole since a high level's gauge is too long for a float's steps.
    long long shownExperience = 0;
    long long experienceToNextLevel = 1;
    float skippedVolume = 1;
    bool skipTaken = false;
    /// Coins of this run that the results have paid into the saved ones and the replay window has yet to show
    /// arriving.
    int paidRunCoins = 0;
};

}  // namespace game
