#pragma once

#include <array>
#include <limits>
#include <string_view>
#include <vector>

namespace game {

/// The co-op fights are numbered 0 to 11: first the dark creatures, in creature order.
inline constexpr int coopFightCount = 12;
inline constexpr int hydraFightIndex = 8;

/// Adds one to a count that a file may have left at any value: at the top of its range it stays there.
inline void raiseCount(int& count) {
    if (count < std::numeric_limits<int>::max()) ++count;
}

/// All progress that outlives a run of the app, for the versus game and the runner.
struct savedParametersScript2 {
    using Numbers = std::vector<int>;
    using Flags = std::vector<bool>;

    static constexpr int difficultyCount = 6;
    static constexpr int maxUnlockableUnicorns = 10;
    static constexpr int maxUnlockablePowers = 6;
    static constexpr int maxBabiesFound = 3;
    static constexpr int lastSubLevel = 29;

    /// The live record. It is read from the file on first use, so that no save can replace progress unseen.
    static savedParametersScript2& current();

    // Each of these changes the live record and saves it.
    static void setchallCOOPcleared(int challListIndex, int diffcleared);
    static void setChallengeUnlocked(int thechallenge);
    static void setDSA(int thePower, bool isit);
    static void setUnlockedUnicorn(int theIndex, bool isit);
    /// Does nothing for a power that does not exist.
    static void setUnlockedPower(int theIndex, bool isit);
    /// The balance stays between 0 and the largest number.
    static void modifyCoins(int coinMod);
    /// As `modifyCoins`, in the live record only, for a change that is saved together with others.
    static void addCoins(int coinMod);
    /// Option 0 is the arrow's sound and 2 the screen's shaking, for this run of the app: a record takes them when
    /// it is loaded. Option 1 shows every tip again, or none. It saves whatever the option.
    static void changeOption(int option, bool isit);

    /// The state of a first start.
    savedParametersScript2() { reloadValues(); }
    bool operator==(const savedParametersScript2&) const = default;

    /// Gives each list at least its size, and brings each number into its range.
    void reloadValues();
    bool isCleared(int fight, int difficulty) const { return challCOOPclearedList.at(fight).at(difficulty) != 0; }

    /// Calls `visit(name, member)` for the stored members of `record`, in the file's order.
    template <class Record, class Visit>
    static void forEachMember(Record& record, Visit visit) {
        constexpr std::array<std::string_view, coopFightCount> clearedNames{
            "challCOOPcleared0",   "challCOOPcleared1",   "challCOOPcleared2",   "challCOOPcleared3",
            "challCOOPcleared4",   "challCOOPcleared5",   "challCOOPcleared101", "challCOOPcleared102",
            "challCOOPcleared103", "challCOOPcleared104", "challCOOPcleared105", "challCOOPcleared106"};
        for (std::size_t fight = 0; fight < clearedNames.size(); ++fight)
            visit(clearedNames[fight], record.challCOOPclearedList[fight]);
        visit("challengesUnlocked", record.challengesUnlocked);
        visit("dsaList", record.dsaList);
        visit("optionsList", record.optionsList);
        visit("highScore", record.highScore);
        visit("unlockedUnicorns", record.unlockedUnicorns);
        visit("unlockedPowers", record.unlockedPowers);
        visit("powerUnlockConditions", record.powerUnlockConditions);
        visit("unlockedSubLevel", record.unlockedSubLevel);
        visit("coins", record.coins);
        visit("playerLevel", record.playerLevel);
        visit("playerExperience", record.playerExperience);
        visit("babiesFound", record.babiesFound);
        visit("lgbtqiQuestionAsked", record.lgbtqiQuestionAsked);
        visit("boughtSomething", record.boughtSomething);
        visit("arrowSoundCurrent", record.arrowSoundCurrent);
        visit("shakeScreenCurrent", record.shakeScreenCurrent);
    }

    // The versus game, by co-op fight.
    std::array<Numbers, coopFightCount> challCOOPclearedList;  ///< 1 for each difficulty at which it was won
    Flags challengesUnlocked;

    // The runner.
    Flags dsaList;  ///< tips that are not to be shown again
    Numbers optionsList;
    int highScore = 0;
    Flags unlockedUnicorns;
    Flags unlockedPowers;
    Numbers powerUnlockConditions;
    int unlockedSubLevel = 0;
    int coins = 0;
    int playerLevel = 0;
    int playerExperience = 0;
    Flags babiesFound;
    int lgbtqiQuestionAsked = 0;
    bool boughtSomething = false;
    bool arrowSoundCurrent = false;   ///< the option of the run in which it was last loaded
    bool shakeScreenCurrent = false;  ///< likewise
};

}  // namespace game
