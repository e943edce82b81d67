/*
 * Reads baked text indexes, one entry a line, and stops at the first malformed line with its file
 * and number, so that callers need not count the numbers or test them for infinity.
 */
#include "engine/content/baked_index.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/content/value.h"

namespace engine {

Bounds IndexLine::box(std::size_t first) const {
    return {{numbers.at(first), numbers.at(first + 1)}, {numbers.at(first + 2), numbers.at(first + 3)}};
}

void IndexLine::fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}", file->string(), line, problem));
}

std::vector<IndexLine> readIndex(const std::filesystem::path& file, std::size_t count) {
    std::vector<IndexLine> lines;
    std::ifstream in(file);
    if (!in) throw ContentError(file.string() + ": cannot be read");
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::istringstream words(text);
        std::string name;
        // A blank line gives no entry but is still counted, so the numbers in messages match the
        // file.
        if (!(words >> name)) continue;
        // The entry only points to the caller's path, which must outlive it for `fail` to name the
        // file.
        IndexLine& read = lines.emplace_back(IndexLine{.name = name, .file = &file, .line = number});
        for (std::string word; words >> word;) {
            float value = 0;
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
            // The whole word must be used up: "1.5x" parses as 1.5 but stops before its end. "inf"
            // and "nan" do parse, hence the separate test.
            if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
                read.fail(fmt::format("\"{}\" stands where a number belongs", word));
            read.numbers.push_back(value);
        }
        if (read.numbers.size() != count)
            read.fail(fmt::format("needs a name and {} numbers; it has {} numbers", count, read.numbers.size()));
    }
    return lines;
}

}  // namespace engine
