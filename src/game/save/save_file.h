#pragma once

namespace game {

/// Carries the live record to and from its file in the data folder. Failures are logged, and the game goes on.
class SaveLoad {
public:
    /// Whenever it is interrupted, the file is either the old one or the new one. One that could not be read is
    /// kept under another name.
    static void Save();
    /// A missing or unreadable file leaves the record as it is, and so does a file that the last save could not
    /// bring up to date.
    static void Load();
};

}  // namespace game
