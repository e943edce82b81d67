#include <GLES3/gl3.h>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/shared/prelude.h"
#include "support/world_test.h"

namespace game {
namespace {

/// Two pieces of a world's ground, joined as the level joins them, drawn close up with the join in the middle.
class GroundJoinTest : public WorldTest {
public:
    static constexpr WindowSize size{640, 360};
    static constexpr float viewHalfHeight = 3;
    static constexpr float pixelsPerUnit = size.height / (2 * viewHalfHeight);
    static constexpr float pieceWidth = 30;  ///< the ground's collider, before the level stretches it
    static constexpr float overlap = 0.5f;
    static constexpr float pieceY = -10;
    static constexpr float groundTop = pieceY + 0.5f;
    static constexpr float viewY = pieceY - 2;
    /// Below the teeth of the grass, which stand at other places on either side of a join.
    static constexpr float underTheGrass = 1.2f;

    /// A column of the picture, from the foot of the view up to the top of the ground, as 0xrrggbb.
    using Column = std::vector<unsigned>;

    /// Lays a piece stretched to `first` and, after it, one stretched to `second`, and draws the place where the
    /// second one's left end covers the first in the middle of the picture.
    void drawJoin(std::string_view ground, float first, float second) {
        const Ref<Object> left = place(ground, {0, pieceY});
        left->setScale({first, 1});
        const float leftEnd = pieceWidth * first / 2;
        const Ref<Object> right = place(ground, {leftEnd + pieceWidth * second / 2 - overlap, pieceY});
        right->setScale({second, 1});
        make(fmt::format("{{position: [{}, {}], components: {{Camera: {{size: {}}}}}}}", leftEnd - overlap, viewY,
                         viewHalfHeight));
        step();
        Renderer renderer;
        renderer.draw(size.width, size.height);
    }

    /// `dx` units right of the join.
    static Column columnBeside(float dx) {
        const int top = static_cast<int>(size.height / 2 + (groundTop - viewY) * pixelsPerUnit);
        std::vector<unsigned char> bytes(4 * static_cast<std::size_t>(top));
        glReadPixels(static_cast<int>(size.width / 2 + dx * pixelsPerUnit), 0, 1, top, GL_RGBA, GL_UNSIGNED_BYTE,
                     bytes.data());
        Column column;
        for (int row = 0; row < top; ++row)
            column.push_back(bytes[4 * row] << 16 | bytes[4 * row + 1] << 8 | bytes[4 * row + 2]);
        return column;
    }
    /// The row of a column that lies `depth` units under the top of the ground.
    static int rowAt(float depth) {
        return static_cast<int>((groundTop - depth - (viewY - viewHalfHeight)) * pixelsPerUnit);
    }
    /// No channel differs by more than a sixth.
    static bool alike(unsigned a, unsigned b) {
        for (const int shift : {0, 8, 16}) {
            const int difference = static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255);
            if (std::abs(difference) > 40) return false;
        }
        return true;
    }

    Window window{"test", size, Window::Kind::Offscreen};
};

// The level stretches every piece of ground to a width of its own and lays the next one half a unit over its end.
// Under the grass, the soil's bands and the rock must go on at the same height across the join, or every join
// reads as a cut; the pebbles keep clear of the ends, which the next piece covers.
TEST_F(GroundJoinTest, SkyTerracesSoilAndRockGoOnAcrossAJoin) {
    for (const auto& [first, second] : {std::pair{1.2f, 0.4f}, {0.4f, 1.2f}, {0.4f, 0.4f}, {0.9f, 0.6f}, {1.f, 1.f}}) {
        restart();
        drawJoin("runner/world0/level/ground", first, second);
        const Column left = columnBeside(-0.1f);
        const Column right = columnBeside(0.1f);
        int differing = 0;
        for (int row = 0; row < rowAt(underTheGrass); ++row) differing += alike(left[row], right[row]) ? 0 : 1;
        EXPECT_LE(differing, 1) << "stretched to " << first << ", then " << second;
    }
}

}  // namespace
}  // namespace game
