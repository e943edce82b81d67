#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// Lettering, centred vertically on its object unless `hangs`. Its public members are its fields. Outside a canvas
/// it is drawn among the sprites.
class Text final : public Drawable {
public:
    enum class Align { Left, Center, Right };

    void describe(Fields& fields) override;
    /// The extent of the laid-out lines, in the object's own units.
    Vec2 measure() const;

    std::string text;
    float fontSize = 30;                         ///< the height of an em
    Align align = Align::Center;                 ///< which part of each line lies at the origin: left, center or right
    bool hangs = false;                          ///< the first line's top lies at the origin
    float wrapWidth = 0;                         ///< 0 breaks only at line ends
    float outline = 0.09f;                       ///< its width in ems, at most 0.16
    Color outlineColor{0.169f, 0.106f, 0.239f};  ///< fades with the text
};

}  // namespace engine
