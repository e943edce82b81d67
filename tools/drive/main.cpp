// Runs the real game without a window, and ends by printing one line of JSON.

#include "arguments.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/command_line.h"
#include "engine/platform/device.h"
#include "engine/services/services.h"
#include "game/shared/codes.h"
#include "match.h"
#include "runner.h"
#include "script.h"

namespace {

// Both a script and the monkey open this scene; a match and a runner level open their own.
constexpr const char* firstScene = "MainMenu";

void playScript(drive::Run& run, const std::string& file) {
    // The script acts before each frame. The call to `advance` that returns false ends the loop
    // without another step, so the requests below are read as the last frame left them.
    drive::Script script(file);
    run.open(firstScene);
    while (script.advance(run)) run.step();
    const engine::ServiceRequests& requests = engine::serviceRequests();
    run.report("pages", std::to_string(requests.pages));
    run.report("ads", std::to_string(requests.ads));
    run.report("quit", engine::appState<engine::DeviceRequests>().quit ? "true" : "false");
}

/// The runner's scenes are played by touch.
bool isRunnerScene(const std::string& name) {
    return name == "RunArea1" || name == "SGmainMenuScene" || name == "IntroScene";
}

/// Random input for as many seconds of the game's clock, which goes on while the game is paused. When the monkey
/// quits the game, it starts it again where it started it first, as a person who opens it anew.
void playMonkey(drive::Run& run, float seconds) {
    // Seeded from the run, so that the same --seed gives the same random input.
    drive::Monkey monkey(run.seed());
    run.open(firstScene);
    // A copy: the name that `sceneName` refers to changes as another scene loads.
    const std::string startScene = engine::sceneName();  // NOLINT(performance-unnecessary-copy-initialization)
    int runs = 0;
    // No count of scenes is -1, so the first frame always registers as a newly opened scene.
    int scene = -1;
    while (run.seconds() < seconds) {
        // A quit made during a step is answered at the start of the next round, before any input.
        // One made in the last step is not followed by a relaunch.
        if (engine::appState<engine::DeviceRequests>().quit) run.relaunch(startScene);
        for (int slot = 0; slot < engine::inputPlayerCount; ++slot) monkey.fiddle(slot, true);
        if (isRunnerScene(engine::sceneName())) monkey.touch();
        run.step();
        // A replay opens the run scene anew.
        const int opened = engine::World::current().sceneCount();
        // A replay keeps the scene's name but raises the count: going from 3 to 4 scenes while the
        // name stays "RunArea1" is one more run. Comparing names alone would miss it.
        if (opened != scene && engine::sceneName() == "RunArea1") ++runs;
        scene = opened;
    }
    run.report("launches", std::to_string(run.launches()));
    run.report("runs", std::to_string(runs));
}

}  // namespace

// The try block covers the whole function, so an exception from the set-up or from the game ends
// in the handler below, after `run` and the other locals are destroyed.
int main(int count, char** words) try {
    // CLI11 keeps references to this and the other option variables below, so they are declared
    // before their options and hold the user's values only after the command line is read.
    drive::RunOptions options;
    std::string size = "1280x720";
    CLI::App line("Runs Fablefray without a window, as fast as it can.");
    // One command: none is refused below, and a second as it begins, so that neither is taken for the first one's
    // values nor has its options read as the first one's.
    line.fallthrough();
    // A transform, not a check, because CLI11 drops what a check writes to the text, and the
    // number must arrive in its rewritten form.
    line.add_option("--seed", options.seed, "The same seed and input give the same run")
        ->transform(drive::seedNumber());
    line.add_option("--scene", options.scene, "Start a script or the monkey in this scene")->type_name("NAME");
    line.add_option("--save-dir", options.saveDir, "The data folder; by default a temporary one")
        ->type_name("DIR")
        ->check(engine::folderCheck());
    line.add_option("--size", size, "The size of pictures")->type_name("WxH")->check(engine::windowSizeCheck());
    line.add_option("--wav", options.wav, "Record the mixed sound")->type_name("FILE")->check(drive::fileToWrite());
    line.add_flag("--draw", options.draw, "Draw every frame, and report how long it takes");
    line.add_flag("--window", options.window, "Draw in a window on the display and show each picture; implies --draw");

    std::string scriptFile;
    CLI::App* script = line.add_subcommand("script", "Follow a file of commands");
    script
        ->add_option("FILE", scriptFile,
                     "The commands; - is the standard input. touch, slide and untouch take screen pixels of 1280 x 720 "
                     "from the upper left corner, y down")
        ->required();

    float seconds = 0;
    CLI::App* monkey = line.add_subcommand("monkey", "Give all eight players random input");
    // Required only when `monkey` is the command given, as with the required options of the other
    // commands. A check is enough here, since this validator never rewrites the text.
    monkey->add_option("--seconds", seconds, "For how long")->required()->check(drive::positiveSeconds());

    drive::MatchOptions rules;
    CLI::App* match = line.add_subcommand("match", "Play a match to its results, or several in a row");
    // Match n takes entry n modulo the list's length, so 3,5 over three matches plays 3, 5 and 3.
    // The option is kept in a variable for --dark to exclude.
    CLI::Option* modes = drive::addList(*match, "--mode", rules.modes, "The game mode; a list is taken in turn",
                                        drive::oneOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 103}));
    // A match whose mode has a scene of its own uses up no level. With levels 1,2 and such a match
    // as the second of three, the first plays level 1 and the third level 2.
    drive::addList(*match, "--level", rules.levels,
                   "1 to 12 are the stages, each large and then small; a list is taken in turn",
                   drive::oneOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, game::Level::rainbowRace,
                                 game::Level::biggestOne, game::Level::cows, game::Level::hydra}));
    // Only the commas are checked while parsing. The form of each entry, and whether the fighters
    // suit the mode, is checked as the line-up is built; "3:h" is creature 3 played by a person.
    drive::addList(*match, "--fighters", rules.fighters,
                   "Creature 0-5 and computer level 0-5, or h for a person, as in 0:5,3:h")
        ->required();
    drive::addList(*match, "--teams", rules.teams, "A team for each fighter", drive::wholeNumber(0, 7));
    match->add_option("--difficulty", rules.difficulty, "Of a challenge")->transform(drive::wholeNumber(0, 5));
    // A dark creature is fought in Boss Mode, whatever the mode would be.
    match->add_option("--dark", rules.dark, "Fight this dark creature")
        ->transform(drive::wholeNumber(0, 5))
        ->excludes(modes);
    // The match also stops at twice this in real time, since game time may stand still: with a
    // limit of 60, one that stays paused fails after 120 seconds.
    match->add_option("--limit", rules.limit, "Fail after this many game seconds")->check(drive::positiveSeconds());
    match->add_option("--shots", rules.shots, "Save a picture every 5 seconds")
        ->type_name("DIR")
        ->check(engine::folderCheck());
    // Above 1, the winner, points and other results of each match are not reported; the number of
    // matches and the memory use are reported instead.
    match->add_option("--repeat", rules.repeat, "Play this many matches, each back through the main menu")
        ->transform(drive::wholeNumber(1));
    // One script serves all the matches of a run: it goes on from where it was and does not start
    // over with each match.
    match->add_option("--script", rules.script, "Drives the people; without it they act at random")->type_name("FILE");
    match->add_flag("--count-reads", rules.countReads,
                    "Report the content files opened after the first match's first frame until its stage is left");

    drive::RunnerOptions runner;
    CLI::App* runLevel = line.add_subcommand(
        "run", "Play a runner level from its opening to the end of its results, as the level select starts it");
    runLevel->add_option("--level", runner.level, "The runner level, 0 to 29 (0 is 1-1, 9 is 1-B)")
        ->required()
        ->transform(drive::wholeNumber(0, 29));
    runLevel->add_option("--unicorn", runner.unicorn, "The unicorn, 0 to 9")->transform(drive::wholeNumber(0, 9));
    drive::addList(*runLevel, "--powers", runner.powers, "Powers to carry in, 0 to 5, as in 0,2",
                   drive::wholeNumber(0, 5));
    runLevel->add_option("--level-length", runner.levelLength, "Seconds of the level clock, in place of the level's")
        ->transform(drive::wholeNumber(1));
    runLevel->add_option("--gauge-delay", runner.gaugeDelay, "Seconds between the rainbow gauge's drain steps")
        ->check(drive::positiveSeconds());
    // Kept in a variable because --finger and --revive both exclude it.
    CLI::Option* runScript =
        runLevel
            ->add_option("--script", runner.script,
                         "Drives the finger in place of --finger; without it the finger also presses the results' OK. "
                         "touch X Y, slide X1 Y1 X2 Y2 SECONDS and untouch are in screen pixels of 1280 x 720, "
                         "from the upper left corner, y down")
            ->type_name("FILE");
    // The script plays the finger's part, answers included.
    runLevel
        ->add_option("--finger", runner.finger,
                     "player (the default) plays as a person would: it looks at what lies ahead, taps to jump over "
                     "hazards, gaps and enemies and onto ledges, and slides to fire each power, once its gauge is "
                     "full, toward an enemy that it reaches. taps taps every 0.8 s")
        ->transform(drive::wordOf(
            {{"player", static_cast<int>(drive::Finger::player)}, {"taps", static_cast<int>(drive::Finger::taps)}}))
        ->excludes(runScript);
    runLevel
        ->add_option("--highest", runner.highest,
                     "Play on a save in which levels up to this one are unlocked, with the powers that they unlock "
                     "and the player level that clearing the levels below it brings, as for a player who has got "
                     "that far. It is saved, over a save that the data folder holds")
        ->transform(drive::wholeNumber(0, 29));
    runLevel->add_option("--revive", runner.revives, "Take up this many revive offers, by the advertisement's stand-in")
        ->transform(drive::wholeNumber(0))
        ->excludes(runScript);
    runLevel->add_option("--shots", runner.shots, "Save a picture every 5 seconds, and one at the end")
        ->type_name("DIR")
        ->check(engine::folderCheck());
    runLevel
        ->add_option("--limit", runner.limit,
                     "Fail after this many seconds, counted on while a window or the pause freezes the game")
        ->check(drive::positiveSeconds());
    runLevel->add_flag("--count-reads", runner.countReads,
                       "Report the content files opened after the run's first frame; nothing else may read them then");
    runLevel->add_option("--repeat", runner.repeat, "Play this many runs in a row, each on the level after the last")
        ->transform(drive::wholeNumber(1));

    // The two checks below share this list. The callback refuses a second, different command while
    // the line is still being parsed; the loop after parsing finds one command named twice.
    const std::vector<CLI::App*> commands{script, monkey, match, runLevel};
    for (CLI::App* command : commands)
        command->preparse_callback([&line, command](std::size_t) {
            // The command that is just beginning is already among those given, so one is normal
            // and two mean that another came first: "script a.txt monkey" is refused as "monkey
            // after script".
            if (const std::vector<CLI::App*> given = line.get_subcommands(); given.size() > 1)
                throw CLI::ValidationError(fmt::format("{} after {}: drive does one command at a time",
                                                       command->get_name(), given.front()->get_name()));
        });

    // A value ends the program with that exit code before any game is set up. The option variables
    // may be relied on only below this line.
    if (const std::optional<int> exit = engine::readCommandLine(line, "drive", count, words)) return *exit;
    // CLI11 reads the options of a command named again as more of the first one's.
    for (const CLI::App* command : commands) {
        if (command->count() > 1) {
            engine::logWarning("drive: {} twice: drive does one command at a time", command->get_name());
            return engine::badCommandLine;
        }
    }
    if (line.get_subcommands().empty()) {
        engine::logWarning("drive: name what to do: script, monkey, match or run");
        return engine::badCommandLine;
    }
    // A match or a run in another scene never comes to its end, or seems to have ended before it began.
    if (!options.scene.empty() && (*match || *runLevel))
        throw std::runtime_error("--scene: a match or a run opens its own scene; --scene is for script and monkey");
    // Only a script or the monkey gets this far with a scene. A bad name throws, and so ends with
    // the handler's exit code 2.
    if (!options.scene.empty())
        if (const std::string problem = engine::sceneProblem(options.scene, drive::contentFolders()); !problem.empty())
            throw std::runtime_error(problem);
    // A size from the command line has passed its check by now; the default has not been through
    // it, so it must itself be a size that parses.
    options.size = engine::WindowSize::parse(size);
    // Has to come before `run` is made from the options, or --window alone would not turn drawing
    // on.
    options.draw = options.draw || options.window;

    drive::Run run(options);
    // A command converts to true if it was given. The checks above leave exactly one, so the order
    // of these four lines does not matter.
    if (*script) playScript(run, scriptFile);
    if (*monkey) playMonkey(run, seconds);
    if (*match) drive::playMatch(run, rules);
    if (*runLevel) drive::playRunner(run, runner);
    // The play functions return nothing: what they report, and any failure, is kept in `run`,
    // which turns it into the exit code here.
    return run.finish();
} catch (const std::exception& error) {
    // Errors found only once the game is set up, such as a malformed fighter, arrive here too, and
    // end the program without the call to `finish`.
    engine::logWarning("drive: {}", error.what());
    return 2;
}
