#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/scene_pages.h"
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

/// Along one axis, the part of a span that lies in one cell of the image's coverage.
struct Piece {
    float drawnFrom, drawnTo;
    float pageFrom, pageTo;
    int cell;
    float inCellFrom, inCellTo;  ///< where the piece begins and ends in its cell, from 0 at its low edge to 1
    bool joinsNext;              ///< the next piece goes on from this one, on the page as on the screen
};

/// Cuts the spans of one axis where the cells of the image's coverage meet. Neighbouring pieces share their edges
/// exactly, so that they meet without a seam or an overlap.
void cutPieces(const ImageData& image, const std::vector<Span>& spans, int axis, int cells,
               std::vector<Piece>& pieces) {
    pieces.clear();
    const float inkFrom = image.inked.min[axis];
    const float inkTo = image.inked.max[axis];
    const auto border = [&](int cell) { return lerp(inkFrom, inkTo, static_cast<float>(cell) / cells); };
    const auto onPage = [&](float point) {
        return lerp(image.texture.min[axis], image.texture.max[axis], (point - inkFrom) / (inkTo - inkFrom));
    };
    for (const Span& span : spans) {
        const float stretch = (span.drawnTo - span.drawnFrom) / (span.to - span.from);
        const auto cellAt = [&](float point) { return (point - inkFrom) / (inkTo - inkFrom) * cells; };
        const int first = std::clamp(static_cast<int>(std::floor(cellAt(span.from))), 0, cells - 1);
        const int last = std::clamp(static_cast<int>(std::ceil(cellAt(span.to))) - 1, first, cells - 1);
        for (int cell = first; cell <= last; ++cell) {
            const float from = cell == first ? span.from : border(cell);
            const float to = cell == last ? span.to : border(cell + 1);
            pieces.push_back(
                {.drawnFrom = cell == first ? span.drawnFrom : span.drawnFrom + (from - span.from) * stretch,
                 .drawnTo = cell == last ? span.drawnTo : span.drawnFrom + (to - span.from) * stretch,
                 .pageFrom = onPage(from),
                 .pageTo = onPage(to),
                 .cell = cell,
                 .inCellFrom = cellAt(from) - static_cast<float>(cell),
                 .inCellTo = cellAt(to) - static_cast<float>(cell),
                 .joinsNext = cell != last});
        }
    }
}

/// A large image cut into the cells of its coverage, as drawn, each with its colour where it is plain or an even blend.
struct Cut {
    std::vector<Piece> columns;
    std::vector<Piece> rows;
    std::vector<Coverage::Cell> cells;
    std::vector<std::optional<Batch::Fill>> fills;

    Coverage::Cell& at(std::size_t column, std::size_t row) { return cells[row * columns.size() + column]; }
    std::optional<Batch::Fill>& fillAt(std::size_t column, std::size_t row) {
        return fills[row * columns.size() + column];
    }
    Bounds drawnArea(std::size_t column, std::size_t row) const {
        return {{columns[column].drawnFrom, rows[row].drawnFrom}, {columns[column].drawnTo, rows[row].drawnTo}};
    }
};

Color colorOf(const Coverage::Texel& texel) {
    return {static_cast<float>(texel[0]) / 255, static_cast<float>(texel[1]) / 255, static_cast<float>(texel[2]) / 255,
            static_cast<float>(texel[3]) / 255};
}

/// The fill of a piece of a cell, from its cell's.
std::optional<Batch::Fill> fillOf(const Coverage::Fill& fill, const Piece& column, const Piece& row) {
    if (fill.run == Coverage::Run::Textured) return std::nullopt;
    const Color low = colorOf(fill.low);
    if (fill.run == Coverage::Run::Flat) return Batch::Fill{low, low, 1};
    const Color high = colorOf(fill.high);
    const int axis = fill.run == Coverage::Run::AlongX ? 0 : 1;
    const Piece& along = axis == 0 ? column : row;
    return Batch::Fill{lerp(low, high, along.inCellFrom), lerp(low, high, along.inCellTo), axis};
}

/// Leaves out the pieces of an upright picture that lie wholly outside the view along `axis`. Tiled scenery reaches far
/// beyond the view, and each of its cells would otherwise be looked at in every picture.
void keepInView(const Affine& pose, int axis, std::vector<Piece>& pieces) {
    const float scale = axis == 0 ? pose.xAxis.x : pose.yAxis.y;
    if (pose.xAxis.y != 0 || pose.yAxis.x != 0 || scale == 0) return;
    const float one = (-1 - pose.origin[axis]) / scale;
    const float other = (1 - pose.origin[axis]) / scale;
    const float from = std::min(one, other);
    const float to = std::max(one, other);
    std::size_t kept = 0;
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        if (pieces[at].drawnTo < from || pieces[at].drawnFrom > to) {
            // A piece that went on into this one now ends its run.
            if (kept > 0 && at > 0 && pieces[at - 1].drawnTo >= from && pieces[at - 1].drawnFrom <= to)
                pieces[kept - 1].joinsNext = false;
            continue;
        }
        pieces[kept++] = pieces[at];
    }
    pieces.resize(kept);
}

void cutIntoCells(const ImageDrawable& drawable, const Coverage::Grid& grid, const Affine& pose, const Bounds& area,
                  bool mayBeSolid, Cut& cut) {
    const ImageData& image = *drawable.image.data();
    thread_local std::vector<Span> spans;
    cutSpans(drawable, area, 0, spans);
    cutPieces(image, spans, 0, grid.columns, cut.columns);
    keepInView(pose, 0, cut.columns);
    cutSpans(drawable, area, 1, spans);
    cutPieces(image, spans, 1, grid.rows, cut.rows);
    keepInView(pose, 1, cut.rows);
    cut.cells.clear();
    cut.fills.clear();
    for (const Piece& row : cut.rows) {
        for (const Piece& column : cut.columns) {
            // The cells at the edges of an opaque picture reach into its margin on the page, which its smallest
            // copies blend in only slightly.
            const Coverage::Cell cell = image.isOpaque ? Coverage::Cell::Solid : grid.at(column.cell, row.cell);
            cut.cells.push_back(cell == Coverage::Cell::Solid && !mayBeSolid ? Coverage::Cell::Partial : cell);
            cut.fills.push_back(fillOf(grid.fillAt(column.cell, row.cell), column, row));
        }
    }
}

/// Hands `use` the cells that hold `wanted` and a plain colour or an even blend, in rectangles where neighbours go on
/// with the same colours, each as its drawn area and fill, and empties them.
template <class Use>
void takeFills(Cut& cut, Coverage::Cell wanted, bool mayJoin, Use use) {
    const auto& columns = cut.columns;
    const auto& rows = cut.rows;
    const auto isWanted = [&](std::size_t column, std::size_t row) {
        return cut.at(column, row) == wanted && cut.fillAt(column, row);
    };
    const auto isFlat = [](const Batch::Fill& fill) { return fill.low == fill.high; };
    const auto isNear = [](const Color& one, const Color& other) {
        constexpr float step = 1.5f / 255;
        return std::abs(one.r - other.r) <= step && std::abs(one.g - other.g) <= step &&
               std::abs(one.b - other.b) <= step && std::abs(one.a - other.a) <= step;
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < columns.size();) {
            if (!isWanted(column, row)) {
                ++column;
                continue;
            }
            const Batch::Fill fill = *cut.fillAt(column, row);
            // A blend goes on unchanged across its axis, and a plain colour both ways. Neighbours may differ by a step
            // of a colour channel, where the page's texels were rounded.
            const auto joins = [&](std::size_t other, std::size_t otherRow) {
                if (!isWanted(other, otherRow)) return false;
                const Batch::Fill& next = *cut.fillAt(other, otherRow);
                return next.axis == fill.axis && isFlat(next) == isFlat(fill) && isNear(next.low, fill.low) &&
                       isNear(next.high, fill.high);
            };
            std::size_t right = column;
            if (isFlat(fill) || fill.axis == 1)
                while (mayJoin && columns[right].joinsNext && joins(right + 1, row)) ++right;
            std::size_t top = row;
            if (isFlat(fill) || fill.axis == 0)
                while (mayJoin && rows[top].joinsNext && [&] {
                    for (std::size_t across = column; across <= right; ++across)
                        if (!joins(across, top + 1)) return false;
                    return true;
                }())
                    ++top;
            for (std::size_t taken = row; taken <= top; ++taken)
                std::fill(&cut.at(column, taken), &cut.at(right, taken) + 1, Coverage::Cell::Empty);
            use(Bounds{{columns[column].drawnFrom, rows[row].drawnFrom}, {columns[right].drawnTo, rows[top].drawnTo}},
                fill);
            column = right + 1;
        }
    }
}

/// Hands `use` the cells that hold `wanted` in rectangles, each as its drawn and its page area, and empties them. A
/// software driver skips whatever lies behind a square of the window that one opaque triangle covers whole, so they are
/// made as large as they can be. But a large rectangle meets the corners of smaller neighbours along its sides, and in
/// a turned picture those corners are rounded off its edges and leave pinholes: there each cell stands alone, unless
/// `mayJoin`.
template <class Use>
void takeRectangles(Cut& cut, Coverage::Cell wanted, bool mayJoin, Use use) {
    const auto& columns = cut.columns;
    const auto& rows = cut.rows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < columns.size();) {
            if (cut.at(column, row) != wanted) {
                ++column;
                continue;
            }
            std::size_t right = column;
            while (mayJoin && columns[right].joinsNext && cut.at(right + 1, row) == wanted) ++right;
            std::size_t top = row;
            while (mayJoin && rows[top].joinsNext &&
                   std::all_of(&cut.at(column, top + 1), &cut.at(right, top + 1) + 1,
                               [&](Coverage::Cell cell) { return cell == wanted; }))
                ++top;
            for (std::size_t taken = row; taken <= top; ++taken)
                std::fill(&cut.at(column, taken), &cut.at(right, taken) + 1, Coverage::Cell::Empty);
            use(Bounds{{columns[column].drawnFrom, rows[row].drawnFrom}, {columns[right].drawnTo, rows[top].drawnTo}},
                Bounds{{columns[column].pageFrom, rows[row].pageFrom}, {columns[right].pageTo, rows[top].pageTo}});
            column = right + 1;
        }
    }
}

bool isUpright(const Affine& pose) { return pose.xAxis.y == 0 && pose.yAxis.x == 0; }

bool isLarge(const Bounds& onScreen) { return onScreen.size().x * onScreen.size().y >= leastUnblendedArea; }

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
    if (isNewScene) dropsUnusedPages_ = true;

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
        batch_.prepareStates(textures_.white(), false);
        // Small until a picture has masks: the driver's code depends on the kind of buffers, not on their size.
        constexpr glm::ivec2 smallest{16, 16};
        prepareMaskTarget(smallest);
        batch_.use({.texture = target_.color, .blends = false});
        batch_.add({}, {{-1, -1}, {-0.99f, -0.99f}}, {}, {Color::clear});
        batch_.flush();
        glBindFramebuffer(GL_FRAMEBUFFER, target_.withoutStencil);
        batch_.prepareStates(textures_.white(), false);
        glBindFramebuffer(GL_FRAMEBUFFER, target_.withStencil);
        batch_.prepareStates(textures_.white(), true);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    batch_.drawCalls = 0;
    batch_.blendedScreens = 0;
    batch_.solidScreens = 0;
    batch_.filledScreens = 0;
    textures_.beginPicture(dropsUnusedPages_);
    masksApplied_.clear();
    stencilValue_ = 0;
    const float backgroundShade = findShades();
    portSize_ = viewport({width, height}).size();
    findHidden();
    drawsOffWindow_ = needsStencil();
    usesStencil_ = false;
    if (drawsOffWindow_) {
        prepareMaskTarget({width, height});
        glBindFramebuffer(GL_FRAMEBUFFER, target_.withoutStencil);
    }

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
    // A new scene reads all that it can show now, and nothing while it is played.
    if (dropsUnusedPages_) {
        const ScenePages pages = pagesOfScene();
        textures_.holdForScene(pages.onObjects, pages.inTemplates);
    }

    const Color background = Camera::main() ? Camera::main()->background : Color::black;
    glClearColor(background.r * backgroundShade, background.g * backgroundShade, background.b * backgroundShade, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    for (std::size_t index = 0; index < items_.size(); ++index) {
        const Item& item = items_[index];
        if (item.drawable->color.a <= 0 || shades_[index] < 0) continue;
        shade_ = shades_[index];
        drawing_ = index;
        if (const Sprite* sprite = componentAs<Sprite>(item.drawable)) {
            drawSprite(*sprite, screenPose(item));
        } else if (const Text* text = componentAs<Text>(item.drawable)) {
            drawText(*text, screenPose(item));
        } else {
            drawImage(*static_cast<Picture*>(item.drawable), screenPose(item), {});
        }
    }
    shade_ = 1;
    batch_.flush();
    // What the old scene showed and the new one does not show at once, nor has live, is of no more use.
    if (std::exchange(dropsUnusedPages_, false)) textures_.dropUnused();
    if (drawsOffWindow_) {
        // Drawn as a picture, since a driver that draws in software copies a whole window on one thread.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        batch_.use({.texture = target_.color, .blends = false});
        batch_.add({}, {{-1, -1}, {1, 1}}, {{0, 0}, {1, 1}}, {Color::white});
        batch_.flush();
    }
}

Renderer::~Renderer() {
    glDeleteFramebuffers(1, &target_.withoutStencil);
    glDeleteFramebuffers(1, &target_.withStencil);
    glDeleteTextures(1, &target_.color);
    glDeleteRenderbuffers(1, &target_.stencil);
}

float Renderer::findShades() {
    // A plain black picture over the whole view, partly see-through, darkens everything behind it by its alpha. The
    // match keeps one for its whole length, and darkening each colour instead saves blending another layer over the
    // whole window.
    const auto isCover = [&](const Item& item) {
        const Picture* picture = componentAs<Picture>(item.drawable);
        if (!picture || picture->image) return false;
        const Color& color = picture->color;
        if (color.r > 0 || color.g > 0 || color.b > 0 || color.a <= 0 || color.a >= 1) return false;
        const Affine pose = flipped(*picture, screenPose(item));
        if (pose.xAxis.y != 0 || pose.yAxis.x != 0) return false;
        const Bounds onScreen = pose.apply(picture->localBounds());
        return glm::all(glm::lessThanEqual(onScreen.min, Vec2{-1, -1})) &&
               glm::all(glm::greaterThanEqual(onScreen.max, Vec2{1, 1}));
    };
    shades_.assign(items_.size(), 1);
    float shade = 1;
    for (std::size_t index = items_.size(); index-- > 0;) {
        if (isCover(items_[index])) {
            shades_[index] = -1;
            shade *= 1 - items_[index].drawable->color.a;
        } else {
            shades_[index] = shade;
        }
    }
    return shade;
}

bool Renderer::needsStencil() const {
    return std::ranges::any_of(items_, [&](const Item& item) {
        const Sprite* sprite = componentAs<Sprite>(item.drawable);
        return sprite && sprite->masking != Masking::None && sprite->image && sprite->color.a > 0 &&
               isOnScreen(flipped(*sprite, screenPose(item)).apply(sprite->localBounds()));
    });
}

void Renderer::prepareMaskTarget(glm::ivec2 size) {
    if (target_.size == size) return;
    if (!target_.color) {
        glGenTextures(1, &target_.color);
        glGenRenderbuffers(1, &target_.stencil);
        glGenFramebuffers(1, &target_.withoutStencil);
        glGenFramebuffers(1, &target_.withStencil);
    }
    target_.size = size;
    glBindTexture(GL_TEXTURE_2D, target_.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindRenderbuffer(GL_RENDERBUFFER, target_.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.withoutStencil);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_.color, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.withStencil);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target_.stencil);
    const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!isComplete) throw std::runtime_error("the graphics driver cannot draw masks");
}

void Renderer::prepareTextures() {
    // What this picture shows goes first; what is live but hidden or out of view decodes in the background, in time
    // for when it appears.
    const Page* last = nullptr;
    const auto prepare = [&](const Page& page, bool isShown, Vec2 reach = Textures::fullReach) {
        if (&page != last || isShown) textures_.prepare(page, isShown, reach);
        last = &page;
    };
    for (const Item& item : items_) {
        if (componentAs<Text>(item.drawable)) {
            prepare(appState<Font>().page(), item.drawable->color.a > 0);
            continue;
        }
        const auto& drawable = *static_cast<const ImageDrawable*>(item.drawable);
        if (!drawable.image) continue;
        const Affine pose = flipped(drawable, screenPose(item));
        const bool isShown = drawable.color.a > 0 && isOnScreen(pose.apply(drawable.localBounds()));
        prepare(*drawable.image.data()->page, isShown, reachOf(drawable, pose));
    }
    for (const Item& mask : masks_) {
        const auto& drawable = *static_cast<const SpriteMask*>(mask.drawable);
        if (drawable.image) prepare(*drawable.image.data()->page, true);
    }
}

Vec2 Renderer::reachOf(const ImageDrawable& drawable, const Affine& pose) const {
    // Tiles and borders may be stretched well beyond the picture's own size.
    if (drawable.mode != DrawMode::Simple) return Textures::fullReach;
    const ImageData& image = *drawable.image.data();
    const Vec2 pixelsPerUnit{length(pose.xAxis * portSize_ / 2.f), length(pose.yAxis * portSize_ / 2.f)};
    const Vec2 onPage = glm::abs(image.texture.size());
    if (onPage.x <= 0 || onPage.y <= 0) return Textures::fullReach;
    // Each axis of the picture as drawn, turned or not, in pixels of the window.
    return pixelsPerUnit * image.inked.size() / onPage;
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
        if (!std::exchange(usesStencil_, true)) glBindFramebuffer(GL_FRAMEBUFFER, target_.withStencil);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    for (std::size_t i = 0; i < masks_.size(); ++i)
        if (masksApplied_[i])
            drawImage(*static_cast<SpriteMask*>(masks_[i].drawable), screenPose(masks_[i]),
                      {.shader = Batch::Shader::Mask, .stencil = Batch::Stencil::Write, .stencilValue = stencilValue_});
}

void Renderer::drawSprite(const Sprite& sprite, const Affine& pose) {
    if (!sprite.image) return;
    Batch::State state;
    if (sprite.masking != Masking::None) {
        // Only one that is out of view finds no stencil to draw with; it would draw nothing.
        if (!drawsOffWindow_) return;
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
    // Masked pictures are blended, which saves the driver building the code for them twice.
    const bool mayBeSolid =
        drawable.color.a >= 1 && state.shader != Batch::Shader::Mask && state.stencil == Batch::Stencil::Ignore;
    const bool isBig = isLarge(onScreen);
    state.blends = !(image && image->isOpaque && mayBeSolid && isBig);
    const Coverage* coverage =
        image && isBig && state.shader != Batch::Shader::Mask ? textures_.coverageOf(*image) : nullptr;
    const Batch::Paint paint{shaded(drawable.color), shaded(extra)};
    if (coverage) return drawCovered(drawable, *coverage, pose, area, state, paint, mayBeSolid);
    batch_.use(state);
    if (!image) return batch_.add(pose, area, {}, paint);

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
                       {onPage({column.from, row.from}), onPage({column.to, row.to})}, paint);
}

const Coverage::Grid& Renderer::gridOf(const ImageDrawable& drawable, const Coverage& coverage, const Affine& pose,
                                       const Bounds& area) const {
    const ImageData& image = *drawable.image.data();
    // Tiles and borders keep about the picture's own size; a simple picture is stretched to its area.
    const Vec2 stretch = drawable.mode == DrawMode::Simple ? area.size() / image.cell.size() : Vec2{1, 1};
    const Vec2 pixelsPerUnit{length(pose.xAxis * portSize_ / 2.f), length(pose.yAxis * portSize_ / 2.f)};
    const Vec2 pixelsPerTexel = pixelsPerUnit * stretch * image.inked.size() / coverage.texels;
    return coverage.gridFor(std::min(pixelsPerTexel.x, pixelsPerTexel.y), leastCellPixels);
}

void Renderer::drawCovered(const ImageDrawable& drawable, const Coverage& coverage, const Affine& pose,
                           const Bounds& area, Batch::State state, const Batch::Paint& paint, bool mayBeSolid) {
    thread_local Cut cut;
    cutIntoCells(drawable, gridOf(drawable, coverage, pose, area), pose, area, mayBeSolid, cut);
    for (std::size_t row = 0; row < cut.rows.size(); ++row) {
        for (std::size_t column = 0; column < cut.columns.size(); ++column) {
            Coverage::Cell& cell = cut.at(column, row);
            if (cell != Coverage::Cell::Empty && isHidden(pose.apply(cut.drawnArea(column, row)))) {
                cell = Coverage::Cell::Empty;
            }
        }
    }
    // Solid rectangles first and unblended; they share no pixel with the rest of the picture. Plain colours and even
    // blends are drawn without reading the page, which is what costs a software renderer the most. Masked pictures
    // keep to the page, which saves the driver building the code for plain colours with masks.
    const bool mayFill = state.stencil == Batch::Stencil::Ignore;
    for (const Coverage::Cell wanted : {Coverage::Cell::Solid, Coverage::Cell::Partial}) {
        state.blends = wanted != Coverage::Cell::Solid;
        if (mayFill) {
            Batch::State filling = state;
            filling.shader = Batch::Shader::Fill;
            filling.texture = textures_.white();
            takeFills(cut, wanted, isUpright(pose), [&](const Bounds& drawn, const Batch::Fill& fill) {
                batch_.use(filling);
                addVisible(pose, drawn, {}, paint, &fill);
            });
        }
        takeRectangles(cut, wanted, isUpright(pose), [&](const Bounds& drawn, const Bounds& onPage) {
            batch_.use(state);
            addVisible(pose, drawn, onPage, paint);
        });
    }
}

void Renderer::findHidden() {
    hiddenBy_.assign(static_cast<std::size_t>(occlusionColumns) * occlusionRows, -1);
    // A pixel's breadth in from the edges, so that a square counts as covered only where every pixel is drawn.
    const Vec2 margin = 2.f / Vec2{portSize_};
    const auto hide = [&](Bounds area, int index) {
        area = {area.min + margin, area.max - margin};
        const glm::ivec2 from = glm::ceil((area.min + 1.f) / 2.f * occlusionGrid);
        const glm::ivec2 to = glm::floor((area.max + 1.f) / 2.f * occlusionGrid);
        for (int row = std::max(from.y, 0); row < std::min(to.y, occlusionRows); ++row)
            for (int column = std::max(from.x, 0); column < std::min(to.x, occlusionColumns); ++column)
                hiddenBy_[static_cast<std::size_t>(row) * occlusionColumns + column] =
                    std::max(hiddenBy_[static_cast<std::size_t>(row) * occlusionColumns + column], index);
    };
    thread_local Cut cut;
    // From the front, so that each square keeps the frontmost layer that covers it.
    for (std::size_t index = items_.size(); index-- > 0;) {
        const Item& item = items_[index];
        const Sprite* sprite = componentAs<Sprite>(item.drawable);
        const ImageDrawable* drawable = sprite && sprite->masking == Masking::None
                                            ? static_cast<const ImageDrawable*>(sprite)
                                            : componentAs<Picture>(item.drawable);
        const bool mayHide = shades_[index] >= 0 && drawable && drawable->image && drawable->color.a >= 1;
        if (!mayHide) continue;
        const Affine pose = flipped(*drawable, screenPose(item));
        const Bounds area = drawable->localBounds();
        const Bounds onScreen = pose.apply(area);
        if (!isUpright(pose) || !isOnScreen(onScreen) || !isLarge(onScreen)) continue;
        const Coverage* coverage = textures_.coverageOf(*drawable->image.data());
        if (!coverage) continue;
        cutIntoCells(*drawable, gridOf(*drawable, *coverage, pose, area), pose, area, true, cut);
        takeRectangles(cut, Coverage::Cell::Solid, true,
                       [&](const Bounds& drawn, const Bounds&) { hide(pose.apply(drawn), static_cast<int>(index)); });
        if (hiddenBy_.front() >= 0 && std::ranges::all_of(hiddenBy_, [](int by) { return by >= 0; })) return;
    }
}

void Renderer::addVisible(const Affine& pose, const Bounds& drawn, Bounds onPage, const Batch::Paint& paint,
                          const Batch::Fill* fill) {
    // A fill's place on the page is how far along it each piece lies.
    if (fill) onPage = {{0, 0}, {1, 1}};
    const auto add = [&](const Bounds& part, const Bounds& partOnPage) {
        if (!fill) return batch_.add(pose, part, partOnPage, paint);
        const int axis = fill->axis;
        batch_.addFill(pose, part,
                       {lerp(fill->low, fill->high, partOnPage.min[axis]),
                        lerp(fill->low, fill->high, partOnPage.max[axis]), axis},
                       paint);
    };
    const Bounds onScreen = pose.apply(drawn);
    const glm::ivec2 from = glm::max(glm::ivec2(glm::floor((onScreen.min + 1.f) / 2.f * occlusionGrid)), 0);
    const glm::ivec2 to =
        glm::min(glm::ivec2(glm::ceil((onScreen.max + 1.f) / 2.f * occlusionGrid)), glm::ivec2(occlusionGrid));
    if (!isUpright(pose) || from.x >= to.x || from.y >= to.y) return add(drawn, onPage);

    // Between two lines of the grid along one axis, the part of the drawn area and of the page. Where it reaches the
    // area's own edges it keeps them exactly, so that it meets the neighbouring pieces of the picture without a seam.
    struct Stretch {
        float drawnFrom, drawnTo, pageFrom, pageTo;
    };
    const auto stretch = [&](int axis, int fromLine, int toLine) {
        const float scale = axis == 0 ? pose.xAxis.x : pose.yAxis.y;
        const bool isFlipped = scale < 0;
        const auto drawnAt = [&](int line, bool isLow) {
            if (isLow ? line <= from[axis] : line >= to[axis])
                return isLow != isFlipped ? drawn.min[axis] : drawn.max[axis];
            return (static_cast<float>(line) * 2 / occlusionGrid[axis] - 1 - pose.origin[axis]) / scale;
        };
        float low = drawnAt(fromLine, true);
        float high = drawnAt(toLine, false);
        if (isFlipped) std::swap(low, high);
        const auto pageAt = [&](float point) {
            if (point == drawn.min[axis]) return onPage.min[axis];
            if (point == drawn.max[axis]) return onPage.max[axis];
            return lerp(onPage.min[axis], onPage.max[axis], (point - drawn.min[axis]) / drawn.size()[axis]);
        };
        return Stretch{low, high, pageAt(low), pageAt(high)};
    };
    const auto addBand = [&](int bandFrom, int bandTo, glm::ivec2 run) {
        const Stretch across = stretch(0, run.x, run.y);
        const Stretch up = stretch(1, bandFrom, bandTo);
        add({{across.drawnFrom, up.drawnFrom}, {across.drawnTo, up.drawnTo}},
            {{across.pageFrom, up.pageFrom}, {across.pageTo, up.pageTo}});
    };
    // Runs of squares that show, row by row; rows with the same runs make one band.
    thread_local std::vector<glm::ivec2> runs;
    thread_local std::vector<glm::ivec2> bandRuns;
    bandRuns.clear();
    int bandFrom = from.y;
    for (int row = from.y; row <= to.y; ++row) {
        runs.clear();
        for (int column = from.x; row < to.y && column < to.x;) {
            const auto shows = [&](int at) {
                return hiddenBy_[static_cast<std::size_t>(row) * occlusionColumns + at] <= static_cast<int>(drawing_);
            };
            if (!shows(column)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < to.x && shows(column)) ++column;
            runs.emplace_back(start, column);
        }
        if (row > from.y && (row == to.y || runs != bandRuns)) {
            for (const glm::ivec2 run : bandRuns) addBand(bandFrom, row, run);
            bandFrom = row;
        }
        std::swap(runs, bandRuns);
    }
}

bool Renderer::isHidden(const Bounds& area) const {
    const glm::ivec2 from = glm::max(glm::ivec2(glm::floor((area.min + 1.f) / 2.f * occlusionGrid)), 0);
    const glm::ivec2 to =
        glm::min(glm::ivec2(glm::ceil((area.max + 1.f) / 2.f * occlusionGrid)), glm::ivec2(occlusionGrid));
    for (int row = from.y; row < to.y; ++row)
        for (int column = from.x; column < to.x; ++column)
            if (hiddenBy_[static_cast<std::size_t>(row) * occlusionColumns + column] <= static_cast<int>(drawing_))
                return false;
    return true;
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
        fill(shaded(text.outlineColor.withAlpha(text.outlineColor.a * text.color.a)), emboldening + text.outline);
    fill(shaded(text.color), emboldening);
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
