#include "engine/render/sheets.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/content/library.h"
#include "engine/core/world.h"

namespace engine {

Bounds IndexLine::box(std::size_t first) const {
    return {{numbers.at(first), numbers.at(first + 1)}, {numbers.at(first + 2), numbers.at(first + 3)}};
}

void IndexLine::fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}", file->string(), line, problem));
}

std::vector<IndexLine> readIndex(const std::filesystem::path& file, std::size_t count) {
    std::vector<IndexLine> lines;
    std::ifstream in(file);
    if (!in) throw ContentError(file.string() + ": cannot be read");
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::istringstream words(text);
        std::string name;
        if (!(words >> name)) continue;
        IndexLine& read = lines.emplace_back(IndexLine{.name = name, .file = &file, .line = number});
        for (std::string word; words >> word;) {
            float value = 0;
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
            if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
                read.fail(fmt::format("\"{}\" stands where a number belongs", word));
            read.numbers.push_back(value);
        }
        if (read.numbers.size() != count)
            read.fail(fmt::format("needs a name and {} numbers; it has {} numbers", count, read.numbers.size()));
    }
    return lines;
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
    // Four boxes, then 1 for a picture with no transparent pixel.
    constexpr std::size_t numbers = 17;
    for (const IndexLine& line : readIndex(*index, numbers)) {
        result.images[line.name] = {.cell = line.box(0),
                                    .inked = line.box(4),
                                    .stretch = line.box(8),
                                    .texture = line.box(12),
                                    .isOpaque = line.numbers[16] != 0};
    }
    return result;
}

}  // namespace engine
