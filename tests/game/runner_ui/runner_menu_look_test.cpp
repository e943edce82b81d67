#include <GLES3/gl3.h>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "game/runner_ui/hints.h"
#include "game/runner_ui/runner_menu.h"
#include "game/save/save_file.h"
#include "game/save/save_record.h"
#include "support/world_test.h"

namespace game {
namespace {

/// The runner's menu scene, drawn for real.
class RunnerMenuLookTest : public WorldTest {
public:
    static constexpr WindowSize size{640, 360};

    Ref<SGmenuManagerScript> openAnsweredMenu() {
        savedParametersScript2::current().lgbtqiQuestionAsked = 2;
        SaveLoad::Save();
        world->openScene("SGmainMenuScene");
        step(2);
        return SGmenuManagerScript::mainInstance();
    }

    /// The picture's pixels inside `area`, in canvas units about the middle of the screen, as 0xrrggbb.
    std::vector<unsigned> draw(const Bounds& area) {
        renderer.draw(size.width, size.height);
        const float scale = size.width / Canvas::size.x;
        const int left = static_cast<int>(size.width / 2 + area.min.x * scale);
        const int bottom = static_cast<int>(size.height / 2 + area.min.y * scale);
        const int width = static_cast<int>(area.size().x * scale);
        const int height = static_cast<int>(area.size().y * scale);
        std::vector<unsigned char> bytes(4 * static_cast<std::size_t>(width * height));
        glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        std::vector<unsigned> pixels;
        for (std::size_t i = 0; i < bytes.size(); i += 4)
            pixels.push_back(bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2]);
        return pixels;
    }

    Window window{"test", size, Window::Kind::Offscreen};
    Renderer renderer;
};

// The hint comes up with the cover, while the menu still shows round the growing rings: its card must hide the
// buttons behind it, or their words read through the hint.
TEST_F(RunnerMenuLookTest, TheLoadingHintsCardHidesTheMenuBehindIt) {
    const Ref<SGmenuManagerScript> menu = openAnsweredMenu();
    run(0.5f);
    menu->playSelectedLevel();
    step(2);
    const Ref<hintsScript> hint = find<hintsScript>();
    ASSERT_TRUE(hint);
    const Ref<Picture> card = hint->object()->findChild("plate")->get<Picture>();
    // The inside of the card, clear of its rounded corners, in canvas units.
    const Vec2 middle = (hint->object()->position() - menu->thecanvas->position()) / menu->thecanvas->scale();
    const Vec2 half = *card->size / 2.f - Vec2{30, 30};
    const Bounds area{middle - half, middle + half};

    const std::vector<unsigned> overTheMenu = draw(area);
    menu->thecanvas->findChild("main")->setActive(false);
    step();
    const std::vector<unsigned> overNothing = draw(area);
    ASSERT_EQ(overTheMenu.size(), overNothing.size());
    EXPECT_GT(overTheMenu.size(), 10000u);
    int differing = 0;
    for (std::size_t i = 0; i < overTheMenu.size(); ++i) differing += overTheMenu[i] != overNothing[i] ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace game
