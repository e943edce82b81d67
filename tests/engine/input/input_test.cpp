#include <fstream>

#include <SDL.h>

#include "engine/input/controls.h"
#include "engine/platform/devices.h"
#include "support/virtual_pad.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class InputTest : public WorldTest {
public:
    void poll(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            devices.poll();
            step();
        }
    }

    Devices devices{nullptr};
};

TEST_F(InputTest, ATapBetweenTwoFramesIsNotLost) {
    auto& controls = service<Controls>();
    controls.setKey(*keyNamed("K"), true);
    controls.setKey(*keyNamed("K"), false);
    controls.setTouch(0, {5, 5}, true);
    controls.liftTouch(0);
    step();
    EXPECT_TRUE(inputPlayer(0).pressed(Action::Jump));
    EXPECT_EQ(touches()[0].phase, Touch::Phase::Began);
    step();
    EXPECT_TRUE(inputPlayer(0).released(Action::Jump));
    EXPECT_EQ(touches()[0].phase, Touch::Phase::Ended);
}

TEST_F(InputTest, APadThatIsPulledOutLetsGoAndGetsItsSeatBack) {
    VirtualPad first;
    auto second = std::make_unique<VirtualPad>();
    VirtualPad third;
    poll();
    second->setButton(SDL_CONTROLLER_BUTTON_A, true);
    second->setStick({0.1f, 1});
    poll();
    EXPECT_TRUE(inputPlayer(1).pressed(Action::Jump));
    EXPECT_EQ(inputPlayer(1).stick, Vec2(0, 1));

    second.reset();
    poll();
    EXPECT_TRUE(inputPlayer(1).released(Action::Jump));
    EXPECT_EQ(inputPlayer(1).stick, Vec2(0, 0));

    VirtualPad returned;
    poll();
    returned.setButton(SDL_CONTROLLER_BUTTON_X, true);
    third.setButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    poll();
    EXPECT_TRUE(inputPlayer(1).held(Action::Attack));
    EXPECT_EQ(inputPlayer(2).horizontal(), -1);
}

TEST_F(InputTest, PadsThatFoundEverySeatTakenSitDownInTurnAsSeatsFreeUp) {
    std::array<std::unique_ptr<VirtualPad>, inputPlayerCount> seated;
    for (auto& pad : seated) pad = std::make_unique<VirtualPad>();
    VirtualPad ninth;
    auto tenth = std::make_unique<VirtualPad>();
    VirtualPad eleventh;
    poll();
    ninth.setButton(SDL_CONTROLLER_BUTTON_A, true);
    poll();
    EXPECT_FALSE(inputPlayer(3).pressed(Action::Jump));

    tenth.reset();
    seated[3].reset();
    poll();
    ninth.setButton(SDL_CONTROLLER_BUTTON_A, false);
    poll();
    ninth.setButton(SDL_CONTROLLER_BUTTON_A, true);
    poll();
    EXPECT_TRUE(inputPlayer(3).pressed(Action::Jump));

    seated[5].reset();
    poll();
    eleventh.setButton(SDL_CONTROLLER_BUTTON_X, true);
    poll();
    EXPECT_TRUE(inputPlayer(5).pressed(Action::Attack));
}

TEST_F(InputTest, APadJumpsTheDragonThroughTheOneWayPlatform) {
    VirtualPad pad;
    world->openScene("Playground");
    poll(20);
    pad.setButton(SDL_CONTROLLER_BUTTON_A, true);
    poll(80);
    EXPECT_NEAR(find<Body>()->position().y, -0.7f, 0.05f);

    pad.setStick({1, 0});
    poll(45);
    EXPECT_NEAR(find<Body>()->position().y, -3.2f, 0.5f);
}

TEST_F(InputTest, TheUsersBindingsHoldUnlessTheyAreBroken) {
    const auto cases = std::to_array<std::pair<const char*, const char*>>({{"P", "P"}, {"NoSuchKey", "K"}});
    for (const auto& [bound, jumpsWith] : cases) {
        const std::string text = fmt::format("keyboards: [{{rewbut1: {}}}]\ncontroller: {{}}\n", bound);
        std::ofstream(dataFolder / "bindings.yaml") << text;
        restart();
        service<Controls>().setKey(*keyNamed(jumpsWith), true);
        step();
        EXPECT_TRUE(inputPlayer(0).pressed(Action::Jump)) << bound;
        EXPECT_EQ(file_size(dataFolder / "bindings.yaml"), text.size());
    }
}

}  // namespace
