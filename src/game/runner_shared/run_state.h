#pragma once

// What a run keeps across the loads of its scene: the level, the carried powers, the run's score and a few
// once-an-app-run flags. The tip flags and the unlock counters are not here: they are always read from the live save
// record, since the menus replace that record whenever they read the file.

#include "game/shared/prelude.h"
#include "game/shared/runner_codes.h"

namespace game {

struct SGmanagerScriptStatics {
    /// Set by the runner menus; a run scene opened without them keeps its test set-up.
    bool notTesting = false;
    int selectedSubLevel = 0;
    int theLevel = 0;  ///< the world of `selectedSubLevel`
    /// The slot-0 fighter of the run, set by the match director when it spawns it (also after a revive).
    Ref<Object> theHero;
    /// The run's opening is over; the match director waits for it before the start word.
    bool fadeinDone = false;
    /// Power pick-ups carried into the next level, per power; empty after `resetGame`.
    List<int> gainedPowers;
    /// Set to 1 in every creation step: a level that ended inside the Death Wave leaves no quiet music behind.
    float volumeModifer = 1;
    int reviveCoinCost = 100;
    int coinsForAdAmount = 50;
    int showAdCounter = 2;
    int showAdMaxCounter = 3;
    bool itemResetsComboTimer = true;
    bool fasterComboTimerWithNumber = true;
    bool showedInitialJumpTip = false;
    bool showedKeepExpExplanator = false;
    /// The run score, kept by the match director's runner share and carried over a level's reloads.
    int SGscore = 0;
};

inline SGmanagerScriptStatics& runState() { return appState<SGmanagerScriptStatics>(); }

/// A run started by a tool rather than the menus: the director's creation step takes these over its own test set-up,
/// as it would its editor values, when the menus have not set `notTesting`.
struct RunTestSetup {
    bool active = false;
    int level = 0;         ///< the runner level to play, 0 to 29
    int levelLength = 0;   ///< counted seconds of the level clock; 0 keeps the level's own
    int unicorn = 0;       ///< unicorn type 0 to 9
    List<int> powers;      ///< per power, as `testPowers`
    float gaugeDelay = 0;  ///< seconds between two drain steps of the rainbow gauge; 0 keeps the usual
};

inline RunTestSetup& runTestSetup() { return appState<RunTestSetup>(); }

/// The don't-show-again flags of the tips, in the live save record (11 entries once its lists are made).
std::vector<bool>& dsaList();
/// The live save record's power-unlock counters, one per power.
std::vector<int>& powersUnlockConditionsStats();

}  // namespace game
