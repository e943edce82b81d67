#pragma once

// The windows that both runner scenes show: the replay window with its unicorn carousel and unlock, the level select,
// the gem store and the coins for an advertisement. They are written once, in `runnerWindowsScript`, which lives on
// the same object as the scene's runner component (the run's director or the runner menu). That component is its
// host: it keeps the window state, the sounds and what differs between the two scenes, and it lists the buttons'
// handlers, each a thin call into the windows. Each window's code has a source file of its own.

#include "game/runner_shared/runner_config.h"

namespace game {

class effectsScript;
class rainbowSpriteScript;

/// The gems that one advertisement grants.
struct RunnerWindowStatics {
    int coinsForAdAmount = 50;
};
inline RunnerWindowStatics& runnerWindowStatics() { return appState<RunnerWindowStatics>(); }

/// The sounds that the windows play.
struct WindowSounds {
    Sound ok;
    Sound cancel;
    Sound move;
    Sound error;
    Sound appear;
    Sound close;
    Sound coin;
    Sound unlock;
    Sound unlock2;
};

/// What a runner scene's component gives its copy of the windows.
class RunnerWindowHost {
public:
    virtual ~RunnerWindowHost() = default;
    /// The host's `mainMenuState`.
    virtual int& windowState() = 0;
    virtual Ref<SoundSource> windowSource() const = 0;
    WindowSounds windowSounds() const {
        return {.ok = sfxMenuOK,
                .cancel = sfxMenuCancel,
                .move = sfxMenuMove,
                .error = sfx_menuError,
                .appear = sfxWindowAppear,
                .close = sfxWindowClose,
                .coin = sfx_coin,
                .unlock = sfxUnlock,
                .unlock2 = sfxUnlock2};
    }
    /// The replay window's idle and busy states; BACK may set another before it closes.
    virtual int replayIdleState() const = 0;
    virtual int replayBusyState() const = 0;
    virtual int replayBackState() const { return replayBusyState(); }
    /// The size the replay window rests at.
    virtual Vec2 replayRestingScale() const { return {1, 1}; }
    /// The world that the level select shows.
    virtual int& shownWorld() = 0;
    /// The effect that marks a unicorn bought and a level newly unlocked.
    virtual Template unlockEffect() const = 0;
    /// Whether the level select marks the newest level as just unlocked when it opens.
    virtual bool marksNewUnlock() const { return false; }

    /// The replay window begins to open: the menu waits for its button's effect and clears its animations.
    virtual Routine beforeReplayOpens() { co_return; }
    /// The replay window stands open: the run pays its coins in here and ends in the replay's idle state. The menu's
    /// window has answered since it began to grow, so the menu leaves its state as the presses made it.
    virtual Routine afterReplayOpened() = 0;
    /// The replay window's BACK has closed it.
    virtual void leaveReplay() = 0;
    /// The level select's GO has closed it.
    virtual void playSelectedLevel() = 0;

    /// Lists the sounds below among the host's fields, under the same names in both scenes.
    void describeWindowSounds(Fields& fields);

    // The window sounds, which the host plays for its own windows too.
    Sound sfxWindowAppear;
    Sound sfxWindowClose;
    Sound sfxMenuOK;
    Sound sfxMenuMove;
    Sound sfxMenuCancel;
    Sound sfx_menuError;
    Sound sfx_coin;
    Sound sfxUnlock;
    Sound sfxUnlock2;
};

/// The shared windows of one runner scene. Its host is the first component of its object that is a
/// `RunnerWindowHost`.
class runnerWindowsScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onCreate() override;

    static constexpr float levelRingTurn = 30;  ///< degrees every 0.02 s
    static constexpr float dimmedAlpha = 0.68f;
    static constexpr Color dimmedInk{0.3f, 0.3f, 0.3f, 1};
    static constexpr Color lockedColor{0.1f, 0.1f, 0.1f, 1};
    static inline const std::string failedPurchaseText = "Sorry, something went wrong. Please try again!";

    // Level select

    Routine openLSwindow();
    /// 0 after GO, 1 after BACK.
    Routine closeLSwindow(int typeOfChoice);
    void changeDisplayedLevel(int prevSelect, int newSelect);
    void setDisplayedLevelsColors();
    Routine selectedLevelCircleFX();
    void buttonpress_LSdirect(int pressedLevel);
    void buttonpress_LSdirectWorld(int pressedWorld);
    void buttonpress_LSnext();
    void buttonpress_LSprev();
    void buttonpress_LSBACK();
    void buttonpress_lsGO();

    // Replay window and unicorn selection

    Routine openReplayWindow();
    /// 0 after GO, 1 after BACK.
    Routine replayCoroutine(int typeOfChoice);
    Routine scrollUnicorn();
    /// -1 scrolls left, 1 right, 0 redraws the carousel.
    void moveSelectedUnicorn(int selectDir);
    Routine selectResetCo();
    Routine unlockCoroutine();
    void buttonpress_replayGO();
    void buttonpress_replayBACK();
    void buttonpress_unicornSelect_left();
    void buttonpress_unicornSelect_right();
    void buttonpress_unlock();

    // Gem store and the coin counter

    void buttonpress_openPurchasesWindow();
    Routine openPurchasesWindow();
    void buttonpress_purchases_BACK();
    Routine fromPurchasesToReplay();
    void buttonpress_purchase();
    void purchaseGems_success(int GemsGotten);
    void purchaseGems_fail();
    /// Shows a credit that `purchaseGems_success` has already made and saved, from `oldTotal` up.
    Routine purchaseGemsSuccessCo(int GemsGotten, long long oldTotal);
    Routine pulseSizeCoinHUD();
    void stopCoinHUDPulse();

    // Coins for an advertisement

    void buttonpress_replay_adForCoins();
    Routine watchAdForCoinsCo();

    /// The run's coins, which the run's replay window counts in as it opens: those still to be paid into the saved
    /// coins, and those that the results have already paid in, which the window only shows arriving.
    int* runCoins = nullptr;
    int* paidRunCoins = nullptr;

    // Level select
    Ref<Object> LSlevelSelectWindow;
    List<Ref<Picture>> LSlevelsSelectionCircle;
    List<Ref<Object>> LSworldWindows;
    List<Ref<Picture>> LSWorldSelectionCircle;
    Ref<Text> LSworldText;

    // Replay window
    Ref<Object> replayWindow;
    List<Ref<Object>> selectableUnicorns;
    List<Ref<Object>> unicornRoulettePositions;
    List<Ref<effectsScript>> unicornSelectArrowsFXscripts;
    Ref<Text> selectedUnicornText;
    Ref<Object> unlockButton;
    Ref<Text> txt_unlockAmount;
    Ref<Text> replayScreenCoinHUD;
    Ref<Object> buyIndicator;
    int errorSelectCounter = 0;

    // Gem store
    Ref<Object> purchasesWindow;
    Ref<Text> purchasesScreenCoinHUD;
    Ref<Text> purchasesTextBanner;
    Ref<Object> adForCoinsButton;
    Template preGetCoinsIndicator;
    Ref<Object> indicatorParent;

    // Carousel bookkeeping
    int rouletteMiddleIndex = 0;
    int rouletteOtherIndex = 0;
    int rouletteNewIndex = 0;
    int rouletteOldIndex = 0;
    Vec2 rouletteEndPosOther{0, 0};

private:
    RunnerWindowHost& host() const { return *host_; }
    int& state() const { return host_->windowState(); }
    void play(Sound sound) const;
    void playError() const;
    void setCoinText(const Ref<Text>& text, long long coins) const;
    void restyle(const Ref<Picture>& button, bool highlighted, bool restartEffect) const;
    void showLockMarks(int unicorn) const;
    int wrapped(int unicorn) const;
    /// Where the store's and the advertisement's gems show: the indicator's flight and the counter's swell.
    Routine showGemsCredited(int gems, long long oldTotal, Vec2 from, Vec2 restPoint);

    RunnerWindowHost* host_ = nullptr;
};

}  // namespace game
