/*
 * Builds the validators that check option texts, and adds options that take comma-separated lists.
 * A validator returns an empty string for a good text and the problem otherwise, and some also
 * rewrite the text, so that CLI11 converts the rewritten form. The whole-number checks share one
 * template, which parses, tests the range and writes back. For lists, a validator of one entry is
 * wrapped to cover the whole text, and once that has passed, the option's callback splits the text
 * again and fills the caller's vector.
 */
#include "arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace drive {
namespace {

/// Writes a good number back as plain decimals: CLI11 would read "010" as octal, and clamp a number that its type
/// cannot hold, without a word.
template <class Number>
std::string wholeNumberProblem(std::string& text, Number least, Number most) {
    // from_chars takes no leading space or plus sign, and no minus for an unsigned type, so "-1"
    // as a seed is refused as no number at all instead of wrapping round to a huge one.
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A number too large for the type still counts as whole, since from_chars then stops after its
    // last digit; "12x" stops early, and an empty text is an invalid argument.
    const bool isWhole = error != std::errc::invalid_argument && stop == end;
    if (isWhole && error == std::errc() && value >= least && value <= most) {
        text = std::to_string(value);
        return "";
    }
    // A bound that is only the type's own says nothing to a reader, unless a number has gone past it.
    const bool isTooLarge = isWhole && (error == std::errc::result_out_of_range ? text[0] != '-' : value > most);
    // With a least of 1 and no upper bound of its own, "0" gives "of 1 or more", while
    // "99999999999" does not fit an int and gives "from 1 to 2147483647", which shows the bound
    // that it passed.
    if (most == std::numeric_limits<Number>::max() && !isTooLarge)
        return fmt::format("must be a whole number of {} or more, not {}", least, text);
    return fmt::format("must be a whole number from {} to {}, not {}", least, most, text);
}

/// The entries between the commas, the empty ones too, even at the end.
std::vector<std::string> entriesOf(const std::string& list) {
    // "1,,2" gives "1", "" and "2"; "1," gives "1" and ""; an empty text gives one empty entry, so
    // the result is never empty.
    std::vector<std::string> entries;
    std::size_t start = 0;
    for (std::size_t comma = list.find(','); comma != std::string::npos; comma = list.find(',', start)) {
        entries.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    entries.push_back(list.substr(start));
    return entries;
}

/// Checks each entry of a list with `entry`, and writes the list back with the entries as `entry` wrote them.
CLI::Validator listOf(const CLI::Validator& entry) {
    return CLI::Validator(
        [entry](std::string& text) -> std::string {
            std::vector<std::string> entries = entriesOf(text);
            // A single empty entry means that the whole text is empty. That is left to `entry`,
            // whose message fits it better.
            if (entries.size() > 1 && std::ranges::count(entries, "") > 0)
                return fmt::format("\"{}\" has an empty entry", text);
            for (std::string& each : entries)
                if (std::string problem = entry(each); !problem.empty()) return problem;
            // The rewritten entries have to go back into the text, since the option's callback
            // sees only that: "01,2" becomes "1,2".
            text = fmt::format("{}", fmt::join(entries, ","));
            return "";
        },
        entry.get_description());
}

/// The option behind `addList`, with what turns an entry into its value.
template <class Entry, class Read>
CLI::Option* addListOf(CLI::App& command, const std::string& name, std::vector<Entry>& entries,
                       const std::string& description, const CLI::Validator& entry, Read read) {
    return command
        .add_option_function<std::vector<std::string>>(
            name,
            [&entries, read](const std::vector<std::string>& lists) {
                // Runs only if the option was given, so that a default in the vector stays until
                // then and is replaced, not added to. The vector is held by reference and must
                // outlive the parsing.
                entries.clear();
                for (const std::string& list : lists)
                    for (const std::string& each : entriesOf(list)) entries.push_back(read(each));
            },
            description)
        ->transform(listOf(entry));
}

}  // namespace

CLI::Validator wholeNumber(int least, int most) {
    return CLI::Validator([=](std::string& text) { return wholeNumberProblem(text, least, most); },
                          most == std::numeric_limits<int>::max() ? fmt::format("{} or more", least)
                                                                  : fmt::format("{} to {}", least, most));
}

CLI::Validator seedNumber() {
    return CLI::Validator(
        [](std::string& text) {
            return wholeNumberProblem(text, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max());
        },
        "0 or more");
}

CLI::Validator positiveSeconds() {
    return CLI::Validator(
        [](const std::string& text) -> std::string {
            double value = 0;
            const char* end = text.data() + text.size();
            // On a number out of range from_chars leaves `value` as it was, so strtod is asked
            // which way it went: 1e400 gives infinity, 1e-400 gives 0.
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            // Past the largest number this gives infinity, and below the smallest about 0.
            if (error == std::errc::result_out_of_range) value = std::strtod(text.c_str(), nullptr);
            const bool isNumber = error != std::errc::invalid_argument && stop == end && !std::isnan(value);
            // The sign bit catches "-0" as well as -5. A zero is refused here only if it was
            // written as one; a number that shrank to 0 goes on to the message about too small a
            // number.
            if (!isNumber || std::signbit(value) || (value == 0 && error == std::errc()))
                return fmt::format("must be a number of seconds above 0, not {}", text);
            // The option is a float: what it cannot hold would become for ever, or no time at all.
            const auto seconds = static_cast<float>(value);
            // 1e39 fits a double but becomes infinity as a float; "inf" ends here too.
            if (std::isinf(seconds)) return fmt::format("{} seconds is more than it can count", text);
            if (seconds == 0) return fmt::format("{} seconds is less than it can count", text);
            return "";
        },
        "above 0");
}

// The validator keeps its own copy of the numbers and of their list, so a caller may pass a
// temporary.
CLI::Validator oneOf(const std::vector<int>& numbers) {
    const std::string list = fmt::format("{}", fmt::join(numbers, ", "));
    return CLI::Validator(
        [=](std::string& text) {
            int value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            if (error == std::errc() && stop == end && std::ranges::count(numbers, value) > 0) {
                text = std::to_string(value);
                return std::string();
            }
            return fmt::format("must be one of {}, not {}", list, text);
        },
        list);
}

// The words must match exactly, case included. The message names them in the map's sorted order,
// as in "player or taps".
CLI::Validator wordOf(const std::map<std::string, int>& words) {
    std::vector<std::string> names;
    names.reserve(words.size());
    for (const auto& [name, number] : words) names.push_back(name);
    const std::string list = fmt::format("{}", fmt::join(names, " or "));
    return CLI::Validator(
        [=](std::string& text) {
            const auto known = words.find(text);
            if (known == words.end()) return fmt::format("must be {}, not {}", list, text);
            text = std::to_string(known->second);
            return std::string();
        },
        list);
}

CLI::Validator fileToWrite() {
    return CLI::Validator(
        [](const std::string& text) -> std::string {
            namespace fs = std::filesystem;
            if (text.empty()) return "must name a file, not nothing";
            std::error_code unreadable;
            if (fs::is_directory(text, unreadable)) return fmt::format("{} is a folder, not a file", text);
            // A bare name such as "out.wav" has an empty parent, which stands for the current
            // folder and passes. The file is neither opened nor created here.
            const fs::path folder = fs::path(text).parent_path();
            if (folder.empty() || fs::is_directory(folder, unreadable)) return "";
            if (fs::exists(folder, unreadable))
                return fmt::format("{} cannot be written: {} is a file", text, folder.string());
            return fmt::format("{} cannot be written: there is no folder {}", text, folder.string());
        },
        "");
}

CLI::Option* addList(CLI::App& command, const std::string& name, std::vector<int>& entries,
                     const std::string& description, const CLI::Validator& entry) {
    // The entries have passed `entry`, which writes a number as plain decimals.
    return addListOf(command, name, entries, description, entry,
                     [](const std::string& each) { return std::stoi(each); })
        ->type_name("INT");
}

CLI::Option* addList(CLI::App& command, const std::string& name, std::vector<std::string>& entries,
                     const std::string& description) {
    // A default validator accepts any text, so an empty one arrives as a single empty word, which
    // the reader of the list must handle.
    return addListOf(command, name, entries, description, CLI::Validator(),
                     [](const std::string& each) { return each; })
        ->type_name("TEXT");
}

}  // namespace drive
