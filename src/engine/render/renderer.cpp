#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

/// A move further than this in one frame is a teleport, and is not blended.
constexpr float longestStride = 4;
/// In ems. The typeface is too thin for a busy picture as it stands.
constexpr float emboldening = 0.016f;
/// In screen space, whose whole area is 4. A smaller opaque picture is blended anyway, so as not to split a batch.
constexpr float leastUnblendedArea = 0.1f;

Affine screenSpaceOf(const Bounds& view) {
    const Vec2 factor = 1.f / view.extents();
    return {{factor.x, 0}, {0, factor.y}, -view.center() * factor};
}

bool isJump(const Affine& from, const Affine& to) {
    return distance(from.origin, to.origin) > longestStride || dot(from.xAxis, to.xAxis) < 0 ||
           dot(from.yAxis, to.yAxis) < 0;
}

Affine flipped(const ImageDrawable& drawable, Affine pose) {
    if (drawable.flipX) pose.xAxis = -pose.xAxis;
    if (drawable.flipY) pose.yAxis = -pose.yAxis;
    return pose;
}

bool isOnScreen(const Bounds& area) { return area.overlaps({{-1, -1}, {1, 1}}); }

/// Along one axis, a stretch of the image and where it is drawn.
struct Span {
    float from, to;
    float drawnFrom, drawnTo;
};

/// Cuts one axis of an image into the spans that fill `area`, leaving out what is transparent.
void cutSpans(const ImageDrawable& drawable, const Bounds& area, int axis, std::vector<Span>& spans) {
    const ImageData& image = *drawable.image.data();
    spans.clear();
    const auto add = [&](float from, float to, float drawnFrom, float drawnTo) {
        const float inkFrom = std::max(from, image.inked.min[axis]);
        const float inkTo = std::min(to, image.inked.max[axis]);
        if (inkFrom >= inkTo || drawnFrom >= drawnTo) return;
        const float stretch = (drawnTo - drawnFrom) / (to - from);
        spans.push_back({inkFrom, inkTo, drawnFrom + (inkFrom - from) * stretch, drawnTo - (to - inkTo) * stretch});
    };
    if (drawable.mode == DrawMode::Simple)
        return add(image.cell.min[axis], image.cell.max[axis], area.min[axis], area.max[axis]);

    const float middleFrom = image.stretch.min[axis];
    const float middleTo = image.stretch.max[axis];
    const float borders = image.cell.size()[axis] - image.stretch.size()[axis];
    const float squeeze = borders > area.size()[axis] ? area.size()[axis] / borders : 1;
    const float innerFrom = area.min[axis] + (middleFrom - image.cell.min[axis]) * squeeze;
    const float innerTo = area.max[axis] - (image.cell.max[axis] - middleTo) * squeeze;
    add(image.cell.min[axis], middleFrom, area.min[axis], innerFrom);
    add(middleTo, image.cell.max[axis], innerTo, area.max[axis]);

    // A whole number of tiles, each stretched a little, so that the pattern meets both borders.
    constexpr float mostTiles = 1000;
    const bool repeats = drawable.mode == DrawMode::Tiled && middleTo > middleFrom;
    const float tiles =
        repeats ? std::clamp(std::round((innerTo - innerFrom) / (middleTo - middleFrom)), 1.f, mostTiles) : 1;
    const auto edge = [&](int tile) { return lerp(innerFrom, innerTo, static_cast<float>(tile) / tiles); };
    for (int tile = 0; tile < static_cast<int>(tiles); ++tile) add(middleFrom, middleTo, edge(tile), edge(tile + 1));
}

}  // namespace

Bounds Renderer::viewport(Vec2 windowSize) {
    const float height = std::min(windowSize.y, windowSize.x / Camera::aspect);
    const Vec2 size = glm::round(Vec2{height * Camera::aspect, height});
    const Vec2 corner = glm::floor((windowSize - size) / 2.f);
    return {corner, corner + size};
}

void Renderer::note(Drawable& drawable, const Affine& pose) {
    const bool follows = drawable.posedInFrame_ == capturedFrame_ - 1 && !isJump(drawable.pose_, pose);
    drawable.previousPose_ = follows ? drawable.pose_ : pose;
    drawable.pose_ = pose;
    drawable.posedInFrame_ = capturedFrame_;
}

void Renderer::capture() {
    const World& world = World::current();
    const bool isNewScene = std::exchange(scene_, world.sceneCount()) != world.sceneCount();
    const bool follows = std::exchange(capturedFrame_, world.frameCount()) == world.frameCount() - 1 && !isNewScene;
    if (isNewScene) textures_.dropUnused();
    textures_.readNewPages();

    const Ref<Camera> camera = Camera::main();
    const Bounds view = camera ? camera->view() : Bounds{{-Camera::aspect, -1}, {Camera::aspect, 1}};
    previousView_ = follows && distance(view.center(), view_.center()) < view.extents().y ? view_ : view;
    view_ = view;

    items_.clear();
    masks_.clear();
    const auto inWorld = [&](std::vector<Item>& list) {
        return [&](Drawable& drawable) {
            note(drawable, drawable.owner().worldMatrix());
            list.push_back({&drawable, drawable.order, false});
        };
    };
    const auto unlessOnCanvas = [&](Drawable& widget) {
        if (!widget.getInParents<Canvas>()) inWorld(items_)(widget);
    };
    forEachLive<SpriteMask>(inWorld(masks_));
    forEachLive<Sprite>(inWorld(items_));
    forEachLive<Picture>(unlessOnCanvas);
    forEachLive<Text>(unlessOnCanvas);
    forEachLive<Canvas>(
        [&](const Canvas& canvas) { collectCanvas(canvas.owner(), canvas.order, screenSpaceOf(view_)); });
    std::ranges::stable_sort(items_, {}, &Item::order);
}

void Renderer::collectCanvas(const Object& object, int order, const Affine& toScreen) {
    for (const auto& component : object.components()) {
        Drawable* widget = componentAs<Picture>(component.get());
        if (!widget) widget = componentAs<Text>(component.get());
        if (!widget || !widget->isLive()) continue;
        note(*widget, toScreen * object.worldMatrix());
        items_.push_back({widget, order, true});
    }
    for (const Object* child : object.childPointers())
        if (child->isActive()) collectCanvas(*child, order, toScreen);
}

Affine Renderer::screenPose(const Item& item) const {
    const Affine& from = item.drawable->previousPose_;
    const Affine& to = item.drawable->pose_;
    const Affine pose{lerp(from.xAxis, to.xAxis, blend_), lerp(from.yAxis, to.yAxis, blend_),
                      lerp(from.origin, to.origin, blend_)};
    return item.isOnCanvas ? pose : worldToScreen_ * pose;
}

void Renderer::draw(int width, int height, float blend) {
    if (capturedFrame_ != World::current().frameCount() || scene_ != World::current().sceneCount()) capture();
    width_ = width;
    height_ = height;
    blend_ = blend;
    worldToScreen_ =
        screenSpaceOf({lerp(previousView_.min, view_.min, blend), lerp(previousView_.max, view_.max, blend)});
    // After the first picture, which should come as soon as it can.
    if (++pictures_ == 2) {
        batch_.prepareStates(textures_.white());
        batch_.prepareStates(textures_.likeAPage());
    }
    batch_.drawCalls = 0;
    textures_.beginPicture();
    masksApplied_.clear();
    stencilValue_ = 0;

    const Bounds port = viewport({width, height});
    const glm::ivec2 corner = port.min;
    const glm::ivec2 size = port.size();
    glViewport(corner.x, corner.y, size.x, size.y);
    if (size != glm::ivec2{width, height}) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
    prepareTextures();

    const Color background = Camera::main() ? Camera::main()->background : Color::black;
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    for (const Item& item : items_) {
        if (item.drawable->color.a <= 0) continue;
        if (const Sprite* sprite = componentAs<Sprite>(item.drawable)) {
            drawSprite(*sprite, screenPose(item));
        } else if (const Text* text = componentAs<Text>(item.drawable)) {
            drawText(*text, screenPose(item));
        } else {
            drawImage(*static_cast<Picture*>(item.drawable), screenPose(item), {});
        }
    }
    batch_.flush();
}

void Renderer::prepareTextures() {
    // What this picture shows goes first; what is live but hidden or out of view decodes in the background, in time
    // for when it appears.
    const Page* last = nullptr;
    const auto prepare = [&](const Page& page, bool isShown) {
        if (&page != last || isShown) textures_.prepare(page, isShown);
        last = &page;
    };
    for (const Item& item : items_) {
        if (componentAs<Text>(item.drawable)) {
            prepare(appState<Font>().page(), item.drawable->color.a > 0);
            continue;
        }
        const auto& drawable = *static_cast<const ImageDrawable*>(item.drawable);
        if (!drawable.image) continue;
        const bool isShown =
            drawable.color.a > 0 && isOnScreen(flipped(drawable, screenPose(item)).apply(drawable.localBounds()));
        prepare(*drawable.image.data()->page, isShown);
    }
    for (const Item& mask : masks_) {
        const auto& drawable = *static_cast<const SpriteMask*>(mask.drawable);
        if (drawable.image) prepare(*drawable.image.data()->page, true);
    }
}

void Renderer::applyMasks(int order) {
    std::vector<bool> wanted;
    wanted.reserve(masks_.size());
    for (const Item& mask : masks_) wanted.push_back(static_cast<SpriteMask*>(mask.drawable)->covers(order));
    if (stencilValue_ != 0 && wanted == masksApplied_) return;
    masksApplied_ = std::move(wanted);

    // Each set of masks writes a value of its own, so the buffer is cleared only when the values run out.
    stencilValue_ = stencilValue_ % 255 + 1;
    if (stencilValue_ == 1) {
        batch_.flush();
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    for (std::size_t i = 0; i < masks_.size(); ++i)
        if (masksApplied_[i])
            drawImage(*static_cast<SpriteMask*>(masks_[i].drawable), screenPose(masks_[i]),
                      {.shader = Batch::Shader::Mask, .stencil = Batch::Stencil::Write, .stencilValue = stencilValue_});
}

void Renderer::drawSprite(const Sprite& sprite, const Affine& pose) {
    if (!sprite.image) return;
    Batch::State state{.shader = sprite.flashAmount > 0 ? Batch::Shader::Flash : Batch::Shader::Plain};
    if (sprite.masking != Masking::None) {
        applyMasks(sprite.order);
        state.stencil = sprite.masking == Masking::Inside ? Batch::Stencil::Inside : Batch::Stencil::Outside;
        state.stencilValue = stencilValue_;
    }
    drawImage(sprite, pose, state, sprite.flashColor.withAlpha(sprite.flashAmount));
}

void Renderer::drawImage(const ImageDrawable& drawable, Affine pose, Batch::State state, Color extra) {
    pose = flipped(drawable, pose);
    const Bounds area = drawable.localBounds();
    const Bounds onScreen = pose.apply(area);
    if (!isOnScreen(onScreen)) return;
    const ImageData* image = drawable.image.data();
    state.texture = image ? textures_.of(*image->page) : textures_.white();
    const bool mayBeSolid = drawable.color.a >= 1 && state.shader != Batch::Shader::Mask;
    const bool isLarge = onScreen.size().x * onScreen.size().y >= leastUnblendedArea;
    state.blends = !(image && image->isOpaque && mayBeSolid && isLarge);
    const Coverage* coverage =
        image && isLarge && drawable.mode == DrawMode::Simple && state.shader != Batch::Shader::Mask
            ? textures_.coverageOf(*image)
            : nullptr;
    if (coverage && state.blends)
        return drawCovered(drawable, *coverage, pose, area, state, {drawable.color, extra}, mayBeSolid);
    batch_.use(state);
    if (!image) return batch_.add(pose, area, {}, {drawable.color, extra});

    const auto onPage = [&](Vec2 point) {
        return image->texture.min + (point - image->inked.min) / image->inked.size() * image->texture.size();
    };
    thread_local std::vector<Span> columns;
    thread_local std::vector<Span> rows;
    cutSpans(drawable, area, 0, columns);
    cutSpans(drawable, area, 1, rows);
    for (const Span& row : rows)
        for (const Span& column : columns)
            batch_.add(pose, {{column.drawnFrom, row.drawnFrom}, {column.drawnTo, row.drawnTo}},
                       {onPage({column.from, row.from}), onPage({column.to, row.to})}, {drawable.color, extra});
}

void Renderer::drawCovered(const ImageDrawable& drawable, const Coverage& coverage, const Affine& pose,
                           const Bounds& area, Batch::State state, const Batch::Paint& paint, bool mayBeSolid) {
    const ImageData& image = *drawable.image.data();
    thread_local std::vector<Span> columns;
    thread_local std::vector<Span> rows;
    cutSpans(drawable, area, 0, columns);
    cutSpans(drawable, area, 1, rows);
    if (columns.empty() || rows.empty()) return;
    // The same edges for neighbouring cells, so that they meet without a seam or an overlap.
    const auto edge = [&](const Span& span, int axis, int step, int steps) {
        const float along = static_cast<float>(step) / static_cast<float>(steps);
        return Vec2{lerp(span.drawnFrom, span.drawnTo, along),
                    lerp(image.texture.min[axis], image.texture.max[axis], along)};
    };
    // Solid runs first and unblended; they share no pixel with the rest of the picture.
    for (const Coverage::Cell wanted : {Coverage::Cell::Solid, Coverage::Cell::Partial}) {
        const bool isSolidPass = wanted == Coverage::Cell::Solid;
        if (isSolidPass && !mayBeSolid) continue;
        state.blends = !isSolidPass;
        batch_.use(state);
        for (int row = 0; row < coverage.rows; ++row) {
            const Vec2 low = edge(rows[0], 1, row, coverage.rows);
            const Vec2 high = edge(rows[0], 1, row + 1, coverage.rows);
            for (int column = 0; column < coverage.columns;) {
                const auto drawnAs = [&](int at) {
                    const Coverage::Cell cell = coverage.at(at, row);
                    return cell == Coverage::Cell::Solid && !mayBeSolid ? Coverage::Cell::Partial : cell;
                };
                if (drawnAs(column) != wanted) {
                    ++column;
                    continue;
                }
                int end = column + 1;
                while (end < coverage.columns && drawnAs(end) == wanted) ++end;
                const Vec2 left = edge(columns[0], 0, column, coverage.columns);
                const Vec2 right = edge(columns[0], 0, end, coverage.columns);
                batch_.add(pose, {{left[0], low[0]}, {right[0], high[0]}}, {{left[1], low[1]}, {right[1], high[1]}},
                           paint);
                column = end;
            }
        }
    }
}

void Renderer::drawText(const Text& text, const Affine& pose) {
    const Font& font = appState<Font>();
    const Font::Layout layout = font.layOut(text);
    const Affine inEms = pose * Affine{{text.fontSize, 0}, {0, text.fontSize}};
    batch_.use({.texture = textures_.of(font.page()), .shader = Batch::Shader::Lettering});
    const auto fill = [&](Color color, float reach) {
        for (const auto& [glyph, origin] : layout.glyphs)
            batch_.add(inEms, {glyph->box.min + origin, glyph->box.max + origin}, glyph->texture,
                       {color, {reach / Font::spread}});
    };
    if (text.outline > 0)
        fill(text.outlineColor.withAlpha(text.outlineColor.a * text.color.a), emboldening + text.outline);
    fill(text.color, emboldening);
}

void Renderer::waitUntilDrawn() { glFinish(); }

void Renderer::savePng(const std::filesystem::path& file) const {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (std::uint32_t& pixel : pixels) pixel |= 0xff000000;
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(file.c_str(), width_, height_, 4, pixels.data(), 0))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace engine
