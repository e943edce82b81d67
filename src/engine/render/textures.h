#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/sheets.h"

namespace engine {

/// The pages as textures. A scene can name far more skins than it shows, so every page is read from disk when it is
/// first named but stays compressed until it is first drawn.
class Textures {
public:
    Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures();

    void readNewPages();
    /// Frees those that have not been drawn since the last call.
    void dropUnused();
    unsigned of(const Page& page);
    unsigned white() const { return white_; }

private:
    struct Entry {
        std::string compressed;
        unsigned texture = 0;
        bool wasDrawn = false;
    };

    Entry& entryOf(const Page& page);

    std::unordered_map<const Page*, Entry> entries_;
    std::size_t pagesRead_ = 0;
    unsigned white_ = 0;
};

}  // namespace engine
