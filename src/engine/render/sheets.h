#pragma once

#include <filesystem>
#include <map>

#include "engine/render/image.h"

namespace engine {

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
