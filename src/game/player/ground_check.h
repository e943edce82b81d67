#pragma once

#include "game/shared/prelude.h"

namespace game {

/// A fighter's feet: tells it when it lands and when it leaves the ground. It keeps no count, so stepping off one
/// piece of ground reads as leaving the ground even while another is touched.
class scr_grndchk final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onCollisionBegin(const Contact& contact) override;
    void onCollisionEnd(const Contact& contact) override;

private:
    void setgrounded(bool grounded);
    Routine checkgrnd();

    Ref<playerscript> myparent;
    LayerMask platformLayerMask;
};

}  // namespace game
