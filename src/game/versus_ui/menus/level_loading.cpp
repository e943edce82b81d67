// The step from the menus into a match's scene.

#include "game/shared/line_up.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"
#include "game/versus_ui/menus/menu_manager.h"

namespace game {

namespace {

// Empty slots keep an entry in Teams, so the playerslist test keeps them out of the result, which
// can be empty.
List<int> slotsOfTeam(int team) {
    List<int> slots;
    for (int slot = 0; slot < slotCount; ++slot)
        if (settings().playerslist[slot] != emptySlotValue && settings().Teams[slot] == team) slots.push_back(slot);
    return slots;
}

/// One of those who asked to be the boss; if nobody did, anybody.
void chooseBoss(MatchSettings& match) {
    List<int> candidates = slotsOfTeam(bossTeam);
    // With teamson off, resetTeams has already run in loadLevel, so this reads the teams it left.
    // With no occupied slot at all, slot 0 is named.
    if (candidates.empty()) candidates = slotsOfTeam(0);
    match.theboss = candidates.empty() ? 0 : randomOf(candidates);
    // Volunteers who were not drawn go back to team 0, which leaves one boss against the rest.
    for (int slot = 0; slot < slotCount; ++slot)
        if (match.playerslist[slot] != emptySlotValue) match.Teams[slot] = slot == match.theboss ? bossTeam : 0;
}

}  // namespace

void menuManagerScript::loadLevel(int level) {
    MatchSettings& match = settings();
    match.nottesting = true;
    if (!match.teamson) match.resetTeams();
    if (match.gamemode <= GameMode::CaptureTheFrog && !match.midmatch) totals().resetPoints();
    if (match.gamemode == GameMode::Boss) chooseBoss(match);
    // An empty scene name returns without loading, and loadleveldelay relies on that to show its
    // error line.
    if (const std::string scene = sceneOfLevel(level); !scene.empty()) loadScene(scene);
}

void menuManagerScript::reloadLevel() { loadLevel(settings().currentLevel); }

}  // namespace game
