#pragma once

#include <functional>

#include "run.h"

namespace drive {

/// A file of commands, one a line; `#` starts a comment. docs/architecture.md lists them.
class Script {
public:
    /// Reads the file, or the standard input for "-". Throws on a line that it does not understand.
    explicit Script(const std::string& path);

    /// Carries out commands up to the next one that needs a frame. Says whether a frame is wanted.
    bool advance(Run& run);

private:
    /// Says whether it is finished, `frames` frames after it began.
    using Command = std::function<bool(Run& run, int frames)>;
    class Line;

    static Command parse(Line& line);
    static Command parseUntil(Line& line);

    std::vector<Command> commands_;
    std::size_t current_ = 0;
    int frames_ = 0;
};

}  // namespace drive
