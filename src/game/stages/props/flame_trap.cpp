#include "game/shared/prelude.h"

namespace game {

/// A vent whose flame burns and rests by turns.
class flametrapScript final : public Component {
public:
    void describe(Fields& fields) override {
        fields.required("myflame", myflame);
        fields.optional("alt", alt);
    }

    void onFirstFrame() override {
        myflame->setActive(false);
        flameCD = alt ? 2 * maxflameCD : maxflameCD;
    }

    void onFrame() override {
        if (timeScale() == 0 || --flameCD > 0) return;
        flameCD = maxflameCD;
        const bool activated = !myflame->isActiveSelf();
        myflame->setActive(activated);
        if (activated && get<Sprite>()->isOnScreen()) get<SoundSource>()->play();
    }

private:
    static constexpr int maxflameCD = 100;  ///< frames

    Ref<Object> myflame;
    bool alt = false;  ///< burns while the others rest
    int flameCD = 0;
};

REGISTER_COMPONENT(flametrapScript);

}  // namespace game
