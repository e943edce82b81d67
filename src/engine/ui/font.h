#pragma once

#include <map>

#include "engine/render/sheets.h"
#include "engine/ui/text.h"

namespace engine {

/// The game's one typeface, baked as a page of distances to the letters' edges. All measures are in ems.
class Font {
public:
    /// How far from an edge the page's values reach.
    static constexpr float spread = 0.2f;

    struct Glyph {
        float advance = 0;
        Bounds box;  ///< about its origin on the base line
        Bounds texture;
    };
    struct PlacedGlyph {
        const Glyph* glyph;
        Vec2 origin;
    };
    struct Layout {
        std::vector<PlacedGlyph> glyphs;
        Vec2 size{0, 0};
    };

    /// Throws `ContentError`.
    Font();

    Layout layOut(const Text& text) const;
    const Page& page() const { return page_; }

private:
    const Glyph& glyph(char32_t letter) const;
    float widthOf(std::u32string_view letters) const;
    std::vector<std::u32string_view> breakLines(std::u32string_view letters, float width) const;

    Page page_;
    std::map<char32_t, Glyph> glyphs_;
};

/// Whether some text that contains `words` can be seen now. For scripts and tests.
bool isTextOnScreen(std::string_view words);

}  // namespace engine
