/*
 * Turns a font file into a page of distance fields and a text index of its letters. font has
 * measure sample each letter, lets pack assign the places, then copies the distances there and
 * writes one index line per letter. Letters and places are matched by position in their lists, so
 * neither may be reordered after measuring. The distance goes into the top byte of a pixel, which
 * writePng stores as alpha; the colour bytes stay 0.
 */
#include <algorithm>
#include <cmath>

#include <stb_truetype.h>

#include "bake.h"

namespace bake {
namespace {

constexpr int pixelsPerEm = 60;
/// `engine::Font::spread` in pixels.
constexpr int spread = 12;
/// Letters are drawn this much larger, to measure distances finer than a pixel.
constexpr int fineness = 4;

struct Letter {
    int code = 0;
    float advance = 0;
    Area box;  ///< about its origin, y down
    std::vector<std::uint8_t> distances;
};

// Finds the outline in an enlarged bitmap, then compares each pixel of the box with each outline
// point. A letter without ink, such as the space, has no outline, so its distances are all 0.
Letter measure(const stbtt_fontinfo& face, int code) {
    const float scale = stbtt_ScaleForMappingEmToPixels(&face, pixelsPerEm * fineness);
    int advance = 0;
    stbtt_GetCodepointHMetrics(&face, code, &advance, nullptr);
    Area fine;
    unsigned char* cover =
        stbtt_GetCodepointBitmap(&face, scale, scale, code, &fine.width, &fine.height, &fine.x, &fine.y);
    const auto isInked = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < fine.width && y < fine.height && cover[y * fine.width + x] >= 128;
    };

    struct Point {
        float x, y;
    };
    std::vector<Point> edge;
    // Both loops run one step past the bitmap, and isInked is false outside it, so ink touching
    // the right or bottom side gets an outline there too.
    for (int y = 0; y <= fine.height; ++y) {
        for (int x = 0; x <= fine.width; ++x) {
            const Point corner{static_cast<float>(x), static_cast<float>(y)};
            if (isInked(x, y) != isInked(x - 1, y)) edge.push_back({corner.x, corner.y + 0.5f});
            if (isInked(x, y) != isInked(x, y - 1)) edge.push_back({corner.x + 0.5f, corner.y});
        }
    }

    // Integer division rounds towards zero, so the extra pixels make sure the full spread fits.
    // With fine.x = -7 the box starts at -1 - 12 - 1 = -14, which covers -1.75 - 12 = -13.75.
    Letter letter{code,
                  static_cast<float>(advance) * scale / fineness / pixelsPerEm,
                  {fine.x / fineness - spread - 1, fine.y / fineness - spread - 1,
                   fine.width / fineness + 2 * spread + 3, fine.height / fineness + 2 * spread + 3}};
    for (int row = 0; row < letter.box.height; ++row) {
        for (int column = 0; column < letter.box.width; ++column) {
            // The middle of the page pixel, in the coordinates of the enlarged bitmap.
            const int x = (letter.box.x + column) * fineness + fineness / 2 - fine.x;
            const int y = (letter.box.y + row) * fineness + fineness / 2 - fine.y;
            // Starting from the square of the spread caps the distance, which keeps inward within
            // -1 to 1 and the result within a byte. A point 24 fine pixels outside gives -24 / 48
            // = -0.5, stored as 64.
            float nearest = spread * spread * fineness * fineness;
            for (const Point& point : edge) {
                const Point gap{point.x - static_cast<float>(x), point.y - static_cast<float>(y)};
                nearest = std::min(nearest, gap.x * gap.x + gap.y * gap.y);
            }
            const float inward = std::sqrt(nearest) / (spread * fineness) * (isInked(x, y) ? 1.f : -1.f);
            letter.distances.push_back(static_cast<std::uint8_t>(std::lround(127.5f + 127.5f * inward)));
        }
    }
    stbtt_FreeBitmap(cover, nullptr);
    return letter;
}

}  // namespace

void font(const fs::path& source, const fs::path& stem) {
    // stb_truetype keeps a pointer into these bytes, so they must outlive face.
    const std::string bytes = readText(source);
    stbtt_fontinfo face{};
    if (!stbtt_InitFont(&face, reinterpret_cast<const unsigned char*>(bytes.data()), 0))
        throw ContentError("is not a font");

    std::u32string codes = U"©×é–‘’“”•…";
    for (char32_t code = ' '; code <= '~'; ++code) codes += code;
    std::vector<Letter> letters;
    std::vector<Area> places;
    for (const char32_t code : codes) places.push_back(letters.emplace_back(measure(face, static_cast<int>(code))).box);
    const Area page = pack(places);

    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(page.width) * page.height);
    std::string index;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Area& box = letters[i].box;
        const Area& place = places[i];
        for (int y = 0; y < box.height; ++y)
            for (int x = 0; x < box.width; ++x)
                pixels[(place.y + y) * page.width + place.x + x] =
                    std::uint32_t{letters[i].distances[y * box.width + x]} << 24;
        const auto over = [](int part, int whole) { return static_cast<double>(part) / whole; };
        // Boxes are written left, bottom, right, top in ems with y up: y = -50 and height 60 give
        // a bottom of -10/60 and a top of 50/60. The page fractions follow in the same order, but
        // with y down.
        index += fmt::format("{} {}  {} {} {} {}  {} {} {} {}\n", letters[i].code, letters[i].advance,
                             over(box.x, pixelsPerEm), over(-box.y - box.height, pixelsPerEm),
                             over(box.x + box.width, pixelsPerEm), over(-box.y, pixelsPerEm), over(place.x, page.width),
                             over(place.y + box.height, page.height), over(place.x + box.width, page.width),
                             over(place.y, page.height));
    }
    writePng(stem.string() + ".png", pixels, page);
    writeText(stem.string() + ".glyphs", index);
}

}  // namespace bake
