#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/image.h"

namespace engine {

/// Which parts of a large picture hold anything, which are solid, and which are a plain colour or an even blend
/// between two, so that drawing it can leave out the empty parts, need not blend the solid ones and need not read the
/// page for the plain ones: a software renderer spends most of its time reading pages. The picture's inked part is cut
/// into a grid, at a few sizes of cell, so that a picture drawn large can be cut finer than one drawn small.
struct Coverage {
    enum class Cell : std::uint8_t { Empty, Partial, Solid };

    /// How a cell's colour runs. A `Flat` cell is one colour; an `AlongX` or `AlongY` one blends evenly from its
    /// `low` edge to its `high` one along that axis and is the same across it; a `Textured` one is neither.
    enum class Run : std::uint8_t { Textured, Flat, AlongX, AlongY };

    /// Premultiplied, as on the page.
    using Texel = std::array<std::uint8_t, 4>;

    struct Fill {
        Run run = Run::Textured;
        Texel low{};
        Texel high{};

        bool operator==(const Fill&) const = default;
    };

    struct Grid {
        int columns = 0;
        int rows = 0;
        int cellTexels = 0;       ///< how many texels of the page a cell spans along each axis
        std::vector<Cell> cells;  ///< row by row, from the bottom left
        std::vector<Fill> fills;  ///< likewise

        std::size_t index(int column, int row) const {
            return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
        }
        Cell at(int column, int row) const { return cells[index(column, row)]; }
        const Fill& fillAt(int column, int row) const { return fills[index(column, row)]; }
    };

    /// From the finest cells to the coarsest; each has cells twice as large as the one before.
    std::vector<Grid> grids;
    Vec2 texels{0, 0};  ///< the size of the inked part on the page

    /// The finest grid whose cells are at least `leastPixels` across when a texel is drawn `pixelsPerTexel` large.
    const Grid& gridFor(float pixelsPerTexel, float leastPixels) const;

    /// Null for a picture too small to be worth cutting. `pixels` are the page's, premultiplied, rows from the top.
    static std::optional<Coverage> of(const ImageData& image, const std::uint8_t* pixels, int width, int height);
};

}  // namespace engine
