#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Heals its object for as long as a healing hitbox of the fighter's own team touches it.
class healPPROJscript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onTriggerBegin(const Contact& contact) override { touch(contact.object); }
    void onTriggerStay(const Contact& contact) override { touch(contact.object); }

private:
    void touch(Ref<Object> other);

    Ref<Object> myparent;  ///< the fighter; its own object if left out
    int myteam = 0;
};

}  // namespace game
