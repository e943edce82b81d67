#pragma once

#include <cstddef>

namespace game {

/// Carries the live record to and from its file in the data folder. Failures are logged, and the game goes on.
class SaveLoad {
public:
    /// The game's own file is under 2 KB, as its lists have fixed lengths. One of another writer or version may hold
    /// longer lists and members of its own, so this leaves room for hundreds of times that. A larger file is no save:
    /// it is refused unread, since reading it would take as much memory as its size, and kept as an unreadable one.
    static constexpr std::size_t largestFile = std::size_t{1} << 20;

    /// Whenever it is interrupted, the file is either the old one or the new one. One that could not be read, or
    /// not all of it, is kept under another name. A save that is a link is saved into the file that it names, and
    /// one that leads to no file is kept aside like an unreadable file.
    static void Save();
    /// A missing or unreadable file leaves the record as it is, and so does a file that the last save could not
    /// bring up to date.
    static void Load();
};

}  // namespace game
