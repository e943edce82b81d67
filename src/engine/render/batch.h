#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Collects quads and draws each run that shares its state in one call. It needs a current OpenGL ES 3 context.
class Batch {
public:
    enum class Shader { Plain, Lettering, Mask };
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
    void flush();

    int drawCalls = 0;

private:
    struct Vertex {
        Vec2 position;
        Vec2 texture;
        std::uint32_t tint;
        std::uint32_t extra;
    };

    State state_;
    std::vector<Vertex> vertices_;
    std::vector<unsigned> programs_;
    unsigned buffer_ = 0;
    unsigned layout_ = 0;
};

}  // namespace engine
