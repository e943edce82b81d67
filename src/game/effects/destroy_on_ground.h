#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Removes its object when it lands.
class DestroyOnGroundScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onTriggerBegin(const Contact& contact) override;
    void onCollisionBegin(const Contact& contact) override;

private:
    bool isLanding(const Object& other) const;

    bool groundOnly = false;  ///< other landing ground and hurtable objects do not count
    bool ignoreEnemy = false;
};

}  // namespace game
