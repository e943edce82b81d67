#pragma once

#include "game/creatures/gliding_controller.h"

namespace game {

class tailMidScript;

/// The Manticore: eight flaps and a glide, a stinger that shoots out, and a bubble of miasma that it can ride.
class manticoreCTRL final : public GlidingController {
public:
    // Flight and buttons: manticore.cpp

    manticoreCTRL();
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void changeSpriteVisualsPos(Pose pose) override;
    void fly() override;
    void changeFlightSpeed(float newSpeed) { walkspeed = newSpeed; }

    // Stinger: manticore_stinger.cpp

    void usestinger();
    void RetractStinger();
    float getEstimatedAttackDistance() const;
    Vec2 getStingerPos() const;

    // Miasma: manticore_bubble.cpp

    /// Blows a bubble and launches it, and rides it if the ability is still held then.
    Routine growbubble();
    void disembarkBubble() { ridingbubble = false; }

    bool ridingbubble = false;

private:
    void readButtons() override;
    void move() override;

    float getstingerrot() const;
    void stingerEnable(bool live);
    Routine stingerAiming(float maxstingdistance);
    Routine stingdelay();

    void relayBubble();
    void createBubble();
    void launchBubble(Vec2 firstAim);
    void breakBubble();
    Routine bubbleride();

    Array<Ref<tailMidScript>, 9> tailpieces;  ///< from the body to the stinger
    Ref<Collider> stingerbox;
    Ref<Object> stingerTargetOGPOS;  ///< where the reach is measured from
    Ref<Object> mystingertarget;
    Ref<Object> bubblespot;
    Template prebubble;
    Sound sfxatk1;
    Sound blowbubblesound;

    float walkspeed = 10;
    bool infiniteFlying = false;
    bool stinging = false;
    bool cantsting = false;
    bool cantbubble = false;
    Ref<Object> mybubble;
};

}  // namespace game
