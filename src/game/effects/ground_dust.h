#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Throws grains off a box of ground, sand or water where a body lands on it or moves along it.
class groundDustFXScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onTriggerBegin(const Contact& contact) override { splashSand(contact, true); }
    void onCollisionBegin(const Contact& contact) override { splashSand(contact, true); }
    void onTriggerStay(const Contact& contact) override { splashSand(contact, false); }
    void onCollisionStay(const Contact& contact) override { splashSand(contact, false); }

private:
    void splashSand(const Contact& contact, bool firstcol);
    /// Where the object meets the box's rim.
    std::optional<Vec2> checkColl(Ref<Object> theobj) const;

    Template preparticle;
    // The sides that are searched, in this order.
    bool chktop = false;
    bool chkright = false;
    bool chkleft = false;
    bool chkbot = false;
};

}  // namespace game
