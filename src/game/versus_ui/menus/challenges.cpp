/*
 * A menu index is turned into texts, match rules or an unlock. Both setup functions go through
 * setUpChallenge(), which first overwrites the rules that an earlier challenge may have changed
 * and then applies those of the mode; a co-op fight adds its boss on top. The same index selects a
 * creature, its names and its saved progress, so their orders must agree.
 */
#include "game/versus_ui/menus/challenges.h"

#include "game/shared/match_outcome.h"

namespace game {

namespace {

// Matches the place of "Medium" in the menu's list of difficulty names; the two must change
// together.
constexpr int mediumDifficulty = 2;
/// The dark creature's seat.
constexpr int darkSlot = 7;

struct VersusChallenge {
    GameMode mode;
    const char* label;
    const char* description;
};
// The order is that of the menu rows, since texts and rules are both looked up by index.
constexpr Array<VersusChallenge, versusChallengeCount> versusChallenges{
    VersusChallenge{
        GameMode::Boss, "Boss Mode",
        "One player is the Boss! He's bigger, slower, and stronger! Can the rest of you take him down together?"},
    VersusChallenge{GameMode::RainbowRace, "Rainbow Race",
                    "Be the first unicorn to win the race! Rainbows make you go faster. Get powerups and don't get "
                    "caught by the miasma!"},
    VersusChallenge{GameMode::BiggestOne, "The Biggest One",
                    "Prove you are the most alpha unicorn! Destroy the Cube Chickens with your beam. You also get "
                    "points while your beam is the tallest!"},
    VersusChallenge{GameMode::Babysitting, "Babysitting",
                    "Save your babies from their prison, then protect them from your opponent! Last one with at least "
                    "one baby wins!"},
    VersusChallenge{GameMode::Vuzezozevavi, "Vuzezozevavi",
                    "Oh no! You're stuck in the middle of a flock of Flying Cows! Try to avoid being buried alive..."},
};

// In the order of Creature, because setUpCoopFight() casts the same index to that type.
constexpr Array<const char*, creatureCount> darkNames{"Dragon",  "Unicorn", "Ninetails",
                                                      "Phoenix", "Arachne", "Manticore"};
constexpr Array<const char*, creatureCount> darkTitles{"The Evil Dragon",      "The Baneful Unicorn",
                                                       "The Wicked Ninetails", "The Death Phoenix",
                                                       "The Devious Arachne",  "The Noxious Manticore"};

void setUpChallenge(MatchSettings& match, GameMode mode) {
    // A fresh object supplies the default values. Without them, the 50 health of Babysitting would
    // carry over into the next challenge.
    const MatchSettings usual;
    match.gamemode = mode;
    match.allowoptionsmenu = false;
    match.maxhealth = usual.maxhealth;
    match.nbwins = 1;
    match.levelselect = LevelChooser::FirstPlayer;
    match.suddendeathtimer = 0;
    match.abilitylock = usual.abilitylock;
    match.ultlock = usual.ultlock;
    match.itemson = mode != GameMode::Hydra;
    match.teamson = mode == GameMode::Boss || mode == GameMode::Hydra;
    match.camMovement = mode == GameMode::BiggestOne;
    // Cleared for every mode, so a versus boss match does not inherit the creature of an earlier
    // co-op fight.
    match.AIbossChallengeType = Creature::None;
    if (match.teamson) match.Teams.fill(0);

    // Must follow the general rules above, because some modes replace them, such as the maximum
    // health.
    switch (mode) {
        case GameMode::Boss: match.setBossModeStats(); break;
        case GameMode::RainbowRace: match.lives = 1; break;
        case GameMode::BiggestOne: match.lives = 2; break;
        case GameMode::Babysitting: match.maxhealth = 50; break;
        case GameMode::Vuzezozevavi:
            match.lives = 2;
            // The cast drops any fraction: 99.9 would become 99.
            match.maxhealth = static_cast<int>(outcome().poopThreshold);
            break;
        case GameMode::Hydra: match.setLives(); break;
        default: break;
    }
}

}  // namespace

ChallengeText versusChallenge(int index) {
    return {versusChallenges[index].label, versusChallenges[index].description};
}

ChallengeText coopFight(int index, bool isUnlocked) {
    // Tested first, so the Hydra keeps its text even with an index beyond the creatures, and
    // whether or not it is unlocked.
    if (index == hydraFightIndex)
        return {"The Hydra", "Team up to defeat the God-Fiend, Hydra, and save the Darer Avozada!"};
    if (index >= creatureCount) return {"???", "Coming Soon!"};
    // The first fight is open from the start. It also has no predecessor, so the "Locked" text
    // below would read names at -1.
    if (isUnlocked || index == 0)
        return {darkTitles[index], fmt::format("Team up to defeat the dark {}, corrupted by evil!", darkNames[index])};
    return {"Locked",
            fmt::format("Defeat the dark {} on Medium difficulty or higher to unlock!", darkNames[index - 1])};
}

void setUpVersusChallenge(MatchSettings& match, int index) { setUpChallenge(match, versusChallenges[index].mode); }

void setUpCoopFight(MatchSettings& match, int index) {
    if (index == hydraFightIndex) return setUpChallenge(match, GameMode::Hydra);
    // Has to come first: it resets the boss creature and puts everyone on team 0, which would undo
    // the two lines after it.
    setUpChallenge(match, GameMode::Boss);
    match.AIbossChallengeType = static_cast<Creature>(index);
    match.Teams[darkSlot] = bossTeam;
}

std::optional<int> nextUnlock(const savedParametersScript2& progress) {
    // Starts at 1, as fight 0 needs no unlocking. Only one fight is returned per call: if 1 and 2
    // are both due, the answer is 1 until challengesUnlocked[1] is set, and 2 after that. A win at
    // difficulty 1 does not count; one at 2 does.
    for (int fight = 1; fight < creatureCount; ++fight)
        for (int difficulty = mediumDifficulty; difficulty < progress.difficultyCount; ++difficulty)
            if (!progress.challengesUnlocked[fight] && progress.isCleared(fight - 1, difficulty)) return fight;
    return std::nullopt;
}

}  // namespace game
