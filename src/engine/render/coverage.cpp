#include "engine/render/coverage.h"

#include <cmath>

namespace engine {
namespace {

/// In texels, about: the finest cells. Finer ones would leave out more, in more pieces.
constexpr int finestCell = 16;
/// The coarsest cells are this many finest ones across, and a picture with fewer than `fewestCells` of them is drawn
/// whole.
constexpr int finestPerCoarsest = 4;
constexpr int fewestCells = 4;
/// In texels: how far the smallest mip level and its filter reach across a cell's edge. Whether a cell is empty or
/// solid is judged by squares of this size, so the reach it is judged with is between this and twice it.
constexpr int reach = 8;
/// In texels: how far the filter reaches across a cell's edge at the page's own size, or a little more.
constexpr int fillMargin = 2;
/// Of 255: what a plain colour or an even blend may differ from the page by. The baker rounds each texel of a
/// gradient to the nearest, and a line through two rounded ends is off by up to one more.
constexpr float fillTolerance = 2;

using Channels = std::array<float, 4>;

/// Of a rectangle of texels, whether they are all along one axis as `line` says, and its value at two points.
struct Line {
    Channels at;     ///< at `from`
    Channels slope;  ///< per texel
    float from;
    Channels operator()(float point) const {
        Channels value{};
        for (int channel = 0; channel < 4; ++channel) value[channel] = at[channel] + slope[channel] * (point - from);
        return value;
    }
};

Coverage::Texel rounded(const Channels& value) {
    Coverage::Texel texel{};
    for (int channel = 0; channel < 4; ++channel)
        texel[channel] = static_cast<std::uint8_t>(std::lround(std::clamp(value[channel], 0.f, 255.f)));
    return texel;
}

/// How a fill from `low` to `high` along `axis` runs: a flat one is one colour either way.
Coverage::Run runOf(const Coverage::Fill& fill, int axis) {
    if (fill.low == fill.high) return Coverage::Run::Flat;
    return axis == 0 ? Coverage::Run::AlongX : Coverage::Run::AlongY;
}

class PagePixels {
public:
    PagePixels(const std::uint8_t* pixels, int width, int height) : pixels_(pixels), width_(width), height_(height) {}

    const std::uint8_t* texel(int x, int y) const { return pixels_ + (std::ptrdiff_t{y} * width_ + x) * 4; }

    /// Whether the texels of `from` to `to` (the latter excluded) change evenly along `axis` and not across it, and
    /// if so their line, along the axis in texels from the page's edge.
    std::optional<Line> lineOf(glm::ivec2 from, glm::ivec2 to, int axis) const {
        const int across = 1 - axis;
        if (to[axis] - from[axis] < 2) return std::nullopt;
        const auto at = [&](int along, int other) { return axis == 1 ? texel(other, along) : texel(along, other); };
        Line line{};
        line.from = static_cast<float>(from[axis]) + 0.5f;
        const std::uint8_t* first = at(from[axis], from[across]);
        const std::uint8_t* last = at(to[axis] - 1, from[across]);
        const auto length = static_cast<float>(to[axis] - 1 - from[axis]);
        for (int channel = 0; channel < 4; ++channel) {
            line.at[channel] = first[channel];
            line.slope[channel] = (static_cast<float>(last[channel]) - first[channel]) / length;
        }
        for (int along = from[axis]; along < to[axis]; ++along) {
            const Channels expected = line(static_cast<float>(along) + 0.5f);
            for (int other = from[across]; other < to[across]; ++other) {
                const std::uint8_t* value = at(along, other);
                for (int channel = 0; channel < 4; ++channel)
                    if (std::abs(value[channel] - expected[channel]) > fillTolerance) return std::nullopt;
            }
        }
        return line;
    }

    /// How the colour runs over the texels of `from` to `to`, with `low` and `high` where the cell's own edges are.
    Coverage::Fill fillOf(glm::ivec2 from, glm::ivec2 to, Vec2 low, Vec2 high) const {
        for (const int axis : {1, 0}) {
            const std::optional<Line> line = lineOf(from, to, axis);
            if (!line) continue;
            Coverage::Fill fill{.low = rounded((*line)(low[axis])), .high = rounded((*line)(high[axis]))};
            fill.run = runOf(fill, axis);
            return fill;
        }
        return {};
    }

    int width() const { return width_; }
    int height() const { return height_; }

private:
    const std::uint8_t* pixels_;
    int width_;
    int height_;
};

bool near(const Coverage::Texel& one, const Coverage::Texel& other, int tolerance) {
    for (int channel = 0; channel < 4; ++channel)
        if (std::abs(one[channel] - other[channel]) > tolerance) return false;
    return true;
}

/// A fill seen as running along `axis`; a flat one runs along both.
std::optional<std::pair<Coverage::Texel, Coverage::Texel>> runAlong(const Coverage::Fill& fill, int axis) {
    if (fill.run == Coverage::Run::Flat) return std::pair(fill.low, fill.high);
    if (fill.run == (axis == 0 ? Coverage::Run::AlongX : Coverage::Run::AlongY)) return std::pair(fill.low, fill.high);
    return std::nullopt;
}

/// The fill of four neighbouring cells as one, if they run on evenly from each other.
Coverage::Fill joined(const Coverage::Fill& lowLeft, const Coverage::Fill& lowRight, const Coverage::Fill& highLeft,
                      const Coverage::Fill& highRight) {
    for (const int axis : {1, 0}) {
        // Along the axis from `first` to `second`, each the same as its neighbour across it.
        const Coverage::Fill& first = lowLeft;
        const Coverage::Fill& second = axis == 1 ? highLeft : lowRight;
        const Coverage::Fill& firstBeside = axis == 1 ? lowRight : highLeft;
        const Coverage::Fill& secondBeside = highRight;
        const auto one = runAlong(first, axis);
        const auto two = runAlong(second, axis);
        const auto isBeside = [&](const Coverage::Fill& beside,
                                  const std::pair<Coverage::Texel, Coverage::Texel>& run) {
            const auto besides = runAlong(beside, axis);
            return besides && near(besides->first, run.first, 1) && near(besides->second, run.second, 1);
        };
        if (!one || !two || !isBeside(firstBeside, *one) || !isBeside(secondBeside, *two)) continue;
        if (!near(one->second, two->first, 1)) continue;
        Coverage::Texel middle{};
        for (int channel = 0; channel < 4; ++channel)
            middle[channel] = static_cast<std::uint8_t>((one->first[channel] + two->second[channel] + 1) / 2);
        if (!near(middle, one->second, static_cast<int>(fillTolerance))) continue;
        Coverage::Fill fill{.low = one->first, .high = two->second};
        fill.run = runOf(fill, axis);
        return fill;
    }
    return {};
}

Coverage::Grid coarser(const Coverage::Grid& finer) {
    Coverage::Grid grid{.columns = finer.columns / 2, .rows = finer.rows / 2, .cellTexels = finer.cellTexels * 2};
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const int left = column * 2;
            const int bottom = row * 2;
            const std::array parts{finer.at(left, bottom), finer.at(left + 1, bottom), finer.at(left, bottom + 1),
                                   finer.at(left + 1, bottom + 1)};
            const auto all = [&](Coverage::Cell cell) { return std::ranges::count(parts, cell) == 4; };
            grid.cells.push_back(all(Coverage::Cell::Empty)   ? Coverage::Cell::Empty
                                 : all(Coverage::Cell::Solid) ? Coverage::Cell::Solid
                                                              : Coverage::Cell::Partial);
            grid.fills.push_back(joined(finer.fillAt(left, bottom), finer.fillAt(left + 1, bottom),
                                        finer.fillAt(left, bottom + 1), finer.fillAt(left + 1, bottom + 1)));
        }
    }
    return grid;
}

}  // namespace

const Coverage::Grid& Coverage::gridFor(float pixelsPerTexel, float leastPixels) const {
    for (const Grid& grid : grids) {
        const float cellTexels =
            std::min(texels.x / static_cast<float>(grid.columns), texels.y / static_cast<float>(grid.rows));
        if (cellTexels * pixelsPerTexel >= leastPixels) return grid;
    }
    return grids.back();
}

std::optional<Coverage> Coverage::of(const ImageData& image, const std::uint8_t* pixels, int width, int height) {
    const PagePixels page(pixels, width, height);
    // The page's rows run from the top, and the picture's from the bottom.
    const Vec2 size{width, height};
    const Vec2 bottomLeft = image.texture.min * size;
    const Vec2 topRight = image.texture.max * size;
    Coverage coverage;
    coverage.texels = glm::abs(topRight - bottomLeft);
    const glm::ivec2 coarsest =
        glm::max(glm::ivec2(glm::ceil(coverage.texels / Vec2{finestCell * finestPerCoarsest})), 1);
    if (coarsest.x * coarsest.y < fewestCells) return std::nullopt;

    // Which squares of `reach` texels hold anything, and which are solid, over the picture and a margin round it.
    const glm::ivec2 inkFrom(glm::round(glm::min(bottomLeft, topRight)));
    // The baker repeats the edge of a picture round it on the page, so a blend's line stops at the edge.
    const glm::ivec2 inkTo(glm::round(glm::max(bottomLeft, topRight)));
    const glm::ivec2 squaresFrom = glm::max(inkFrom - 2 * reach, 0);
    const glm::ivec2 squaresTo =
        glm::min(glm::ivec2(glm::ceil(glm::max(bottomLeft, topRight))) + 2 * reach, glm::ivec2{width, height});
    const glm::ivec2 squares = (squaresTo - squaresFrom + reach - 1) / reach;
    std::vector<std::uint8_t> holds(static_cast<std::size_t>(squares.x) * squares.y, 0);
    std::vector<std::uint8_t> isSolid(holds.size(), 1);
    for (int y = squaresFrom.y; y < squaresTo.y; ++y) {
        const std::size_t rowOfSquares = static_cast<std::size_t>((y - squaresFrom.y) / reach) * squares.x;
        const std::uint8_t* texel = page.texel(squaresFrom.x, y);
        for (int x = squaresFrom.x; x < squaresTo.x; ++x, texel += 4) {
            const std::size_t square = rowOfSquares + static_cast<std::size_t>((x - squaresFrom.x) / reach);
            holds[square] |= texel[3] != 0;
            isSolid[square] &= texel[3] == 255;
        }
    }

    Grid finest{
        .columns = coarsest.x * finestPerCoarsest, .rows = coarsest.y * finestPerCoarsest, .cellTexels = finestCell};
    const auto corner = [&](int column, int row) {
        return glm::mix(bottomLeft, topRight, Vec2{column, row} / Vec2{finest.columns, finest.rows});
    };
    for (int row = 0; row < finest.rows; ++row) {
        for (int column = 0; column < finest.columns; ++column) {
            const Vec2 low = corner(column, row);
            const Vec2 high = corner(column + 1, row + 1);
            const glm::ivec2 from(glm::round(glm::min(low, high)));
            const glm::ivec2 to(glm::round(glm::max(low, high)));
            const glm::ivec2 firstSquare = glm::max((from - reach - squaresFrom) / reach, 0);
            const glm::ivec2 lastSquare = glm::min((to + reach - 1 - squaresFrom) / reach, squares - 1);
            bool isEmpty = true;
            bool solid = true;
            for (int y = firstSquare.y; y <= lastSquare.y; ++y) {
                for (int x = firstSquare.x; x <= lastSquare.x; ++x) {
                    const std::size_t square = static_cast<std::size_t>(y) * squares.x + x;
                    isEmpty = isEmpty && !holds[square];
                    solid = solid && isSolid[square];
                }
            }
            const Cell cell = isEmpty ? Cell::Empty : solid ? Cell::Solid : Cell::Partial;
            finest.cells.push_back(cell);
            finest.fills.push_back(cell == Cell::Empty ? Fill{}
                                                       : page.fillOf(glm::max(from - fillMargin, inkFrom),
                                                                     glm::min(to + fillMargin, inkTo), low, high));
        }
    }
    coverage.grids.push_back(std::move(finest));
    while (coverage.grids.back().columns > coarsest.x) coverage.grids.push_back(coarser(coverage.grids.back()));
    return coverage;
}

}  // namespace engine
