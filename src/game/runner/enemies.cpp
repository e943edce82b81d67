// What the runner's enemies ask of the run, and what the effects tell them through it.

#include "game/match/modes/enemy_base.h"
#include "game/runner/runner_director.h"

namespace game {

void SGmanagerScript::explosionForce(Ref<Object> /*explosionSource*/) {
    // A wave that lingers can kill a bird after the dead hero has been removed.
    if (theHeroRB) theHeroRB->addImpulse({40, 0});
}

void SGmanagerScript::activateGruesomeDeath(Ref<Object> enemy) {
    if (!enemy) return;
    if (const Ref<enemyscript> base = enemy->get<enemyscript>()) base->activateGruesomeDeath();
}

void SGmanagerScript::setEnemyObjectParent(Ref<Object> carrier, Ref<Object> objectParent) {
    if (!carrier) return;
    if (const Ref<enemyscript> base = carrier->getInChildren<enemyscript>()) base->setObjectParent(objectParent);
}

}  // namespace game
