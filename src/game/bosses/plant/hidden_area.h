#pragma once

#include "game/shared/prelude.h"

namespace game {

/// A cover over a nook, which fades away while any fighter is inside and comes back when the last has left.
class scr_hiddenArea final : public Component {
public:
    void describe(Fields& fields) override;
    void onFrame() override;
    void onTriggerBegin(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override;

    /// One step of fading away, and one of coming back.
    void reveal();
    void hide();

    float getopacity() const { return myopacity; }
    int getrevealed() const { return revealed; }

private:
    /// Ten steps each way.
    static constexpr float fadeStep = 0.1f;

    void setOpacity();

    Ref<Sprite> mysprite;
    float myopacity = 1;
    int revealed = 0;
    Color col = Color::white;
};

}  // namespace game
