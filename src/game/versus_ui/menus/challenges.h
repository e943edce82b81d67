#pragma once

// The challenges and co-op fights: their texts, their rules and what unlocks them.

#include <string>

#include "game/save/save_record.h"
#include "game/shared/match_settings.h"

namespace game {

inline constexpr int versusChallengeCount = 5;

struct ChallengeText {
    std::string label;
    std::string description;
};

ChallengeText versusChallenge(int index);
ChallengeText coopFight(int index, bool isUnlocked);

void setUpVersusChallenge(MatchSettings& match, int index);
void setUpCoopFight(MatchSettings& match, int index);

/// The first locked dark creature whose predecessor has been beaten on "Medium" or harder.
std::optional<int> nextUnlock(const savedParametersScript2& progress);

}  // namespace game
