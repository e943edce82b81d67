/*
 * Shows the main rows and, after a pause on a row that has a description box, pops that box up
 * with a wobble. Each highlight cancels the pending or running pop-up and hides the boxes before
 * starting the next, so at most one is on show.
 */
#include "game/versus_ui/menus/main_menu.h"

#include "game/effects/effect.h"

namespace game {

REGISTER_COMPONENT(MainMenu);

void MainMenu::describe(Fields& fields) {
    MenuScreen::describe(fields);
    fields.required("mmDescBoxes", mmDescBoxes);
}

int MainMenu::onOpen() {
    isFirstBox = true;
    return code(Row::Versus);
}

void MainMenu::onHighlight() {
    // Without this, the box of a row already left could still appear once its wait ran out.
    stop(&MainMenu::mmBoxSize);
    for (const Ref<Object>& box : mmDescBoxes) box->setActive(false);
    // The first one to come up waits for the parade to spread out.
    const float delay = isFirstBox ? 1.2f : 0.4f;
    // Rows beyond the list of boxes simply show none.
    if (activearrayint < mmDescBoxes.count()) start(&MainMenu::mmBoxSize, mmDescBoxes[activearrayint], delay);
}

Routine MainMenu::mmBoxSize(Ref<Object> box, float delay) {
    struct Stretch {
        Vec2 goal;
        float firstFactor, step;
    };
    static constexpr std::array<Stretch, 3> stretches{
        {{{0.8f, 1.1f}, 0.3f, 0.2f}, {{1.1f, 0.9f}, 0.3f, 0.2f}, {{1, 1}, 0.25f, 0.25f}}};

    co_await wait(delay);
    // Cleared only after the wait, so moving on during the first 1.2 seconds keeps the long delay
    // for the next box.
    isFirstBox = false;
    box->setScale(0);
    box->setActive(true);
    for (const Stretch& stretch : stretches) {
        for (float factor = stretch.firstFactor; factor < 1; factor += stretch.step) {
            box->setScale(lerp(box->scale(), stretch.goal, factor));
            co_await wait(tick);
        }
    }
    box->setScale(1);
    box->get<effectsScript>()->ResetEffect();
}

}  // namespace game
