#include "engine/render/sheets.h"

#include "engine/content/baked_index.h"
#include "engine/content/library.h"
#include "engine/core/world.h"

namespace engine {
namespace {

/// Refuses the boxes of a picture that the bake could not have written, which would be drawn smeared, mirrored or
/// not at all: each box is the right way round, the inked part and the part inside the borders lie within the cell,
/// and the place on the page lies on the page.
void checkBoxes(const IndexLine& line, const ImageData& image) {
    const auto checkSize = [&](std::string_view box, Vec2 size) {
        if (size.x < 0)
            line.fail(fmt::format("the {} of \"{}\" is {} wide, and it cannot be below 0", box, line.name, size.x));
        if (size.y < 0)
            line.fail(fmt::format("the {} of \"{}\" is {} high, and it cannot be below 0", box, line.name, size.y));
    };
    checkSize("cell", image.cell.size());
    checkSize("inked part", image.inked.size());
    checkSize("part inside the borders", image.stretch.size());
    // The page's rows run down, so its place there gives the lower edge first.
    const Bounds& place = image.texture;
    checkSize("place on the page", {place.max.x - place.min.x, place.min.y - place.max.y});

    const auto inCell = [&](const Bounds& box) { return image.cell.contains(box.min) && image.cell.contains(box.max); };
    if (!inCell(image.inked)) line.fail(fmt::format("the inked part of \"{}\" reaches outside its cell", line.name));
    if (!inCell(image.stretch))
        line.fail(fmt::format("the part inside the borders of \"{}\" reaches outside its cell", line.name));
    const Bounds page{{0, 0}, {1, 1}};
    if (!page.contains(place.min) || !page.contains(place.max))
        line.fail(
            fmt::format("the place on the page of \"{}\" reaches outside the page, which runs from 0 to 1", line.name));
}

}  // namespace

Image Image::load(const Value& name) {
    Image image;
    image.data_ = &appState<Sheets>().image(name);
    return image;
}

const ImageData& Sheets::image(const Value& name) {
    const std::string& text = name.text();
    const std::size_t mark = std::min(text.find('@'), text.size());
    const std::size_t slash = text.rfind('/');
    if (slash > mark) name.fail(fmt::format("\"{}\" is not the name of an image", text));
    const std::string sheetName = text.substr(0, slash);
    const std::string skin = text.substr(mark);

    auto sheet = sheets_.find(sheetName + skin);
    if (sheet == sheets_.end()) {
        sheet = sheets_.emplace(sheetName + skin, readSheet(name, sheetName, skin)).first;
        for (auto& [id, image] : sheet->second.images) {
            image.page = &sheet->second.page;
            sheet->second.page.images.push_back(&image);
        }
        pages_.push_back(&sheet->second.page);
    }
    const auto found = sheet->second.images.find(text.substr(slash + 1, mark - slash - 1));
    if (found == sheet->second.images.end()) name.fail(fmt::format("there is no image \"{}\"", text));
    return found->second;
}

Sheets::Sheet Sheets::readSheet(const Value& name, const std::string& sheet, const std::string& skin) {
    const Library& library = World::current().library();
    const std::string indexFile = "art/" + sheet + ".sheet";
    const auto index = library.locate(indexFile);
    if (!index) name.fail(fmt::format("there is no sheet \"{}\": no content folder holds {}", sheet, indexFile));
    const std::string pageFile = "art/" + sheet + skin + ".png";
    const auto page = library.locate(pageFile);
    if (!page) {
        // A sheet with skins is baked once for each, and has no picture of its own.
        const std::string stem = index->stem().string() + "@";
        std::error_code unreadable;
        bool hasSkins = false;
        for (const auto& file : std::filesystem::directory_iterator(index->parent_path(), unreadable))
            hasSkins = hasSkins || file.path().filename().string().starts_with(stem);
        if (skin.empty() && hasSkins) name.fail(fmt::format("the sheet \"{}\" needs a skin", sheet));
        name.fail(fmt::format("the sheet \"{}\" {}: its baked picture {} is missing", sheet,
                              skin.empty() ? "has no picture" : "has no such skin", pageFile));
    }

    Sheet result{{.file = *page, .isSkin = !skin.empty()}, {}};
    // Four boxes, then 1 for a picture with no transparent pixel.
    constexpr std::size_t numbers = 17;
    for (const IndexLine& line : readIndex(*index, numbers)) {
        const ImageData image{.cell = line.box(0),
                              .inked = line.box(4),
                              .stretch = line.box(8),
                              .texture = line.box(12),
                              .isOpaque = line.numbers[16] != 0};
        checkBoxes(line, image);
        result.images[line.name] = image;
    }
    return result;
}

}  // namespace engine
