#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A line of a baked index (a sheet's pictures, the font's letters, the lengths of a file's sounds): a name, then
/// numbers.
struct IndexLine {
    std::string name;
    std::vector<float> numbers;
    const std::filesystem::path* file = nullptr;  ///< the one given to `readIndex`
    int line = 0;

    /// As the indexes write a box: least x and y, then most x and y, from `first` on.
    Bounds box(std::size_t first) const;
    /// Throws `ContentError` with the file and the line.
    [[noreturn]] void fail(std::string_view problem) const;
};

/// The lines of the baked index `file`, each a name and `count` finite numbers. Throws `ContentError`, with the file
/// and the line, on one that is otherwise, as in a file that was edited or cut short.
std::vector<IndexLine> readIndex(const std::filesystem::path& file, std::size_t count);

}  // namespace engine
