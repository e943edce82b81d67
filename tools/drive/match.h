#pragma once

#include "run.h"

namespace drive {

struct MatchOptions {
    int mode = 0;
    int level = 0;  ///< 0 is the mode's own scene, or else the small forest
    std::vector<std::string> fighters;
    std::vector<int> teams;
    int difficulty = 2;
    int dark = -1;
    float limit = 600;
    std::filesystem::path shots;
    std::string script;
};

/// Plays one match to its results screen, or to the limit, and adds the outcome to the report.
void playMatch(Run& run, const MatchOptions& options);

}  // namespace drive
