#pragma once

#include "game/shared/messages.h"
#include "game/shared/prelude.h"

namespace game {

/// The Dragon's fireball. It shrinks and weakens as it flies, and ends in a burst.
class s_fireball final : public Component, public Reflectable {
public:
    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;
    void onCollisionBegin(const Contact& contact) override { touch(contact); }
    void onTriggerBegin(const Contact& contact) override { touch(contact); }
    void onDestroy() override;

    // Both must be called before its first frame.
    void settarget(Vec2 point) { mytarget = point; }
    /// Power multiplies size and damage and divides speed. An Ultra fireball ends in eight more.
    void setpower(float newPower, bool isulting);

    void changePProjRotation() override;

private:
    void touch(const Contact& contact);
    void scatterFragments();
    Routine startDripping();
    Routine fadeSize();
    Routine sdFireballRotationDelay();

    Template myspark;
    Template preburst;
    Template prefireball;        ///< a fragment of an Ultra fireball
    bool suddendeathfb = false;  ///< nobody aims it: it keeps its velocity and size, and passes through the ground

    Ref<Body> rb;
    Ref<PPROJscript> myprojscript;
    Vec2 mytarget{0, 0};
    float power = 1;
    bool ultfireball = false;
};

}  // namespace game
