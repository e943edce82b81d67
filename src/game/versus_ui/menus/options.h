#pragma once

// The rows of the options menu: what each is called, shows and changes.

#include <functional>
#include <string>

#include "game/shared/match_settings.h"

namespace game {

struct Option {
    std::string label;
    std::string value;
    /// Moves the setting by +1 or -1.
    std::function<void(int step)> change;
};

// Both describe the settings as they are now.
List<Option> versusOptions(MatchSettings& match);
List<Option> soundAndDisplayOptions(MatchSettings& match);

}  // namespace game
