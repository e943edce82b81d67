// What the effects tell the runner's enemies through the run.

#include "game/match/modes/enemy_base.h"
#include "game/runner/runner_director.h"

namespace game {

void SGmanagerScript::activateGruesomeDeath(Ref<Object> enemy) {
    if (!enemy) return;
    if (const Ref<enemyscript> base = enemy->get<enemyscript>()) base->activateGruesomeDeath();
}

void SGmanagerScript::setEnemyObjectParent(Ref<Object> carrier, Ref<Object> objectParent) {
    if (!carrier) return;
    if (const Ref<enemyscript> base = carrier->getInChildren<enemyscript>()) base->setObjectParent(objectParent);
}

}  // namespace game
