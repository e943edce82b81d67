#include "match.h"

#include <fmt/format.h>

#include "game/match/director.h"
#include "game/shared/line_up.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"
#include "script.h"

namespace drive {
using namespace game;
namespace {

constexpr int framesBetweenShots = 250;

LineUp::Seat seatOf(const std::string& text) {
    const auto isDigitUpTo5 = [](char letter) { return letter >= '0' && letter <= '5'; };
    if (text.size() != 3 || !isDigitUpTo5(text[0]) || text[1] != ':' || !(isDigitUpTo5(text[2]) || text[2] == 'h'))
        throw std::runtime_error("--fighters: \"" + text + "\" must be a creature 0-5, a colon, and a level 0-5 or h");
    return {static_cast<Creature>(text[0] - '0'), text[2] == 'h' ? std::nullopt : std::optional(text[2] - '0')};
}

LineUp lineUpOf(const MatchOptions& options) {
    LineUp lineUp{.mode = static_cast<GameMode>(options.mode),
                  .teams = {options.teams.begin(), options.teams.end()},
                  .difficulty = options.difficulty,
                  .dark = static_cast<Creature>(options.dark)};
    for (const std::string& fighter : options.fighters) lineUp.seats.push_back(seatOf(fighter));
    if (lineUp.seats.count() + (options.dark >= 0 ? 1 : 0) > slotCount)
        throw std::runtime_error("--fighters: there are eight seats");
    if (lineUp.mode == GameMode::MergedPair && lineUp.seats.count() < 3)
        throw std::runtime_error("--mode 8: the first two fighters merge, so it needs a third to fight them");
    if (!lineUp.teams.empty() && lineUp.teams.size() != lineUp.seats.size())
        throw std::runtime_error("--teams: needs one team for each fighter");
    return lineUp;
}

std::string sceneOf(const MatchOptions& options) {
    constexpr int smallForest = 2;
    const std::map<GameMode, int> ownLevels{{GameMode::RainbowRace, Level::rainbowRace},
                                            {GameMode::BiggestOne, Level::biggestOne},
                                            {GameMode::Vuzezozevavi, Level::cows},
                                            {GameMode::Hydra, Level::hydra}};
    const auto own = ownLevels.find(static_cast<GameMode>(options.mode));
    std::string scene = sceneOfLevel(options.level != 0       ? options.level
                                     : own != ownLevels.end() ? own->second
                                                              : smallForest);
    if (scene.empty()) throw std::runtime_error("--level: there is no such level");
    return scene;
}

/// Deaths and damage over the match, which sudden death plays in two scenes.
class Tally {
public:
    void read() {
        const Ref<GMscript> director = GMscript::mainInstance();
        if (!director) return;
        if (std::exchange(scene_, World::current().sceneCount()) != World::current().sceneCount()) earlier_ = total_;
        for (int slot = 0; slot < slotCount; ++slot) {
            total_.deaths[slot] = earlier_.deaths[slot] + director->deathCount[slot];
            total_.damage[slot] = earlier_.damage[slot] + director->damageTaken[slot];
        }
        scores_ = director->playerscore;
        wasSuddenDeath_ = wasSuddenDeath_ || outcome().suddenDeath;
    }

    void report(Run& run) const {
        const int seats = GMscript::usedSlots().count();
        const auto list = [&](const auto& values) {
            return fmt::format("[{}]", fmt::join(values.begin(), values.begin() + seats, ", "));
        };
        const PerSlot<int>& points = outcome().pointstoaward;
        const bool isByPoints = settings().gamemode == GameMode::Deathmatch;
        const int byPoints = singleHighest(GMscript::usedSlots(), 0, [&](int slot) { return points[slot]; });
        run.report("winner", std::to_string(isByPoints ? byPoints : outcome().thewinner));
        run.report("points", list(points));
        run.report("scores", list(scores_));
        run.report("deaths", list(total_.deaths));
        run.report("damage_taken", list(total_.damage));
        run.report("sudden_death", wasSuddenDeath_ ? "true" : "false");
    }

private:
    struct Figures {
        PerSlot<int> deaths{};
        PerSlot<float> damage{};
    };

    Figures earlier_;
    Figures total_;
    PerSlot<int> scores_{};
    int scene_ = 0;
    bool wasSuddenDeath_ = false;
};

}  // namespace

void playMatch(Run& run, const MatchOptions& options) {
    const LineUp lineUp = lineUpOf(options);
    std::optional<Script> script;
    if (!options.script.empty()) script.emplace(options.script);
    lineUp.apply();
    run.open(sceneOf(options));

    Monkey monkey(run.seed());
    Tally tally;
    // Real time bounds a match that stays paused.
    for (int frame = 1; sceneName() != "WinScreen" && gameTime() < options.limit && realTime() < 2 * options.limit;
         ++frame) {
        if (script) script->advance(run);
        for (int slot = 0; slot < lineUp.seats.count() && !script; ++slot)
            if (!lineUp.seats[slot].computerLevel) monkey.fiddle(slot, false);
        run.step();
        tally.read();
        if (!options.shots.empty() && frame % framesBetweenShots == 0)
            run.saveShot(options.shots / fmt::format("{:04.0f}.png", realTime()));
    }

    const bool hasEnded = sceneName() == "WinScreen";
    if (!hasEnded) run.fail("the match did not end within the limit");
    run.report("ended", hasEnded ? "true" : "false");
    tally.report(run);
    // The rest of a script may look at the results.
    while (hasEnded && script && script->advance(run)) run.step();
}

}  // namespace drive
