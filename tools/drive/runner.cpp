#include "runner.h"

#include <fmt/format.h>

#include "engine/input/controls.h"
#include "engine/render/camera.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "file_watch.h"
#include "game/match/director.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/runner_config.h"
#include "game/save/save_file.h"
#include "game/save/save_record.h"
#include "player.h"
#include "script.h"

namespace drive {
using namespace game;
namespace {

constexpr const char* runScene = "RunArea1";
/// A tap of the finger, as a player jumping at every gap would: 0.8 s apart.
constexpr int framesBetweenTaps = 40;
constexpr int framesBetweenShots = 250;
/// Away from the heads-up display's buttons: the pause button is in a corner.
constexpr Vec2 tapPlace{640, 300};
/// A hurt takes a tenth of the rainbow gauge at once; the drain takes a single unit at a time.
constexpr float longestDrainStep = 1.5f;
/// The experience that clearing a level brings, which is the score of each run on it, lost ones included. Drive's
/// player, on a save where the level is the highest, scores about 3250 a run over the thirty levels, and needs about
/// 1.3 runs to clear one.
constexpr int experiencePerClearedLevel = 4000;

/// What the report gives of the run; read in every frame, since the results may leave the scene.
struct Outcome {
    bool cleared = false;
    int coins = 0;
    std::string rank;
    int kills = 0;
    int windowState = RunWindow::Playing;
    /// Hurts of the hero: each costs a tenth of the rainbow gauge at once.
    int hits = 0;
    int revives = 0;
    /// Rainbows taken: each fills the gauge by more than a drain step.
    int rainbows = 0;
    /// Game seconds from the start of the run to its end, cleared or lost.
    float seconds = 0;
    /// Game seconds from the start of the run to the first showing of the gauge's lesson, of the rainbow pointer's
    /// words, of the first rainbow taken and of the gauge running dry; -1 for what never came.
    float lessonSeconds = -1;
    float rainbowPointerSeconds = -1;
    float firstRainbowSeconds = -1;
    float drySeconds = -1;
    /// What the boss had left, as its bar shows it; -1 on a level without a boss.
    float bossLeft = -1;
    /// The rainbow gauge's maximum while the run was on.
    float gaugeMax = 0;
    /// The powers whose unlock message was shown, in order.
    std::vector<int> announced;
};

/// The power whose page the unlock message shows, or -1.
int shownUnlockPage(const SGmanagerScript& director) {
    for (int page = 0; page < director.unlockMessagePowers_Objects.count(); ++page)
        if (director.unlockMessagePowers_Objects[page] && director.unlockMessagePowers_Objects[page]->isActive())
            return page;
    return -1;
}

/// The replay window is ready once the new powers have been announced; the messages come before it.
bool resultsAreDone(int windowState) {
    return windowState >= RunWindow::ReplayIdle && windowState <= RunWindow::ReplayClosing;
}

/// The windows whose OK the finger presses when it shows: the results and each unlock message.
bool waitsForOK(int windowState) {
    return windowState == RunWindow::ResultsIdle || windowState == RunWindow::UnlockMessageIdle;
}

/// Whether the words of a tutorial pointer show in the view.
bool pointerWordsShow(const Ref<Object>& pointer) {
    const Ref<Object> label = pointer && !pointer->isBeingRemoved() ? pointer->findChild("label") : Ref<Object>{};
    const Ref<Text> words = label ? label->get<Text>() : Ref<Text>{};
    const Ref<Camera> camera = Camera::main();
    return words && words->isLive() && camera && camera->view().contains(label->position());
}

/// Notes the first time of something.
void firstTime(float& seconds, bool now, float at) {
    if (now && seconds < 0) seconds = at;
}

/// The boss bar's value, as the display shows it.
std::optional<float> bossBarOf(const SGmanagerScript& director) {
    const Ref<Object> parent = director.thecanvas ? director.thecanvas->findChild("bossHP") : Ref<Object>{};
    const Ref<Object> bar = parent ? parent->findChild("bossHPslider") : Ref<Object>{};
    const Ref<Slider> slider = bar ? bar->get<Slider>() : Ref<Slider>{};
    if (!slider) return std::nullopt;
    return slider->value();
}

std::string flagsOf(const std::vector<bool>& flags) {
    std::vector<std::string> words;
    for (std::size_t power = 0; power < savedParametersScript2::maxUnlockablePowers; ++power)
        words.emplace_back(power < flags.size() && flags[power] ? "true" : "false");
    return fmt::format("[{}]", fmt::join(words, ", "));
}

}  // namespace

std::optional<Vec2> placeOfButton(std::string_view words) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return std::nullopt;
    std::optional<Vec2> found;
    forEachLive<Button>([&](Button& button) {
        if (found || button.words().find(words) == std::string::npos) return;
        const Vec2 pixel = camera->worldToScreen(button.position());
        if (camera->view().contains(button.position()) && Button::topmostAt(pixel).get() == &button) found = pixel;
    });
    return found;
}

namespace {

/// How many of a pool's handles hold a live object.
int liveIn(const List<Ref<Object>>& pool) {
    int count = 0;
    for (const Ref<Object>& object : pool) count += object && !object->isBeingRemoved() ? 1 : 0;
    return count;
}

/// Why a run stopped being played.
enum class Ending { Results, LeftTheScene, Limit };

struct Played {
    Outcome outcome;
    Ending ending = Ending::Limit;
    int mostPooled = 0;
    int mostEnemies = 0;
};

/// Raises the player level and experience to those of a player who has cleared every level below `highest`, their
/// experience poured in up the game's own curve. A save that is further on keeps its own.
void raisePlayerLevel(savedParametersScript2& save, int highest) {
    const std::pair saved{save.playerLevel, save.playerExperience};
    save.playerLevel = 0;
    int experience = experiencePerClearedLevel * highest;
    while (experience >= RunnerConfig::getExpToNextLevel()) {
        experience -= RunnerConfig::getExpToNextLevel();
        ++save.playerLevel;
    }
    save.playerExperience = experience;
    if (saved > std::pair{save.playerLevel, save.playerExperience})
        std::tie(save.playerLevel, save.playerExperience) = saved;
}

/// Sets up the run as the level select's GO leaves it: a fresh score, nothing carried, the chosen level and unicorn.
void setUp(const RunnerOptions& options, int level) {
    RunTestSetup& setup = runTestSetup();
    setup = {.active = true,
             .level = level,
             .levelLength = options.levelLength,
             .unicorn = options.unicorn,
             .powers = List<int>(runnerPowerCount, 0),
             .gaugeDelay = options.gaugeDelay};
    for (const int power : options.powers) {
        if (power < 0 || power >= runnerPowerCount) throw std::runtime_error("--powers: a power is 0 to 5");
        setup.powers[power] = 1;
    }
    SGmanagerScript::resetGame();
    runState().selectedSubLevel = level;
    runnerConfig().selectedUnicorn = options.unicorn;
    if (options.highest < 0) return;
    // As for a player who has got that far: the levels up to it open, the powers that they unlock, and the player
    // level of their experience. It is saved, as the player's own progress would be: the run scene, and the menus on
    // each visit, read the save file.
    savedParametersScript2& save = savedParametersScript2::current();
    save.unlockedSubLevel = std::max(save.unlockedSubLevel, options.highest);
    RunnerConfig::initializePowerUnlockScoreList();
    const List<int>& unlockedAt = runnerConfig().powersUnlockConditionsLvlList;
    for (int power = 0; power < unlockedAt.count() && power < static_cast<int>(save.unlockedPowers.size()); ++power)
        if (save.unlockedSubLevel >= unlockedAt[power]) save.unlockedPowers[power] = true;
    raisePlayerLevel(save, options.highest);
    SaveLoad::Save();
}

/// Plays the run scene until its results are done, it leaves the scene or the limit comes. The limit counts the
/// game's clock in real seconds, which go on while a window or the pause freezes the game.
Played playOne(Run& run, const RunnerOptions& options, Script* script, std::optional<FileWatch>* reads) {
    run.open(runScene);
    // A copy: the name that `sceneName` refers to changes as another scene loads.
    const std::string scene = sceneName();  // NOLINT(performance-unnecessary-copy-initialization)
    const float startTime = realTime();
    Played played;
    Outcome& outcome = played.outcome;
    auto& controls = service<Controls>();
    const float startGameTime = gameTime();
    Player player;
    for (int frame = 0;; ++frame) {
        if (sceneName() != scene) {
            played.ending = Ending::LeftTheScene;
            break;
        }
        if (resultsAreDone(outcome.windowState)) {
            played.ending = Ending::Results;
            break;
        }
        if (realTime() - startTime > options.limit) break;
        const Ref<SGmanagerScript> playing = SGmanagerScript::mainInstance();
        const bool isRunOn = playing && playing->matchon && outcome.windowState == RunWindow::Playing;
        if (script) {
            script->advance(run);
        } else if (isRunOn && options.finger == Finger::player) {
            player.play(*playing);
        } else if (frame % framesBetweenTaps == 0) {
            player.letGo();
            // The OKs of the results, of the unlock messages and of a tip are buttons like any other: the finger
            // presses them when they show, and takes up or turns down a revive.
            const int state = outcome.windowState;
            const bool isOK = waitsForOK(state) || state == RunWindow::TipIdle;
            const bool revives = outcome.revives < options.revives;
            const std::optional<Vec2> ok = isOK ? placeOfButton("OK")
                                           : state == RunWindow::ReviveIdle
                                               ? placeOfButton(revives ? "WATCH AN AD" : "NO")
                                               : std::nullopt;
            controls.setTouch(0, ok.value_or(Vec2{tapPlace.x, screenPixels.y - tapPlace.y}), true);
            controls.liftTouch(0);
        }
        const float gaugeBefore = playing && playing->theGMscript ? playing->theGMscript->getRainbowGauge() : 0;
        // Before the step: one that leaves the scene reads the next one's pictures.
        if (reads && *reads) (*reads)->poll();
        run.step();
        if (reads && !*reads) reads->emplace(World::current().options().contentFolders);
        if (const Ref<SGmanagerScript> director = SGmanagerScript::mainInstance()) {
            if (director == playing && director->theGMscript && director->matchon) {
                const float change = director->theGMscript->getRainbowGauge() - gaugeBefore;
                if (change < -longestDrainStep) ++outcome.hits;
                if (change > longestDrainStep) ++outcome.rainbows;
                outcome.seconds = gameTime() - startGameTime;
                firstTime(outcome.firstRainbowSeconds, outcome.rainbows > 0, outcome.seconds);
                if (director->bossPhase) outcome.bossLeft = bossBarOf(*director).value_or(outcome.bossLeft);
                if (const Ref<Slider>& gauge = director->RBgaugeSlider) outcome.gaugeMax = gauge->maximum();
            }
            // A revive counts once its advertisement is on: a tap that came too soon after the offer came up
            // pressed nothing.
            if (director->mainMenuState == RunWindow::ReviveAd && outcome.windowState != RunWindow::ReviveAd)
                ++outcome.revives;
            if (director->mainMenuState == RunWindow::UnlockMessageIdle &&
                outcome.windowState != RunWindow::UnlockMessageIdle)
                outcome.announced.push_back(shownUnlockPage(*director));
            if (director == playing) {
                const float at = gameTime() - startGameTime;
                firstTime(outcome.lessonSeconds,
                          director->tutorialRBgaugeParentObj && director->tutorialRBgaugeParentObj->isActive(), at);
                firstTime(outcome.rainbowPointerSeconds, pointerWordsShow(director->tutorialGrabRBMyObj), at);
                firstTime(
                    outcome.drySeconds,
                    director->theGMscript && director->theGMscript->getRainbowGauge() <= 0 && !director->levelCleared,
                    at);
            }
            outcome.cleared = director->levelCleared;
            // The replay window pays the run's coins into the save, which empties the run's own count.
            outcome.coins = std::max(outcome.coins, director->currentCoins);
            outcome.rank = director->rankTitle;
            outcome.kills = director->rank_enemiesKilled;
            outcome.windowState = director->mainMenuState;
            played.mostPooled = std::max(played.mostPooled, liveIn(director->listOfObjects));
            played.mostEnemies = std::max(played.mostEnemies, liveIn(director->listOfEnemies));
        }
        if (!options.shots.empty() && frame % framesBetweenShots == 0)
            run.saveShot(options.shots / fmt::format("{:04.0f}.png", realTime()));
    }
    if (reads && *reads && sceneName() == scene) (*reads)->poll();
    if (played.ending == Ending::Limit)
        run.fail(
            fmt::format("the run did not reach the end of its results within {} seconds, windows included; "
                        "it was in window state {}",
                        options.limit, outcome.windowState));
    return played;
}

const char* wordFor(Ending ending) {
    switch (ending) {
        case Ending::Results: return R"("results")";
        case Ending::LeftTheScene: return R"("scene")";
        case Ending::Limit: return R"("limit")";
    }
    return R"("")";
}

}  // namespace

std::vector<Vec2> placesOfButtons() {
    std::vector<Vec2> places;
    const Ref<Camera> camera = Camera::main();
    if (!camera) return places;
    forEachLive<Button>([&](Button& button) {
        const Vec2 pixel = camera->worldToScreen(button.position());
        if (camera->view().contains(button.position()) && Button::topmostAt(pixel).get() == &button)
            places.push_back(pixel);
    });
    return places;
}

void playRunner(Run& run, const RunnerOptions& options) {
    if (options.level < 0 || options.level > savedParametersScript2::lastSubLevel)
        throw std::runtime_error("--level: a runner level is 0 to 29");
    if (options.unicorn < 0 || options.unicorn >= unicornTypeCount)
        throw std::runtime_error("--unicorn: a unicorn is 0 to 9");

    std::optional<Script> script;
    if (!options.script.empty()) script.emplace(options.script);
    const int levels = savedParametersScript2::lastSubLevel + 1;
    Played played;
    std::vector<Run::Memory> memory;
    std::vector<std::string> results;
    std::optional<FileWatch> reads;
    for (int count = 0; count < options.repeat; ++count) {
        const int level = (options.level + count) % levels;
        setUp(options, level);
        played =
            playOne(run, options, script ? &*script : nullptr, options.countReads && count == 0 ? &reads : nullptr);
        results.emplace_back(played.outcome.cleared ? R"("cleared")" : R"("lost")");
        if (options.repeat == 1) break;
        memory.push_back(run.memory());
        fmt::print(stderr, "run {} of {} (level {}): {:.1f} MiB resident, {:.1f} MiB of heap in use, {} objects\n",
                   count + 1, options.repeat, level, memory.back().residentMiB, memory.back().heapMiB,
                   World::current().objects().size());
        if (played.ending == Ending::Limit) break;
    }
    if (!options.shots.empty()) run.saveShot(options.shots / "end.png");

    const Outcome& outcome = played.outcome;
    const savedParametersScript2& save = savedParametersScript2::current();
    const ServiceRequests& requests = serviceRequests();
    run.report("ended", wordFor(played.ending));
    run.report("result", outcome.cleared ? R"("cleared")" : R"("lost")");
    run.report("level", std::to_string(options.level));
    run.report("score", std::to_string(runState().SGscore));
    run.report("coins", std::to_string(outcome.coins));
    run.report("rank", fmt::format("\"{}\"", outcome.rank));
    run.report("kills", std::to_string(outcome.kills));
    run.report("hits", std::to_string(outcome.hits));
    run.report("revives", std::to_string(outcome.revives));
    run.report("rainbows", std::to_string(outcome.rainbows));
    run.report("run_seconds", fmt::format("{:.1f}", outcome.seconds));
    run.report("lesson_seconds", fmt::format("{:.1f}", outcome.lessonSeconds));
    run.report("rainbow_pointer_seconds", fmt::format("{:.1f}", outcome.rainbowPointerSeconds));
    run.report("first_rainbow_seconds", fmt::format("{:.1f}", outcome.firstRainbowSeconds));
    run.report("dry_seconds", fmt::format("{:.1f}", outcome.drySeconds));
    run.report("boss_left", fmt::format("{:g}", outcome.bossLeft));
    run.report("rainbow_gauge_max", fmt::format("{:g}", outcome.gaugeMax));
    run.report("peak_pool", std::to_string(played.mostPooled));
    run.report("peak_enemies", std::to_string(played.mostEnemies));
    run.report("unlockedSubLevel", std::to_string(save.unlockedSubLevel));
    run.report("unlockedPowers", flagsOf(save.unlockedPowers));
    run.report("unlockMessages", fmt::format("[{}]", fmt::join(outcome.announced, ", ")));
    run.report("playerLevel", std::to_string(save.playerLevel));
    run.report("experience", std::to_string(save.playerExperience));
    run.report("ads", std::to_string(requests.ads));
    run.report("purchases", std::to_string(requests.purchases));
    run.report("pages", std::to_string(requests.pages));
    run.report("vibrations", std::to_string(requests.vibrations));
    if (reads) run.report("opened_during_run", reads->json());
    if (options.repeat > 1) {
        run.report("runs", fmt::format("[{}]", fmt::join(results, ", ")));
        run.reportMemory(memory);
    }
}

}  // namespace drive
