#pragma once

#include "game/versus_ui/menus/menu_screen.h"

namespace game {

/// The four rows under the logo. Lingering on one of the first two pops up a box that explains it.
class MainMenu final : public MenuScreen {
public:
    enum class Row { Versus, Challenges, Credits, Quit };

    void describe(Fields& fields) override;
    Row choice() const { return static_cast<Row>(activearrayint); }

private:
    int onOpen() override;
    void onHighlight() override;
    Routine mmBoxSize(Ref<Object> box, float delay);

    List<Ref<Object>> mmDescBoxes;
    bool isFirstBox = true;
};

}  // namespace game
