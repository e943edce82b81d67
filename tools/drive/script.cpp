/*
 * Turns a text script into closures and plays them against the running game, a frame at a time.
 * The constructor parses the whole script up front, so a malformed line throws before any command
 * runs. Each closure is called with the count of frames since its command began and returns true
 * once it is finished. `advance` belongs before each game step: it sets the input that the step
 * will then see. An expectation that is not met during play goes to `Run::fail`, and the script
 * carries on.
 */
#include "script.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "engine/engine.h"
#include "engine/input/controls.h"
#include "engine/platform/device.h"
#include "engine/ui/font.h"
#include "runner.h"

namespace drive {
using namespace engine;

// Reads one script line from left to right. Each accessor consumes the next word, so the order of
// the calls is the order of the fields.
class Script::Line {
public:
    Line(const std::string& text, std::string place) : place(std::move(place)), words_(text) {}

    [[noreturn]] void fail(std::string_view problem) const {
        throw std::runtime_error(fmt::format("{}: {}", place, problem));
    }
    // Also skips the blanks before the next word. A `#` starts a comment only where a word would
    // begin; inside a word or quotes it is text.
    bool isAtEnd() { return (words_ >> std::ws).eof() || words_.peek() == '#'; }

    std::string word(std::string_view field) {
        std::string text;
        // `std::quoted` takes a bare word, or several in double quotes as one field.
        if (isAtEnd() || !(words_ >> std::quoted(text))) fail(fmt::format("{} is missing", field));
        return text;
    }
    float number(std::string_view field, float least, float most) {
        std::istringstream text(word(field));
        float value = 0;
        // The `eof` check refuses trailing characters, such as `3x`; both bounds are allowed.
        if (!(text >> value) || !text.eof() || value < least || value > most)
            fail(fmt::format("{} must be a number from {} to {}", field, least, most));
        return value;
    }
    /// A point of the screen as a script gives it, from the upper left corner, turned into a touch's place.
    Vec2 pixel() {
        const float x = number("X", 0, screenPixels.x);
        return {x, screenPixels.y - number("Y", 0, screenPixels.y)};
    }
    // Rounds to the nearest frame: with frames of 0.02 s, 0.5 gives 25.
    int frames() { return static_cast<int>(std::lround(number("SECONDS", 0, 1e6f) / frameSeconds)); }
    int player() { return static_cast<int>(number("PLAYER", 0, inputPlayerCount - 1)); }
    Action button() {
        const std::optional<Action> action = actionNamed(word("BUTTON"));
        if (!action) fail("BUTTON must be one of the game's, such as rewbut1");
        return *action;
    }

    const std::string place;

private:
    std::istringstream words_;
};

namespace {

Controls& controls() { return service<Controls>(); }

/// A command that takes no time.
template <class Work>
auto atOnce(Work work) {
    return [=](Run& run, int /*frames*/) {
        work(run);
        return true;
    };
}

/// One frame down and one frame up.
template <class Set>
auto tap(Set set) {
    // Finishes at count 2, not 1, so that the game steps once with the input released before the
    // next command can press it again.
    return [=](Run& /*run*/, int frames) {
        if (frames < 2) set(frames == 0);
        return frames == 2;
    };
}

}  // namespace

Script::Script(const std::string& path) {
    std::ifstream file(path);
    std::error_code error;
    // A folder opens as an empty file.
    if (path != "-" && (!file || std::filesystem::is_directory(path, error)))
        throw std::runtime_error(path + ": cannot be read");
    std::istream& in = path == "-" ? std::cin : file;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        // Blank and comment lines are counted too, so the number in an error matches the script.
        Line line(text, fmt::format("{}:{}", path, ++number));
        if (line.isAtEnd()) continue;
        // The line is gone after this pass, so commands must hold copies of what they read from
        // it.
        commands_.push_back(parse(line));
        if (!line.isAtEnd()) line.fail("has too many words");
    }
}

Script::Command Script::parse(Line& line) {
    const std::string verb = line.word("the command");
    if (verb == "wait") return [length = line.frames()](Run&, int frames) { return frames >= length; };
    if (verb == "press" || verb == "hold" || verb == "release") {
        const int slot = line.player();
        const auto set = [slot, action = line.button()](bool down) { controls().setButton(slot, action, down); };
        if (verb == "press") return tap(set);
        return atOnce([=](Run&) { set(verb == "hold"); });
    }
    if (verb == "stick") {
        const int slot = line.player();
        // Braces guarantee that X is read before Y; the arguments of an ordinary call have no such
        // order.
        const Vec2 stick{line.number("X", -1, 1), line.number("Y", -1, 1)};
        return atOnce([=](Run&) { controls().setStick(slot, stick); });
    }
    if (verb == "key") {
        const std::optional<int> key = keyNamed(line.word("NAME"));
        if (!key) line.fail("NAME is not a key");
        return tap([number = *key](bool down) { controls().setKey(number, down); });
    }
    if (verb == "touch") {
        const Vec2 place = line.pixel();
        return atOnce([=](Run&) { controls().setTouch(0, place, true); });
    }
    if (verb == "untouch") return atOnce([](Run&) { controls().liftTouch(0); });
    if (verb == "slide") {
        const Vec2 from = line.pixel();
        const Vec2 to = line.pixel();
        // At least one frame, since the length is a divisor below. A length of 4 touches at 0,
        // 1/4, 1/2, 3/4 and the end, then lifts at count 5.
        return [=, length = std::max(line.frames(), 1)](Run&, int frames) {
            const float along = static_cast<float>(std::min(frames, length)) / static_cast<float>(length);
            controls().setTouch(0, glm::mix(from, to, along), frames <= length);
            return frames > length;
        };
    }
    if (verb == "tap") {
        return [words = line.word("WORDS"), place = line.place](Run& run, int frames) {
            if (frames == 0) {
                // Looked up when the command starts, not while parsing, and only once: a button
                // that may come later needs an `until` first.
                const std::optional<Vec2> button = placeOfButton(words);
                if (!button) {
                    run.fail(fmt::format("{}: no button shows \"{}\"", place, words));
                    return true;
                }
                controls().setTouch(0, *button, true);
            }
            if (frames == 1) controls().liftTouch(0);
            return frames == 1;
        };
    }
    if (verb == "shot") return atOnce([file = line.word("FILE")](Run& run) { run.saveShot(file); });
    if (verb == "spawn") {
        const std::string name = line.word("TEMPLATE");
        const Vec2 offset{line.number("DX", -100, 100), line.number("DY", -100, 100)};
        return atOnce([=](Run&) {
            const Ref<Camera> camera = Camera::main();
            spawn(Template::named(name), (camera ? camera->position() : Vec2{0, 0}) + offset);
        });
    }
    if (verb == "until") return parseUntil(line);
    line.fail(fmt::format("there is no command \"{}\"", verb));
}

Script::Command Script::parseUntil(Line& line) {
    const std::string kind = line.word(R"("scene", "text" or "quit")");
    if (kind != "scene" && kind != "text" && kind != "quit") line.fail(R"(until needs "scene", "text" or "quit")");
    // `quit` takes no word of its own; "request" only completes the message for a timeout.
    const std::string wanted = kind == "quit" ? "request" : line.word(kind == "scene" ? "NAME" : "WORDS");
    return [=, limit = line.frames(), place = line.place](Run& run, int frames) {
        const bool came = kind == "quit"    ? appState<DeviceRequests>().quit
                          : kind == "scene" ? sceneName() == wanted
                                            : isTextOnScreen(wanted);
        // Tested before the limit, so a limit of 0 still looks once, and an arrival on the last
        // frame counts.
        if (came) return true;
        if (frames >= limit) run.fail(fmt::format("{}: the {} \"{}\" did not come", place, kind, wanted));
        return frames >= limit;
    };
}

bool Script::advance(Run& run) {
    // Finished commands give way to the next within the same frame, so a `hold` and a `stick`
    // reach the game together. A wait of 2 frames gets counts 0, 1 and 2: two steps pass, and the
    // third call goes on to the next command.
    for (; current_ < commands_.size(); ++current_, frames_ = 0)
        if (!commands_[current_](run, frames_++)) return true;
    return false;
}

}  // namespace drive
