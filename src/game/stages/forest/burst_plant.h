#pragma once

#include "game/shared/prelude.h"

namespace game {

class effectsScript;

/// A platform that squashes and reddens under fighters until it bursts, throws them off, and grows back.
class burstPlantScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onCollisionBegin(const Contact& contact) override;
    void onCollisionStay(const Contact& contact) override;

private:
    static constexpr float loadPerStep = 8;
    static constexpr int flatPressure = 100;  ///< would squash it to nothing

    bool isLoadedBy(const Contact& contact) const;
    /// Yellow at 1 and red at 0.
    void show(float height, float green);
    Routine copressure();
    Routine resetPressure();
    Routine burst();
    Routine rebuild();
    int burstpoint = 0;
    Template preburstspot;
    Ref<SoundSource> asource;
    Ref<effectsScript> myeffectScript;

    Ref<Sprite> mysprite;
    Ref<BoxCollider> mybox;
    float pressure = 0;
    float pressuretoadd = 0;
    bool growing = false;  ///< from a burst until it has grown back
};

}  // namespace game
