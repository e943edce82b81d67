#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Collects quads and draws each run that shares its state in one call. It needs a current OpenGL ES 3 context.
class Batch {
public:
    /// `Fill` reads no page: it blends the tints of a quad's corners.
    enum class Shader { Plain, Lettering, Mask, Fill };
    enum class Stencil { Ignore, Inside, Outside, Write };

    struct State {
        unsigned texture = 0;
        Shader shader = Shader::Plain;
        Stencil stencil = Stencil::Ignore;
        int stencilValue = 0;
        bool blends = true;

        bool operator==(const State&) const = default;
    };

    /// What the shader makes of the texture: a tint, and for `Plain` a flash's colour and amount (its alpha).
    /// `Lettering` reads the red of `extra` as how far out from the letters' edge to fill.
    struct Paint {
        Color tint;
        Color extra = Color::clear;
    };

    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    /// Draws a transparent pixel in each state that the renderer uses in the current framebuffer, those with the
    /// stencil if it has one. A software driver builds its code for a state when it first meets it, which would
    /// otherwise halt a picture in the middle of a match.
    void prepareStates(unsigned texture, bool hasStencil);
    void use(const State& state);
    /// `toScreen` maps `area` into -1..1; what lies outside that is left out.
    void add(const Affine& toScreen, const Bounds& area, const Bounds& texture, const Paint& paint);
    /// A colour that blends evenly from `low` at the low edge of `area` to `high` at its high edge along `axis`, both
    /// premultiplied, and tinted by the paint; for `Shader::Fill`.
    struct Fill {
        Color low;
        Color high;
        int axis = 0;

        bool operator==(const Fill&) const = default;
    };
    void addFill(const Affine& toScreen, const Bounds& area, const Fill& fill, const Paint& paint);
    void flush();

    int drawCalls = 0;
    /// Of the view's pixels, how many times over this picture has drawn them so far, blended and not. Upright quads
    /// count exactly; a turned one counts its bounds.
    double blendedScreens = 0;
    double solidScreens = 0;
    double filledScreens = 0;  ///< of both, those drawn without reading a page

private:
    struct Vertex {
        Vec2 position;
        Vec2 texture;
        std::uint32_t tint;
        std::uint32_t extra;
    };

    void addQuad(const Affine& toScreen, const Bounds& area, const Bounds& texture,
                 const std::array<std::uint32_t, 4>& tints, std::uint32_t extra);

    State state_;
    std::vector<Vertex> vertices_;
    std::vector<unsigned> programs_;
    unsigned buffer_ = 0;
    unsigned layout_ = 0;
};

}  // namespace engine
