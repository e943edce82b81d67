#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Keeps a saw or a wheel spinning, by turning it or through its body's torque.
class rotatingsawScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onEnable() override { activationFunction(true); }

    void setValues(float newspeed, int newdir, bool torqueuse, bool restartRotation);
    /// The quick whirl of a thing that shrinks away, through its body's torque.
    void spinAway() { setValues(spinAwayTorque, 1, true, true); }
    /// Stops the spin; with true it starts afresh.
    void activationFunction(bool isit);

private:
    static constexpr float spinAwayTorque = 30;

    Routine dorotation();

    Ref<Object> thechild;  ///< what turns; the object itself when empty
    float rotSpeed = 0;    ///< degrees a step, or the torque
    int rotDir = 1;
    bool useTorque = false;
};

}  // namespace game
