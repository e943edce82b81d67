/*
 * Gathers quads as plain triangles in memory and sends them to OpenGL when the state changes or
 * flush is called. A caller sets a state with use, then adds quads, which belong to that state
 * until the next one; a last flush is needed to draw what still waits. The constructor leaves its
 * vertex array and buffer bound, and flush relies on that without binding them again. Colours are
 * premultiplied on the way in, to suit the one blend function set at the start.
 */
#include "engine/render/batch.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// `$` stands for how the tint is passed on: the same over a quad, or for `Fill`, blended between its corners.
constexpr const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePosition;
layout(location = 2) in vec4 vertexTint;
layout(location = 3) in vec4 vertexExtra;
out vec2 place;
$ out vec4 tint;
flat out vec4 extra;
void main() {
    place = texturePosition;
    tint = vertexTint;
    extra = vertexExtra;
    gl_Position = vec4(position, 0.0, 1.0);
})";

// Leaves main open: the constructor appends a body and the closing brace. Its `$` must be filled
// in as in the vertex source, since both stages have to agree on how the tint is interpolated.
constexpr const char* fragmentHead = R"(#version 300 es
precision highp float;
uniform sampler2D page;
in vec2 place;
$ in vec4 tint;
flat in vec4 extra;
out vec4 color;
void main() {
)";

/// In the order of `Batch::Shader`. Textures and tints are premultiplied. A flash costs too little to need a program
/// of its own, which would be built once more for every state.
constexpr std::array fragmentBodies{
    "color = texture(page, place) * tint; color.rgb = mix(color.rgb, extra.rgb * color.a, extra.a);",
    "float inward = texture(page, place).a - 0.5 + 0.5 * extra.r;"
    "float pixel = max(length(vec2(dFdx(inward), dFdy(inward))), 1e-4);"
    "color = tint * clamp(inward / pixel + 0.5, 0.0, 1.0);",
    "if (texture(page, place).a < 0.5) discard; color = vec4(0.0);",
    "color = tint; color.rgb = mix(color.rgb, extra.rgb * color.a, extra.a);",
};

// Replaces the first `$` only, so a source may hold just one, and must hold it.
std::string withTint(std::string source, bool isBlended) {
    source.replace(source.find('$'), 1, isBlended ? "smooth" : "flat");
    return source;
}

GLuint compile(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, vertexSource.c_str()), std::pair(GL_FRAGMENT_SHADER, fragmentSource.c_str())}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader for deletion: it lives on while attached and goes with the
        // program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint isLinked = 0;
    // A shader that did not compile also makes linking fail, so this one check covers both stages.
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log.data());
    }
    return program;
}

// Red goes in the lowest byte, so on a little-endian machine the bytes lie in memory as r, g, b,
// a, the order the vertex attributes read. Values are clamped and rounded: 0.5 gives 128, anything
// above 1 gives 255, and a negative value or NaN gives 0.
std::uint32_t packed(Color color) {
    const auto byte = [](float value) {
        return static_cast<std::uint32_t>(value > 0 ? std::min(value, 1.f) * 255 + 0.5f : 0);
    };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

// Clamps before multiplying, so no channel exceeds alpha: (1, 0.5, 0) at alpha 0.5 becomes (0.5,
// 0.25, 0).
Color premultiplied(Color color) {
    const float alpha = clamp01(color.a);
    return {clamp01(color.r) * alpha, clamp01(color.g) * alpha, clamp01(color.b) * alpha, alpha};
}

}  // namespace

Batch::Batch() {
    for (const char* body : fragmentBodies) {
        // Compares pointers, not text: it asks whether this is the array's element for `Fill`.
        const bool isFill = body == fragmentBodies[static_cast<int>(Shader::Fill)];
        programs_.push_back(compile(withTint(vertexSource, isFill), withTint(fragmentHead, isFill) + body + "}"));
    }
    glGenVertexArrays(1, &layout_);
    glBindVertexArray(layout_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto attribute = [](GLuint index, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // Bytes are normalised, so 255 reaches the shader as 1. The call records the buffer bound
        // at this moment, so the buffer has to be bound first.
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, texture));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, extra));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The context has to be current still, as these are calls into it.
Batch::~Batch() {
    for (const GLuint program : programs_) glDeleteProgram(program);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &layout_);
}

void Batch::use(const State& state) {
    if (state == state_) return;
    // The waiting quads were added under the old state and have to be drawn before it is replaced.
    flush();
    state_ = state;
}

void Batch::add(const Affine& toScreen, const Bounds& area, const Bounds& texture, const Paint& paint) {
    const std::uint32_t tint = packed(premultiplied(paint.tint));
    // The extra is not premultiplied: the shader multiplies its colour by the pixel's alpha
    // itself, and `Lettering` reads its red as a plain number.
    addQuad(toScreen, area, texture, {tint, tint, tint, tint}, packed(paint.extra));
}

void Batch::addFill(const Affine& toScreen, const Bounds& area, const Fill& fill, const Paint& paint) {
    const Color tint = premultiplied(paint.tint);
    const auto tinted = [&](const Color& color) {
        // The fill's colours are premultiplied already, and the product of two premultiplied
        // colours is premultiplied too.
        return packed({color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a});
    };
    const std::uint32_t low = tinted(fill.low);
    const std::uint32_t high = tinted(fill.high);
    // Corners are in the order lower left, lower right, upper left, upper right, which addQuad's
    // index relies on.
    addQuad(toScreen, area, {}, fill.axis == 0 ? std::array{low, high, low, high} : std::array{low, low, high, high},
            packed(paint.extra));
}

void Batch::addQuad(const Affine& toScreen, const Bounds& area, const Bounds& texture,
                    const std::array<std::uint32_t, 4>& tints, std::uint32_t extra) {
    const Bounds onScreen = toScreen.apply(area);
    if (!onScreen.overlaps({{-1, -1}, {1, 1}})) return;
    // The view's area is 4.
    const Vec2 shown = glm::max(glm::min(onScreen.max, Vec2{1, 1}) - glm::max(onScreen.min, Vec2{-1, -1}), Vec2{0, 0});
    (state_.blends ? blendedScreens : solidScreens) += shown.x * shown.y / 4;
    // A quad from (0, 0) to (2, 1) shows a 1 by 1 piece of the view, which counts as 1 / 4 = 0.25
    // screens.
    if (state_.shader == Shader::Fill) filledScreens += shown.x * shown.y / 4;
    const auto corner = [&](bool right, bool top) {
        const auto of = [&](const Bounds& box) {
            return Vec2{right ? box.max.x : box.min.x, top ? box.max.y : box.min.y};
        };
        return Vertex{toScreen.apply(of(area)), of(texture), tints[(top ? 2 : 0) + (right ? 1 : 0)], extra};
    };
    const Vertex lowRight = corner(true, false);
    const Vertex highLeft = corner(false, true);
    // Two triangles that share the diagonal from lower right to upper left, six vertices in all,
    // as there is no index buffer.
    vertices_.insert(vertices_.end(),
                     {corner(false, false), lowRight, highLeft, highLeft, lowRight, corner(true, true)});
}

void Batch::prepareStates(unsigned texture, bool hasStencil) {
    const Bounds pixel{{-1, -1}, {-0.99f, -0.99f}};
    const auto touch = [&](const State& state) {
        use(state);
        add({}, pixel, {}, {Color::clear});
    };
    // Each use flushes the quad before it, so every state gets a draw of its own. Unblended quads
    // overwrite what the corner held, so this belongs before the picture is drawn.
    for (const bool blends : {true, false}) touch({.texture = texture, .blends = blends});
    touch({.texture = texture, .shader = Shader::Lettering});
    for (const bool blends : {true, false}) touch({.texture = texture, .shader = Shader::Fill, .blends = blends});
    if (hasStencil) {
        // Masked pictures are always blended.
        for (const Stencil stencil : {Stencil::Inside, Stencil::Outside})
            touch({.texture = texture, .stencil = stencil, .stencilValue = 1});
        // The one quad here that writes to the stencil, where the page's alpha reaches 0.5. Its
        // colour is zero, which changes nothing when blended.
        touch({.texture = texture, .shader = Shader::Mask, .stencil = Stencil::Write, .stencilValue = 1});
    }
    flush();
    // Keeps these quads out of the picture's figures, and drops whatever was counted before.
    drawCalls = 0;
    blendedScreens = 0;
    solidScreens = 0;
    filledScreens = 0;
}

void Batch::flush() {
    // Lets use change the state several times with nothing added, without empty draw calls.
    if (vertices_.empty()) return;
    glUseProgram(programs_[static_cast<int>(state_.shader)]);
    glBindTexture(GL_TEXTURE_2D, state_.texture);
    (state_.blends ? glEnable : glDisable)(GL_BLEND);
    (state_.stencil != Stencil::Ignore ? glEnable : glDisable)(GL_STENCIL_TEST);
    const bool writes = state_.stencil == Stencil::Write;
    // `Ignore` ends up with GL_NOTEQUAL too, which has no effect as the test is off.
    glStencilFunc(writes                              ? GL_ALWAYS
                  : state_.stencil == Stencil::Inside ? GL_EQUAL
                                                      : GL_NOTEQUAL,
                  state_.stencilValue, 0xff);
    // Only fragments that pass store the value. Those the mask shader discards leave the stencil
    // as it was, and so the picture's shape is cut out.
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);

    // Gives the buffer new storage each time, so the driver need not wait for an earlier draw that
    // still reads the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
    ++drawCalls;
}

}  // namespace engine
