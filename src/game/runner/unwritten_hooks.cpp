// What the fighter, the effects and the match director tell a run, for the groups of the runner director whose code
// is still to come. Until then each does nothing here, and a group that writes one of these deletes it from this file.

#include "game/runner/runner_director.h"

namespace game {

// Drops and critters
void SGmanagerScript::noteSpawnedRBpickup(Ref<Object> /*pickup*/) {}

// Score, combo and coins
int SGmanagerScript::getScoreForEnemy(int category) const { return enemiesPointsValue[category]; }
void SGmanagerScript::modifyKilledScore(int /*category*/) {}
void SGmanagerScript::getHurt() {}
void SGmanagerScript::deathSound() {}
void SGmanagerScript::resetComboTimer() {}
void SGmanagerScript::getCoin(int /*value*/, Ref<Object> /*coin*/) {}

// Powers
void SGmanagerScript::rideRainbow(Ref<Object> /*rainbow*/) {}
void SGmanagerScript::blobDeathAnimation() {}
void SGmanagerScript::shakeBlobProj() {}
void SGmanagerScript::destroyBlobProj() {}
void SGmanagerScript::getPowerItem(int /*power*/) {}
void SGmanagerScript::stopBlobPower() {}
void SGmanagerScript::activatePower(int /*power*/, bool /*activating*/) {}

// Enemies
void SGmanagerScript::activateGruesomeDeath(Ref<Object> /*enemy*/) {}
void SGmanagerScript::setEnemyObjectParent(Ref<Object> /*carrier*/, Ref<Object> /*objectParent*/) {}

// The rainbow pick-ups' pointers and particles
void SGmanagerScript::noteGainedRB(int /*amount*/) {}

}  // namespace game
