#include "engine/render/sheets.h"

#include <fstream>

#include "engine/content/library.h"
#include "engine/core/world.h"

namespace engine {

std::istream& operator>>(std::istream& in, Bounds& box) {
    return in >> box.min.x >> box.min.y >> box.max.x >> box.max.y;
}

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
    std::ifstream in(*index);
    std::string id;
    ImageData image;
    while (in >> id >> image.cell >> image.inked >> image.stretch >> image.texture >> image.isOpaque)
        result.images[id] = image;
    return result;
}

}  // namespace engine
