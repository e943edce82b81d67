/*
 * Builds the match settings in layers: defaults first, then the seats and teams, then whatever the
 * mode imposes. Later steps overwrite earlier ones, so their order matters. A separate lookup
 * turns a level number into a scene name.
 */
#include "game/shared/line_up.h"

#include "game/shared/match_settings.h"

namespace game {

void LineUp::apply() const {
    MatchSettings& rules = settings();
    rules = {};
    rules.resetOptionstoDefault();
    rules.nottesting = true;
    rules.gamemode = dark == Creature::None ? mode : GameMode::Boss;
    rules.difflvl = difficulty;
    rules.AIbossChallengeType = dark;

    List<Seat> all = seats;
    if (dark != Creature::None) all.push_back({dark, 5});
    for (int slot = 0; slot < all.count(); ++slot) {
        // The slot doubles as the colour index: a Unicorn in slot 2 becomes 1 * 10 + 2 = 12.
        rules.playerslist[slot] = playerValue(all[slot].creature, slot);
        rules.playerisAI[slot] = all[slot].computerLevel.has_value();
        // A person's seat keeps the level the reset gave it.
        rules.pAIdiff[slot] = all[slot].computerLevel.value_or(rules.pAIdiff[slot]);
    }
    rules.teamson = !teams.empty();
    for (int slot = 0; slot < teams.count(); ++slot) rules.Teams[slot] = teams[slot];

    // These modes discard the teams copied above; the boss's own team has to be set after this
    // fill.
    if (rules.gamemode == GameMode::Boss || rules.gamemode > GameMode::FirstCoop) {
        rules.teamson = true;
        rules.Teams.fill(0);
    }
    if (rules.gamemode == GameMode::RainbowRace) rules.lives = 1;
    if (rules.gamemode == GameMode::BiggestOne || rules.gamemode == GameMode::Vuzezozevavi) rules.lives = 2;
    if (rules.gamemode > GameMode::FirstCoop) {
        rules.itemson = false;
        rules.setLives();
    }
    if (rules.gamemode == GameMode::Boss) {
        // Reads difflvl, so the difficulty must already be stored: 2 gives 5 health and 2 lives.
        rules.setBossModeStats();
        rules.theboss = all.count() - 1;
        rules.Teams[rules.theboss] = bossTeam;
    }
}

std::string sceneOfLevel(int level) {
    constexpr int lastStageLevel = 12;
    switch (level) {
        case Level::rainbowRace: return "Challenge_RainbowRace";
        case Level::biggestOne: return "Challenge_EndowmentContest";
        case Level::cows: return "Challenge_Cows";
        case Level::hydra: return "BossFightHydra";
        default:
            // Two levels share each stage number: 3 gives Scene2, 4 gives Scene2s.
            return level < 1 || level > lastStageLevel
                       ? ""
                       : fmt::format("Scene{}{}", (level + 1) / 2, level % 2 == 0 ? "s" : "");
    }
}

}  // namespace game
