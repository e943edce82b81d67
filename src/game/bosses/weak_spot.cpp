/*
 * Credits the last attacker through theGMscript, then hands the hit's damage to the hydra, but
 * only for enemy types 30 and 31; other types merely credit.
 */
#include "game/bosses/weak_spot.h"

#include "game/bosses/hydra/hydra.h"
#include "game/match/director.h"
#include "game/player/hit_receiver.h"

namespace game {

REGISTER_COMPONENT(enemyDamageSpotScript);

void enemyDamageSpotScript::describe(Fields& fields) { fields.required("enemyType", enemyType); }

void enemyDamageSpotScript::onFirstFrame() {
    myDMGPPROJSCRIPT = get<dmgPPROJscript>();
    if (enemyType == headOrb || enemyType == gutOrb) myHydra = getInParents<enemy_BOSS_Hydra>();
}

void enemyDamageSpotScript::hurt(const Hit& hit) {
    // Until setGMscript is called nobody is credited, though the hydra is still hurt.
    if (theGMscript) theGMscript->addDestroyerCount(myDMGPPROJSCRIPT->getLastAttacker());
    if (myHydra) myHydra->hydrahurt(hit.damage, enemyType == gutOrb ? HydraOrb::Gut : HydraOrb::Head);
}

}  // namespace game
