#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace drive {

/// Checks of an option's text, each of which says what it wants and what it was given instead. Give them to an option
/// as transforms: those of whole numbers write the number back as CLI11 should read it.

/// A whole number of an int option from `least` to `most`.
CLI::Validator wholeNumber(int least, int most = std::numeric_limits<int>::max());
/// A seed: any whole number that 64 bits hold.
CLI::Validator seedNumber();
/// Seconds above 0 that a float holds, so neither nothing nor for ever.
CLI::Validator positiveSeconds();
/// One of these numbers.
CLI::Validator oneOf(const std::vector<int>& numbers);
/// One of these words, which it turns into the number that CLI11 reads as the option's enum.
CLI::Validator wordOf(const std::map<std::string, int>& words);
/// A file to write, new or not: in a folder that is there, and no folder itself.
CLI::Validator fileToWrite();

/// Adds a list option, as in 1,4,2, whose entries must each pass `entry`. An empty entry, as in 1,,2 or 1, is refused
/// with the list, where CLI11 would drop it without a word. A list given again adds to the first.
CLI::Option* addList(CLI::App& command, const std::string& name, std::vector<int>& entries,
                     const std::string& description, const CLI::Validator& entry);
/// The same for a list of words, which are checked once they are read.
CLI::Option* addList(CLI::App& command, const std::string& name, std::vector<std::string>& entries,
                     const std::string& description);

}  // namespace drive
