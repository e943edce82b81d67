#pragma once

#include "run.h"

namespace drive {

struct MatchOptions {
    std::vector<int> modes{0};  ///< taken in turn
    /// Taken in turn by the modes that have no scene of their own; none is the small forest.
    std::vector<int> levels;
    std::vector<std::string> fighters;
    std::vector<int> teams;
    int difficulty = 2;
    int dark = -1;
    float limit = 600;
    std::filesystem::path shots;
    std::string script;
    int repeat = 1;
    bool countReads = false;
};

/// Plays the match to its results screen, or to the limit, and adds the outcome to the report. Repeated, each match
/// after the first begins when the results have led back to the main menu, and the report gains the memory in use
/// after each.
void playMatch(Run& run, const MatchOptions& options);

}  // namespace drive
