#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Who drives the level menu between rounds.
enum class LevelChooser { Loser, Winner, Random, FirstPlayer };

/// The rules of a match, reset whenever the main menu is entered outside a match.
struct MatchRules {
    bool teamson = false;
    GameMode gamemode = GameMode::Deathmatch;
    int maxhealth = 5;
    int lives = 3;        ///< in the timed modes, the match time in half minutes
    int nbwins = 1;       ///< rounds in a match
    int abilitylock = 0;  ///< Ultra points that unlock the special ability
    int ultlock = 3;      ///< Ultra points that start the Ultra State
    bool itemson = true;
    bool creatureselect = true;  ///< choose creatures again for every round
    LevelChooser levelselect = LevelChooser::Loser;
    int suddendeathtimer = 3;  ///< minutes; 0 is never
    bool camMovement = false;  ///< true fixes the camera
};

/// The menus' choices, carried into the match, the results and back. They last for one run of the app.
struct MatchSettings : MatchRules {
    static constexpr int abilitiesDisabled = 7;
    static constexpr int ultraDisabled = 0;

    bool camFocus = true;  ///< true frames the players only, false moving hazards too

    int musiclevel = 100;      ///< percent
    bool epilepsyoff = false;  ///< true turns flashes off
    int difflvl = 2;           ///< 0 "Very easy" to 5 "Brutal"
    bool largeLevel = false;
    bool coopmode = false;
    bool allowoptionsmenu = false;  ///< character select may open the options; not before a challenge
    bool realPoop = false;

    // The line-up.
    PerSlot<int> playerslist = PerSlot<int>::filledWith(emptySlotValue);
    PerSlot<bool> playerisAI{};
    PerSlot<int> pAIdiff = PerSlot<int>::filledWith(3);
    PerSlot<int> Teams{0, 1, 2, 3, 4, 5, 6, 7};
    PerSlot<std::string_view> playernames{"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"};
    int theboss = 0;
    Creature AIbossChallengeType = Creature::None;  ///< the dark creature of a co-op fight

    int currentLevel = 0;
    int lvlselectingplayer = 0;
    bool midmatch = false;    ///< the menu is entered between two rounds
    bool nottesting = false;  ///< false in a scene that was opened directly, which then uses its own line-up

    Creature getTypeOfCharacter(int slot) const { return creatureOf(playerslist[slot]); }
    float musicVolume() const { return static_cast<float>(musiclevel) / 100; }
    void resetOptionstoDefault();
    void resetTeams();
    /// The lives of the Hydra fight, by difficulty.
    void setLives();
    void setBossModeStats();
    void changeAIdiff(int slot, int step);
};

inline MatchSettings& settings() { return appState<MatchSettings>(); }

}  // namespace game
