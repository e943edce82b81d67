// The critters that wander the run and hide in its boxes.

#include "game/runner/runner_director.h"

namespace game {

bool SGmanagerScript::checkIfOkSpawnCritters() const { return !dontSpawnCritters; }

}  // namespace game
