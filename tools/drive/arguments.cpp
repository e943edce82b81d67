#include "arguments.h"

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
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    const bool isWhole = error != std::errc::invalid_argument && stop == end;
    if (isWhole && error == std::errc() && value >= least && value <= most) {
        text = std::to_string(value);
        return "";
    }
    // A bound that is only the type's own says nothing to a reader, unless a number has gone past it.
    const bool isTooLarge = isWhole && (error == std::errc::result_out_of_range ? text[0] != '-' : value > most);
    if (most == std::numeric_limits<Number>::max() && !isTooLarge)
        return fmt::format("must be a whole number of {} or more, not {}", least, text);
    return fmt::format("must be a whole number from {} to {}, not {}", least, most, text);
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
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            // Past the largest number this gives infinity, and below the smallest about 0.
            if (error == std::errc::result_out_of_range) value = std::strtod(text.c_str(), nullptr);
            const bool isNumber = error != std::errc::invalid_argument && stop == end && !std::isnan(value);
            if (!isNumber || std::signbit(value) || (value == 0 && error == std::errc()))
                return fmt::format("must be a number of seconds above 0, not {}", text);
            // The option is a float: what it cannot hold would become for ever, or no time at all.
            const auto seconds = static_cast<float>(value);
            if (std::isinf(seconds)) return fmt::format("{} seconds is more than it can count", text);
            if (seconds == 0) return fmt::format("{} seconds is less than it can count", text);
            return "";
        },
        "above 0");
}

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
            const fs::path folder = fs::path(text).parent_path();
            if (folder.empty() || fs::is_directory(folder, unreadable)) return "";
            if (fs::exists(folder, unreadable))
                return fmt::format("{} cannot be written: {} is a file", text, folder.string());
            return fmt::format("{} cannot be written: there is no folder {}", text, folder.string());
        },
        "");
}

}  // namespace drive
