#pragma once

// The runner's integer codes. Like the versus codes, their values are fixed: content and the save file write them.

#include <array>
#include <string_view>

#include "game/shared/codes.h"

namespace game {

/// The three worlds in the order they are played. They index every table and template list that differs by world.
enum class RunnerWorld { SkyTerrace, CrystalForest, EmeraldDunes };
inline constexpr int runnerWorldCount = 3;

/// A runner level is 0 to 29; its world is the level / 10. The last of each world is a boss level.
inline constexpr int runnerLevelCount = 30;
inline constexpr int levelsPerWorld = 10;
constexpr int firstLevelOf(RunnerWorld world) { return code(world) * levelsPerWorld; }
constexpr int bossLevelOf(RunnerWorld world) { return firstLevelOf(world) + levelsPerWorld - 1; }
constexpr int worldOf(int level) {
    return level < firstLevelOf(RunnerWorld::CrystalForest)  ? code(RunnerWorld::SkyTerrace)
           : level < firstLevelOf(RunnerWorld::EmeraldDunes) ? code(RunnerWorld::CrystalForest)
                                                             : code(RunnerWorld::EmeraldDunes);
}
constexpr bool isBossLevel(int level) {
    return level == bossLevelOf(RunnerWorld::SkyTerrace) || level == bossLevelOf(RunnerWorld::CrystalForest) ||
           level == bossLevelOf(RunnerWorld::EmeraldDunes);
}
/// The two levels that teach: their pointers and tutorials show the player each thing once.
inline constexpr int firstLevel = 0;
inline constexpr int secondLevel = 1;

inline constexpr std::array<std::string_view, runnerWorldCount> worldNames{"Sky Terrace", "Crystal Forest",
                                                                           "Emerald Dunes"};

/// The six powers index every power table, gauge, icon, tip and unlock counter.
enum class RunnerPower { Wings, ZoomDash, DeathWave, Blob, ZapCloud, RainbowBeam };
inline constexpr int runnerPowerCount = 6;

enum class UnicornType {
    Plain,
    Butt,
    Pegasus,
    Gold,
    Lucky,
    Dark,
    Death,
    Royal,
    Dragorn,
    Fat,
};
inline constexpr int unicornTypeCount = 10;

/// What the run score counts: entries 0 to 4 are the enemies' score types.
enum class ScoreCategory { Enemy0, Enemy1, Enemy2, Enemy3, Enemy4, ComboStep, CritterHit, HeroHurt, Coin };
inline constexpr int scoreCategoryCount = 9;

/// Tips 0 to 5 are the powers'; this is the first jump's. They index the don't-show-again flags.
inline constexpr int jumpTip = 10;
inline constexpr int tipFlagCount = 11;

/// The animation sets that the hero's Unicorn controller takes (`setACTRL`).
namespace HeroLook {
inline constexpr int normal = 4;
inline constexpr int royal = 5;
inline constexpr int gold = 6;
inline constexpr int dragorn = 7;
inline constexpr int deathWave = 9;
}  // namespace HeroLook

/// The hero's colour index (`unicornColorIndex`), which also picks the blob ball's picture. `Dark` is the Death Wave's
/// look, never remembered as the one to return to.
enum class HeroColour { Plain, Gold, Dark, Royal, Dragorn, Butt };

/// The tint of the wings' own picture (`wingsColorIndex`).
enum class WingsTint { White, DarkRed };

/// The run scene's window state (`SGmanagerScript::mainMenuState`). Every button, gesture and several routines look
/// at it; only `Playing` lets the run go on.
namespace RunWindow {
inline constexpr int Playing = 0;
inline constexpr int UnicornUnlocking = 3;
inline constexpr int Lost = 4;  ///< the gauge is empty; the revive offer is on its way
inline constexpr int LevelClearing = 7;
inline constexpr int ResultsCounting = 8;  ///< the rows count up; the only state that takes the skip
inline constexpr int ResultsScoring = 10;  ///< the score, the rank and the experience
inline constexpr int ResultsIdle = 11;     ///< OK is live
inline constexpr int ReplayOpening = 12;   ///< the results close toward the replay window
inline constexpr int ReplayIdle = 13;
inline constexpr int ReplayBusy = 14;
inline constexpr int ReplayClosing = 15;
inline constexpr int UnlockMessageOpening = 16;
inline constexpr int UnlockMessageIdle = 17;
inline constexpr int UnlockMessageClosing = 18;
inline constexpr int TipOpening = 19;
inline constexpr int TipIdle = 20;
inline constexpr int TipClosing = 21;
inline constexpr int LevelSelectOpening = 25;
inline constexpr int LevelSelectIdle = 26;
inline constexpr int LevelSelectClosing = 27;
inline constexpr int PauseOpening = 30;
inline constexpr int PauseIdle = 31;
inline constexpr int PauseResuming = 32;  ///< the pause window closes and the run goes on
inline constexpr int PauseConfirm = 33;   ///< asks whether to leave the level
inline constexpr int Leaving = 34;        ///< leaving the level from the pause menu
inline constexpr int ReviveOpening = 36;
inline constexpr int ReviveIdle = 37;
inline constexpr int ReviveClosing = 38;  ///< the offer closes; the hero comes back or the results follow
inline constexpr int ReviveAd = 39;       ///< the revive's advertisement is on
inline constexpr int BlobTransforming = 40;
inline constexpr int StoreSwitching = 50;
inline constexpr int StoreIdle = 51;
inline constexpr int StorePurchasing = 55;
inline constexpr int AdCoinsGranting = 99;

/// The hero is dying, or the revive offer is up, its advertisement too: a further stop of the run, or a change into or
/// out of the blob that was waiting, leaves the run alone.
constexpr bool isLostOrReviving(int state) { return state == Lost || (state >= ReviveOpening && state <= ReviveAd); }
}  // namespace RunWindow

/// The runner menu scene's window state (`SGmenuManagerScript::mainMenuState`).
namespace MenuWindow {
inline constexpr int BonusPowerClosing = -6;
inline constexpr int BonusPowerIdle = -5;
inline constexpr int QuestionClosing = -4;
inline constexpr int AnswerShown = -3;
inline constexpr int AnswerChanging = -2;
inline constexpr int QuestionIdle = -1;
inline constexpr int Idle = 0;
inline constexpr int ReplayIdle = 1;
inline constexpr int UnicornUnlocking = 3;
inline constexpr int ReplayBusy = 4;
inline constexpr int HowToPlayOpening = 5;
inline constexpr int HowToPlayIdle = 6;
inline constexpr int HowToPlayClosing = 7;
inline constexpr int OptionsOpening = 11;
inline constexpr int OptionsIdle = 12;
inline constexpr int OptionsClosing = 13;
inline constexpr int LevelSelectOpening = 25;
inline constexpr int LevelSelectIdle = 26;
inline constexpr int LevelSelectClosing = 27;
inline constexpr int StoreSwitching = 50;
inline constexpr int StoreIdle = 51;
inline constexpr int StorePurchasing = 55;
inline constexpr int PrivacyQuestion = 70;
inline constexpr int AdCoinsGranting = 99;
}  // namespace MenuWindow

/// The screen cover's two moves (`rainbowFadeFXscript::activateFX`).
enum class Cover { Close = 0, Open = 1 };

}  // namespace game
