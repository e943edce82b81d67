#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// Lettering, centred vertically on its object unless `hangs`, or placed inside its `box` by its `anchor`. Its public
/// members are its fields. Outside a canvas it is drawn among the sprites.
class Text final : public Drawable {
public:
    enum class Align { Left, Center, Right };
    /// Where the lines lie in the box: its upper left corner, the middle of its upper edge, and so on.
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    void describe(Fields& fields) override;
    /// The extent of the laid-out lines, in the object's own units.
    Vec2 measure() const;
    /// The letters as drawn, with their outline, in the world; an empty text is a point at its origin.
    Bounds bounds() const;

    std::string text;
    float fontSize = 30;          ///< the height of an em
    Align align = Align::Center;  ///< which part of each line lies at the origin: left, center or right
    bool hangs = false;           ///< the first line's top lies at the origin
    float wrapWidth = 0;          ///< 0 breaks only at line ends, or at the box's width
    Vec2 box{0, 0};               ///< about the origin; with a width, `anchor` places the lines
    Anchor anchor = Anchor::MiddleCenter;
    float outline = 0.09f;                       ///< its width in ems, at most 0.16
    Color outlineColor{0.169f, 0.106f, 0.239f};  ///< fades with the text
};

}  // namespace engine
