// The run's views into the live save record, which the menus replace whenever they read the file.

#include "game/runner_shared/run_state.h"

#include "game/save/save_record.h"

namespace game {

std::vector<bool>& dsaList() { return savedParametersScript2::current().dsaList; }

std::vector<int>& powersUnlockConditionsStats() { return savedParametersScript2::current().powerUnlockConditions; }

}  // namespace game
