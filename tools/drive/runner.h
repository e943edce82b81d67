#pragma once

#include "run.h"

namespace drive {

/// Who plays a run: a player who looks ahead and uses the powers, or a finger that only taps.
enum class Finger { player, taps };

struct RunnerOptions {
    int level = 0;
    int unicorn = 0;
    std::vector<int> powers;  ///< the powers to carry in, 0 to 5
    int levelLength = 0;      ///< counted seconds of the level clock; 0 keeps the level's own
    float gaugeDelay = 0;     ///< seconds between the gauge's drain steps; 0 keeps the usual
    std::string script;
    Finger finger = Finger::player;
    /// The highest level unlocked in the save before the run, with the powers that it unlocks; -1 leaves the save.
    int highest = -1;
    /// Revive offers to take up by watching the advertisement; the others are turned down.
    int revives = 0;
    std::filesystem::path shots;
    /// Seconds of the game's clock, counted on while a window or the pause freezes the game.
    float limit = 600;
    /// Runs played one after another in one process, each on the level after the last one's.
    int repeat = 1;
    /// Count the content files opened after the first run's first frame.
    bool countReads = false;
};

/// Plays one runner level from its opening to the end of its results, as the level select's GO starts it, and adds
/// how it went, why it stopped and what the save holds now to the report. Repeated, the report gains the memory in
/// use after each run.
void playRunner(Run& run, const RunnerOptions& options);

/// Where a person would touch to press the topmost button that shows these words, if one does; in screen pixels,
/// y up as touches are.
std::optional<engine::Vec2> placeOfButton(std::string_view words);
/// Where a person would touch to press each button that shows and is not covered, as `placeOfButton` gives it.
std::vector<engine::Vec2> placesOfButtons();

}  // namespace drive
