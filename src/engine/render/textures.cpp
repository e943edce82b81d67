#include "engine/render/textures.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include <GLES3/gl3.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <stb_image.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

/// The baked margins keep pictures apart down to this level.
constexpr int smallestMipLevel = 2;

using Pixels = std::unique_ptr<stbi_uc, void (*)(void*)>;

/// Empty if it cannot be read. In one piece of its own size: many are kept while a scene lasts.
std::shared_ptr<const std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    auto bytes = std::make_shared<std::string>();
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size <= 0) return bytes;
    bytes->resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(bytes->data(), size)) bytes->clear();
    return bytes;
}

/// Premultiplied. Empty if it is not a picture.
Pixels decodePixels(const std::string& compressed, int& width, int& height) {
    Pixels pixels(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(compressed.data()),
                                        static_cast<int>(compressed.size()), &width, &height, nullptr, 4),
                  stbi_image_free);
    if (!pixels) return pixels;
    for (stbi_uc *pixel = pixels.get(), *end = pixel + std::ptrdiff_t{4} * width * height; pixel != end; pixel += 4)
        if (pixel[3] != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<stbi_uc>((pixel[channel] * pixel[3] + 127) / 255);
    return pixels;
}

/// Below this many texels to a pixel of the picture the finest level is what the driver samples (its nearest level
/// is chosen at 1.41), and a page that is drawn only this much smaller than its full size is held without it. A page
/// that comes to be drawn larger than `sharpestCoarse` is read again in full.
constexpr float leastCoarse = 2.f;
constexpr float sharpestCoarse = 1.6f;

/// The next level of a premultiplied picture, as the driver makes its own levels: each texel samples the four nearest
/// of the level above at its centre, which for even sides is their mean.
Pixels halved(const stbi_uc* pixels, int width, int height, int& halfWidth, int& halfHeight) {
    halfWidth = std::max(width / 2, 1);
    halfHeight = std::max(height / 2, 1);
    Pixels half(static_cast<stbi_uc*>(std::malloc(std::size_t{4} * halfWidth * halfHeight)), std::free);
    const auto at = [&](int x, int y, int channel) {
        return static_cast<float>(pixels[(std::ptrdiff_t{y} * width + x) * 4 + channel]);
    };
    if (width % 2 == 0 && height % 2 == 0) {
        // Each texel halfway between four, rounded as the general case below rounds it.
        for (int y = 0; y < halfHeight; ++y) {
            const stbi_uc* top = pixels + std::ptrdiff_t{y} * 2 * width * 4;
            const stbi_uc* bottom = top + std::ptrdiff_t{width} * 4;
            stbi_uc* out = half.get() + std::ptrdiff_t{y} * halfWidth * 4;
            for (int x = 0; x < halfWidth * 4; ++x) {
                const int left = (x / 4) * 8 + x % 4;
                out[x] = static_cast<stbi_uc>((top[left] + top[left + 4] + bottom[left] + bottom[left + 4] + 2) / 4);
            }
        }
        return half;
    }
    const float stepX = static_cast<float>(width) / static_cast<float>(halfWidth);
    const float stepY = static_cast<float>(height) / static_cast<float>(halfHeight);
    for (int y = 0; y < halfHeight; ++y) {
        const float fromY = std::clamp((static_cast<float>(y) + 0.5f) * stepY - 0.5f, 0.f, height - 1.f);
        const int top = static_cast<int>(fromY);
        const int bottom = std::min(top + 1, height - 1);
        const float down = fromY - static_cast<float>(top);
        for (int x = 0; x < halfWidth; ++x) {
            const float fromX = std::clamp((static_cast<float>(x) + 0.5f) * stepX - 0.5f, 0.f, width - 1.f);
            const int left = static_cast<int>(fromX);
            const int right = std::min(left + 1, width - 1);
            const float across = fromX - static_cast<float>(left);
            for (int channel = 0; channel < 4; ++channel) {
                const float upper = std::lerp(at(left, top, channel), at(right, top, channel), across);
                const float lower = std::lerp(at(left, bottom, channel), at(right, bottom, channel), across);
                half.get()[(std::ptrdiff_t{y} * halfWidth + x) * 4 + channel] =
                    static_cast<stbi_uc>(std::lround(std::lerp(upper, lower, down)));
            }
        }
    }
    return half;
}

/// A picture and its smaller levels down to the smallest that is drawn, each half the one before.
struct Levels {
    std::vector<Pixels> pixels;
    std::vector<glm::ivec2> sizes;
};

/// The levels are made here rather than by the driver, which a software renderer makes slowly, on the drawing thread,
/// and compiles its own code for the first time it does.
Levels levelsOf(Pixels base, int width, int height, int smallestLevel) {
    Levels levels;
    levels.pixels.push_back(std::move(base));
    levels.sizes.emplace_back(width, height);
    for (int level = 1; level <= smallestLevel; ++level) {
        const glm::ivec2 above = levels.sizes.back();
        glm::ivec2 size{0, 0};
        levels.pixels.push_back(halved(levels.pixels.back().get(), above.x, above.y, size.x, size.y));
        levels.sizes.push_back(size);
    }
    return levels;
}

GLuint upload(const Levels& levels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<int>(levels.pixels.size()) - 1);
    for (std::size_t level = 0; level < levels.pixels.size(); ++level)
        glTexImage2D(GL_TEXTURE_2D, static_cast<int>(level), GL_RGBA8, levels.sizes[level].x, levels.sizes[level].y, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, levels.pixels[level].get());
    // Blending two levels would double the cost for a software renderer, and soften the ink lines.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

/// A large page takes a few tens of milliseconds to decode; a new scene wants several at once.
unsigned workerCount() { return std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1; }

/// With the mip levels.
std::size_t textureBytes(int width, int height) { return std::size_t{4} * width * height * 4 / 3; }

}  // namespace

struct Textures::Decode {
    enum class Stage { Queued, Running, Done };

    std::filesystem::path file;
    std::shared_ptr<const std::string> bytes;  ///< the file's, once read
    std::vector<const ImageData*> images;
    bool mayBeCoarse = false;
    Vec2 reach{0, 0};
    Stage stage = Stage::Queued;
    Pixels pixels{nullptr, stbi_image_free};
    int width = 0;
    int height = 0;
    Levels levels;  ///< once it is done, of a picture
    bool isCoarse = false;
    std::unordered_map<const ImageData*, Coverage> coverage;

    void run() {
        if (!bytes) bytes = readFile(file);
        pixels = decodePixels(*bytes, width, height);
        if (!pixels) return;
        for (const ImageData* image : images)
            if (std::optional<Coverage> cut = Coverage::of(*image, pixels.get(), width, height))
                coverage.emplace(image, std::move(*cut));
        isCoarse = mayBeCoarse &&
                   std::min(static_cast<float>(width) / reach.x, static_cast<float>(height) / reach.y) >= leastCoarse;
        if (isCoarse) {
            int halfWidth = 0;
            int halfHeight = 0;
            pixels = halved(pixels.get(), width, height, halfWidth, halfHeight);
            width = halfWidth;
            height = halfHeight;
        }
        // The levels of a coarse texture are the page's own, one step down.
        levels = levelsOf(std::move(pixels), width, height, smallestMipLevel - (isCoarse ? 1 : 0));
    }

    /// Whether a coarse texture of it is too coarse for being drawn that large.
    static bool isTooCoarse(Vec2 pageSize, Vec2 reach) {
        return std::min(pageSize.x / reach.x, pageSize.y / reach.y) < sharpestCoarse;
    }
};

Textures::Textures(std::size_t budget) : budget_(budget) {
#ifdef __GLIBC__
    // Left to itself the allocator soon keeps blocks of a page's size, and freed pages never return to the system.
    constexpr int leastReturnedBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, leastReturnedBytes);
#endif
    // Of no power of two, with all its levels, as the pages are: drawing plain colours then shares the driver's code
    // for drawing the pages.
    constexpr int whiteSide = 12;
    Pixels white(static_cast<stbi_uc*>(std::malloc(std::size_t{4} * whiteSide * whiteSide)), std::free);
    std::fill_n(white.get(), std::size_t{4} * whiteSide * whiteSide, stbi_uc{255});
    white_ = upload(levelsOf(std::move(white), whiteSide, whiteSide, smallestMipLevel));
}

Textures::~Textures() {
    {
        const std::scoped_lock lock(mutex_);
        isClosing_ = true;
    }
    queued_.notify_all();
    workers_.clear();
    glDeleteTextures(1, &white_);
    for (auto& [page, entry] : entries_) glDeleteTextures(1, &entry.texture);
}

Textures::Entry& Textures::entryOf(const Page& page) { return entries_[&page]; }

const Coverage* Textures::coverageOf(const ImageData& image) const {
    const auto entry = entries_.find(image.page);
    if (entry == entries_.end()) return nullptr;
    const auto found = entry->second.coverage.find(&image);
    return found == entry->second.coverage.end() ? nullptr : &found->second;
}

void Textures::release(Entry& entry) {
    glDeleteTextures(1, &entry.texture);
    entry.texture = 0;
    entry.isCoarse = false;
    bytesHeld_ -= std::exchange(entry.bytes, 0);
    if (!entry.isSpawnable) entry.file.reset();
    forget(entry.sharpening);
}

void Textures::forget(std::shared_ptr<Decode>& decode) {
    if (!decode) return;
    const std::scoped_lock lock(mutex_);
    // One that a worker has begun sees itself out, and is freed with its last owner.
    std::erase(queue_, decode);
    decode.reset();
}

void Textures::dropUnused() {
    for (auto& [page, entry] : entries_) {
        if (entry.drawnInPicture < picture_ && !entry.isHeld) release(entry);
        if (entry.preparedInPicture < picture_) forget(entry.decode);
    }
}

void Textures::prepare(const Page& page, bool first, Vec2 reach) {
    Entry& entry = entryOf(page);
    if (std::exchange(entry.preparedInPicture, picture_) != picture_) entry.reach = {0, 0};
    entry.reach = glm::max(entry.reach, reach);
    if (entry.texture) {
        // Drawn larger than when it was read: the page in full replaces it once it is ready, and until then the
        // coarse one serves.
        if (entry.isCoarse && !entry.sharpening && Decode::isTooCoarse(Vec2(entry.size) * 2.f, entry.reach))
            entry.sharpening = queue(page, startsScene_, false, entry.reach, entry.file);
        return;
    }
    if (!entry.decode) entry.decode = queue(page, first, true, entry.reach, entry.file);
    // Until a worker begins it, it is told the largest that anything is drawn.
    const std::scoped_lock lock(mutex_);
    if (entry.decode->stage == Decode::Stage::Queued) entry.decode->reach = entry.reach;
}

std::shared_ptr<Textures::Decode> Textures::queue(const Page& page, bool first, bool mayBeCoarse, Vec2 reach,
                                                  std::shared_ptr<const std::string> file) {
    auto decode = std::make_shared<Decode>();
    decode->file = page.file;
    decode->bytes = std::move(file);
    decode->images = page.images;
    decode->mayBeCoarse = mayBeCoarse;
    decode->reach = reach;
    {
        const std::scoped_lock lock(mutex_);
        if (first) {
            queue_.push_front(decode);
        } else {
            queue_.push_back(decode);
        }
        if (workers_.empty())
            for (unsigned worker = 0; worker < workerCount(); ++worker) workers_.emplace_back([this] { work(); });
    }
    queued_.notify_one();
    return decode;
}

void Textures::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [&] { return isClosing_ || !queue_.empty(); });
        if (isClosing_) return;
        const std::shared_ptr<Decode> decode = std::move(queue_.front());
        queue_.pop_front();
        decode->stage = Decode::Stage::Running;
        lock.unlock();
        decode->run();
        lock.lock();
        decode->stage = Decode::Stage::Done;
        decoded_.notify_all();
    }
}

void Textures::finish(Decode& decode) {
    std::unique_lock lock(mutex_);
    if (decode.stage == Decode::Stage::Queued) {
        std::erase_if(queue_, [&](const std::shared_ptr<Decode>& queued) { return queued.get() == &decode; });
        decode.stage = Decode::Stage::Running;
        lock.unlock();
        decode.run();
        lock.lock();
        decode.stage = Decode::Stage::Done;
        return;
    }
    decoded_.wait(lock, [&] { return decode.stage == Decode::Stage::Done; });
}

void Textures::makeRoomFor(std::size_t bytes) {
    while (bytesHeld_ + bytes > budget_) {
        Entry* oldest = nullptr;
        for (auto& [page, entry] : entries_)
            if (entry.texture && !entry.isHeld && (!oldest || entry.drawnInPicture < oldest->drawnInPicture))
                oldest = &entry;
        // What the previous picture showed is probably still to come in this one.
        if (!oldest || oldest->drawnInPicture >= picture_ - 1) return;
        release(*oldest);
    }
}

void Textures::take(Entry& entry, const Page& page, Decode& decode) {
    if (decode.levels.pixels.empty()) {
        std::error_code unreadable;
        const bool isThere = std::filesystem::exists(page.file, unreadable);
        throw ContentError(page.file.string() + (isThere ? ": is not a picture" : ": this baked picture is missing"));
    }
    if (entry.texture) release(entry);
    const std::size_t bytes = textureBytes(decode.width, decode.height);
    makeRoomFor(bytes);
    entry.texture = upload(decode.levels);
    decode.levels = {};
    entry.coverage = std::move(decode.coverage);
    entry.bytes = bytes;
    entry.size = {decode.width, decode.height};
    entry.isCoarse = decode.isCoarse;
    entry.file = entry.isSpawnable || (entry.isHeld && decode.isCoarse) ? decode.bytes : nullptr;
    bytesHeld_ += bytes;
}

void Textures::load(Entry& entry, const Page& page) {
    prepare(page, true, entry.preparedInPicture == picture_ ? entry.reach : fullReach);
    const std::shared_ptr<Decode> decode = std::move(entry.decode);
    finish(*decode);
    take(entry, page, *decode);
}

bool Textures::isHeld(const Page& page) const {
    const auto entry = entries_.find(&page);
    return entry != entries_.end() && entry->second.isHeld && entry->second.texture;
}

bool Textures::isReadIn(const Page& page) const {
    const auto entry = entries_.find(&page);
    return entry != entries_.end() && (entry->second.texture || entry->second.file);
}

void Textures::holdForScene(const std::vector<const Page*>& onObjects, const std::vector<const Page*>& inTemplates) {
    const auto start = std::chrono::steady_clock::now();
    for (auto& [page, entry] : entries_) entry.isHeld = entry.isSpawnable = false;
    std::vector<const Page*> held;
    std::vector<const Page*> kept(inTemplates);
    for (const Page* page : onObjects) {
        // One that nothing has shown in this picture, such as a disabled sprite's, is kept as a template's is.
        Entry& entry = entryOf(*page);
        (entry.texture || entry.preparedInPicture == picture_ ? held : kept).push_back(page);
    }
    for (const Page* page : held) entryOf(*page).isHeld = true;
    for (const Page* page : kept) entryOf(*page).isSpawnable = true;
    // The old scene's go first, so that both scenes' are never held at once; what the new one may spawn is made a
    // texture again when it is shown, from the file's bytes.
    for (auto& [page, entry] : entries_) {
        if (entry.isHeld) continue;
        release(entry);
        forget(entry.decode);
    }
    for (const Page* page : held) {
        // Kept from a scene that did not hold it.
        Entry& entry = entryOf(*page);
        if (entry.isCoarse && !entry.file) entry.file = readFile(page->file);
    }
    std::size_t bytesRead = 0;
    for (const Page* page : kept) {
        Entry& entry = entryOf(*page);
        if (!entry.file) entry.file = readFile(page->file);
        bytesRead += entry.file->size();
    }
    for (const Page* page : held) {
        Entry& entry = entryOf(*page);
        if (!entry.texture) load(entry, *page);
    }
    logDebug("the scene holds {} pages, {:.1f} MiB, and {} more as {:.1f} MiB of files, after {:.0f} ms", held.size(),
             static_cast<double>(bytesHeld_) / (1 << 20), kept.size(), static_cast<double>(bytesRead) / (1 << 20),
             std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

unsigned Textures::of(const Page& page) {
    Entry& entry = entryOf(page);
    if (!entry.texture) {
        load(entry, page);
    } else if (entry.sharpening && entry.drawnInPicture != picture_) {
        // Not once this picture has drawn with the coarse texture.
        bool isReady = startsScene_;
        if (!isReady) {
            const std::scoped_lock lock(mutex_);
            isReady = entry.sharpening->stage == Decode::Stage::Done;
        }
        if (isReady) {
            const std::shared_ptr<Decode> decode = std::move(entry.sharpening);
            finish(*decode);
            take(entry, page, *decode);
        }
    }
    entry.drawnInPicture = picture_;
    return entry.texture;
}

}  // namespace engine
