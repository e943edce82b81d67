#include "game/shared/match_settings.h"

namespace game {

void MatchSettings::resetOptionstoDefault() {
    static_cast<MatchRules&>(*this) = MatchRules{};
    // Matches set up in the menus show moving hazards; only a scene opened directly keeps to the players.
    camFocus = false;
    resetTeams();
}

void MatchSettings::resetTeams() {
    for (int slot = 0; slot < slotCount; ++slot) Teams[slot] = slot;
}

void MatchSettings::setLives() { lives = 4 - difflvl / 2; }

void MatchSettings::setBossModeStats() {
    maxhealth = 7 - difflvl;
    lives = 3 - difflvl / 2;
}

void MatchSettings::changeAIdiff(int slot, int step) {
    constexpr int levels = 6;
    pAIdiff[slot] = (pAIdiff[slot] + step + levels) % levels;
}

}  // namespace game
