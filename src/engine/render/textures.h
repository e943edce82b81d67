#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/render/coverage.h"
#include "engine/render/sheets.h"

namespace engine {

/// The pages as textures. What a scene's active objects show is made a texture before its first picture and held while
/// it lasts; the rest that it can show is read then too, and kept as the files' bytes until something shows it; so
/// nothing is read from disk during play. A page outside them, such as a skin that the game picks later, is read when
/// something live shows it. What no live scene holds or draws is freed when a new scene begins. Pages are decoded on
/// worker threads, all those that a picture wants at once; the textures are made on the drawing thread.
class Textures {
public:
    /// In bytes. A match of eight fits; leafing through every skin on character select would not.
    static constexpr std::size_t usualBudget = 140 << 20;
    /// Keeps every level of a page.
    static constexpr Vec2 fullReach{1e9f, 1e9f};

    explicit Textures(std::size_t budget = usualBudget);
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures();

    /// Frees those that the current picture has not drawn and the scene does not hold, and forgets decodes that it
    /// has not asked for.
    void dropUnused();
    /// Makes textures of the pages `onObjects` now, after freeing what the last scene held and this one does not, and
    /// holds them until the next scene; a page that `prepare` has been told of in this picture keeps its reach, and the
    /// others are read in full. The pages `inTemplates` are read now and kept as their files' bytes, which are decoded
    /// once something live shows them. Either way nothing is read from disk while the scene is played.
    void holdForScene(const std::vector<const Page*>& onObjects, const std::vector<const Page*>& inTemplates);
    /// A texture that the scene holds.
    bool isHeld(const Page& page) const;
    /// As a texture or as the file's bytes.
    bool isReadIn(const Page& page) const;
    /// The first picture of a scene waits for pages that must be read again in full; later ones go on with the
    /// coarse textures until the pages are ready.
    void beginPicture(bool startsScene = false) {
        ++picture_;
        startsScene_ = startsScene;
    }
    /// Starts decoding the page in the background, unless it is a texture already or on its way. Those asked for
    /// `first` are taken before the others. `reach` is how many pixels of the picture the whole page would cover
    /// along each of its axes, drawn as large as anything live draws it now; a page that is drawn nowhere near its
    /// full size is held without its finest level, and read again in full should it be drawn larger later.
    void prepare(const Page& page, bool first = false, Vec2 reach = fullReach);
    /// It stays valid until the picture is finished. Waits for the page if it is being decoded.
    unsigned of(const Page& page);
    /// For a large picture whose page `of` has made a texture; otherwise null.
    const Coverage* coverageOf(const ImageData& image) const;
    std::size_t bytesHeld() const { return bytesHeld_; }
    unsigned white() const { return white_; }

private:
    struct Decode;
    struct Entry {
        std::shared_ptr<Decode> decode;  ///< while the pixels are on their way or waiting to be drawn
        unsigned texture = 0;
        std::size_t bytes = 0;
        std::int64_t drawnInPicture = 0;
        std::int64_t preparedInPicture = 0;
        glm::ivec2 size{0, 0};               ///< of the texture, in texels
        bool isCoarse = false;               ///< the texture lacks the page's finest level
        Vec2 reach{0, 0};                    ///< the largest that this picture draws the page
        std::shared_ptr<Decode> sharpening;  ///< the page in full, on its way to replace a coarse texture
        /// The file's bytes: of a page that the scene's templates name, and beside a coarse texture that the scene
        /// holds, so that neither reads anything when it is made a texture again.
        std::shared_ptr<const std::string> file;
        bool isHeld = false;       ///< the scene's objects show it, and its texture is kept while the scene lasts
        bool isSpawnable = false;  ///< the scene's templates show it
        std::unordered_map<const ImageData*, Coverage> coverage;
    };

    Entry& entryOf(const Page& page);
    void release(Entry& entry);
    /// Frees the longest unused first, but nothing that is on screen or that the scene holds.
    void makeRoomFor(std::size_t bytes);
    /// Makes the entry's texture, waiting for its decode or doing it on this thread.
    void load(Entry& entry, const Page& page);
    /// Takes the decode off the queue, if it is still there, and lets go of it.
    void forget(std::shared_ptr<Decode>& decode);
    /// Sees the decode through, on this thread if no worker has begun it.
    void finish(Decode& decode);
    /// Queues a decode of the page, `first` at the front.
    std::shared_ptr<Decode> queue(const Page& page, bool first, bool mayBeCoarse, Vec2 reach,
                                  std::shared_ptr<const std::string> file = nullptr);
    /// Makes the decoded pixels the entry's texture.
    void take(Entry& entry, const Page& page, Decode& decode);
    void work();

    std::unordered_map<const Page*, Entry> entries_;
    std::size_t budget_;
    std::size_t bytesHeld_ = 0;
    std::int64_t picture_ = 1;
    bool startsScene_ = false;
    unsigned white_ = 0;

    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable decoded_;
    std::deque<std::shared_ptr<Decode>> queue_;
    std::vector<std::jthread> workers_;  ///< started with the first decode
    bool isClosing_ = false;
};

}  // namespace engine
