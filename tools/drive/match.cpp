#include "match.h"

#include <fmt/format.h>

#include "engine/input/controls.h"
#include "file_watch.h"
#include "game/match/director.h"
#include "game/shared/line_up.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"
#include "script.h"

namespace drive {
using namespace game;
namespace {

constexpr int framesBetweenShots = 250;
constexpr int framesToSettle = 50;

LineUp::Seat seatOf(const std::string& text) {
    const auto isDigitUpTo5 = [](char letter) { return letter >= '0' && letter <= '5'; };
    if (text.size() != 3 || !isDigitUpTo5(text[0]) || text[1] != ':' || !(isDigitUpTo5(text[2]) || text[2] == 'h'))
        throw std::runtime_error("--fighters: \"" + text + "\" must be a creature 0-5, a colon, and a level 0-5 or h");
    return {static_cast<Creature>(text[0] - '0'), text[2] == 'h' ? std::nullopt : std::optional(text[2] - '0')};
}

GameMode modeOf(const MatchOptions& options, int match) {
    return static_cast<GameMode>(options.modes[match % options.modes.size()]);
}

LineUp lineUpOf(const MatchOptions& options, int match) {
    LineUp lineUp{.mode = modeOf(options, match),
                  .teams = {options.teams.begin(), options.teams.end()},
                  .difficulty = options.difficulty,
                  .dark = static_cast<Creature>(options.dark)};
    for (const std::string& fighter : options.fighters) lineUp.seats.push_back(seatOf(fighter));
    const int fighters = lineUp.seats.count() + (options.dark >= 0 ? 1 : 0);
    if (fighters > slotCount) throw std::runtime_error("--fighters: there are eight seats");
    // As character select has it: alone, one can only take on a co-op fight.
    if (fighters < 2 && lineUp.mode < GameMode::FirstCoop)
        throw std::runtime_error(
            "--fighters: a match needs two fighters or more; one alone can only fight the Hydra (--mode 103) or a "
            "dark creature (--dark)");
    if (lineUp.mode == GameMode::MergedPair && lineUp.seats.count() < 3)
        throw std::runtime_error("--mode 8: the first two fighters merge, so it needs a third to fight them");
    if (!lineUp.teams.empty() && lineUp.teams.size() != lineUp.seats.size())
        throw std::runtime_error("--teams: needs one team for each fighter");
    return lineUp;
}

/// The scene of a mode that has one of its own.
std::optional<int> ownLevelOf(GameMode mode) {
    switch (mode) {
        case GameMode::RainbowRace: return Level::rainbowRace;
        case GameMode::BiggestOne: return Level::biggestOne;
        case GameMode::Vuzezozevavi: return Level::cows;
        case GameMode::Hydra: return Level::hydra;
        default: return std::nullopt;
    }
}

std::string sceneOf(const MatchOptions& options, int match) {
    constexpr int smallForest = 2;
    int level = smallForest;
    if (const std::optional<int> own = ownLevelOf(modeOf(options, match))) {
        level = *own;
    } else if (!options.levels.empty()) {
        int earlierOnStages = 0;
        for (int earlier = 0; earlier < match; ++earlier) earlierOnStages += !ownLevelOf(modeOf(options, earlier));
        level = options.levels[earlierOnStages % options.levels.size()];
    }
    std::string scene = sceneOfLevel(level);
    if (scene.empty()) throw std::runtime_error(fmt::format("--level: there is no level {}", level));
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

/// Plays one match from its stage to the results, reports it unless it is one of many, and says whether it ended.
bool playOne(Run& run, const MatchOptions& options, Script* script, int match) {
    const LineUp lineUp = lineUpOf(options, match);
    lineUp.apply();
    run.open(sceneOf(options, match));
    // A copy: the name that `sceneName` refers to changes as another scene loads.
    const std::string scene = sceneName();  // NOLINT(performance-unnecessary-copy-initialization)
    // From the end of the first frame to the last frame in the stage: the results are another scene, which reads
    // what it shows.
    std::optional<FileWatch> reads;
    const float startTime = gameTime();
    const float startRealTime = realTime();

    Monkey monkey(run.seed() + match);
    Tally tally;
    // Real time bounds a match that stays paused.
    for (int frame = 1; sceneName() != "WinScreen" && gameTime() - startTime < options.limit &&
                        realTime() - startRealTime < 2 * options.limit;
         ++frame) {
        if (script) script->advance(run);
        for (int slot = 0; slot < lineUp.seats.count() && !script; ++slot)
            if (!lineUp.seats[slot].computerLevel) monkey.fiddle(slot, false);
        if (reads && sceneName() == scene) reads->poll();
        run.step();
        if (options.countReads && match == 0 && !reads) reads.emplace(World::current().options().contentFolders);
        tally.read();
        if (!options.shots.empty() && frame % framesBetweenShots == 0)
            run.saveShot(options.shots / fmt::format("{:04.0f}.png", realTime()));
    }

    if (reads && sceneName() == scene) reads->poll();
    const bool hasEnded = sceneName() == "WinScreen";
    if (!hasEnded) run.fail(fmt::format("match {}: it did not end within the limit", match + 1));
    if (reads) run.report("opened_during_match", reads->json());
    if (options.repeat > 1) return hasEnded;
    run.report("ended", hasEnded ? "true" : "false");
    tally.report(run);
    return hasEnded;
}

/// Presses on through the results, and through any sudden death that they lead to, up to the main menu.
bool returnToMainMenu(Run& run, const MatchOptions& options) {
    const float startRealTime = realTime();
    for (int frame = 0; sceneName() != "MainMenu"; ++frame) {
        if (realTime() - startRealTime > 2 * options.limit) return false;
        // A tap a second, as a patient player would.
        constexpr int framesBetweenTaps = 50;
        const bool isDown = sceneName() == "WinScreen" && frame % framesBetweenTaps == 0;
        service<Controls>().setButton(0, Action::Jump, isDown);
        run.step();
    }
    service<Controls>().setButton(0, Action::Jump, false);
    // Let the menu settle, as it would before anyone chose the next match.
    for (int frame = 0; frame < framesToSettle; ++frame) run.step();
    return true;
}

}  // namespace

void playMatch(Run& run, const MatchOptions& options) {
    // The line-up of each mode that will be played is checked before the first match plays.
    for (int match = 0; match < std::min(options.repeat, static_cast<int>(options.modes.size())); ++match)
        lineUpOf(options, match);
    std::optional<Script> script;
    if (!options.script.empty()) script.emplace(options.script);

    std::vector<Run::Memory> memory;
    for (int match = 0; match < options.repeat; ++match) {
        if (!playOne(run, options, script ? &*script : nullptr, match) || options.repeat == 1) break;
        if (!returnToMainMenu(run, options)) {
            run.fail(fmt::format("match {}: the results did not lead back to the main menu", match + 1));
            break;
        }
        memory.push_back(run.memory());
        fmt::print(stderr, "match {} of {}: {:.1f} MiB resident, {:.1f} MiB of heap in use, {} objects\n", match + 1,
                   options.repeat, memory.back().residentMiB, memory.back().heapMiB, World::current().objects().size());
    }
    if (options.repeat > 1) {
        run.report("matches", std::to_string(memory.size()));
        run.reportMemory(memory);
    }
    // The rest of a script may look at the results.
    while (options.repeat == 1 && sceneName() == "WinScreen" && script && script->advance(run)) run.step();
}

}  // namespace drive
