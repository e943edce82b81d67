#pragma once

#include <filesystem>
#include <map>

#include "engine/render/image.h"

namespace engine {

/// A line of a baked index: a name, then numbers.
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

/// The lines of the baked index `file`, each a name and `count` numbers. Throws `ContentError`, with the file and
/// the line, on one that is otherwise, as in a file that was edited or cut short.
std::vector<IndexLine> readIndex(const std::filesystem::path& file, std::size_t count);

/// One baked PNG: a sheet in one skin.
struct Page {
    std::filesystem::path file;
    std::vector<const ImageData*> images;
    /// One of several looks of a sheet, such as a fighter's colour, which the game picks as it goes.
    bool isSkin = false;
};

/// The sheets that content has named so far. Only their indexes are read here; the renderer reads the pages.
class Sheets {
public:
    const ImageData& image(const Value& name);
    /// In the order in which they were first named.
    const std::vector<const Page*>& pages() const { return pages_; }

private:
    struct Sheet {
        Page page;
        std::map<std::string, ImageData> images;
    };

    Sheet readSheet(const Value& name, const std::string& sheet, const std::string& skin);

    std::map<std::string, Sheet> sheets_;
    std::vector<const Page*> pages_;
};

}  // namespace engine
