// What the fighter, the effects and the match director tell a run, for the groups of the runner director whose code
// is still to come. Until then each does nothing here, and a group that writes one of these deletes it from this file.

#include "game/runner/runner_director.h"

namespace game {

// Enemies
void SGmanagerScript::activateGruesomeDeath(Ref<Object> /*enemy*/) {}
void SGmanagerScript::setEnemyObjectParent(Ref<Object> /*carrier*/, Ref<Object> /*objectParent*/) {}

}  // namespace game
