// What the run drops: the rainbows and powers that boxes hold.

#include "game/runner/runner_director.h"

namespace game {

bool SGmanagerScript::bossLevelCheckSpawnRBpup(Vec2 /*position*/) {
    if (!bossLevel) return true;
    // A boss level's boxes run in a cycle: the middle one of each keeps its rainbow, the others give powers.
    const int broken = bossLevelItemSpawn++;
    if (broken != 0 && bossLevelItemSpawn < bossLevelItemSpawnMax) return true;
    // The power that takes the rainbow's place is rolled by the drop rules of the enemies' kills.
    if (bossLevelItemSpawn >= bossLevelItemSpawnMax) bossLevelItemSpawn = 0;
    return false;
}

}  // namespace game
