/*
 * Keeps the counts shown on the players' panels, points in some modes and lives in others, and
 * tallies hits dealt and taken. Egg points go through modScore, which shows the new count at once,
 * while eggs, the frog and the babies are passed on to the mode's own objects.
 */
#include "game/match/director.h"
#include "game/match/heads_up.h"
#include "game/match/modes/objectives.h"
#include "game/match/modes/prison.h"
#include "game/shared/match_outcome.h"

namespace game {

// The score stops at zero: 1 with a change of -3 becomes 0, not -2. Deathmatch is left out because
// its panels use the same count for lives.
void GMscript::modScore(int slot, int amount) {
    if (slot == noSlot || thegamemode == GameMode::Deathmatch) return;
    playerscore[slot] = std::max(playerscore[slot] + amount, 0);
    mycanref->showCount(slot, playerscore[slot]);
}

void GMscript::modPlayerLives(int slot, int change) {
    playerlives[slot] += change;
    // A babysitting parent can lose more lives than it has, to babies that fall after it is out; it shows none.
    mycanref->showCount(slot, std::max(playerlives[slot], 0));
}

int GMscript::findScoreWinner() const {
    return singleHighest(usedSlots(), 0, [&](int slot) { return playerscore[slot]; });
}

void GMscript::collectegg(int slot, int eggColor) {
    constexpr int ownColorEggPoints = 2;
    constexpr int otherEggPoints = 1;
    // Colours are compared, not slots, so two players of one colour both get 2 for it.
    modScore(slot, outcome().pcolors[slot] == outcome().pcolors[eggColor] ? ownColorEggPoints : otherEggPoints);
}

void GMscript::spawnegg(Vec2 position, int color, int bannedcolor) {
    objectives->spawnegg(position, color, bannedcolor);
}
void GMscript::changefrogholder(int slot) { objectives->changefrogholder(slot); }
List<Ref<Object>> GMscript::getBabiesList(int slot) const { return prisons->getBabiesList(slot); }

void GMscript::takeDamage(int slot, int attackerSlot) {
    tally(titleMeatbagCount, slot);
    tally(titleDestroyerCount, attackerSlot);
}

// A slot out of range is passed over, so a hit without a valid attacker still counts for its
// victim.
void GMscript::tally(PerSlot<int>& counts, int slot) {
    if (slot >= 0 && slot < slotCount) ++counts[slot];
}

}  // namespace game
