/*
 * Follows input from keys, touches, the mouse and pads to what a player's seat reports in a frame.
 * Tests either set state on Controls, hand SDL events to a Pointer, or plug in virtual pads that
 * Devices polls. Whatever arrives between two frames becomes visible with the next step, so each
 * check comes after one. Pad tests go through poll, which reads the devices before it steps the
 * world.
 */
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
    // Down and up both arrive before the first step. The press shows in that frame and the release
    // is held over to the next, and the touch below is treated alike.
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

TEST_F(InputTest, TouchesPassThroughTheirPhasesAndNeverBeginAndEndInOneFrame) {
    using Phase = Touch::Phase;
    auto& controls = service<Controls>();
    const auto phases = [] {
        std::vector<std::pair<int, Phase>> seen;
        for (const Touch& touch : touches()) seen.emplace_back(touch.id, touch.phase);
        return seen;
    };
    controls.setTouch(0, {10, 10}, true);
    step();
    controls.setTouch(3, {50, 50}, true);
    controls.setTouch(0, {12, 10}, true);
    step();
    EXPECT_EQ(phases(), (std::vector<std::pair<int, Phase>>{{0, Phase::Moved}, {3, Phase::Began}}));
    // A finger that lifts and comes down again between two frames, and one that is held still.
    controls.liftTouch(3);
    // The lift and the new contact share an id, so they are spread over two frames: Ended first,
    // then Began at the new position {60, 50}.
    controls.setTouch(3, {60, 50}, true);
    step();
    EXPECT_EQ(phases(), (std::vector<std::pair<int, Phase>>{{0, Phase::Stationary}, {3, Phase::Ended}}));
    step();
    EXPECT_EQ(phases(), (std::vector<std::pair<int, Phase>>{{0, Phase::Stationary}, {3, Phase::Began}}));
    EXPECT_EQ(touches()[1].position, Vec2(60, 50));

    controls.cancelTouches();
    step();
    EXPECT_EQ(phases(), (std::vector<std::pair<int, Phase>>{{0, Phase::Cancelled}, {3, Phase::Cancelled}}));
    step();
    EXPECT_TRUE(touches().empty());
    controls.setTouch(3, {1, 1}, true);
    step();
    // The lower id arrives second, which tells an order by age from an order by id.
    controls.setTouch(0, {2, 2}, true);
    step();
    EXPECT_EQ(touches()[0].id, 3) << "the touch held longest comes first";
}

TEST_F(InputTest, AFingerIsOneTouchEvenWithTheMouseEventsMadeUpFromIt) {
    Pointer pointer;
    // Fractions count from the top left and the screen from the bottom left, hence the flipped y:
    // {0.25, 0.25} becomes {0.25, 0.75} of the screen, which is {320, 540}.
    const auto toScreen = [](Vec2 fraction) { return Vec2{fraction.x, 1 - fraction.y} * screenPixels; };
    const auto send = [&](SDL_Event event) { pointer.handle(event, {640, 360}, toScreen); };
    SDL_Event finger{};
    finger.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0.25f, .y = 0.25f};
    // SDL can report one contact twice, as a finger and as a mouse made up from it, or the other
    // way round. The marker ids SDL_TOUCH_MOUSEID and SDL_MOUSE_TOUCHID give such doubles away,
    // and they must not add a touch.
    SDL_Event synthetic{};
    synthetic.button = {
        .type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT, .x = 160, .y = 90};
    SDL_Event madeFromTheMouse = finger;
    madeFromTheMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
    send(finger);
    send(synthetic);
    send(madeFromTheMouse);
    step();
    ASSERT_EQ(touches().size(), 1u);
    EXPECT_EQ(touches()[0].id, 1) << "touch 0 is the mouse's";
    EXPECT_EQ(touches()[0].position, Vec2(320, 540));

    SDL_Event mouse = synthetic;
    // Any id but the marker makes this a real mouse, which gets touch 0 beside the finger. Its x
    // of 320 in a window 640 wide is half the screen, so 640.
    mouse.button.which = 0;
    mouse.button.x = 320;
    send(mouse);
    finger.tfinger.type = SDL_FINGERUP;
    send(finger);
    step();
    ASSERT_EQ(touches().size(), 2u);
    EXPECT_EQ(touches()[0].phase, Touch::Phase::Ended);
    EXPECT_EQ(touches()[1].id, 0);
    EXPECT_EQ(touches()[1].position, Vec2(640, 540));
}

TEST_F(InputTest, AClosedSeatReadsNoKeysTillTheNextSceneWhileEscapeStaysTheBackKey) {
    auto& controls = service<Controls>();
    controls.closeSeat(0);
    // Escape serves both as the Start key of seat 0 and as the back key, and closing the seat cuts
    // off only the first. It stays down to the end of the test, so the reopened seat reads it
    // without a new press.
    controls.setKey(*keyNamed("Escape"), true);
    controls.setButton(0, Action::Attack, true);
    step();
    EXPECT_FALSE(inputPlayer(0).held(Action::Start));
    EXPECT_TRUE(inputPlayer(0).held(Action::Attack)) << "scripts still reach it";
    EXPECT_TRUE(backPressed());
    controls.swallowBack();
    EXPECT_FALSE(backPressed());

    world->openScene("Playground");
    step();
    EXPECT_TRUE(inputPlayer(0).held(Action::Start));
}

TEST_F(InputTest, APadThatIsPulledOutLetsGoAndGetsItsSeatBack) {
    VirtualPad first;
    auto second = std::make_unique<VirtualPad>();
    VirtualPad third;
    poll();
    second->setButton(SDL_CONTROLLER_BUTTON_A, true);
    // The slight sideways lean of 0.1 is dropped, so the seat reads a stick that points straight
    // up.
    second->setStick({0.1f, 1});
    poll();
    EXPECT_TRUE(inputPlayer(1).pressed(Action::Jump));
    EXPECT_EQ(inputPlayer(1).stick, Vec2(0, 1));

    second.reset();
    poll();
    EXPECT_TRUE(inputPlayer(1).released(Action::Jump));
    EXPECT_EQ(inputPlayer(1).stick, Vec2(0, 0));

    // Takes seat 1, the one left empty, while the third pad keeps seat 2 and does not move up.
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

    // This pad leaves while it is still waiting, so it must lose its place in the queue: seat 3
    // goes to the ninth pad and seat 5, freed later, to the eleventh.
    tenth.reset();
    seated[3].reset();
    poll();
    // The button was already down when the pad got its seat. Letting go and pressing again gives a
    // fresh press to look for.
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
    // These 80 frames are 1.6 seconds, long enough for the jump to be over and the body to rest on
    // the platform when its height is read.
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
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the restart reads it.
        std::ofstream(dataFolder / "bindings.yaml") << text;
        restart();
        service<Controls>().setKey(*keyNamed(jumpsWith), true);
        step();
        EXPECT_TRUE(inputPlayer(0).pressed(Action::Jump)) << bound;
        // An unknown key name falls back to K for the jump, but the user's file must keep its
        // length and not be replaced by defaults.
        EXPECT_EQ(file_size(dataFolder / "bindings.yaml"), text.size());
    }
}

}  // namespace
