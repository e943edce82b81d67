#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/sheets.h"

namespace engine {

/// The pages as textures. A scene can name far more skins than it shows, so every page is read from disk when it is
/// first named but stays compressed until it is first drawn.
class Textures {
public:
    /// In bytes. A match of eight fits; leafing through every skin on character select would not.
    static constexpr std::size_t usualBudget = 140 << 20;

    explicit Textures(std::size_t budget = usualBudget);
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures();

    void readNewPages();
    /// Frees those that have not been drawn since the last call.
    void dropUnused();
    void beginPicture() { ++picture_; }
    /// It stays valid until the picture is finished.
    unsigned of(const Page& page);
    std::size_t bytesHeld() const { return bytesHeld_; }
    unsigned white() const { return white_; }

private:
    struct Entry {
        std::string compressed;
        unsigned texture = 0;
        std::size_t bytes = 0;
        std::int64_t drawnInPicture = 0;
    };

    Entry& entryOf(const Page& page);
    void release(Entry& entry);
    /// Frees the longest unused first, but nothing that is on screen.
    void makeRoomFor(std::size_t bytes);

    std::unordered_map<const Page*, Entry> entries_;
    std::size_t pagesRead_ = 0;
    std::size_t budget_;
    std::size_t bytesHeld_ = 0;
    std::int64_t picture_ = 1;
    std::int64_t pictureOfLastDrop_ = 0;
    unsigned white_ = 0;
};

}  // namespace engine
