// In a run the hero is steered by touch alone, and Escape is only the back key.

#include "engine/input/controls.h"
#include "support/world_test.h"

namespace {

using RunInput = WorldTest;

TEST_F(RunInput, TheKeyboardReachesNoSeatOfTheHeroAndEscapeIsTheBackKey) {
    world->openScene("RunArea1");
    step(5);
    auto& controls = engine::service<engine::Controls>();
    for (const char* key : {"Escape", "K", "Left"}) controls.setKey(*engine::keyNamed(key), true);
    step();
    EXPECT_TRUE(engine::backPressed());
    EXPECT_EQ(engine::inputPlayer(0).down, 0u) << "Escape would pause a versus match, and a stick end the rush";
    EXPECT_EQ(engine::inputPlayer(0).stick, engine::Vec2(0, 0));
}

}  // namespace
