/*
 * Renders an SVG sheet once per skin, packs its pictures on one page layout, and writes a PNG for
 * each skin and a single index. Control runs through sheet: readTags lists the svg tags,
 * readPicture turns the nested ones into pixel rectangles, findInk crops these to what is drawn,
 * and pack places them. Crops and places are worked out over all skins together, which is why one
 * index fits every PNG. Pictures and places are matched by position, as are skins and renders, so
 * their orders must not change on the way.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>

#include <stb_image.h>

#include "bake.h"

namespace bake {
namespace {

/// Room around each picture, in texture pixels, so that the smaller mip levels do not mix neighbours.
constexpr int margin = 4;

/// An `<svg>` start tag.
struct Tag {
    std::string place;  ///< file and line
    std::map<std::string, std::string> attributes;

    // The message begins with the source path, which main looks for before adding it.
    [[noreturn]] void fail(std::string_view name, std::string_view problem) const {
        throw ContentError(fmt::format("{}: {}: {}", place, name, problem));
    }

    // A missing attribute gives the fallback values whole. One that is present must hold at least
    // N numbers separated by white space; whatever follows them is ignored.
    template <std::size_t N>
    std::array<float, N> numbers(const std::string& name, std::array<float, N> values) const {
        if (!attributes.contains(name)) return values;
        std::istringstream in(attributes.at(name));
        for (float& value : values)
            if (!(in >> value)) fail(name, fmt::format("needs {} number(s)", N));
        return values;
    }
    float number(const std::string& name, float fallback) const { return numbers<1>(name, {fallback})[0]; }
    // With the default fallback of 0 the attribute is required, since 0 itself is refused.
    float positive(const std::string& name, float fallback = 0) const {
        if (number(name, fallback) <= 0) fail(name, "must be given, and above 0");
        return number(name, fallback);
    }
};

// Scans for svg start tags without parsing the rest of the XML. The list is flat and in document
// order, so the outermost tag comes first.
std::vector<Tag> readTags(const fs::path& source) {
    const std::string text = readText(source);
    std::vector<Tag> tags;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        // Jumps to the end of a comment, so that a tag inside it is not taken for a picture. An
        // unclosed comment moves to the last character, which ends the search.
        if (text.compare(at, 4, "<!--") == 0) at = std::min(text.find("-->", at), text.size() - 1);
        if (text.compare(at, 4, "<svg") != 0) continue;
        Tag& tag = tags.emplace_back();
        tag.place = fmt::format("{}:{}", source.string(), 1 + std::count(text.data(), text.data() + at, '\n'));
        // The text between the tag's name and its closing bracket. The loop below reads a name up
        // to the equals sign, takes the next character as the quote, and reads the value up to the
        // same character, so single and double quotes both work.
        std::istringstream in(text.substr(at + 4, text.find('>', at) - at - 4));
        std::string name;
        char quote = 0;
        while (std::getline(in >> std::ws, name, '=') && in >> quote) std::getline(in, tag.attributes[name], quote);
    }
    if (tags.empty()) throw ContentError("is not an SVG file");
    return tags;
}

// An image as one 32-bit number per pixel. Four channels are asked for whatever the file holds, in
// the byte order that writePng expects.
struct Bitmap {
    explicit Bitmap(const std::string& file) {
        const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(file.c_str(), &width, &height, nullptr, 4),
                                                              stbi_image_free);
        if (!bytes) throw ContentError("cannot read what rsvg-convert made");
        pixels.resize(static_cast<std::size_t>(width) * height);
        std::copy_n(bytes.get(), pixels.size() * 4, reinterpret_cast<stbi_uc*>(pixels.data()));
    }
    // There is no range check, so callers must stay inside the image.
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Alpha is the fourth byte in memory, which is the top one on a little-endian machine.
    unsigned alphaAt(int x, int y) const { return at(x, y) >> 24; }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// All in texture pixels of the rendered sheet, y down.
struct Picture {
    std::string id;
    // The whole pixels inside the rectangle that the tag declares.
    Area cell;
    // The part of cell that goes on the page, set by findInk.
    Area inked;
    // Where the point 0,0 of the viewBox falls on the sheet; it may lie outside the cell.
    float pivotX = 0;
    float pivotY = 0;
    // How many pixels make one unit in the index.
    float unit = 0;
    // Insets from the left, bottom, right and top of the cell, as indexLine applies them.
    std::array<float, 4> border{};
    bool isOpaque = true;
};

// Areas that only touch do not overlap: with x = 0 and width 10, a neighbour at x = 10 is fine.
bool overlap(const Area& a, const Area& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Picture readPicture(const Tag& tag, const Tag& root, float resolution) {
    const float x = tag.number("x", 0);
    const float y = tag.number("y", 0);
    const float width = tag.positive("width");
    const float height = tag.positive("height");
    if (x < 0 || y < 0 || x + width > root.positive("width") || y + height > root.positive("height"))
        tag.fail(tag.attributes.at("id"), "lies outside the sheet");
    // Without a viewBox the origin is the middle of the picture, so the pivot lies there too.
    const auto view = tag.numbers<4>("viewBox", {-width / 2, -height / 2, width, height});
    if (view[2] <= 0 || view[3] <= 0) tag.fail("viewBox", "is empty");

    // Starts round up and ends round down, so a cell holds no pixel that it shares with a
    // neighbour. Two pictures meeting at 10.3 pixels end at 10 and begin at 11. The 0.01 absorbs
    // float error, so that an edge at 30.00001 still starts at 30.
    const auto first = [&](float edge) { return static_cast<int>(std::ceil(edge * resolution - 0.01f)); };
    const auto last = [&](float edge) { return static_cast<int>(std::floor(edge * resolution + 0.01f)); };
    // Example for the pivot: x = 20, width = 40, a viewBox from -10 that is 20 wide, and
    // resolution 2 give (20 + 10 * 40 / 20) * 2 = 80.
    Picture picture{.id = tag.attributes.at("id"),
                    .cell = {first(x), first(y), last(x + width) - first(x), last(y + height) - first(y)},
                    .pivotX = (x - view[0] * width / view[2]) * resolution,
                    .pivotY = (y - view[1] * height / view[3]) * resolution,
                    .unit = tag.positive("data-unit", root.positive("data-unit", 100)) * resolution,
                    .border = tag.numbers<4>("data-border", {})};
    for (float& side : picture.border) side *= resolution;
    return picture;
}

// Takes the union of the ink over all renders, so that each skin can be cut out with the same
// rectangle.
void findInk(Picture& picture, const std::vector<Bitmap>& renders) {
    const Area& cell = picture.cell;
    // The bounds start inside out, so a cell without ink leaves right at or below left, which is
    // tested at the end.
    int left = cell.x + cell.width;
    int top = cell.y + cell.height;
    int right = cell.x;
    int bottom = cell.y;
    for (const Bitmap& render : renders) {
        for (int y = cell.y; y < cell.y + cell.height; ++y) {
            for (int x = cell.x; x < cell.x + cell.width; ++x) {
                // One pixel that is not fully opaque, in any skin and anywhere in the cell,
                // settles this for the picture.
                picture.isOpaque = picture.isOpaque && render.alphaAt(x, y) == 255;
                if (render.alphaAt(x, y) == 0) continue;
                // Two clear pixels stay around the ink, so that its edge is filtered smoothly.
                left = std::min(left, std::max(x - 2, cell.x));
                top = std::min(top, std::max(y - 2, cell.y));
                // right and bottom are exclusive, hence 3 and not 2: ink on columns 10 to 19 of a
                // wide cell gives 8 to 22.
                right = std::max(right, std::min(x + 3, cell.x + cell.width));
                bottom = std::max(bottom, std::min(y + 3, cell.y + cell.height));
            }
        }
    }
    // A picture without ink still gets one clear pixel, so that it has a place on the page.
    picture.inked = right > left ? Area{left, top, right - left, bottom - top} : Area{cell.x, cell.y, 1, 1};
}

// Writes the id, then the cell, the inked part and the cell within its borders in units around the
// pivot, then the place on the page as fractions, and last 1 or 0 for opaque.
std::string indexLine(const Picture& picture, const Area& place, const Area& page) {
    // Gives left, bottom, right, top with y up. For a pivotY of 80, y = 60, height 40 and a unit
    // of 100, the top is 0.2 and the bottom -0.2.
    const auto inUnits = [&](const Area& area, std::array<float, 4> inset = {}) {
        const float left = static_cast<float>(area.x) - picture.pivotX;
        const float top = picture.pivotY - static_cast<float>(area.y);
        return fmt::format("{} {} {} {}", (left + inset[0]) / picture.unit,
                           (top - static_cast<float>(area.height) + inset[1]) / picture.unit,
                           (left + static_cast<float>(area.width) - inset[2]) / picture.unit,
                           (top - inset[3]) / picture.unit);
    };
    // The index points at the ink itself, inside the margin that the place includes.
    const double left = place.x + margin;
    const double top = place.y + margin;
    return fmt::format("{}  {}  {}  {}  {} {} {} {}  {:d}\n", picture.id, inUnits(picture.cell), inUnits(picture.inked),
                       inUnits(picture.cell, picture.border), left / page.width,
                       (top + picture.inked.height) / page.height, (left + picture.inked.width) / page.width,
                       top / page.height, picture.isOpaque);
}

struct Skin {
    std::string name;  ///< empty for a sheet without skins
    std::string style;
};

/// Of each class in the table: a fill, and a stroke for the class with `-line` after its name.
std::string styleOf(const engine::Value& classes, const engine::Value& colors) {
    // Colours belong to classes by position alone, so a list of another length could not be
    // matched.
    if (colors.list().size() != classes.list().size())
        colors.fail(fmt::format("needs {} colours, one for each class", classes.list().size()));
    std::string fills;
    std::string strokes;
    for (std::size_t i = 0; i < colors.list().size(); ++i) {
        const std::string& name = classes.list()[i].text();
        const std::string& color = colors.list()[i].text();
        // A class body with the colour red gives a red fill for .body and a red stroke for
        // .body-line.
        fills += fmt::format(".{} {{ fill: {}; }}\n", name, color);
        strokes += fmt::format(".{}-line {{ stroke: {}; }}\n", name, color);
    }
    return fills + strokes;
}

/// One skin without a name for a sheet without skins.
std::vector<Skin> skinsOf(const Tag& root, const fs::path& skinTable) {
    // The skin table is not even read in this case.
    if (!root.attributes.contains("data-skins")) return {{}};
    const engine::Value table = engine::Value::parseFile(skinTable);
    table.allowOnly({"classes", "skins"});
    const engine::Value& classes = table.at("classes");
    const auto skinOf = [&](const engine::Value& colors) { return Skin{colors.key, styleOf(classes, colors)}; };
    std::vector<Skin> skins;
    std::istringstream names(root.attributes.at("data-skins"));
    for (std::string name; names >> name;) {
        if (name == "all") {
            for (const engine::Value& colors : table.at("skins").entries()) skins.push_back(skinOf(colors));
        } else {
            const engine::Value* colors = table.at("skins").find(name);
            if (!colors) root.fail("data-skins", "there is no skin " + name);
            skins.push_back(skinOf(*colors));
        }
    }
    return skins;
}

}  // namespace

void sheet(const fs::path& source, const fs::path& stem, const fs::path& skinTable) {
    const std::vector<Tag> tags = readTags(source);
    const Tag& root = tags.front();
    const float resolution = root.positive("data-resolution", 1);
    const std::vector<Skin> skins = skinsOf(root, skinTable);

    std::vector<Picture> pictures;
    // The first tag is the sheet itself. Nested tags without an id are passed over and get no
    // place in the index.
    for (auto tag = tags.begin() + 1; tag != tags.end(); ++tag) {
        if (!tag->attributes.contains("id")) continue;
        const Picture picture = readPicture(*tag, root, resolution);
        // Whole cells are compared, not ink, since a shared pixel would show up in both pictures.
        for (const Picture& other : pictures)
            if (other.id == picture.id || overlap(other.cell, picture.cell))
                tag->fail(picture.id, "clashes with " + other.id);
        pictures.push_back(picture);
    }
    if (pictures.empty()) root.fail("svg", "holds no picture; each is a nested <svg> with an id");

    std::vector<Bitmap> renders;
    for (const Skin& skin : skins) {
        const Scratch png(stem, ".png");
        const Scratch style(stem, ".css");
        // The zoom equals the resolution that readPicture multiplied by, so cells can be used
        // directly as pixel positions in the render.
        std::vector<std::string> command{"rsvg-convert", "--zoom", std::to_string(resolution),
                                         "--output",     png.path, source};
        if (!skin.name.empty()) {
            writeText(style.path, skin.style);
            command.insert(command.end(), {"--stylesheet", style.path});
        }
        run(command);
        renders.emplace_back(png.path);
    }

    std::vector<Area> places;
    for (Picture& picture : pictures) {
        findInk(picture, renders);
        // Adds a margin on both sides and rounds up to a multiple of the margin: 10 becomes (10 +
        // 11) / 4 * 4 = 20.
        const auto padded = [](int size) { return (size + 3 * margin - 1) / margin * margin; };
        places.push_back({0, 0, padded(picture.inked.width), padded(picture.inked.height)});
    }
    const Area page = pack(places);

    for (std::size_t skin = 0; skin < skins.size(); ++skin) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(page.width) * page.height);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            // The margin repeats the edge, which keeps tiles free of seams.
            const Area& ink = pictures[i].inked;
            // Clamping repeats the outer pixels of the ink. With 10 columns of ink in a place 20
            // wide, x from 0 to 4 reads column 0 and x from 13 to 19 reads column 9.
            for (int y = 0; y < places[i].height; ++y)
                for (int x = 0; x < places[i].width; ++x)
                    pixels[static_cast<std::size_t>(places[i].y + y) * page.width + places[i].x + x] =
                        renders[skin].at(ink.x + std::clamp(x - margin, 0, ink.width - 1),
                                         ink.y + std::clamp(y - margin, 0, ink.height - 1));
        }
        // A skin's page is named after the stem, an @ and the skin; without skins it is just the
        // stem.
        writePng(stem.string() + (skins[skin].name.empty() ? "" : "@" + skins[skin].name) + ".png", pixels, page);
    }

    std::string index;
    for (std::size_t i = 0; i < pictures.size(); ++i) index += indexLine(pictures[i], places[i], page);
    writeText(stem.string() + ".sheet", index);
}

}  // namespace bake
