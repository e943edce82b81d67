/*
 * Lays out lettering, measures it and finds it on screen. A text's bytes are decoded to code
 * points, broken into lines and placed glyph by glyph, all in ems; `measure` and `bounds` then
 * scale the result by the font size. Lengths that a text gives in its own units are divided by the
 * font size on the way in. One shared font, loaded from the content, serves all layouts, which
 * point into its glyph table.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <optional>
#include <set>

#include "engine/content/baked_index.h"
#include "engine/content/fields.h"
#include "engine/content/library.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr float lineHeight = 1.15f;
/// From the top of a line to its base line; it puts capitals in the middle.
constexpr float ascent = 0.91f;
/// Keeps the thickened letters apart.
constexpr float tracking = 0.03f;

std::u32string decodeUtf8(std::string_view bytes) {
    std::u32string letters;
    for (const unsigned char byte : bytes) {
        // The count of leading one bits tells the byte's role: none is ASCII, one continues a
        // letter, more begin one. For C3 A9, C3 has two and keeps its low five bits, 3; A9 adds
        // six bits, so 3 << 6 | 0x29 gives 0xE9. A continuation byte at the very start has nothing
        // to extend and becomes a letter itself.
        const int ones = std::countl_one(byte);
        if (ones == 1 && !letters.empty()) {
            letters.back() = letters.back() << 6 | (byte & 0x3f);
        } else {
            letters += static_cast<char32_t>(byte & 0x7f >> ones);
        }
    }
    return letters;
}

}  // namespace

REGISTER_COMPONENT(Text, .early = true);

void Text::describe(Fields& fields) {
    Drawable::describe(fields);
    OPTIONAL_FIELDS(fields, text);
    fields.optional("fontSize", fontSize, notNegative);
    fields.choice("align", align, {"left", "center", "right"});
    OPTIONAL_FIELDS(fields, hangs);
    fields.optional("wrapWidth", wrapWidth, notNegative);
    fields.optional("box", box, notNegative);
    // The names follow the enumerators' order, and `layOut` calculates with the enumerators'
    // numbers, so a change of order must be made in all three places.
    fields.choice("anchor", anchor,
                  {"upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter", "middleRight", "lowerLeft",
                   "lowerCenter", "lowerRight"});
    OPTIONAL_FIELDS(fields, outline, outlineColor);
}

Vec2 Text::measure() const { return appState<Font>().layOut(*this).size * fontSize; }

Bounds Text::bounds() const {
    const Font::Layout layout = appState<Font>().layOut(*this);
    const Affine inEms = owner().worldMatrix() * Affine{{fontSize, 0}, {0, fontSize}};
    // A glyph's box also holds the fading distances round its letter; the outline covers part of them.
    const float margin = Font::spread - std::min(outline, Font::spread);
    std::optional<Bounds> inked;
    for (const auto& [glyph, origin] : layout.glyphs) {
        // Each box is trimmed on all sides before it goes into the world: an outline of 0.09 and a
        // spread of 0.2 leave a margin of 0.11.
        const Bounds letter = inEms.apply(Bounds{glyph->box.min + origin + margin, glyph->box.max + origin - margin});
        inked = inked ? Bounds{glm::min(inked->min, letter.min), glm::max(inked->max, letter.max)} : letter;
    }
    const Vec2 origin = owner().worldMatrix().origin;
    // Spaces produce no glyphs, so a text of spaces alone also shrinks to a point.
    return inked.value_or(Bounds{origin, origin});
}

bool isTextOnScreen(std::string_view words) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return false;
    // Only the text's origin is tested against the view, so lettering that merely reaches into
    // view from outside does not count.
    const auto isSeen = [&](const Text& text) {
        const Vec2 scale = text.owner().worldScale();
        return text.color.a > 0 && scale.x * scale.y != 0 && camera->view().contains(text.position());
    };
    const auto withoutSpaces = [](std::string_view from) {
        std::string kept;
        for (const char letter : from)
            if (letter != ' ') kept += letter;
        return kept;
    };
    // Lettering whose letters are objects of their own, side by side under one parent, is read as one text too.
    const std::string wanted = withoutSpaces(words);
    bool isFound = false;
    std::set<const Object*> parentsRead;
    forEachLive<Text>([&](const Text& text) {
        // The walk over the texts cannot be broken off, so once a match is found the remaining
        // calls return at once.
        if (isFound || !isSeen(text)) return;
        isFound = text.text.find(words) != std::string::npos;
        const Object* parent = text.owner().parent().get();
        // Each parent is read only once, however many of its children are texts.
        if (isFound || !parent || !parentsRead.insert(parent).second) return;
        std::string letters;
        for (const Object* child : parent->childPointers()) {
            if (!child->isActive()) continue;
            if (const Ref<Text> letter = child->get<Text>(); letter && letter->isLive() && isSeen(*letter))
                letters += withoutSpaces(letter->text);
        }
        // Words made of spaces alone shrink to an empty string, which `find` would report in any
        // lettering.
        isFound = !wanted.empty() && letters.find(wanted) != std::string::npos;
    });
    return isFound;
}

Font::Font() {
    const auto index = World::current().library().locate("font.glyphs");
    if (!index) throw ContentError("font.glyphs is missing");
    page_.file = index->parent_path() / "font.png";
    // A letter's code, then its advance and two boxes.
    constexpr std::size_t numbers = 9;
    for (const IndexLine& line : readIndex(*index, numbers)) {
        std::uint32_t letter = 0;
        const auto [end, error] = std::from_chars(line.name.data(), line.name.data() + line.name.size(), letter);
        // The whole name must be a decimal number: "65" is accepted for A, while "65x" fails.
        if (error != std::errc() || end != line.name.data() + line.name.size())
            line.fail(fmt::format("\"{}\" stands where a letter's code belongs", line.name));
        // Tracking is added once here, so widths and pen steps both include it. A code listed
        // twice keeps its last entry.
        glyphs_[letter] = {.advance = line.numbers[0] + tracking, .box = line.box(1), .texture = line.box(5)};
    }
    // Every letter that the font lacks is drawn as a question mark.
    if (glyphs_.empty()) throw ContentError(index->string() + ": holds no letters");
    if (!glyphs_.contains(U'?'))
        throw ContentError(index->string() + ": has no \"?\", which stands in for any letter that it lacks");
}

// The constructor insists on a question mark, so the fallback lookup cannot fail. Layouts keep the
// addresses of these glyphs, which stay valid because map entries do not move and the table is not
// changed after construction.
const Font::Glyph& Font::glyph(char32_t letter) const {
    const auto found = glyphs_.find(letter);
    return found != glyphs_.end() ? found->second : glyphs_.at('?');
}

float Font::widthOf(std::u32string_view letters) const {
    float width = 0;
    for (const char32_t letter : letters) width += glyph(letter).advance;
    return width;
}

// The lines are views into `letters`, which must outlive them. A width of 0 breaks only at line
// ends. With room for five equal letters, "aa bb cc" fits up to the second space, overflows at the
// end, and becomes "aa bb" and "cc".
std::vector<std::u32string_view> Font::breakLines(std::u32string_view letters, float width) const {
    std::vector<std::u32string_view> lines;
    std::size_t start = 0;
    std::size_t lastSpace = 0;
    // The extra step past the last letter closes the final line, so an empty text still has one
    // empty line and its height.
    for (std::size_t i = 0; i <= letters.size(); ++i) {
        const bool endsLine = i == letters.size() || letters[i] == '\n';
        if (!endsLine && letters[i] != ' ') continue;
        // A break needs a space after the line's start, so a single word wider than the limit
        // stays whole. `lastSpace` is updated after this test because the break belongs at the
        // previous space, not at the one just reached.
        if (width > 0 && lastSpace > start && widthOf(letters.substr(start, i - start)) > width) {
            lines.push_back(letters.substr(start, lastSpace - start));
            start = lastSpace + 1;
        }
        lastSpace = i;
        if (endsLine) {
            lines.push_back(letters.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

Font::Layout Font::layOut(const Text& text) const {
    const std::u32string letters = decodeUtf8(text.text);
    // A font size of 0 would divide by zero; an em of 1 avoids that, and wrapping is switched off
    // for it below.
    const float em = text.fontSize > 0 ? text.fontSize : 1;
    const bool isBoxed = text.box.x > 0;
    const Vec2 box = text.box / em;
    const auto lines = breakLines(letters, text.fontSize <= 0 ? 0 : text.wrapWidth > 0 ? text.wrapWidth / em : box.x);
    Layout layout;
    layout.size.y = lineHeight * static_cast<float>(lines.size());
    // A column of the anchor's table (0 left, 1 centre, 2 right) and its row (0 upper, 1 middle, 2 lower).
    const int column = isBoxed ? static_cast<int>(text.anchor) % 3 : static_cast<int>(text.align);
    const int row = static_cast<int>(text.anchor) / 3;
    float top = text.hangs ? 0 : layout.size.y / 2;
    // With y up, this is the top of the first line. Two lines are 2.3 ems high; in a box 4 ems
    // high they start at 2 for the upper row, 1.15 for the middle and 0.3 for the lower, which
    // puts their bottom at -2.
    if (isBoxed) top = row == 0 ? box.y / 2 : row == 1 ? layout.size.y / 2 : layout.size.y - box.y / 2;
    Vec2 pen{0, top - ascent};
    for (const std::u32string_view line : lines) {
        const float width = widthOf(line);
        layout.size.x = std::max(layout.size.x, width);
        pen.x = isBoxed ? (column == 0   ? -box.x / 2
                           : column == 1 ? -width / 2
                                         : box.x / 2 - width)
                        : -width * static_cast<float>(column) / 2;
        for (const char32_t letter : line) {
            // A space moves the pen without placing a glyph.
            if (letter != ' ') layout.glyphs.push_back({&glyph(letter), pen});
            pen.x += glyph(letter).advance;
        }
        pen.y -= lineHeight;
    }
    return layout;
}

}  // namespace engine
