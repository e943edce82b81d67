// What the hero's pick-ups and hurts do to the rainbow gauge, which the match director beside the run keeps.

#include "game/match/director.h"
#include "game/runner/runner_director.h"

namespace game {

void SGmanagerScript::changeRainbowGauge(float amount, bool lossOverTime) {
    if (const Ref<GMscript> director = GMscript::mainInstance()) director->changeRainbowGauge(amount, lossOverTime);
}

void SGmanagerScript::playerDamageRB() {
    if (const Ref<GMscript> director = GMscript::mainInstance()) director->playerDamageRB();
}

}  // namespace game
