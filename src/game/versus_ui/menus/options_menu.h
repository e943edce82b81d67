#pragma once

#include "game/versus_ui/menus/menu_screen.h"
#include "game/versus_ui/menus/options.h"

namespace game {

/// The two pages of options. Row 0 turns the page.
class OptionsMenu final : public MenuScreen {
public:
    void describe(Fields& fields) override;
    void onCreate() override { modePictureHome = optModeImgBack->localPosition(); }
    void change(int step) override;

private:
    static constexpr int versusModeCount = 4;

    int onOpen() override;
    void onHighlight() override;
    int menumax() const override { return shown.count() - 1; }
    void draw();
    Routine modeIconCo();

    List<Ref<Text>> optionstxtlist;  ///< each row's value
    Array<Ref<Text>, 2> arrows{};
    Ref<Object> modeCard;  ///< holds the following; only the first page shows it
    Ref<Picture> optModeImgBack;
    Ref<Picture> optModeImgFront;
    Array<Image, versusModeCount> optModeIconsList{};
    Array<Ref<Object>, versusModeCount> modeDescriptions{};

    bool alternateoptions = false;  ///< the second page
    List<Option> shown;
    Vec2 modePictureHome{0, 0};
};

}  // namespace game
